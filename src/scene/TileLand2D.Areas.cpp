// The tile map's placement answers: the tile test, the fit check, the free-area search, the locked rectangles,
// and the back-to-front ranks of placed buildings.

#include "scene/TileLand2D.h"
#include "host/render/Renderer.h"
#include "scene/SortGroup.h"

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

constexpr int32_t kNearGap = 6;  // tiles between two buildings that still rank against each other
// Added to each rank, so rank 2 becomes sorting order -4998.
constexpr int32_t kSortBase = -5000;
constexpr int32_t kNeighbourPasses = 2;

// Ranges are inclusive and both axes must pass. A building ending at column 3 is near one starting
// at column 9, since 9 <= 3 + 6, but not near one starting at 10.
bool Near(const TileLand2D::SortData& a, const TileLand2D::SortData& b) {
    return std::max(a.x, b.x) <= std::min(a.z, b.z) + kNearGap && std::max(a.y, b.y) <= std::min(a.w, b.w) + kNearGap;
}

// Further up the screen: a lower column when the columns do not overlap, else a higher row.
bool Behind(const TileLand2D::SortData& b, const TileLand2D::SortData& a) {
    if (std::max(a.x, b.x) > std::min(a.z, b.z)) {
        return b.x < a.x;
    }
    return b.y > a.y;
}

// Works for locked rectangles and sort entries alike, because both are identified by their first
// tile.
template <typename List>
auto FindFirstTile(List& list, int32_t x, int32_t y) {
    return std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.x == x && r.y == y; });
}

}  // namespace

// Says whether a tile is land and, unless only the grid matters, whether it is free of locks. The
// cheap column range comes first, then the column's own inclusive row range, then the sections cut
// out of it.
bool TileLand2D::checkTile(int32_t x, int32_t y, bool only_grid) const {
    if (x < boundX.x || x > boundX.y) {
        return false;
    }
    const auto column = dictBoundsX.find(x);
    if (column == dictBoundsX.end() || y < column->second.first || y > column->second.second) {
        return false;  // a column without bounds is no land
    }
    if (const auto except = dictExSecsX.find(x); except != dictExSecsX.end()) {
        for (const auto& [first, last] : except->second) {
            if (first <= y && y <= last) {
                return false;
            }
        }
    }
    if (only_grid) {
        return true;
    }
    auto blocks = [&](const std::vector<Vector4Int>& list) {
        return std::any_of(list.begin(), list.end(), [&](const Vector4Int& r) { return r.Contains(x, y); });
    };
    if (blocks(listLockedCommon)) {
        return false;
    }
    // Besides the common locks only one further list counts, picked by the current selection mode,
    // so the same tile can give different answers in and out of under mode.
    return !blocks(selectingUnder ? listLockedUnder : listLockedBuild);
}

// Each flag covers one half of the footprint: lower rows, higher columns, higher rows, lower
// columns. A middle row or column belongs to both halves. In a 3 by 3 area from (10, 10), a
// blocked (12, 10) clears flags 0 and 1 only. Every tile lies in some half, so all four flags
// together mean that the whole area fits.
bool TileLand2D::FitCheck(int32_t xs, int32_t ys, int32_t xe, int32_t ye, std::array<bool, 4>& flags) const {
    flags = {true, true, true, true};
    const float midX = static_cast<float>(xs + xe) / 2.0f;
    const float midY = static_cast<float>(ys + ye) / 2.0f;
    for (int32_t i = xs; i <= xe; ++i) {
        for (int32_t j = ys; j <= ye; ++j) {
            const bool t = checkTile(i, j, false);
            const auto fi = static_cast<float>(i), fj = static_cast<float>(j);
            flags[0] = flags[0] && (fj > midY || t);
            flags[1] = flags[1] && (fi < midX || t);
            flags[2] = flags[2] && (fj < midY || t);
            flags[3] = flags[3] && (fi > midX || t);
        }
    }
    return flags[0] && flags[1] && flags[2] && flags[3];
}

bool TileLand2D::CheckArea(int32_t xs, int32_t ys, int32_t x, int32_t y, std::vector<bool>& fits) const {
    std::array<bool, 4> flags{};
    const bool result = FitCheck(xs, ys, xs + x - 1, ys + y - 1, flags);
    fits.assign(flags.begin(), flags.end());
    return result;
}

// The position is taken as measured from the grid's origin, since no root offset is subtracted
// here. The result is the area's first tile, or zero when nothing within `bounds` steps fits.
glm::vec2 TileLand2D::findArea(glm::vec3 pos, int32_t w, int32_t h, int32_t bounds) const {
    const glm::vec2 uv = TileCoordinates(glm::vec2(pos));
    const auto cu = static_cast<int32_t>(std::trunc(uv.x));
    const auto cv = static_cast<int32_t>(std::trunc(uv.y));
    std::array<bool, 4> flags{};
    for (int32_t i = 0; i < bounds; ++i) {
        for (int32_t j = 0; j < bounds; ++j) {
            // Each step tries four mirrored corners around the start: from (5, 5) the first are
            // (5, 5), (5, 4), (4, 5) and (4, 4). The column step is the outer loop, so the first
            // fit found need not be the nearest.
            const glm::ivec2 tries[] = {
                {cu + i, cv + j}, {cu + i, cv - 1 - j}, {cu - 1 - i, cv + j}, {cu - 1 - i, cv - 1 - j}};
            for (const glm::ivec2& t : tries) {
                if (FitCheck(t.x, t.y, t.x + w - 1, t.y + h - 1, flags)) {
                    return glm::vec2(t);
                }
            }
        }
    }
    return glm::vec2(0.0f);
}

std::vector<TileLand2D::Vector4Int>& TileLand2D::LockList(int32_t kind) {
    switch (kind) {
        case kLockCommon:
            return listLockedCommon;
        case kLockUnder:
            return listLockedUnder;
        // Any other kind lands in the build list, for adding and removing alike.
        default:
            return listLockedBuild;
    }
}

void TileLand2D::AddLockedArea(int32_t x, int32_t y, int32_t z, int32_t w, int32_t ltype) {
    // Sizes become inclusive last tiles: x 4 with width 3 is stored as 4 to 6.
    LockList(ltype).push_back({x, y, x + z - 1, y + w - 1});
}

void TileLand2D::RemoveLockedArea(int32_t x, int32_t y, int32_t ltype) {
    auto& list = LockList(ltype);
    // Removes one rectangle per call; a second one locked from the same first tile stays.
    if (auto found = FindFirstTile(list, x, y); found != list.end()) {
        list.erase(found);
    }
}

void TileLand2D::AddSortNode(int32_t x, int32_t y, host::Renderer* renderer) {
    // The area must be locked first, because the footprint is copied from the lock; without one
    // nothing is added.
    if (auto r = FindFirstTile(listLockedBuild, x, y); r != listLockedBuild.end()) {
        listSortDatas.push_back({r->x, r->y, r->z, r->w, -1, renderer, nullptr});
    }
}

void TileLand2D::AddSortRoot(int32_t x, int32_t y, SortGroup* group) {
    for (auto* list : {&listLockedBuild, &listLockedCommon}) {
        if (auto r = FindFirstTile(*list, x, y); r != list->end()) {
            listSortDatas.push_back({r->x, r->y, r->z, r->w, -1, nullptr, group});
            return;
        }
    }
}

void TileLand2D::RemoveSortNode(int32_t x, int32_t y) {
    if (auto found = FindFirstTile(listSortDatas, x, y); found != listSortDatas.end()) {
        listSortDatas.erase(found);
    }
}

// Ranks are written in place, so later entries already see the new ranks of earlier ones.
void TileLand2D::NeighbourPass() {
    for (size_t a = 0; a < listSortDatas.size(); ++a) {
        int32_t rank = -1;
        for (size_t b = 0; b < listSortDatas.size(); ++b) {
            const SortData& other = listSortDatas[b];
            if (b == a || !Near(listSortDatas[a], other) || !Behind(other, listSortDatas[a])) {
                continue;
            }
            // A neighbour without a rank counts as one step, a ranked one lifts the result to its
            // own rank. With nothing behind, the entry gets 0; behind it one of rank 0 gives 1.
            rank = other.o < 0 ? rank + 1 : std::max(rank, other.o);
        }
        listSortDatas[a].o = rank + 1;
    }
}

void TileLand2D::SortNodes() {
    // First column minus last row puts the entries furthest back first, so most neighbours behind
    // are ranked before they are asked for; ties keep their order of adding.
    std::stable_sort(listSortDatas.begin(), listSortDatas.end(),
                     [](const SortData& a, const SortData& b) { return a.x - a.w < b.x - b.w; });
    for (SortData& entry : listSortDatas) {
        // Old ranks would otherwise feed into the first pass through entries not yet visited.
        entry.o = -1;
    }
    // After the first pass no rank is negative, so the second works purely from known ranks.
    for (int32_t pass = 0; pass < kNeighbourPasses; ++pass) {
        NeighbourPass();
    }
    for (const SortData& entry : listSortDatas) {
        if (entry.renderer) {
            entry.renderer->sortingOrder = entry.o + kSortBase;
        }
        if (entry.group) {
            entry.group->Sort(entry.o + kSortBase);
        }
    }
}

}  // namespace scene
