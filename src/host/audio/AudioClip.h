#pragma once

#include "host/graph/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host::audio {

// A sound in memory: 16-bit samples, interleaved by channel. Loaded from PCM WAV bytes (8 or 16 bits, one or
// two channels), as the content packer writes them.
class AudioClip final : public Asset {
public:
    // The clip of WAV bytes, or null after an error line that names the clip and what is wrong.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes);
    // The same, throwing that error instead (the asset loader's form).
    static std::shared_ptr<AudioClip> ReadWav(std::string name, std::span<const uint8_t> bytes);
    // The same for a file; the clip is named after the file without its extension.
    // A clip of given samples (silence when `pcm` is empty).
    static std::shared_ptr<AudioClip> Create(std::string name, int32_t samples, int32_t channels, int32_t frequency,
                                             std::vector<int16_t> pcm = {});
    ~AudioClip() override;

    // Samples per channel, channels, samples per second, and the length in seconds.
    int32_t samples() const { return samples_; }
    int32_t channels() const { return channels_; }
    int32_t frequency() const { return frequency_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0; }
    const std::vector<int16_t>& pcm() const { return pcm_; }

    // The sound card's copy, made on first play (0 without a device).
    uint32_t buffer() const;

private:
    AudioClip() = default;

    int32_t samples_ = 0;
    int32_t channels_ = 1;
    int32_t frequency_ = 0;
    std::vector<int16_t> pcm_;
    mutable uint32_t buffer_ = 0;
};

}  // namespace host::audio
