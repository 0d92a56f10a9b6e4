/*
 * Turns PCM WAV bytes into interleaved 16-bit samples and hands them to the sound device on
 * demand. Parse finds the format and the sample bytes, ReadWav checks them and widens 8-bit
 * samples, and Create builds the clip with a sample vector that matches its counts. Problems
 * travel as text up to ReadWav, which throws one error with the clip's name; FromWav turns that
 * error into a log line and null.
 */
#include "host/audio/AudioClip.h"

#include "host/audio/AudioDevice.h"
#include "host/core/Error.h"
#include "host/core/Files.h"
#include "host/core/Log.h"

#include <optional>
#include <string_view>

namespace host::audio {

namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr int32_t kMaxChannels = 2;
constexpr uint32_t kMaxFrequency = 384000;

// WAV numbers are little-endian, so the bytes are put together by hand, whatever the machine's own
// order: 44 AC 00 00 gives 44100. The caller makes sure that four bytes exist at this place.
uint32_t Read32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Read16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
bool Tag(std::span<const uint8_t> b, size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

struct Format {
    uint16_t channels = 0;
    uint32_t frequency = 0;
    uint16_t bits = 0;
};

// Reads the WAV layout: a RIFF header, then chunks, of which "fmt " and "data" matter. Answers what is
// wrong, or nothing when `format` and `data` are filled.
std::optional<std::string> Parse(std::span<const uint8_t> b, Format& format, std::span<const uint8_t>& data) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        return "not a WAV file";
    }
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Read32(b, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within b.size(), so this subtraction cannot wrap below
        // zero.
        if (size > b.size() - body) {
            return "a chunk runs past the end";
        }
        if (Tag(b, at, "fmt ")) {
            if (size < 16) {
                return "the format chunk is too short";
            }
            if (Read16(b, body) != kPcmFormat) {
                return "not PCM samples";
            }
            format = {Read16(b, body + 2), Read32(b, body + 4), Read16(b, body + 14)};
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFormat) {
                return "samples before the format";
            }
            // The first data chunk ends the walk; later chunks are not looked at.
            data = b.subspan(body, size);
            return std::nullopt;
        }
        // A 5-byte chunk is followed by one pad byte, so the next header is at body + 6.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return haveFormat ? "no samples" : "no format";
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const uint8_t> bytes) {
    try {
        return ReadWav(std::move(name), bytes);
    } catch (const Error& e) {
        LogError("{}", e.what());
        return nullptr;
    }
}

std::shared_ptr<AudioClip> AudioClip::ReadWav(std::string name, std::span<const uint8_t> bytes) {
    Format format;
    std::span<const uint8_t> data;
    std::optional<std::string> problem = Parse(bytes, format, data);
    // The first problem found is kept. The checks on channels and bits also keep the divisor below
    // from being zero.
    if (!problem && (format.channels < 1 || format.channels > kMaxChannels)) {
        problem = "unsupported channel count " + std::to_string(format.channels);
    }
    if (!problem && (format.bits != 8 && format.bits != 16)) {
        problem = "unsupported sample size " + std::to_string(format.bits);
    }
    if (!problem && (format.frequency == 0 || format.frequency > kMaxFrequency)) {
        problem = "unsupported frequency " + std::to_string(format.frequency);
    }
    if (problem) {
        Fail("broken sound '{}': {}", name, *problem);
    }
    const size_t bytesPerSample = format.bits / 8;
    // Ten data bytes of 16-bit stereo give 10 / (2 * 2) = 2 frames, which is four samples.
    const size_t frames = data.size() / (bytesPerSample * format.channels);  // a trailing part frame is dropped
    std::vector<int16_t> pcm(frames * format.channels);
    for (size_t i = 0; i < pcm.size(); ++i) {
        // Eight-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        pcm[i] = format.bits == 16 ? static_cast<int16_t>(Read16(data, i * 2))
                                   : static_cast<int16_t>((static_cast<int32_t>(data[i]) - 128) * 256);
    }
    return Create(std::move(name), static_cast<int32_t>(frames), format.channels,
                  static_cast<int32_t>(format.frequency), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int32_t samples, int32_t channels, int32_t frequency,
                                             std::vector<int16_t> pcm) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->setName(std::move(name));
    clip->samples_ = samples > 0 ? samples : 0;
    clip->channels_ = std::clamp(channels, 1, kMaxChannels);
    clip->frequency_ = frequency > 0 ? frequency : 0;
    // Keeps pcm_ at exactly samples times channels values: a short vector is filled up with
    // silence, a long one is cut.
    pcm.resize(static_cast<size_t>(clip->samples_) * static_cast<size_t>(clip->channels_));
    clip->pcm_ = std::move(pcm);
    return clip;
}

AudioClip::~AudioClip() {
    AudioDevice::Instance().DeleteBuffer(buffer_);
}

uint32_t AudioClip::buffer() const {
    // A 0 from the device does not count as a result, so the next call tries again.
    if (buffer_ == 0) {
        buffer_ = AudioDevice::Instance().CreateBuffer(pcm_, channels_, frequency_);
    }
    return buffer_;
}

}  // namespace host::audio
