#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the game and the driver are started with.
struct ClientOptions {
    std::string dataFolder;         // empty: the XDG data folder
    std::string contentFolder;      // empty: the built content beside the program
    std::vector<std::string> sets;  // NAME=VALUE overrides of settings.json
    std::string sample;             // a sample of samples/ to open instead of the game
    int width = 750;
    int height = 1334;
    std::optional<uint64_t> seed;
    std::optional<double> startUnixSeconds;  // a fixed start date; the clock then follows game time
};

// "750x1334" into width and height; false when it does not parse.
bool ParseSize(const std::string& text, int& width, int& height);
// "2026-03-14T10:00:00" (UTC) into Unix seconds.
std::optional<double> ParseDate(const std::string& text);

}  // namespace app
