/*
 * Checks how the sound manager replays, pauses, recycles and mutes sounds, on a silent device with
 * clips made in memory. Seconds turns playing time into frames, and the tests then read a source's
 * time, volume or playing state. Playing by name works with a source the manager already has,
 * while playing a clip can make a new one, so the tests play a clip first and its name later.
 */
#include "FrameworkFixture.h"
#include "framework/SoundManager.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/AudioSource.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/tween/Register.h"

#include <gtest/gtest.h>

namespace {

using Vossel::SoundManager;
using Clip = SoundManager::Clip;

// Samples per second of the test clips: a clip of 0.1 seconds has 100 samples.
constexpr int32_t kRate = 1000;

class SoundManagerTest : public vossel::testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The silent device is in place before the manager is added, and one frame runs before a
        // test uses it.
        host::audio::AudioDevice::MakeSilent();
        host::tween::RegisterTweenClasses();
        object_ = host::GameObject::Create("Sound");
        sound = object_->AddComponent<SoundManager>();
        Frames(1);
    }
    static Clip MakeClip(const std::string& name, float seconds) {
        return host::audio::AudioClip::Create(name, static_cast<int32_t>(seconds * kRate), 1, kRate);
    }
    // Assumes 60 frames a second and rounds to the nearest frame: 0.85 seconds are 51 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    host::Ref<host::GameObject> object_;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, ByNameAnEffectReplaysOnlyOnceEnoughOfItHasPlayed) {
    const Clip tap = MakeClip("tap", 1.0f);
    // No source carries this name yet, so there is nothing to replay and the call answers false.
    EXPECT_FALSE(sound->Play(std::string("tap")));
    SoundManager::Source* src = sound->Play(tap);
    ASSERT_TRUE(src);
    EXPECT_EQ(src->gameObject().name(), "tap");
    Seconds(0.1f);
    // At a tenth of the clip the call still answers true although it restarts nothing, so true
    // means the request is dealt with.
    EXPECT_TRUE(sound->Play(std::string("tap")));
    EXPECT_GT(src->time(), 0.05f) << "within the first 30 % it is not restarted";
    Seconds(0.4f);
    EXPECT_TRUE(sound->Play(std::string("tap")));
    EXPECT_LT(src->time(), 0.05f) << "past 30 % it starts again";

    const Clip coin = MakeClip("coin", 1.0f);
    sound->RegisterDuplicateSound("coin");
    SoundManager::Source* first = sound->Play(coin);
    Seconds(0.1f);
    EXPECT_FALSE(sound->Play(std::string("coin"))) << "a duplicate overlaps: the caller plays another source";
    EXPECT_NE(sound->Play(coin), first);
    // The first source is now at about 0.95 of its second, the other one at 0.85, so just the
    // first has reached its last tenth and is restarted.
    Seconds(0.85f);
    EXPECT_TRUE(sound->Play(std::string("coin"))) << "in its last 10 % it is restarted instead";
    EXPECT_LT(first->time(), 0.05f);
}

TEST_F(SoundManagerTest, EffectsThatMuteTheMusicPauseItUntilAllAreRecycled) {
    sound->PlayBacksound(MakeClip("bgm", 30.0f), true);
    ASSERT_TRUE(sound->background()->isPlaying());
    // The second argument limits the playing time, and -1 leaves the clip its full length. "win"
    // thus ends after 0.2 seconds and "fanfare" after 0.5, though its clip lasts 1.
    sound->Play(MakeClip("win", 0.2f), -1, true);
    sound->Play(MakeClip("fanfare", 1.0f), 0.5f, true);
    EXPECT_FALSE(sound->background()->isPlaying());
    Seconds(0.3f);
    EXPECT_FALSE(sound->background()->isPlaying()) << "one of the two still plays";
    // At 0.6 seconds both effects are over and recycled, which lets the music go on.
    Seconds(0.3f);
    EXPECT_TRUE(sound->background()->isPlaying());

    // The music fades over one second.
    sound->FadeBackground(false);
    // Halfway through the fade the volume has to lie clearly between the ends. The wide limits
    // don't tie the test to a particular fade curve.
    Seconds(0.5f);
    const float half = sound->background()->volume();
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.95f);
    Seconds(0.55f);
    EXPECT_EQ(sound->background()->volume(), 0.0f);
}

TEST_F(SoundManagerTest, IdleSourcesWaitByNameFiveAtMostAndStoppedOnesOnlyAtTheirTime) {
    // These references show which objects survive: one tests false once its object is gone.
    std::vector<host::Ref<host::GameObject>> objects;
    // Seven sounds for five places: "a" to "e" are kept, "f" finds no room, and the last "a"
    // repeats a kept name.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "a"}) {
        objects.emplace_back(&sound->Play(MakeClip(name, 0.1f))->gameObject());
    }
    // The 30 frames cover the 6 of each clip and one more for each of the seven sources to be
    // recycled.
    Seconds(0.5f);  // one recycled a frame
    EXPECT_EQ(sound->cachedCount(), 5u);
    EXPECT_FALSE(objects[5]) << "the sixth name is not kept";
    EXPECT_FALSE(objects[6]) << "nor a second source of a kept name";
    EXPECT_TRUE(sound->Play(std::string("a"))) << "an idle source replays by name";
    // Replaying takes the source out of the idle ones, so five become four.
    EXPECT_EQ(sound->cachedCount(), 4u);

    SoundManager::Source* slow = sound->Play(MakeClip("slow", 1.0f));
    // Stop silences the source at once but leaves its due time, one second after the start. Until
    // then the name can't be played again.
    sound->Stop("slow");
    EXPECT_FALSE(slow->isPlaying());
    EXPECT_FALSE(sound->Play(std::string("slow"))) << "not reusable before its due time";
    Seconds(1.1f);
    EXPECT_TRUE(sound->Play(std::string("slow")));
}

TEST_F(SoundManagerTest, SwitchesAndVolumes) {
    sound->PlayBacksound(MakeClip("bgm", 30.0f), true);
    sound->SetBGMVolume(1.5f);
    // The source's volume is capped at 1, while the setting keeps the 1.5 it was given.
    EXPECT_EQ(sound->background()->volume(), 1.0f);
    EXPECT_EQ(sound->backgroundVolumeSetting(), 1.5f);
    sound->SetBGMVolume(0.4f);
    // The path ends in the name of the running clip, so it counts as the same track.
    sound->PlayBacksound(std::string("sounds/bgm"), true);
    EXPECT_FLOAT_EQ(sound->background()->volume(), 0.4f) << "the same track keeps running untouched";
    // With false as the second argument the same track goes silent.
    sound->PlayBacksound(std::string("sounds/bgm"), false);
    EXPECT_EQ(sound->background()->volume(), 0.0f);

    // With the effects preference at 0, playing is refused both by clip and by name.
    host::Preferences::Instance().SetInt(SoundManager::kSoundEffectKey, 0);
    EXPECT_FALSE(sound->Play(MakeClip("tap", 0.1f)));
    EXPECT_FALSE(sound->Play(std::string("tap")));
    host::Preferences::Instance().SetInt(SoundManager::kBackSoundKey, 0);
    EXPECT_FALSE(SoundManager::CanPlayBackSound());
    sound->PlayBacksound(MakeClip("other", 30.0f), true);
    EXPECT_EQ(sound->background()->volume(), 0.0f) << "music off: silent, whatever the clip";
}

}  // namespace
