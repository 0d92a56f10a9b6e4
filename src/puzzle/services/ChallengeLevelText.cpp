/*
 * Turns the text of one level into a LevelData. Parse strips the trailing line breaks, splits the
 * rest at "#" and hands each section to its own reader. The readers share no state and report a
 * bad field by throwing MalformedText. Parse catches it, so a fault in one section discards all
 * three. ReadGoal lets the exception through, which its other caller, ChallengeSave, relies on.
 */
#include "puzzle/services/ChallengeLevelText.h"

#include "host/core/Log.h"
#include "puzzle/services/TextFields.h"

namespace minigame_6 {
namespace {

constexpr size_t kSectionCount = 3;
// A cube or obstacle section is read only from this many entries on; a single entry is ignored.
constexpr size_t kMinListedEntries = 2;

using Fields = TextFields::Fields;

// Removes the whole run of line breaks at the end, so "\r\n" does not stick to the last field. A
// text of nothing but line breaks becomes empty and so counts as no text.
std::string_view TrimLineBreaks(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// A Score goal replaces every goal before it and ends the section.
std::vector<LevelGoal> ReadGoals(std::string_view section) {
    std::vector<LevelGoal> goals;
    for (std::string_view entry : TextFields::Split(section, '=')) {
        const LevelGoal goal = ChallengeLevelText::ReadGoal(entry);
        // Entries before a Score goal have already been parsed and can still throw; entries after
        // it are not looked at.
        if (goal.GoalType == GoalType::Score) {
            return {goal};
        }
        goals.push_back(goal);
    }
    return goals;
}

std::vector<LevelCube> ReadCubes(std::string_view section) {
    std::vector<LevelCube> cubes;
    const Fields entries = TextFields::Split(section, '=');
    // Too few entries give an empty list here, while ReadObstacles gives an absent one.
    if (entries.size() < kMinListedEntries) {
        return cubes;
    }
    for (std::string_view entry : entries) {
        const Fields fields = TextFields::Split(entry, '_');
        const BoardPos pos = TextFields::Cell(TextFields::At(fields, 0, entry), entry);
        cubes.push_back({pos, TextFields::Int(fields, 1, entry), TextFields::Int(fields, 2, entry)});
    }
    return cubes;
}

// An entry whose position is not two numbers is skipped; one that is two numbers off the board is a fault.
std::optional<std::vector<LevelObstacle>> ReadObstacles(std::string_view section) {
    const Fields entries = TextFields::Split(section, '=');
    if (entries.size() < kMinListedEntries) {
        return std::nullopt;
    }
    std::vector<LevelObstacle> obstacles;
    for (std::string_view entry : entries) {
        const Fields fields = TextFields::Split(entry, '_');
        const auto pos = TextFields::TryPair(fields[0]);
        // This comes before the other fields are read, so a skipped entry may hold a bad type
        // without failing the text.
        if (!pos) {
            continue;
        }
        const auto type = static_cast<Obstacle>(TextFields::Kind(fields, 1, kObstacleTypeCount, entry));
        const int32_t sub = fields.size() > 2 ? TextFields::Int(fields, 2, entry) : -1;
        obstacles.push_back({TextFields::Cell(*pos, entry), type, sub});
    }
    return obstacles;
}

}  // namespace

LevelGoal ChallengeLevelText::ReadGoal(std::string_view entry) {
    const Fields fields = TextFields::Split(entry, '_');
    const auto type = static_cast<GoalType>(TextFields::Kind(fields, 0, kGoalTypeCount, entry));
    // 0_10_2 gives a Gem goal of 10 with gem 2, and 0_10 the same goal with gem -1. A third field
    // on another goal type is ignored, even if it is not a number.
    const bool hasGem = type == GoalType::Gem && fields.size() > 2;
    return {type, TextFields::Int(fields, 1, entry), hasGem ? TextFields::Int(fields, 2, entry) : -1};
}

LevelData ChallengeLevelText::Parse(std::string_view text) {
    text = TrimLineBreaks(text);
    if (text.empty()) {
        return {LevelData::kNoText, std::nullopt, std::nullopt, std::nullopt};
    }
    const Fields sections = TextFields::Split(text, '#');
    // Empty sections count, so 0_10_2## passes with no cubes and absent obstacles.
    if (sections.size() != kSectionCount) {
        host::LogWarning("challenge level text has {} sections, not {}", sections.size(), kSectionCount);
        return {};
    }
    try {
        // Braced values are evaluated left to right, so the warning names the first fault in
        // section order.
        return {LevelData::kParsed, ReadGoals(sections[0]), ReadCubes(sections[1]), ReadObstacles(sections[2])};
    } catch (const MalformedText& e) {
        host::LogWarning("challenge level text is malformed: {}", e.what());
        return {};
    }
}

}  // namespace minigame_6
