#pragma once

#include <cstdint>
#include <vector>

namespace host::audio {

// The sound card through OpenAL. Without a device, or when made silent (`MakeSilent`, or the environment
// variable VOSSEL_AUDIO=silent, as tests and the driver do), every call is accepted and does nothing: the
// sources keep their timing on the game clock either way. Ids are 0 when silent.
class AudioDevice {
public:
    static AudioDevice& Instance();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Closes the device (when open) and stays silent; before the first sound, no device is opened at all.
    static void MakeSilent();
    bool silent() const { return device_ == nullptr; }

    uint32_t CreateBuffer(const std::vector<int16_t>& pcm, int32_t channels, int32_t frequency);
    void DeleteBuffer(uint32_t buffer);

    uint32_t CreateSource();
    void DeleteSource(uint32_t source);
    void Play(uint32_t source, uint32_t buffer, float offset, bool loop, float gain);
    void Pause(uint32_t source);
    void Resume(uint32_t source);
    void Stop(uint32_t source);
    void SetGain(uint32_t source, float gain);
    void SetLooping(uint32_t source, bool loop);
    void Seek(uint32_t source, float offset);
    // A sound on a pooled source of its own, left to end by itself.
    void PlayOneShot(uint32_t buffer, float gain);

    void SetListenerGain(float gain);
    // Freezes every playing source where it is, or lets the frozen ones go on.
    void PauseAll(bool paused);

private:
    AudioDevice();
    void Open();
    void Close();

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::vector<uint32_t> sources_;
    std::vector<uint32_t> frozen_;
    std::vector<uint32_t> oneShots_;
    bool allPaused_ = false;
};

}  // namespace host::audio
