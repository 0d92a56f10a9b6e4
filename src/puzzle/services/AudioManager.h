/*
 * Holds the state that the playing methods share: the cached switches, the source pool and the
 * slots of one-at-a-time sounds. PlaySound takes a slot and DelayReset returns it, while
 * GetAudioSource alone adds to the pool.
 */
#pragma once

#include "host/graph/Object.h"
#include "host/graph/Routine.h"
#include "puzzle/services/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {
namespace audio {
class AudioClip;
class AudioSource;
}  // namespace audio
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// The puzzle's sounds: effects by name on a growing pool of reusable sources under the manager, one music
// source, and the three player switches kept in the preferences. A one-at-a-time sound is dropped while
// the same sound still plays.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr const char* kClassName = "AudioManager";
    // These strings are the preference keys themselves, so changing one loses the choice players
    // have stored under it.
    static constexpr const char* VIBRATE_STATE = "VIBRATE_STATE";
    static constexpr const char* MUSIC_STATE = "MUSIC_STATE";
    static constexpr const char* SOUND_STATE = "SOUND_STATE";
    static constexpr const char* kSoundFolder = "Sounds";

    AudioManager() = default;

    // The clip is loaded from folder + "/" + name. `sceond` is the time until the source is freed,
    // 0 for the clip's length, and has no effect on a looping sound.
    void PlaySound(const std::string& name, const std::string& folder, bool isLoop = false, bool needChannel = false,
                   float sceond = 0.0f);
    void BtnClick();
    void TestPlay();
    void PlayMusic(int32_t kind);
    void StopMusic(bool stop);
    void Vibrate(bool isStrong);
    void SetVibrateState(bool on);
    void SetMusicState(bool on);
    void SetSoundState(bool on);
    bool IsVibrate() const { return vibrate; }
    bool MusicState() const { return musicState; }
    bool SoundState() const { return soundState; }
    host::audio::AudioSource* GetAudioSource(const std::string& name);
    host::audio::AudioSource* GetMusicSource();

    void Start() override;
    static void Describe(host::script::Class<AudioManager>& c);

    std::string BGM = "Lobby_bgm";
    std::string soundTestName = "logo";
    // The getters return these fields without reading the preferences, so until the first read
    // they answer with these values.
    bool vibrate = true;
    bool musicState = false;
    bool soundState = true;
    host::Ref<host::audio::AudioSource> musicSource;
    // 1 while a one-at-a-time sound holds its name, 0 or no entry when it is free. The folder is
    // not part of the key, so equal names in two folders share a slot.
    std::map<std::string, int32_t> m_channel;
    // Entries are never removed, and one whose source is gone is skipped in the search.
    std::vector<host::Ref<host::audio::AudioSource>> soundAudioSourceList;

private:
    void ReadSwitches();
    void OnClip(const std::string& name, const std::shared_ptr<host::audio::AudioClip>& clip, bool isLoop,
                bool needChannel, float seconds);
    host::Routine DelayReset(std::string name, host::Ref<host::audio::AudioSource> source,
                             std::shared_ptr<host::audio::AudioClip> clip, bool needChannel, float seconds,
                             bool destroy);

    bool switchesRead_ = false;
};

}  // namespace minigame_6
