/*
 * Turns a JSON recipe into mono 16-bit samples and wraps samples as a WAV file. Synthesize sizes
 * one mix buffer to the end of the last part, and AddPart adds each part into it, so overlapping
 * parts sum. Each sample is a wave value times the envelope times the part's gain. Volume and
 * clipping come last, on the finished mix. Bad recipes end in Refuse with the sound's name.
 */
#include "Sound.h"

#include "PackError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace pack {

namespace {

using json = nlohmann::json;

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kMaxSeconds = 10.0;

struct Envelope {
    double attack = 0.005, decay = 0.0, sustain = 1.0, release = 0.02;

    // Gain at time t of a part `length` seconds long; the release ends the part.
    double At(double t, double length) const {
        // With the defaults and a length of 0.1, the release starts at 0.08 and the gain at 0.09
        // is 0.5. A part shorter than its release starts releasing at 0.
        const double releaseStart = std::max(0.0, length - release);
        double level = 1.0;
        // An attack or decay of 0 makes its branch unreachable, so neither division can be by
        // zero.
        if (t < attack) {
            level = t / attack;
        } else if (t < attack + decay) {
            // Falls in a line from 1 to sustain: with attack 0.1, decay 0.2 and sustain 0.5, the
            // level at 0.2 is 0.75.
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        } else {
            level = sustain;
        }
        if (t > releaseStart && release > 0) {
            // Multiplies instead of replacing the level, so a release that overlaps the attack or
            // decay causes no jump.
            level *= std::max(0.0, (length - t) / release);
        }
        return level;
    }
};

// A fixed-seed generator, so the same recipe always gives the same noise.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    double Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 lie from 0 to just under 2, so the result lies from -1
        // to just under 1.
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
};

// Phase counts cycles, not radians, and only its fraction matters. At 0.25 the sine and square
// give 1, the triangle 0 and the saw -0.5. Noise ignores the phase and advances the generator by
// one step a call.
double Wave(const std::string& wave, double phase, Noise& noise, const std::string& name) {
    const double cycle = phase - std::floor(phase);
    if (wave == "sine") {
        return std::sin(kTau * cycle);
    }
    if (wave == "square") {
        return cycle < 0.5 ? 1.0 : -1.0;
    }
    if (wave == "triangle") {
        return 4.0 * std::fabs(cycle - 0.5) - 1.0;
    }
    if (wave == "saw") {
        return 2.0 * cycle - 1.0;
    }
    if (wave == "noise") {
        return noise.Next();
    }
    Refuse("sound '{}': unknown wave '{}'", name, wave);
}

// A missing key gives the fallback, but a present value of another type is refused, not replaced.
double Number(const json& object, const char* key, double fallback, const std::string& name) {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        Refuse("sound '{}': '{}' is not a number", name, key);
    }
    return it->get<double>();
}

void AddPart(const json& part, int32_t rate, std::vector<double>& mix, const std::string& name) {
    static const std::set<std::string> kKeys = {"wave", "freq", "to", "chord", "start", "duration", "gain", "envelope"};
    for (const auto& [key, value] : part.items()) {
        if (!kKeys.contains(key)) {
            Refuse("sound '{}': unknown part field '{}'", name, key);
        }
    }
    const std::string wave = part.value("wave", std::string("sine"));
    const double start = Number(part, "start", 0.0, name);
    const double duration = Number(part, "duration", 0.1, name);
    const double gain = Number(part, "gain", 0.5, name);
    if (duration <= 0 || start < 0 || start + duration > kMaxSeconds) {
        Refuse("sound '{}': a part must lie within 0 and {} seconds", name, kMaxSeconds);
    }
    std::vector<double> freqs;
    if (auto chord = part.find("chord"); chord != part.end()) {
        freqs = chord->get<std::vector<double>>();
    } else {
        freqs.push_back(Number(part, "freq", 440.0, name));
    }
    const json shape = part.value("envelope", json::object());
    const Envelope envelope{Number(shape, "attack", 0.005, name), Number(shape, "decay", 0.0, name),
                            Number(shape, "sustain", 1.0, name), Number(shape, "release", 0.02, name)};
    const auto first = static_cast<size_t>(std::llround(start * rate));
    const auto count = static_cast<size_t>(std::llround(duration * rate));
    // The envelope closes on the part's last sample, so that every part ends in silence, without a click.
    const double span = count > 1 ? static_cast<double>(count - 1) / rate : duration;
    // The generator starts afresh for each part, so a part's noise does not depend on the parts
    // before it.
    Noise noise;
    for (double freq : freqs) {
        // A sweep glides a single tone; a chord holds its notes.
        const double sweepTo = freqs.size() == 1 ? Number(part, "to", freq, name) : freq;
        double phase = 0;
        // The second test guards against rounding: a start of 10.5 samples and a duration of 20.5
        // round to 11 and 21, yet the mix holds 31, not 32.
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double f = freq + (sweepTo - freq) * (t / duration);
            // The gain is shared among the notes, so a chord of three at gain 0.6 adds at most 0.2
            // a note.
            mix[first + i] +=
                gain / static_cast<double>(freqs.size()) * envelope.At(t, span) * Wave(wave, phase, noise, name);
            // Summing the steps keeps the wave continuous while f changes during a sweep. At 44100
            // samples a second, 441 Hz adds 0.01 a sample, a cycle every 100 samples.
            phase += f / rate;
        }
    }
}

}  // namespace

Sound Synthesize(const json& recipe, const std::string& name) {
    Sound sound;
    sound.rate = static_cast<int32_t>(Number(recipe, "rate", 44100, name));
    const double volume = Number(recipe, "volume", 1.0, name);
    const auto parts = recipe.value("parts", json::array());
    if (parts.empty() || sound.rate < 8000 || sound.rate > 96000) {
        Refuse("sound '{}': needs parts and a rate between 8000 and 96000", name);
    }
    double end = 0;
    for (const auto& part : parts) {
        // These defaults must match those in AddPart, or the mix would be too short and the part
        // cut off.
        end = std::max(end, Number(part, "start", 0.0, name) + Number(part, "duration", 0.1, name));
    }
    std::vector<double> mix(static_cast<size_t>(std::llround(end * sound.rate)), 0.0);
    for (const auto& part : parts) {
        AddPart(part, sound.rate, mix, name);
    }
    sound.samples.reserve(mix.size());
    for (double v : mix) {
        sound.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v * volume, -1.0, 1.0) * 32767.0)));
    }
    return sound;
}

std::string WavBytes(const Sound& sound) {
    std::string out;
    // Shifting out the low byte first gives the little-endian order WAV needs on any host.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kBits = 16;
    const auto dataSize = static_cast<uint32_t>(sound.samples.size() * sizeof(int16_t));
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes: the header is 44 bytes long, so 36 of them count,
    // plus the samples.
    put32(36 + dataSize);
    out += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(kChannels);
    put32(static_cast<uint32_t>(sound.rate));
    put32(static_cast<uint32_t>(sound.rate) * kChannels * kBits / 8);
    put16(kChannels * kBits / 8);
    put16(kBits);
    out += "data";
    put32(dataSize);
    for (int16_t s : sound.samples) {
        put16(static_cast<uint16_t>(s));
    }
    return out;
}

}  // namespace pack
