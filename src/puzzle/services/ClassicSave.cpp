/*
 * Writes an unfinished classic game as a board text and a slot text, and reads them back into a
 * ClassicGame. Load parses the slots before the board, because an empty board text means something
 * different when a piece is waiting. ReadStartMap reads a similar board format but is stricter
 * about its entries. Both readers catch MalformedText, log it and return an absent result, so
 * callers see no exception.
 */
#include "puzzle/services/ClassicSave.h"

#include "host/core/Log.h"
#include "puzzle/services/SlotText.h"
#include "puzzle/services/TextFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace minigame_6 {
namespace {

constexpr size_t kBoardEntryFields = 2;
constexpr std::array<int32_t BlockData::*, 2> kSlotOrder{&BlockData::Id, &BlockData::ColorIndex};
constexpr SlotText::Layout kSlotLayout{kSlotOrder, true};

MapGrid ReadBoard(std::string_view text) {
    // Cells that no entry names keep their empty value. If a cell is named twice, the later entry
    // wins.
    MapGrid grid = EmptyMapGrid();
    for (std::string_view entry : TextFields::Split(text, '=')) {
        const TextFields::Fields fields = TextFields::Split(entry, '_');
        // 0,0_3=7,5_1= splits into three entries, and the empty last one is dropped here.
        if (fields.size() != kBoardEntryFields) {
            continue;
        }
        const BoardPos pos = TextFields::Cell(fields[0], entry);
        grid[pos.x][pos.y] = TextFields::Int(fields, 1, entry);
    }
    return grid;
}

// Tells a list of nothing but empty slots, which gives no reason to resume, from one with a piece
// still to be played.
bool HoldsPiece(const std::vector<BlockData>& slots) {
    return std::any_of(slots.begin(), slots.end(), [](const BlockData& s) { return s.Id != kEmptySlotId; });
}

}  // namespace

std::string ClassicSave::EncodeBoard(std::span<const LevelCube> filled) {
    std::string text;
    for (const LevelCube& cube : filled) {
        // The "=" ends each entry instead of joining them, so a saved board with cubes always ends
        // in one.
        fmt::format_to(std::back_inserter(text), "{},{}_{}=", cube.Pos.x, cube.Pos.y, cube.ColorIndex);
    }
    return text;
}

std::string ClassicSave::EncodeSlots(std::span<const BlockData> slots) {
    return SlotText::Encode(slots, kSlotLayout);
}

ClassicGame ClassicSave::Load(std::string_view boardText, std::string_view slotText, const IsPieceId& isPieceId) {
    ClassicGame game;
    try {
        if (!slotText.empty()) {
            game.slots = SlotText::Read(slotText, kSlotLayout, isPieceId);
        }
        if (!boardText.empty()) {
            game.board = ReadBoard(boardText);
        } else if (game.slots && HoldsPiece(*game.slots)) {
            // A board saved with every cell free still resumes when a piece waits in a slot.
            game.board = EmptyMapGrid();
        }
    } catch (const MalformedText& e) {
        host::LogError("dropping the saved classic game: {}", e.what());
        // A new game is returned because the slots may already be filled in when the board turns
        // out to be damaged.
        return {};
    }
    return game;
}

std::optional<MapGrid> ClassicSave::ReadStartMap(std::string_view text) {
    try {
        if (text.empty()) {
            // Throws into the catch below, so an empty text is logged and rejected in the same way
            // as a damaged one.
            TextFields::Malformed("no entries", text);
        }
        MapGrid grid = EmptyMapGrid();
        for (std::string_view entry : TextFields::Split(text, '=')) {
            const TextFields::Fields fields = TextFields::Split(entry, '_');
            // There is no check of the field count, so an empty entry throws. A start map must
            // therefore not end in "=", though a saved board does.
            const BoardPos pos = TextFields::Cell(TextFields::At(fields, 0, entry), entry);
            grid[pos.x][pos.y] = TextFields::Int(fields, 1, entry);
        }
        return grid;
    } catch (const MalformedText& e) {
        host::LogError("a classic start map is damaged: {}", e.what());
        return std::nullopt;
    }
}

}  // namespace minigame_6
