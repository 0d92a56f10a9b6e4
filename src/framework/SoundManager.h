#pragma once

#include "framework/Base.h"
#include "host/audio/AudioSource.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace host::script {
template <typename T>
class Class;
}

namespace Vossel {

// One looping background track and short effects on a pool of sources that are reused: idle sources wait by
// clip name (at most five), preserved clips keep one source each, and a frame recycles at most one finished
// source. Effects can pause the background while they play. Two preference switches turn either off.
class SoundManager : public Manager {
public:
    using Clip = std::shared_ptr<host::audio::AudioClip>;
    using Source = host::audio::AudioSource;

    static constexpr const char* kBackSoundKey = "Vossel_BackSound";
    static constexpr const char* kSoundEffectKey = "Vossel_SoundEffect";
    static constexpr size_t kCachedSources = 5;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kRestartRatio = 0.7f;
    static constexpr float kDuplicateRestartRatio = 0.1f;

    SoundManager() { UseHooks(host::kUpdate); }
    void Start() override;
    void Update() override;

    Clip LoadAudioClip(const std::string& path);
    static bool CanPlayBackSound();
    static bool CanPlaySoundEffect();
    void PlayBacksound(const std::string& name, bool canPlay);
    void PlayBacksound(const Clip& clip, bool canPlay);
    void FadeBackground(bool on);
    void StopBackground();
    void PauseBackground();
    void UnPauseBackground();
    void SetBGMVolume(float vol);

    Source* Play(const Clip& clip, float length = -1, bool muteBgm = false);
    bool Play(const std::string& clipname, float length = -1, bool muteBgm = false);
    void Play(Source* src, float length, bool muteBgm = false);
    void Stop(const std::string& name);
    void RegisterPreserveSound(const std::string& clipname) { preserve_sounds.insert(clipname); }
    void RegisterDuplicateSound(const std::string& clipname) { duplicate_sounds.insert(clipname); }

    Source* background() const { return audio_src.get(); }
    float backgroundVolumeSetting() const { return audio_src_volume; }
    size_t cachedCount() const { return cached_sounds.size(); }
    size_t scheduledCount() const { return delay_clips.size(); }

    static void Describe(host::script::Class<SoundManager>& c);

private:
    bool CheckPlaying(Source* src, float length, float timeRatio = kRestartRatio);
    void cacheAudioSource(Source* src);
    float* DueTime(const Source* src);
    void SetBackgroundVolume();
    // Logs which is missing when there is no background source or clip.
    bool BackgroundReady() const;
    bool IsDuplicate(const std::string& name) const { return duplicate_sounds.count(name) > 0; }

    host::Ref<Source> audio_src;
    float audio_src_volume = 1;
    std::map<std::string, Clip> sounds;
    float paused_time = 0;
    std::set<std::string> preserve_sounds;
    std::set<std::string> duplicate_sounds;
    std::map<std::string, host::Ref<Source>> playing_sounds;
    std::map<std::string, host::Ref<Source>> preserved_sounds;
    std::map<std::string, host::Ref<Source>> cached_sounds;
    std::vector<std::pair<host::Ref<Source>, float>> delay_clips;  // in the order sources were first scheduled
    std::set<std::string> mute_bgm_sounds;
};

}  // namespace Vossel
