// The sound card path, on OpenAL's null output: the same timing as without a device, and no fault in the
// calls that reach the library.

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"
#include "host/audio/Register.h"
#include "host/graph/GameObject.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host::audio {
namespace {

class AudioDeviceTest : public vossel::testing::HostTest {
protected:
    // Runs before the first SetUp, since OpenAL Soft reads the variable when it starts and a later
    // change would not affect an open device.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
    void SetUp() override {
        HostTest::SetUp();
        AudioListener::Reset();
        RegisterAudioClasses();
    }
};

TEST_F(AudioDeviceTest, PlaysThroughTheDeviceOnTheGameClock) {
    if (AudioDevice::Instance().silent()) {
        GTEST_SKIP() << "no null sound output here";
    }
    std::vector<int16_t> pcm(8000);
    for (size_t i = 0; i < pcm.size(); ++i) {
        // The values climb from -16000 to 39 * 800 - 16000 = 15200 and start over every 40
        // samples, so they stay within int16_t.
        pcm[i] = static_cast<int16_t>((i % 40) * 800 - 16000);
    }
    // 4000 frames of two channels need the 8000 values above; at 8000 Hz they last half a second.
    auto clip = AudioClip::Create("tone", 4000, 2, 8000, pcm);
    EXPECT_NE(clip->buffer(), 0u);
    auto speaker = GameObject::Create("speaker");
    auto* source = speaker->AddComponent<AudioSource>();
    source->setClip(clip);
    source->setVolume(0.5f);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    Frames(6);
    source->Pause();
    AudioListener::setPaused(true);
    AudioListener::setVolume(0.2f);
    source->UnPause();  // waits for the listener
    EXPECT_TRUE(source->isPlaying());
    // Six frames at 60 a second were played before the pause. The source counts as playing again,
    // but its time stands still while the listener is paused.
    EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
    AudioListener::setPaused(false);
    source->setTime(0.3f);
    source->setLoop(true);
    // Half a second from 0.3 runs past the clip's end at 0.5, so the source still plays because it
    // loops.
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    World::Instance().Destroy(speaker.get());
    Frames(1);
    AudioDevice::MakeSilent();
    EXPECT_TRUE(AudioDevice::Instance().silent());
}

}  // namespace
}  // namespace host::audio
