#include "Atlas.h"

#include "PackError.h"

#include <algorithm>
#include <sstream>

namespace pack {

namespace {

constexpr int32_t kMaxSheet = 4096;

struct Slot {
    size_t sprite;
    int32_t x, y;  // of the padded cell
};

int32_t NextPowerOfTwo(int32_t value) {
    int32_t p = 1;
    while (p < value) {
        p *= 2;
    }
    return p;
}

// Places cells row by row in a sheet `width` wide; answers the height used.
int32_t Shelve(const std::vector<SpriteSource>& sprites, const std::vector<size_t>& order, int32_t width,
               int32_t padding, std::vector<Slot>& slots) {
    slots.clear();
    int32_t x = 0, y = 0, rowHeight = 0;
    for (size_t index : order) {
        const int32_t w = sprites[index].picture.width + 2 * padding;
        const int32_t h = sprites[index].picture.height + 2 * padding;
        if (x + w > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        slots.push_back({index, x, y});
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    return y + rowHeight;
}

void Blit(Picture& sheet, const Picture& picture, int32_t left, int32_t top, int32_t padding) {
    for (int32_t y = -padding; y < picture.height + padding; ++y) {
        for (int32_t x = -padding; x < picture.width + padding; ++x) {
            const int32_t sx = std::clamp(x, 0, picture.width - 1);
            const int32_t sy = std::clamp(y, 0, picture.height - 1);
            std::copy_n(picture.At(sx, sy), 4, sheet.At(left + x, top + y));
        }
    }
}

std::vector<float> Numbers(const std::string& svg, const std::string& attribute) {
    const std::string key = attribute + "=\"";
    const size_t start = svg.find(key);
    const size_t root = svg.find("<svg");
    if (start == std::string::npos || root == std::string::npos || start < root || start > svg.find('>', root)) {
        return {};
    }
    const size_t end = svg.find('"', start + key.size());
    std::istringstream in(svg.substr(start + key.size(), end - start - key.size()));
    std::vector<float> values;
    for (float v; in >> v;) {
        values.push_back(v);
    }
    return values;
}

}  // namespace

Atlas PackAtlas(std::vector<SpriteSource> sprites, int32_t padding) {
    std::sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::vector<size_t> order(sprites.size());
    int32_t widest = 1;
    for (size_t i = 0; i < sprites.size(); ++i) {
        order[i] = i;
        const auto& p = sprites[i].picture;
        if (p.width <= 0 || p.height <= 0) {
            Refuse("sprite '{}' is empty", sprites[i].name);
        }
        widest = std::max(widest, p.width + 2 * padding);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sprites[a].picture.height > sprites[b].picture.height; });
    std::vector<Slot> slots;
    int32_t width = NextPowerOfTwo(widest);
    int32_t height = 0;
    // The narrowest sheet that is no taller than it is wide.
    for (;; width *= 2) {
        height = NextPowerOfTwo(Shelve(sprites, order, width, padding, slots));
        if (height <= width || width * 2 > kMaxSheet) {
            break;
        }
    }
    if (width > kMaxSheet || height > kMaxSheet) {
        Refuse("the sprites do not fit a {} x {} sheet", kMaxSheet, kMaxSheet);
    }
    Atlas atlas;
    atlas.sheet = Picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    atlas.sprites.resize(sprites.size());
    for (const auto& slot : slots) {
        const SpriteSource& source = sprites[slot.sprite];
        Blit(atlas.sheet, source.picture, slot.x + padding, slot.y + padding, padding);
        atlas.sprites[slot.sprite] =
            PlacedSprite{source.name,           slot.x + padding, slot.y + padding, source.picture.width,
                         source.picture.height, source.border,    source.pivot,     source.pixelsPerUnit};
    }
    return atlas;
}

nlohmann::json Atlas::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& s : sprites) {
        list.push_back({{"name", s.name},
                        {"x", s.x},
                        {"y", s.y},
                        {"w", s.w},
                        {"h", s.h},
                        {"border", s.border},
                        {"pivot", s.pivot},
                        {"pixelsPerUnit", s.pixelsPerUnit}});
    }
    return {{"width", sheet.width}, {"height", sheet.height}, {"sprites", list}};
}

void ReadSvgHints(const std::string& svg, SpriteSource& sprite, float scale) {
    if (auto border = Numbers(svg, "data-border"); border.size() == 4) {
        for (size_t i = 0; i < 4; ++i) {
            sprite.border[i] = static_cast<int32_t>(border[i] * scale + 0.5f);
        }
    } else if (!border.empty()) {
        Refuse("sprite '{}': data-border needs four numbers (left bottom right top)", sprite.name);
    }
    if (auto pivot = Numbers(svg, "data-pivot"); pivot.size() == 2) {
        sprite.pivot = {pivot[0], pivot[1]};
    } else if (!pivot.empty()) {
        Refuse("sprite '{}': data-pivot needs two numbers (x y)", sprite.name);
    }
}

}  // namespace pack
