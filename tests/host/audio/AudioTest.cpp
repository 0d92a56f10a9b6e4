/*
 * Checks WAV reading and the playback rules of audio sources, without a sound card. The fixture
 * makes the device silent and gives one source a half-second clip; time then moves only as the
 * tests run frames, so positions can be predicted to the millisecond. Wav builds sound files byte
 * by byte, with header fields a test can damage one at a time. Later tests drive the same source
 * through the listener, a tween and a Lua script.
 */
#include "host/assets/AssetTypes.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"
#include "host/audio/Register.h"
#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/script/LuaState.h"
#include "host/tween/AudioTweens.h"
#include "host/tween/Register.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host::audio {
namespace {

// WAV bytes as the content packer writes them, with every header field open to damage.
struct Wav {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t frequency = 8000;
    uint16_t bits = 16;
    uint32_t dataBytes = 8000;  // half a second of 16-bit mono
    bool dataFirst = false;

    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> b;
        // Copies exactly four bytes, so the tag must have at least four characters.
        auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
        // WAV numbers are little-endian: the low byte goes first, whatever the byte order of the
        // machine.
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                b.push_back(static_cast<uint8_t>(v >> (8 * i)));
            }
        };
        auto u16 = [&](uint16_t v) {
            b.push_back(static_cast<uint8_t>(v));
            b.push_back(static_cast<uint8_t>(v >> 8));
        };
        // The bytes count up from 0 and wrap after 255, so a test can work out any sample: the
        // second 16-bit one is made of bytes 2 and 3, which gives 0x0302.
        auto data = [&] {
            tag("data");
            u32(dataBytes);
            for (uint32_t i = 0; i < dataBytes; ++i) {
                b.push_back(static_cast<uint8_t>(i));
            }
        };
        tag("RIFF");
        u32(0);  // readers ignore the total
        tag("WAVE");
        tag("LIST");  // a chunk to skip, of odd size
        u32(3);
        // RIFF chunks are padded to an even length. The zero is that padding and is not counted in
        // the size of 3, so a reader that forgets it looks for the next chunk one byte too early.
        b.insert(b.end(), {'a', 'b', 'c', 0});
        // Puts the samples ahead of the header that describes them, an order the reader refuses.
        if (dataFirst) {
            data();
        }
        tag("fmt ");
        u32(16);
        u16(format);
        u16(channels);
        u32(frequency);
        u32(frequency * channels * bits / 8);
        u16(static_cast<uint16_t>(channels * bits / 8));
        u16(bits);
        if (!dataFirst) {
            data();
        }
        return b;
    }
};

class AudioTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The device and the listener are shared by the whole process, so both are set to a known
        // state before a source exists.
        AudioDevice::MakeSilent();
        AudioListener::Reset();
        RegisterAudioClasses();
        tween::RegisterTweenClasses();
        object = GameObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
        source->setClip(AudioClip::Create("blip", 4000, 1, 8000));  // half a second
    }
    void Seconds(double seconds) {
        // The cast cuts off the fraction, so adding 0.5 rounds to the nearest frame: 0.25 seconds
        // give 15.5 and thus 15 frames, and a product just below a whole number loses none.
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
            Frames(1);
        }
    }

    Ref<GameObject> object;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, ReadsPcmWav) {
    auto clip = AudioClip::FromWav("put_block", Wav{}.Bytes());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "put_block");
    EXPECT_EQ(clip->samples(), 4000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->pcm()[1], 0x0302);  // little-endian

    // 8-bit stereo, with a trailing part of a frame dropped.
    auto stereo = AudioClip::FromWav("coin", Wav{.channels = 2, .frequency = 100, .bits = 8, .dataBytes = 201}.Bytes());
    ASSERT_TRUE(stereo);
    // 201 bytes at two bytes a frame make 100 whole frames with one byte over. At 100 Hz they last
    // one second.
    EXPECT_EQ(stereo->samples(), 100);
    EXPECT_FLOAT_EQ(stereo->length(), 1.0f);
    // 8-bit WAV samples are unsigned around 128, so the first byte, 0, becomes -128 and is scaled
    // by 256 to the lowest 16-bit value.
    EXPECT_EQ(stereo->pcm()[0], -128 * 256);
}

TEST_F(AudioTest, BrokenWavGivesAnErrorLineAndNoClip) {
    std::vector<uint8_t> cut = Wav{}.Bytes();
    cut.resize(cut.size() - 10);  // the data chunk runs past the end
    std::vector<uint8_t> noData = Wav{}.Bytes();
    noData.resize(44 - 8);
    const std::vector<std::vector<uint8_t>> broken = {
        {},
        {'R', 'I', 'F', 'F'},
        std::vector<uint8_t>(64, 0xFF),
        cut,
        noData,
        Wav{.format = 3}.Bytes(),
        Wav{.channels = 0}.Bytes(),
        Wav{.channels = 6}.Bytes(),
        Wav{.bits = 24}.Bytes(),
        Wav{.frequency = 0}.Bytes(),
        Wav{.dataFirst = true}.Bytes(),
    };
    ExpectError("broken sound 'bad'");
    for (const auto& bytes : broken) {
        EXPECT_EQ(AudioClip::FromWav("bad", bytes), nullptr);
    }
    // Each broken file gives one error line, no more and no less.
    EXPECT_EQ(errors().size(), broken.size());
}

TEST_F(AudioTest, WavFilesAreAnAssetType) {
    const AssetType* type = AssetTypes::ForFile("sounds/put_block.wav");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->type, std::type_index(typeid(AudioClip)));
    const std::vector<uint8_t> bytes = Wav{}.Bytes();
    auto clip = std::dynamic_pointer_cast<AudioClip>(type->load(AssetData{"put_block", "put_block.wav", bytes, {}}));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "put_block");
    const std::vector<uint8_t> broken(8, 0);
    // Called directly, the asset type's loader throws where FromWav returned null and wrote the
    // line itself.
    EXPECT_THROW(type->load(AssetData{"bad", "bad.wav", broken, {}}), Error);  // the loader reports it
}

TEST_F(AudioTest, ASoundLastsItsLengthOnTheGameClock) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.25);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    Seconds(0.25);
    EXPECT_FALSE(source->isPlaying());
    // Reaching the end puts the position back to the start, as Stop does.
    EXPECT_EQ(source->time(), 0);

    source->setLoop(true);
    source->Play();
    Seconds(0.75);
    EXPECT_TRUE(source->isPlaying());
    // 0.75 seconds of a half-second loop are one full round and 0.25 of the next.
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
}

TEST_F(AudioTest, PauseSeekAndStop) {
    source->Play();
    Seconds(0.1);
    source->Pause();
    Seconds(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
    source->UnPause();
    Seconds(0.3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 1e-3f);

    source->setTime(0.45f);  // a seek while playing
    Seconds(0.1);
    // The seek leaves 0.05 seconds of the clip, less than the 0.1 that were run, so the sound has
    // ended.
    EXPECT_FALSE(source->isPlaying());

    source->setTime(0.2f);  // where the next play starts
    source->Play();
    Seconds(0.2);
    EXPECT_NEAR(source->time(), 0.4f, 1e-3f);
    source->Stop();
    EXPECT_EQ(source->time(), 0);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    // The new clip lasts a full second, so the source has not stopped by running out.
    source->setClip(AudioClip::Create("other", 8000, 1, 8000));  // a new clip stops the old one
    EXPECT_FALSE(source->isPlaying());
    source->setClip(nullptr);
    source->Play();  // nothing to play
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TheListenerPausesEverySourceAndClampsItsVolume) {
    source->Play();
    Seconds(0.1);
    AudioListener::setPaused(true);
    // Two seconds are four times the clip's length; a source that kept counting would have ended
    // by now.
    Seconds(2);
    AudioListener::setPaused(false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
    AudioListener::setVolume(1.5f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioTest, DeactivatingTheObjectStopsTheSound) {
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, VolumeFadesAsATween) {
    source->setVolume(0);
    // With a linear ease from 0 to 1 over one second, half the time gives half the volume.
    tween::Volume(*source, 1, 1).SetEase(tween::Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-2f);
    // NaN fails every comparison and could slip through a plain clamp, so it has to end as 0. No
    // frame runs before the check, so the tween cannot overwrite the value.
    source->setVolume(std::nanf(""));
    EXPECT_EQ(source->volume(), 0);
}

TEST_F(AudioTest, ScriptsPlayClipsOnSources) {
    script::LuaState lua;
    // The names without "local" become globals, which the test reads back through _G. src is the
    // fixture's own source, found by its object's name, while other starts without a clip and so
    // stays silent when played.
    lua.DoString(R"(
        local speaker = GameObject.Find("speaker")
        local src = speaker:GetComponent(AudioSource)
        name, length = src.clip.name, src.clip.length
        src.loop = false
        src:Play()
        playing = src.isPlaying
        src.time = 0.4
        other = speaker:AddComponent(AudioSource)
        other:Play()
        silent = other.isPlaying
        other.clip = src.clip
        same = other.clip == src.clip
        other.clip = nil
    )",
                 "=test");
    auto globals = lua.GetTable("_G");
    EXPECT_EQ(globals.Get<std::string>("name"), "blip");
    EXPECT_FLOAT_EQ(globals.Get<float>("length"), 0.5f);
    EXPECT_TRUE(globals.Get<bool>("playing"));
    EXPECT_FALSE(globals.Get<bool>("silent"));
    EXPECT_TRUE(globals.Get<bool>("same"));
    // The script moved the source to 0.4, so 0.1 seconds more bring it to the clip's end.
    Seconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace host::audio
