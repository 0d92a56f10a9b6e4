#pragma once

#include "Picture.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace pack {

// One picture to place, with its nine-slice border (left, bottom, right, top, in pixels) and pivot (a fraction
// of its size from the top-left corner).
struct SpriteSource {
    std::string name;
    Picture picture;
    std::array<int32_t, 4> border{0, 0, 0, 0};
    std::array<float, 2> pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;  // pixels of the sheet to one world unit
    std::string region;            // sprites of one region are packed together; see PackAtlas
};

struct PlacedSprite {
    std::string name;
    int32_t x = 0, y = 0, w = 0, h = 0;  // pixels, origin top-left
    std::array<int32_t, 4> border{};
    std::array<float, 2> pivot{};
    float pixelsPerUnit = 100.0f;
    int32_t region = -1;  // index into Atlas::regions, or -1 when the sheet is not cut
};

struct Rectangle {
    int32_t x = 0, y = 0, w = 0, h = 0;  // pixels, origin top-left
};

struct Atlas {
    Picture sheet;
    std::vector<PlacedSprite> sprites;  // by name
    std::vector<Rectangle> regions;     // by region name; empty when the sheet is not cut
    nlohmann::json ToJson() const;
};

// Shelf packing, tallest first, into the narrowest power-of-two sheet that holds them. Each sprite has `padding`
// pixels on every side, filled with its own edge pixels, so that filtering at its rim never reads a neighbour.
// With `cut`, the sprites of each region name (the unnamed ones among them) are first packed into a tight
// rectangle of their own, and those rectangles into the sheet: the game decodes a region alone.
Atlas PackAtlas(std::vector<SpriteSource> sprites, int32_t padding = 2, bool cut = false);

// The border and pivot an SVG states on its root element: data-border="l b r t", data-pivot="x y".
void ReadSvgHints(const std::string& svg, SpriteSource& sprite, float scale);

}  // namespace pack
