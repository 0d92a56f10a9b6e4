// Jigsaw pictures and reward boxes.

#include "puzzle/services/DataManager.h"
#include "puzzle/services/StoredValues.h"
#include "puzzle/services/TextFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace minigame_6 {
namespace {

using V = StoredValues;

constexpr int32_t kBoxTargetBeyondTable = 50000;
constexpr int32_t kBoxTargetStep = 5000;

// Saving and loading both build the key here. Changing its form would cut players off from the
// pieces already stored.
std::string OwnedKey(int32_t picture) {
    return fmt::format("OWN_JIGSAW_PUZZLE_{}", picture);
}

std::string PlacedKey(int32_t picture) {
    return fmt::format("SAVE_PLACED_PUZZLE_INFO_{}", picture);
}

// The entries of a list text whose every entry ends with ",": all but the empty one after the last comma.
TextFields::Fields TerminatedEntries(const std::string& text) {
    // Split returns one empty entry for an empty text, so there is something to remove and the
    // result is an empty list. For 3,7, the entries are 3 and 7. A last entry without its comma
    // would be lost.
    TextFields::Fields entries = TextFields::Split(text, ',');
    entries.pop_back();
    return entries;
}

}  // namespace

bool DataManager::IsJigsawPartUnlock() const {
    return V::Flag("JIGSAW_PART_UNLOCK");
}
void DataManager::UnlockJigsawPart() {
    V::SetInt("JIGSAW_PART_UNLOCK", 1);
}
int32_t DataManager::GetCurrentJigsawBoxIndex() const {
    return V::Int("CURRENT_JIGSAW_BOX_INDEX");
}
void DataManager::SetCurrentJigsawBoxIndex(int32_t index) {
    V::SetInt("CURRENT_JIGSAW_BOX_INDEX", index);
}
int32_t DataManager::GetCurrentJigsawProgress() const {
    return V::Int("CURRENT_JIGSAW_PROGRESS");
}
void DataManager::SetCurrentJigsawProgress(int32_t progress) {
    V::SetInt("CURRENT_JIGSAW_PROGRESS", progress);
}
int32_t DataManager::GetCurrentJigsawIndex() const {
    return V::Int("CURRENT_JIGSAW_INDEX");
}
void DataManager::SetCurrentJigsawIndex(int32_t index) {
    V::SetInt("CURRENT_JIGSAW_INDEX", index);
}
// Pictures are numbered from 0, so an index equal to JIGSAW_COUNT is one past the last picture.
bool DataManager::GetAllJigsawPuzzle() const {
    return GetCurrentJigsawIndex() >= JIGSAW_COUNT;
}

int32_t DataManager::GetBoxTargetScore() const {
    const int32_t box = GetCurrentJigsawBoxIndex();
    const auto tableSize = static_cast<int32_t>(BOX_TARGET_SCORE.size());
    if (box >= 0 && box < tableSize) {
        return BOX_TARGET_SCORE[box];
    }
    // Past the table the target grows by a fixed step. The first box beyond it gets 0 * 5000 +
    // 50000 + 5000 = 55000, the next one 60000.
    return (box - tableSize) * kBoxTargetStep + kBoxTargetBeyondTable + kBoxTargetStep;
}

int32_t DataManager::GetJigsawPuzzleCount(int32_t index) const {
    // The clamp matters once all pictures are done: the current index is then JIGSAW_COUNT, and
    // the last picture's count is returned instead of reading past the table.
    return JIGSAW_PUZZLE_COUNT[std::clamp(index, 0, JIGSAW_COUNT - 1)];
}

bool DataManager::GetJigsawCompleted(int32_t index) const {
    const std::string text = V::Text("JIGSAW_COMPLETED_INDEX");
    if (text.empty()) {
        return false;
    }
    // This list has commas between entries and none at the end, so it is split directly;
    // TerminatedEntries would drop the last index.
    const TextFields::Fields entries = TextFields::Split(text, ',');
    // Whole entries are compared as numbers, so 13 does not match index 3. One that does not parse
    // is an empty optional, which equals no index.
    return std::any_of(entries.begin(), entries.end(),
                       [index](std::string_view e) { return TextFields::TryInt(e) == index; });
}

void DataManager::SetJigsawCompleted(int32_t index) {
    const std::string text = V::Text("JIGSAW_COMPLETED_INDEX");
    // Completing 0 and then 1 stores 0 and then 0,1. An index that is already listed is added
    // again, which does not change what GetJigsawCompleted answers.
    V::SetText("JIGSAW_COMPLETED_INDEX", text.empty() ? std::to_string(index) : fmt::format("{},{}", text, index));
}

// Replaces the whole list of the current picture, and an absent list is stored as an empty text.
// The picture comes from the stored index, not from a parameter, so pieces must be saved before
// that index moves on.
void DataManager::SaveOwnJigsawPuzzle(const std::optional<std::vector<int32_t>>& puzzleIndex) {
    std::string text;
    for (int32_t piece : puzzleIndex.value_or(std::vector<int32_t>{})) {
        fmt::format_to(std::back_inserter(text), "{},", piece);
    }
    V::SetText(OwnedKey(GetCurrentJigsawIndex()), text);
}

// An entry that does not parse is left out; this class writes only well-formed lists.
std::vector<int32_t> DataManager::GetOwnJigsawPuzzle(int32_t currentJigsaw) const {
    std::vector<int32_t> pieces;
    const std::string text = V::Text(OwnedKey(currentJigsaw));
    for (std::string_view entry : TerminatedEntries(text)) {
        if (const auto piece = TextFields::TryInt(entry)) {
            pieces.push_back(*piece);
        }
    }
    return pieces;
}

// Stores each pair as slot_piece with a closing comma: piece 5 in slot 2 becomes 2_5, and no pairs
// give an empty text.
void DataManager::SavePuzzlePlacedInfo(int32_t jigsawIndex, const PlacedPieces& placedPuzzle) {
    std::string text;
    for (const auto& [slot, piece] : placedPuzzle) {
        fmt::format_to(std::back_inserter(text), "{}_{},", slot, piece);
    }
    V::SetText(PlacedKey(jigsawIndex), text);
}

PlacedPieces DataManager::GetPuzzlePlacedInfo(int32_t jigsawIndex) const {
    PlacedPieces placed;
    const std::string text = V::Text(PlacedKey(jigsawIndex));
    for (std::string_view entry : TerminatedEntries(text)) {
        const TextFields::Fields fields = TextFields::Split(entry, '_');
        const auto slot = TextFields::TryInt(fields[0]);
        std::optional<int32_t> piece;
        // An entry without "_" has one field only, so the second may not be read unchecked. The
        // piece then stays absent and the entry is dropped below.
        if (fields.size() > 1) {
            piece = TextFields::TryInt(fields[1]);
        }
        // The first entry for a slot wins: 2_5,2_7, gives piece 5 in slot 2. A slot that did not
        // parse matches no known one and is rejected by the test below.
        const bool known = std::any_of(placed.begin(), placed.end(), [&](const auto& p) { return p.first == slot; });
        if (slot && piece && !known) {
            placed.emplace_back(*slot, *piece);
        }
    }
    return placed;
}

// True as soon as one picture has fewer pieces placed than owned, for example 2 placed of 3.
// Earlier pictures count as well as the current one. A picture with nothing stored compares 0 with
// 0 and does not raise the dot.
bool DataManager::GetJigsawRedDotState() const {
    for (int32_t picture = 0; picture <= GetCurrentJigsawIndex(); ++picture) {
        if (GetPuzzlePlacedInfo(picture).size() < GetOwnJigsawPuzzle(picture).size()) {
            return true;
        }
    }
    return false;
}

}  // namespace minigame_6
