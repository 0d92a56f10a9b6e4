// Unfinished games, level texts and the special start maps of classic games.

#include "puzzle/services/DataManager.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/ChallengeLevelText.h"
#include "puzzle/services/ChallengeSave.h"
#include "puzzle/services/ClassicSave.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/StoredValues.h"
#include "puzzle/services/TextFields.h"
#include "puzzle/services/UIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace minigame_6 {
namespace {

using V = StoredValues;

constexpr int32_t kSpecialMapChanceStep = 25;
constexpr int32_t kPercent = 100;
constexpr int32_t kNoSpecialMap = -1;

// Both loaders below receive this same test, so classic and challenge slots are held to one piece
// catalogue.
const IsPieceId kCatalogue = &BlockHelpers::IsCatalogueId;

// Board and slots are decoded together from their two texts, and each public getter keeps just its
// half. Asking for both therefore reads and decodes the record twice.
ClassicGame ClassicSaved() {
    return ClassicSave::Load(V::Text("MAPDATA_CLASSIC"), V::Text("BLOCKDATA_CLASSIC"), kCatalogue);
}

// The upper bound of Range is exclusive, hence the + 1: with 12 maps it draws 1 to 12.
int32_t RandomMap() {
    return host::Random::Engine().Range(1, DataManager::CLASSIC_MAP_COUNT + 1);
}

// Reads the comma-separated list that AddSelectedMapIndex writes. Entries that are not numbers are
// skipped, so "3,x,7" yields 3 and 7, and a text without a single number yields an empty list
// although the text itself is not empty.
std::vector<int32_t> UsedMaps() {
    std::vector<int32_t> used;
    const std::string text = V::Text("CLASSIC_SELECTED_MAP");
    if (text.empty()) {
        return used;
    }
    for (std::string_view entry : TextFields::Split(text, ',')) {
        if (const auto index = TextFields::TryInt(entry)) {
            used.push_back(*index);
        }
    }
    return used;
}

}  // namespace

// --- unfinished games ---

void DataManager::SaveClassicMapData(const std::optional<CubeGrid>& mapCubes) {
    // An absent grid stores the empty text, which replaces the earlier board. The slots have a key
    // of their own and stay until SaveBlockDataClassic is called.
    V::SetText("MAPDATA_CLASSIC", mapCubes ? ClassicSave::EncodeBoard(FilledCells(*mapCubes)) : "");
}

std::optional<MapGrid> DataManager::GetClassicMapData() const {
    return ClassicSaved().board;
}

void DataManager::SaveBlockDataClassic(const std::optional<std::vector<BlockData>>& slots) {
    V::SetText("BLOCKDATA_CLASSIC", slots ? ClassicSave::EncodeSlots(*slots) : "");
}

std::optional<std::vector<BlockData>> DataManager::GetBlockDataClassic() const {
    return ClassicSaved().slots;
}

void DataManager::SaveGoalAndMapData(const std::optional<std::vector<LevelGoal>>& goalList,
                                     const std::optional<CubeGrid>& cubeItems) {
    // The key follows SelectedChallengeDate at the moment of the call. The selected month must
    // therefore stay the same between saving a game and loading it, or the load looks under
    // another month's keys.
    V::SetText(MonthKey("MAPDATA_CHALLENGE"), cubeItems ? ChallengeSave::EncodeBoard(FilledCells(*cubeItems)) : "");
    V::SetText(MonthKey("GOALDATA_CHALLENGE"), goalList ? ChallengeSave::EncodeGoals(*goalList) : "");
}

void DataManager::SaveBlockDataChallenge(const std::optional<std::vector<BlockData>>& slots) {
    V::SetText(MonthKey("BLOCKDATACHALLENGE"), slots ? ChallengeSave::EncodeSlots(*slots) : "");
}

void DataManager::SaveObstacleChallenge(const std::optional<ObstacleLayers>& obstacles) {
    // An absent argument is replaced by four empty lists, so all four keys are written on each
    // call and no layer of an earlier game can remain beside a new one. The object is named
    // because the reference below must not outlive it.
    const ObstacleLayers none;
    const ObstacleLayers& layers = obstacles ? *obstacles : none;
    V::SetText(MonthKey("OBSTACLE_ICE_CHALLENGE"), ChallengeSave::EncodeCells(layers.ice));
    V::SetText(MonthKey("OBSTACLE_BUBBLE_CHALLENGE"), ChallengeSave::EncodeCells(layers.bubble));
    V::SetText(MonthKey("OBSTACLE_FIREWORK_CHALLENGE"), ChallengeSave::EncodeBoxes(layers.firework));
    V::SetText(MonthKey("OBSTACLE_DRINK_CHALLENGE"), ChallengeSave::EncodeBoxes(layers.drink));
}

// Gathers the seven texts of the selected month's game into one record for the loader. They are
// passed by position: goals, board, slots, ice, bubble, firework, drink. All of them are plain
// text, so two swapped entries would still compile. The three getters below each run this whole
// load and keep one part of the result.
ChallengeGame DataManager::ChallengeSaved() const {
    return ChallengeSave::Load(
        {V::Text(MonthKey("GOALDATA_CHALLENGE")), V::Text(MonthKey("MAPDATA_CHALLENGE")),
         V::Text(MonthKey("BLOCKDATACHALLENGE")), V::Text(MonthKey("OBSTACLE_ICE_CHALLENGE")),
         V::Text(MonthKey("OBSTACLE_BUBBLE_CHALLENGE")), V::Text(MonthKey("OBSTACLE_FIREWORK_CHALLENGE")),
         V::Text(MonthKey("OBSTACLE_DRINK_CHALLENGE"))},
        kCatalogue);
}

LevelData DataManager::GetGoalAndMapData() const {
    return ChallengeSaved().level;
}

std::optional<std::vector<BlockData>> DataManager::GetBlockDataChallenge() const {
    return ChallengeSaved().slots;
}

ObstacleDataChallenge DataManager::GetObstacleChallenge() const {
    return ChallengeSaved().obstacles;
}

// --- level texts ---

namespace {

// The caller supplies the clock value, so a loop over many levels compares them all with the same
// moment, even when the month changes meanwhile. Outside test mode, or for another month, the text
// is the one stored by SaveDownloadLevelData.
std::string LevelText(const DataManager& data, host::DateTime now, int32_t year, int32_t month, int32_t level) {
    if (UIManager::IsTestMode() && year == now.Year() && month == now.Month()) {
        return ResourceManager::Instance().ReadChallengeLevel(level);
    }
    return data.GetDownloadLevelData(year, month, level);
}

}  // namespace

LevelData DataManager::GetChallengeLevelData(int32_t year, int32_t month, int32_t level) const {
    return ChallengeLevelText::Parse(LevelText(*this, Now(), year, month, level));
}

bool DataManager::HasChallengeLevelData(int32_t year, int32_t month, int32_t level) const {
    return !LevelText(*this, Now(), year, month, level).empty();
}

bool DataManager::HasChallengeData() const {
    const host::DateTime now = Now();
    for (int32_t level = 1; level <= LEVEL_MAX; ++level) {
        // One level without text is enough to answer false, and the remaining levels are then not
        // read. Presence is all that is tested; the texts are not parsed here.
        if (LevelText(*this, now, SelectedChallengeDate.Year(), SelectedChallengeDate.Month(), level).empty()) {
            return false;
        }
    }
    return true;
}

// --- special start maps ---

int32_t DataManager::GetSelectedMapIndex() {
    const int32_t chance = V::Int("CLASSIC_SPECIAL_MAP_PROBABILITY");
    // The roll lies between 0 and 99. A chance of 0 thus always misses and a chance of 100 never
    // does.
    if (host::Random::Engine().Range(0, kPercent) >= chance) {
        V::SetInt("CLASSIC_SPECIAL_MAP_PROBABILITY", chance + kSpecialMapChanceStep);
        return kNoSpecialMap;
    }
    const std::vector<int32_t> used = UsedMaps();
    if (!used.empty()) {
        std::vector<int32_t> candidates;
        for (int32_t index = 1; index <= CLASSIC_MAP_COUNT; ++index) {
            if (std::find(used.begin(), used.end(), index) == used.end()) {
                candidates.push_back(index);
            }
        }
        if (!candidates.empty()) {
            return candidates[host::Random::Engine().Range(0, static_cast<int32_t>(candidates.size()))];
        }
        // Every map has been used, so the list is emptied and a new round starts with a draw from
        // all of them.
        V::SetText("CLASSIC_SELECTED_MAP", "");
    }
    return RandomMap();
}

std::optional<MapGrid> DataManager::GetClassicSpecialMap(int32_t index) {
    if (index == kNoSpecialMap) {
        // A caller that passes -1 still gets a map. This draw ignores the used list, so it can
        // repeat an earlier map.
        index = RandomMap();
    }
    // Recorded before the map is read: even when its text turns out empty and no grid is returned,
    // the index counts as used and the chance starts again from 0.
    AddSelectedMapIndex(index);
    const std::string text = ResourceManager::Instance().ReadClassicMap(index);
    return text.empty() ? std::nullopt : ClassicSave::ReadStartMap(text);
}

void DataManager::AddSelectedMapIndex(int32_t index) {
    V::SetInt("CLASSIC_SPECIAL_MAP_PROBABILITY", 0);
    const std::string text = V::Text("CLASSIC_SELECTED_MAP");
    if (text.empty()) {
        V::SetText("CLASSIC_SELECTED_MAP", std::to_string(index));
        return;
    }
    // Keeps each index once in the list: "3,7" with 5 becomes "3,7,5", and with 7 it stays as it
    // is.
    const std::vector<int32_t> used = UsedMaps();
    if (std::find(used.begin(), used.end(), index) == used.end()) {
        V::SetText("CLASSIC_SELECTED_MAP", fmt::format("{},{}", text, index));
    }
}

}  // namespace minigame_6
