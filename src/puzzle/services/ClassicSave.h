#pragma once

#include "puzzle/services/BoardPos.h"
#include "puzzle/services/IsPieceId.h"
#include "puzzle/services/LevelData.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace minigame_6 {

// What a classic save holds: the board, and the four piece slots (three tray slots, then the hold slot).
// Either is absent when nothing of it was saved.
struct ClassicGame {
    std::optional<MapGrid> board;
    std::optional<std::vector<BlockData>> slots;
    friend bool operator==(const ClassicGame&, const ClassicGame&) = default;
};

// The texts of an unfinished classic game. The board is {x},{y}_{c}= for each filled cell, so a board
// with cells [0,0] colour 3 and [7,5] colour 1 is 0,0_3=7,5_1= and an empty board is "". The slots
// are {t}_{c} (piece type, colour) for a filled slot and the empty entry for an empty one, joined by
// ",": 12_3,,5_7, holds pieces in the first and third of four slots. An absent board or slot list is
// saved as "".
class ClassicSave {
public:
    ClassicSave() = delete;

    static std::string EncodeBoard(std::span<const LevelCube> filled);
    static std::string EncodeSlots(std::span<const BlockData> slots);

    // The saved board and slots, one slot record per entry. Board entries that are not two "_" fields (the
    // empty one after the final "=") are skipped; a slot entry that is not two "_" fields is an empty slot.
    // A board saved with every cell free reads as a grid of -1 when a slot holds a piece, and as absent
    // otherwise. Either text damaged (a missing or non-numeric field, a cell off the board, an unknown
    // piece) drops the whole save with one error line.
    static ClassicGame Load(std::string_view boardText, std::string_view slotText, const IsPieceId& isPieceId);

    // A built-in start map: {x},{y}_{code} entries joined by "=", read into a grid of -1 with the codes
    // filled in. Absent, with an error line, for an empty or damaged text.
    static std::optional<MapGrid> ReadStartMap(std::string_view text);
};

}  // namespace minigame_6
