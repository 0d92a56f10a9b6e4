#pragma once

#include "host/audio/AudioClip.h"
#include "host/graph/Component.h"

#include <memory>

namespace host {
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace host::audio {

// Plays one clip, once or looping, at a volume, from any position. Playback is measured on the audio clock,
// with or without a sound card: a sound that is not looping stops playing when its length has passed.
// Disabling the component or its object stops it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the one playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);

    // The playback position in seconds; setting it seeks, and the next `Play` starts there.
    float time() const;
    void setTime(float seconds);
    bool isPlaying() const;

    // Starts the clip at the position set (0 after a stop or an end); without a clip nothing plays.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once beside whatever this source plays, at volume × `volumeScale`; it is not tracked.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    void OnDisable() override;
    void OnDestroy() override;
    static void Describe(script::Class<AudioSource>& c);

private:
    enum class State : uint8_t { Stopped, Playing, Paused };

    // The position on the audio clock as of now, and whether a sound that does not loop has ended.
    double Elapsed() const;
    bool Ended() const;
    float Gain() const;
    void SyncGain();
    void Release();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;

    State state_ = State::Stopped;
    double startedAt_ = 0;  // audio clock at position 0 of the current play
    float position_ = 0;    // where a stopped or paused source stands
    uint32_t voice_ = 0;    // the device's source, made on first play
};

}  // namespace host::audio
