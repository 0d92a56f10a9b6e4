/*
 * Turns the shape catalogue into bit masks, so that a fit can be tested with shifts instead of a
 * walk over cells. The first lookup builds the whole table and later ones share that constant
 * copy. Ids the catalogue lacks, and the extra last entry, keep default values, whose empty anchor
 * set makes them fit nowhere.
 */
#include "puzzle/rules/ShapeTable.h"

#include "puzzle/rules/BlockHelpers.h"

#include <algorithm>

namespace minigame_6 {

namespace {

ShapeInfo MakeShape(int32_t id, const BlockHelpers::Offsets& offsets) {
    ShapeInfo s;
    s.exists = true;
    s.cellCount = static_cast<int32_t>(offsets.size());
    std::array<int32_t, 8> perRow{};
    std::array<int32_t, 8> perColumn{};
    for (size_t i = 0; i < offsets.size(); ++i) {
        const Cell c = offsets[i];
        s.maxX = std::max(s.maxX, c.x);
        s.maxY = std::max(s.maxY, c.y);
        s.originMask |= board::Bit(c);
        s.shifts[i] = static_cast<uint8_t>(board::BitIndex(c.x, c.y));
        s.maxPerRow = std::max(s.maxPerRow, ++perRow[c.y]);
        s.maxPerColumn = std::max(s.maxPerColumn, ++perColumn[c.x]);
    }
    // The bounds keep the whole shape on the board: with maxX 2, x runs from 0 to 5, and no
    // shifted footprint bit spills over an edge.
    for (int32_t x = 0; x + s.maxX < board::kSide; ++x) {
        for (int32_t y = 0; y + s.maxY < board::kSide; ++y) {
            const int32_t anchor = board::BitIndex(x, y);
            s.validAnchors |= uint64_t{1} << anchor;
            uint64_t footprint = s.MaskAt(anchor);
            while (footprint != 0) {
                s.cover[board::LowestBit(footprint)] |= uint64_t{1} << anchor;
                footprint &= footprint - 1;
            }
        }
    }
    const Cell first = offsets.front();
    // The offset comes from the first cells alone, so both catalogues must start a shape with the
    // same cell: (1, 0) against (0, -1) gives (1, 1).
    const Cell firstAnchored = BlockHelpers::CubeType2.at(id).front();
    s.anchoredCell = {first.x - firstAnchored.x, first.y - firstAnchored.y};
    return s;
}

detail::ShapeTable Build() {
    detail::ShapeTable table;
    for (const auto& [id, offsets] : BlockHelpers::CubeType) {
        table.shapes[id] = MakeShape(id, offsets);
        table.longestSpan = std::max({table.longestSpan, table.shapes[id].maxPerRow, table.shapes[id].maxPerColumn});
    }
    return table;
}

}  // namespace

const detail::ShapeTable& detail::TheShapeTable() {
    static const ShapeTable table = Build();
    return table;
}

int32_t LongestShapeSpan() {
    return detail::TheShapeTable().longestSpan;
}

}  // namespace minigame_6
