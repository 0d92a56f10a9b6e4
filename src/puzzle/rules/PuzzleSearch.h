#pragma once

#include "puzzle/rules/CompactBoard.h"

#include <cstdint>
#include <optional>

namespace minigame_6 {

// A unique-answer puzzle: the locked piece fits nowhere; the blocker alone never makes it fit; the key,
// placed after the blocker at blockerPos, makes it fit at exactly one anchor, keyPos.
struct PuzzleSet {
    int32_t locked = 0;
    int32_t blocker = 0;
    Cell blockerPos;
    int32_t key = 0;
    Cell keyPos;
    friend bool operator==(const PuzzleSet&, const PuzzleSet&) = default;
};

// A set that cannot unlock its locked piece, whatever the order.
struct EndSet {
    int32_t locked = 0;
    int32_t blocker = 0;
    int32_t key = 0;
    friend bool operator==(const EndSet&, const EndSet&) = default;
};

// The first puzzle set in search order (locked pieces from the end of the puzzle pool, then blockers,
// their anchors and keys in pool and scan order), or none.
std::optional<PuzzleSet> FindPuzzleSet(uint64_t board);

// The first end set in the same search order, or none.
std::optional<EndSet> FindEndSet(uint64_t board);

}  // namespace minigame_6
