/*
 * Sorts sprites by name, gives each a padded cell, shelves the cells into a power-of-two sheet and
 * copies the pixels in. With cutting, shelving runs twice: the cells of each region go into a
 * tight block, then the blocks go into the sheet, and a sprite's place is the sum of both offsets.
 * Slots carry the index of the cell they place, because shelving visits the tallest first while
 * the rest of the code works in name order. Sprite positions are those of the bare picture, but
 * region rectangles include the padding.
 */
#include "Atlas.h"

#include "PackError.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace pack {

namespace {

// Limit in pixels for both sides of a sheet. It is a power of two itself, so the doubling in
// ShelveInSheet can land on it exactly.
constexpr int32_t kMaxSheet = 4096;

// Where one cell went. `item` indexes the size list that was given to Shelve, so it means a
// sprite, a member of a region or a whole block, depending on the caller.
struct Slot {
    size_t item;
    int32_t x, y;  // of the padded cell
};

// Rounds up: 100 gives 128, 128 stays 128, and 0 gives 1, so an atlas without sprites still gets a
// 1 x 1 sheet.
int32_t NextPowerOfTwo(int32_t value) {
    int32_t p = 1;
    while (p < value) {
        p *= 2;
    }
    return p;
}

// Places cells of the given sizes row by row in a sheet `width` wide, in `order`; answers the height used.
int32_t Shelve(const std::vector<std::array<int32_t, 2>>& sizes, const std::vector<size_t>& order, int32_t width,
               std::vector<Slot>& slots) {
    slots.clear();
    int32_t x = 0, y = 0, rowHeight = 0;
    for (size_t index : order) {
        const auto [w, h] = sizes[index];
        // A cell that would cross the right edge opens a new row below the tallest cell of the
        // current one. In a sheet 10 wide, cells 6x5, 4x3 and 5x2 land at (0,0), (6,0) and (0,5),
        // and the height used is 7. No cell may be wider than `width`, since it would stick out
        // even in a row of its own; both callers start from the widest cell.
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

// The indexes of `sizes`, tallest first.
std::vector<size_t> TallestFirst(const std::vector<std::array<int32_t, 2>>& sizes) {
    std::vector<size_t> order(sizes.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The stable sort leaves cells of equal height in index order, so the same input gives the
    // same layout on each run.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a][1] > sizes[b][1]; });
    return order;
}

// The narrowest power-of-two sheet, no taller than it is wide, that holds the cells; its size.
std::array<int32_t, 2> ShelveInSheet(const std::vector<std::array<int32_t, 2>>& sizes, std::vector<Slot>& slots) {
    const auto order = TallestFirst(sizes);
    int32_t widest = 1;
    for (const auto& size : sizes) {
        widest = std::max(widest, size[0]);
    }
    int32_t width = NextPowerOfTwo(widest);
    int32_t height = 0;
    // Four 100 x 100 cells start at width 128, where they stack to 400, rounded to 512, which is
    // taller than wide. At 256 they fit two to a row, 200 rounds to 256, and the loop stops. It
    // also stops when doubling would pass the limit, leaving the check below to refuse a sheet
    // that is still too large.
    for (;; width *= 2) {
        height = NextPowerOfTwo(Shelve(sizes, order, width, slots));
        if (height <= width || width * 2 > kMaxSheet) {
            break;
        }
    }
    if (width > kMaxSheet || height > kMaxSheet) {
        Refuse("the sprites do not fit a {} x {} sheet", kMaxSheet, kMaxSheet);
    }
    return {width, height};
}

// The squarest rectangle the cells shelve into (then the smallest), trying widths from the widest cell to one row
// of them: square blocks shelve well into the sheet.
std::array<int32_t, 2> ShelveTightly(const std::vector<std::array<int32_t, 2>>& sizes, std::vector<Slot>& slots) {
    constexpr int32_t kWidthStep = 8;
    const auto order = TallestFirst(sizes);
    int32_t widest = 1, total = 0;
    for (const auto& size : sizes) {
        widest = std::max(widest, size[0]);
        total += size[0];
    }
    std::array<int32_t, 2> best{0, 0};
    std::pair<int32_t, int64_t> bestFit{0, 0};  // longer side, area
    // The bound runs one step past `total` so that the single-row layout is tried too, with the
    // last width cut back to `total`. A widest cell of 10 and a total of 30 give the widths 10,
    // 18, 26 and 30.
    for (int32_t width = widest; width < total + kWidthStep; width += kWidthStep) {
        const int32_t used = std::min(width, total);
        const int32_t height = Shelve(sizes, order, used, slots);
        // Pairs compare by longer side first and by area second. On a full tie the earlier,
        // narrower width stays, because the test below is strict. The area is computed in 64 bits,
        // as the product of two sides can exceed 32.
        const std::pair<int32_t, int64_t> fit{std::max(used, height), int64_t{used} * height};
        if (bestFit.first == 0 || fit < bestFit) {
            best = {used, height};
            bestFit = fit;
        }
    }
    // `slots` now holds the layout of the last width tried, not of the best one, so the best is
    // shelved once more for the caller.
    Shelve(sizes, order, best[0], slots);
    return best;
}

// `left` and `top` are the corner of the picture itself, so the loops begin `padding` pixels
// before it. Clamping the source position repeats the rim: for a picture 4 wide with padding 2, x
// runs from -2 to 5 and reads columns 0 0 0 1 2 3 3 3. The picture must have at least one pixel,
// or the clamp range is inverted.
void Blit(Picture& sheet, const Picture& picture, int32_t left, int32_t top, int32_t padding) {
    for (int32_t y = -padding; y < picture.height + padding; ++y) {
        for (int32_t x = -padding; x < picture.width + padding; ++x) {
            const int32_t sx = std::clamp(x, 0, picture.width - 1);
            const int32_t sy = std::clamp(y, 0, picture.height - 1);
            std::copy_n(picture.At(sx, sy), 4, sheet.At(left + x, top + y));
        }
    }
}

// Looks at the first occurrence of the attribute and accepts it only inside the opening `<svg`
// tag; otherwise the result is empty, the same as for a missing attribute. Reading stops at the
// first text that is no number, so "1 2 x 4" gives two values, and the callers judge by the count.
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

Atlas PackAtlas(std::vector<SpriteSource> sprites, int32_t padding, bool cut) {
    // Sorting first makes the layout independent of the order in which differently named sprites
    // were given. From here on a sprite's index means its place by name, in `cells`, `at` and
    // `regionOf` as well.
    std::sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::vector<std::array<int32_t, 2>> cells(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& p = sprites[i].picture;
        if (p.width <= 0 || p.height <= 0) {
            Refuse("sprite '{}' is empty", sprites[i].name);
        }
        cells[i] = {p.width + 2 * padding, p.height + 2 * padding};
    }
    // Where each padded cell lands on the sheet, and the region it belongs to.
    std::vector<std::array<int32_t, 2>> at(sprites.size());
    std::vector<int32_t> regionOf(sprites.size(), -1);
    Atlas atlas;
    std::array<int32_t, 2> sheetSize{};
    std::vector<Slot> slots;
    if (!cut) {
        sheetSize = ShelveInSheet(cells, slots);
        for (const auto& slot : slots) {
            at[slot.item] = {slot.x, slot.y};
        }
    } else {
        // The map's order by name fixes the block numbers: the n-th region name is block n in
        // `blocks`, `inside` and `atlas.regions`. The two loops over it must keep walking it in
        // the same order.
        std::map<std::string, std::vector<size_t>> members;  // by region name
        for (size_t i = 0; i < sprites.size(); ++i) {
            members[sprites[i].region].push_back(i);
        }
        std::vector<std::array<int32_t, 2>> blocks;
        std::vector<std::vector<std::array<int32_t, 2>>> inside;  // each member's place in its block
        for (const auto& [name, indexes] : members) {
            std::vector<std::array<int32_t, 2>> sizes;
            for (size_t i : indexes) {
                sizes.push_back(cells[i]);
            }
            blocks.push_back(ShelveTightly(sizes, slots));
            inside.emplace_back(indexes.size());
            for (const auto& slot : slots) {
                // Slots arrive tallest first; storing by `item` brings them back into the order of
                // `indexes`, which the second loop relies on.
                inside.back()[slot.item] = {slot.x, slot.y};
            }
        }
        sheetSize = ShelveInSheet(blocks, slots);
        atlas.regions.resize(blocks.size());
        for (const auto& slot : slots) {
            atlas.regions[slot.item] = {slot.x, slot.y, blocks[slot.item][0], blocks[slot.item][1]};
        }
        size_t block = 0;
        for (const auto& [name, indexes] : members) {
            for (size_t k = 0; k < indexes.size(); ++k) {
                const Rectangle& region = atlas.regions[block];
                // A block at (64,0) with a member at (10,20) inside it puts that member's cell at
                // (74,20) on the sheet.
                at[indexes[k]] = {region.x + inside[block][k][0], region.y + inside[block][k][1]};
                regionOf[indexes[k]] = static_cast<int32_t>(block);
            }
            ++block;
        }
    }
    const auto [width, height] = sheetSize;
    atlas.sheet = Picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    atlas.sprites.resize(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteSource& source = sprites[i];
        // Moves from the cell's corner to the picture's: a cell at (0,0) with padding 2 holds its
        // sprite at (2,2).
        const int32_t x = at[i][0] + padding;
        const int32_t y = at[i][1] + padding;
        Blit(atlas.sheet, source.picture, x, y, padding);
        atlas.sprites[i] = PlacedSprite{source.name,
                                        x,
                                        y,
                                        source.picture.width,
                                        source.picture.height,
                                        source.border,
                                        source.pivot,
                                        source.pixelsPerUnit,
                                        regionOf[i]};
    }
    return atlas;
}

nlohmann::json Atlas::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& s : sprites) {
        nlohmann::json entry = {
            {"name", s.name}, {"x", s.x},           {"y", s.y},         {"w", s.w},
            {"h", s.h},       {"border", s.border}, {"pivot", s.pivot}, {"pixelsPerUnit", s.pixelsPerUnit}};
        if (s.region >= 0) {
            entry["region"] = s.region;
        }
        list.push_back(std::move(entry));
    }
    nlohmann::json out = {{"width", sheet.width}, {"height", sheet.height}, {"sprites", list}};
    if (!regions.empty()) {
        nlohmann::json cut = nlohmann::json::array();
        for (const auto& r : regions) {
            cut.push_back({{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}});
        }
        out["regions"] = cut;
    }
    return out;
}

// A missing attribute leaves the sprite's value as it was, while a wrong count of numbers is
// refused. The border is in source pixels, so it is scaled and rounded to the nearest pixel (3 at
// scale 1.5 becomes 5); the pivot is a fraction and needs no scaling.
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
