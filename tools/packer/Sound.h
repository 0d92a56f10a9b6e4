#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

// A short sound as a recipe (format: docs/content.md): parts, each a wave (sine, square, triangle, saw, noise)
// at one frequency, a sweep from `freq` to `to`, or a chord of several, shaped by an attack-decay-sustain-release
// envelope, placed at `start` seconds for `duration` seconds. The sound lasts until its last part ends.
struct Sound {
    int32_t rate = 44100;
    std::vector<int16_t> samples;  // mono
};

Sound Synthesize(const nlohmann::json& recipe, const std::string& name);
// A 16-bit PCM WAV file.
std::string WavBytes(const Sound& sound);

}  // namespace pack
