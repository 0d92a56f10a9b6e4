#include "JigsawPictures.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace jigsaw {

namespace {

struct Palette {
    const char* skyTop;
    const char* skyBottom;
    const char* sun;
    const char* far;
    const char* near;
};

constexpr std::array<Palette, JigsawPictures::kCount> kPalettes{{
    {"#4D8DFF", "#BFE3FF", "#FFD93D", "#4CD97B", "#2E9E5B"},
    {"#FF9F43", "#FFE1A8", "#FF5D6C", "#9B6BFF", "#5A3FB8"},
    {"#1B2150", "#2E3A87", "#FFF6E5", "#2ED3D0", "#137F8C"},
    {"#FF7AC8", "#FFD9EE", "#FFF6E5", "#4D8DFF", "#2A4FB0"},
    {"#2ED3D0", "#D6FFF6", "#FFD93D", "#FF9F43", "#C4621B"},
    {"#9B6BFF", "#E4D6FF", "#FF7AC8", "#4CD97B", "#238A4E"},
    {"#4CD97B", "#E6FFD9", "#FFD93D", "#2ED3D0", "#12807E"},
    {"#FF5D6C", "#FFD3C4", "#FFF6E5", "#9B6BFF", "#4B2C9E"},
    {"#2A2F5B", "#4D8DFF", "#FFD93D", "#141937", "#0B0E24"},
    {"#FFD93D", "#FFF6C4", "#FF5D6C", "#FF9F43", "#B85A16"},
    {"#4D8DFF", "#D0E6FF", "#FFF6E5", "#FFFFFF", "#9FB8D9"},
    {"#FF9F43", "#FFE6C4", "#FFD93D", "#FF5D6C", "#A3283A"},
    {"#137F8C", "#2ED3D0", "#FFF6E5", "#4CD97B", "#1D6E3C"},
    {"#5A3FB8", "#FF7AC8", "#FFD93D", "#2A2F5B", "#141937"},
    {"#BFE3FF", "#FFFFFF", "#FF9F43", "#4D8DFF", "#2A4FB0"},
    {"#2E3A87", "#9B6BFF", "#FFF6E5", "#FF7AC8", "#A8307A"},
    {"#FFD9EE", "#FFF6E5", "#FF5D6C", "#4CD97B", "#2E9E5B"},
    {"#141937", "#5A3FB8", "#FFD93D", "#2ED3D0", "#FF7AC8"},
}};

std::string Landscape(int32_t index, const Palette& p) {
    const double sunX = 90.0 + 300.0 * ((index * 37) % 10) / 10.0;
    return fmt::format(
        R"~(<defs><linearGradient id="sky{0}" x1="0" y1="0" x2="0" y2="1">)~"
        R"~(<stop offset="0" stop-color="{1}"/><stop offset="1" stop-color="{2}"/></linearGradient></defs>)~"
        R"~(<rect width="480" height="360" fill="url(#sky{0})"/>)~"
        R"~(<circle cx="{3:.0f}" cy="110" r="48" fill="{4}"/>)~"
        R"~(<path d="M0 250 Q120 170 240 230 T480 210 V360 H0 Z" fill="{5}"/>)~"
        R"~(<path d="M0 300 Q150 240 300 290 T480 280 V360 H0 Z" fill="{6}"/>)~",
        index, p.skyTop, p.skyBottom, sunX, p.sun, p.far, p.near);
}

}  // namespace

std::string JigsawPictures::Body(int32_t index) {
    if (index < 0 || index >= kCount) {
        throw std::out_of_range(fmt::format("no jigsaw picture {}", index));
    }
    return Landscape(index, kPalettes[static_cast<size_t>(index)]);
}

}  // namespace jigsaw
