#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pack {

// Straight RGBA, 8 bits a channel, rows from the top.
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;

    uint8_t* At(int32_t x, int32_t y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int32_t x, int32_t y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Picture ReadPng(const std::filesystem::path& path);
void WritePng(const std::filesystem::path& path, const Picture& picture);

}  // namespace pack
