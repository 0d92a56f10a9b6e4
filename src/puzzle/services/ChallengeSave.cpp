/*
 * Writes an unfinished challenge game as separate texts and reads them back. Each Encode method
 * produces one format, and Read undoes them all, so a change to a format has to be made on both
 * sides. Slots go through SlotText in both directions with the one kSlotLayout, which keeps their
 * field order the same. Load is the way in for reading: it checks that there is a save, calls Read
 * and turns any MalformedText into an empty game.
 */
#include "puzzle/services/ChallengeSave.h"

#include "host/core/Log.h"
#include "puzzle/services/ChallengeLevelText.h"
#include "puzzle/services/SlotText.h"
#include "puzzle/services/TextFields.h"

#include <fmt/format.h>

#include <array>
#include <iterator>

namespace minigame_6 {
namespace {

constexpr size_t kBoardEntryFields = 3;
constexpr size_t kBoxEntryFields = 2;
// This is the field order within a stored slot. Reordering it would load existing saves into the
// wrong members.
constexpr std::array<int32_t BlockData::*, 5> kSlotOrder{
    &BlockData::Id, &BlockData::ColorIndex, &BlockData::GemPosIndex, &BlockData::GemIndex, &BlockData::IceIndex};
constexpr SlotText::Layout kSlotLayout{kSlotOrder, false};

using Fields = TextFields::Fields;

// Puts the separator before every item but the first, so none trails, and no items give "". The
// write callback appends to the text it is given. Formats that end each entry with "#" pass an
// empty separator and write the "#" themselves.
template <typename T, typename Write>
std::string Join(std::span<const T> items, std::string_view separator, Write write) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        write(text, items[i]);
    }
    return text;
}

// Keeps every goal, Score goals included, unlike the level text reader, where a Score goal
// replaces the ones before it.
std::vector<LevelGoal> ReadGoals(std::string_view text) {
    std::vector<LevelGoal> goals;
    for (std::string_view entry : TextFields::Split(text, '=')) {
        goals.push_back(ChallengeLevelText::ReadGoal(entry));
    }
    return goals;
}

std::vector<LevelCube> ReadBoard(std::string_view text) {
    std::vector<LevelCube> cubes;
    if (text.empty()) {
        return cubes;
    }
    for (std::string_view entry : TextFields::Split(text, '=')) {
        const Fields fields = TextFields::Split(entry, '_');
        // Only the number of fields is forgiven. An entry with three fields and a bad number or
        // cell still throws and costs the whole save.
        if (fields.size() != kBoardEntryFields) {
            continue;
        }
        cubes.push_back(
            {TextFields::Cell(fields[0], entry), TextFields::Int(fields, 1, entry), TextFields::Int(fields, 2, entry)});
    }
    return cubes;
}

// Every "#"-terminated part of an obstacle text; absent when the text holds no entry.
template <typename T, typename Read>
std::optional<std::vector<T>> ReadObstacles(std::string_view text, Read read) {
    // The "#" ends an entry, so 1,2#3,4# splits into three parts, the last one empty, and the loop
    // stops before it. An empty text is a single part and gives an absent list.
    const Fields parts = TextFields::Split(text, '#');
    if (parts.size() < 2) {
        return std::nullopt;
    }
    std::vector<T> list;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        list.push_back(read(parts[i]));
    }
    return list;
}

BoardPos ReadCell(std::string_view entry) {
    return TextFields::Cell(entry, entry);
}

// Reads 3,4_2 as a box at 3,4 with 2 hits. The last member is not part of the text and starts at
// 0. A wrong field count throws here, where ReadBoard would skip the entry.
ObstacleData ReadBox(std::string_view entry) {
    const Fields fields = TextFields::Split(entry, '_');
    if (fields.size() != kBoxEntryFields) {
        TextFields::Malformed("a box that is not a position and a hit count", entry);
    }
    return {TextFields::Cell(fields[0], entry), TextFields::Int(fields, 1, entry), 0};
}

ChallengeGame Read(const ChallengeSaveTexts& texts, const IsPieceId& isPieceId) {
    ChallengeGame game;
    // The level's own obstacle list stays absent, because saved obstacles are returned in
    // game.obstacles.
    game.level = {LevelData::kMalformed, ReadGoals(texts.goals), ReadBoard(texts.map), std::nullopt};
    // An empty text leaves the slots absent, which differs from a list of empty slots.
    if (!texts.slots.empty()) {
        game.slots = SlotText::Read(texts.slots, kSlotLayout, isPieceId);
    }
    game.obstacles.IceList = ReadObstacles<BoardPos>(texts.ice, ReadCell);
    game.obstacles.BubbleList = ReadObstacles<BoardPos>(texts.bubble, ReadCell);
    game.obstacles.FireworkList = ReadObstacles<ObstacleData>(texts.firework, ReadBox);
    game.obstacles.DrinkList = ReadObstacles<ObstacleData>(texts.drink, ReadBox);
    return game;
}

}  // namespace

std::string ChallengeSave::EncodeGoals(std::span<const LevelGoal> goals) {
    // The gem is written for a Gem goal only, which is the one type ReadGoal reads it for. A Gem
    // goal of 10 without a gem is stored as 0_10_-1 and comes back with -1.
    return Join(goals, "=", [](std::string& text, const LevelGoal& goal) {
        fmt::format_to(std::back_inserter(text), "{}_{}", static_cast<int32_t>(goal.GoalType), goal.Num);
        if (goal.GoalType == GoalType::Gem) {
            fmt::format_to(std::back_inserter(text), "_{}", goal.GemIndex);
        }
    });
}

std::string ChallengeSave::EncodeBoard(std::span<const LevelCube> filled) {
    // All three fields are written even when the gem is negative, since ReadBoard skips an entry
    // with fewer. A cube at 3,4 with colour 2 and gem 1 becomes 3,4_2_1.
    return Join(filled, "=", [](std::string& text, const LevelCube& cube) {
        fmt::format_to(std::back_inserter(text), "{},{}_{}_{}", cube.Pos.x, cube.Pos.y, cube.ColorIndex, cube.GemIndex);
    });
}

std::string ChallengeSave::EncodeSlots(std::span<const BlockData> slots) {
    return SlotText::Encode(slots, kSlotLayout);
}

std::string ChallengeSave::EncodeCells(std::span<const BoardPos> cells) {
    // The "#" must follow the last cell too, because ReadObstacles ignores whatever comes after
    // the final one.
    return Join(cells, "", [](std::string& text, const BoardPos& pos) {
        fmt::format_to(std::back_inserter(text), "{},{}#", pos.x, pos.y);
    });
}

std::string ChallengeSave::EncodeBoxes(std::span<const ObstacleData> boxes) {
    return Join(boxes, "", [](std::string& text, const ObstacleData& box) {
        fmt::format_to(std::back_inserter(text), "{},{}_{}#", box.BurnPos.x, box.BurnPos.y, box.BreakNum);
    });
}

ChallengeGame ChallengeSave::Load(const ChallengeSaveTexts& texts, const IsPieceId& isPieceId) {
    // No goals means no save, whatever the other texts hold. This is a normal case and is not
    // logged.
    if (texts.goals.empty()) {
        return {};
    }
    try {
        return Read(texts, isPieceId);
    } catch (const MalformedText& e) {
        host::LogError("dropping the saved challenge game: {}", e.what());
        // Returns a fresh game, so nothing from the texts that did parse gets through.
        return {};
    }
}

}  // namespace minigame_6
