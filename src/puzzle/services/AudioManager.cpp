/*
 * Plays effects and music and applies the three player switches to them. PlaySound loads a clip,
 * OnClip starts it on a pooled source, and for a sound that does not loop DelayReset later hands
 * the source back. Music has a source of its own, created on first use. The switches are read from
 * the preferences once, before the first sound, music or vibration, and each setter writes its
 * change back at once. Switched-off sound and music still play, at volume 0.
 */
#include "puzzle/services/AudioManager.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Preferences.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/Utils.h"

#include <algorithm>

namespace minigame_6 {

namespace {

constexpr int64_t kStrongVibrationMs = 50;
constexpr int64_t kLightVibrationMs = 10;
constexpr const char* kMusicObject = "BGM";
constexpr const char* kOtherMusic = "music";

// Only a stored 1 counts as on; `absent` answers for a key that was never written.
bool StoredSwitch(const char* key, int32_t absent) {
    return host::Preferences::Instance().GetInt(key, absent) == 1;
}

void StoreSwitch(const char* key, bool on) {
    host::Preferences::Instance().SetInt(key, on ? 1 : 0);
}

float VolumeFor(bool on) {
    return on ? 1.0f : 0.0f;
}

}  // namespace

void AudioManager::Start() {
    ReadSwitches();
}

void AudioManager::ReadSwitches() {
    // Reading once is enough because the setters update field and preference together. A switch
    // set before the first read is already stored, so that read returns the same value.
    if (switchesRead_) {
        return;
    }
    switchesRead_ = true;
    // With nothing stored yet, vibration and effects are on and music is off, like the initial
    // values of the fields.
    vibrate = StoredSwitch(VIBRATE_STATE, 1);
    musicState = StoredSwitch(MUSIC_STATE, 0);
    soundState = StoredSwitch(SOUND_STATE, 1);
}

void AudioManager::PlaySound(const std::string& name, const std::string& folder, bool isLoop, bool needChannel,
                             float sceond) {
    ReadSwitches();  // a sound asked for before the first frame still hears the stored switches
    if (needChannel) {
        // The first use of a name creates its entry at 0. The slot is taken before the load, so a
        // second request is also dropped while the clip is still loading.
        int32_t& playing = m_channel[name];
        if (playing > 0) {
            return;
        }
        playing = 1;
    }
    ResourceManager::Instance().Load<host::audio::AudioClip>(
        folder + "/" + name,
        host::Bind(this, [name, isLoop, needChannel, sceond](AudioManager& self,
                                                             const std::shared_ptr<host::audio::AudioClip>& clip) {
            self.OnClip(name, clip, isLoop, needChannel, sceond);
        }));
}

void AudioManager::OnClip(const std::string& name, const std::shared_ptr<host::audio::AudioClip>& clip, bool isLoop,
                          bool needChannel, float seconds) {
    if (!clip) {
        return;
    }
    host::audio::AudioSource* source = GetAudioSource(name);
    source->setClip(clip);
    source->Play();
    // A muted effect runs its full time in silence, so its source and slot are freed just as for
    // an audible one.
    source->setVolume(VolumeFor(soundState));
    source->setLoop(isLoop);
    // A looping sound has no end to wait for, so it keeps its source.
    if (!isLoop) {
        StartRoutine(DelayReset(name, source, clip, needChannel, seconds, false));
    }
}

// The arguments are taken by value because the routine goes on after OnClip has returned, when
// references to its parameters would dangle.
host::Routine AudioManager::DelayReset(std::string name, host::Ref<host::audio::AudioSource> source,
                                       std::shared_ptr<host::audio::AudioClip> clip, bool needChannel, float seconds,
                                       bool destroy) {
    // Zero means the clip's own length; 2.5 frees the source after 2.5 seconds, even when the clip
    // is longer.
    co_await host::Seconds(seconds == 0.0f ? clip->length() : seconds);
    // The slot is released before the source is checked, so the name becomes free even if the
    // source vanished during the wait.
    if (needChannel) {
        int32_t& playing = m_channel[name];
        playing = std::max(0, playing - 1);
    }
    if (!source) {
        co_return;
    }
    // No clip and an inactive object are together the mark by which GetAudioSource knows a free
    // source.
    source->setClip(nullptr);
    if (destroy) {
        host::World::Instance().Destroy(&source->gameObject());
    } else {
        source->gameObject().SetActive(false);
    }
}

host::audio::AudioSource* AudioManager::GetAudioSource(const std::string& name) {
    for (const auto& source : soundAudioSourceList) {
        if (source && !source->clip() && !source->gameObject().activeSelf()) {
            // Activating the object takes the source out of the free ones at once, before the
            // caller has set a clip. A reused object keeps the name of the sound it was created
            // for.
            source->gameObject().SetActive(true);
            return source.get();
        }
    }
    auto object = host::GameObject::Create(name, &transform());
    auto* source = object->AddComponent<host::audio::AudioSource>();
    soundAudioSourceList.emplace_back(source);
    return source;
}

host::audio::AudioSource* AudioManager::GetMusicSource() {
    if (!musicSource) {
        auto object = host::GameObject::Create(kMusicObject, &transform());
        musicSource = object->AddComponent<host::audio::AudioSource>();
    }
    return musicSource.get();
}

void AudioManager::BtnClick() {
    PlaySound("button", kSoundFolder);
}

void AudioManager::TestPlay() {
    PlaySound(soundTestName, kSoundFolder);
}

// Kind 1 plays the clip named in BGM, any other number the other track. The clip is fetched
// directly rather than through a callback as effects are, so the source can start within this
// call.
void AudioManager::PlayMusic(int32_t kind) {
    ReadSwitches();
    host::audio::AudioSource* source = GetMusicSource();
    const std::string clipName = kind == 1 ? BGM : kOtherMusic;
    const auto clip = std::dynamic_pointer_cast<host::audio::AudioClip>(
        ResourceManager::Instance().Load(std::string(kSoundFolder) + "/" + clipName, typeid(host::audio::AudioClip)));
    source->setClip(clip);
    source->setVolume(VolumeFor(musicState));
    source->setLoop(true);
    source->Play();
}

void AudioManager::StopMusic(bool stop) {
    // May create the source if no music was asked for yet; passing false plays whatever clip the
    // source holds.
    host::audio::AudioSource* source = GetMusicSource();
    if (stop) {
        source->Stop();
    } else {
        source->Play();
    }
}

void AudioManager::Vibrate(bool isStrong) {
    ReadSwitches();
    if (vibrate) {
        Utils::CallVibrateSec(isStrong ? kStrongVibrationMs : kLightVibrationMs);
    }
}

void AudioManager::SetVibrateState(bool on) {
    vibrate = on;
    StoreSwitch(VIBRATE_STATE, on);
}

void AudioManager::SetMusicState(bool on) {
    musicState = on;
    StoreSwitch(MUSIC_STATE, on);
    // Only the volume changes, so music that is playing goes on silently and is heard again
    // without a restart. The field is tested directly, so flipping the switch creates no source.
    if (musicSource) {
        musicSource->setVolume(VolumeFor(on));
    }
}

void AudioManager::SetSoundState(bool on) {
    soundState = on;
    StoreSwitch(SOUND_STATE, on);
}

void AudioManager::Describe(host::script::Class<AudioManager>& c) {
    c.Extends<host::Component>();
    c.Property("IsVibrate", &AudioManager::IsVibrate);
    c.Property("MusicState", &AudioManager::MusicState);
    c.Property("SoundState", &AudioManager::SoundState);
    // These defaults repeat those of isLoop, needChannel and sceond in the header; change both
    // together.
    c.Method("PlaySound", &AudioManager::PlaySound, host::script::Defaults(false, false, 0.0f));
    c.Method("BtnClick", &AudioManager::BtnClick);
    c.Method("PlayMusic", &AudioManager::PlayMusic);
    c.Method("StopMusic", &AudioManager::StopMusic);
    c.Method("Vibrate", &AudioManager::Vibrate);
    c.Method("SetVibrateState", &AudioManager::SetVibrateState);
    c.Method("SetMusicState", &AudioManager::SetMusicState);
    c.Method("SetSoundState", &AudioManager::SetSoundState);
}

}  // namespace minigame_6
