#pragma once

#include "host/core/DateTime.h"
#include "puzzle/rules/BlockData.h"
#include "puzzle/rules/CellState.h"
#include "puzzle/rules/DealContext.h"
#include "puzzle/services/BoardPos.h"
#include "puzzle/services/LevelData.h"
#include "puzzle/services/ObstacleDataChallenge.h"
#include "puzzle/services/PropType.h"
#include "puzzle/services/Singleton.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host::script {
template <typename T>
class Class;
}

namespace minigame_6 {

struct ChallengeGame;

// The saved obstacles of a running challenge game, one list per kind, in the order of the obstacle layers.
struct ObstacleLayers {
    std::vector<BoardPos> ice;
    std::vector<BoardPos> bubble;
    std::vector<ObstacleData> firework;
    std::vector<ObstacleData> drink;
};

// Placed jigsaw pieces of one picture as (slot, piece) pairs, in the order they were placed.
using PlacedPieces = std::vector<std::pair<int32_t, int32_t>>;

// The puzzle's store of player state. Every value lives in the host preferences under a fixed key: getters
// read the store at each call and setters write at once, so nothing here caches a stored value. Only the
// selected challenge month is kept in memory.
class DataManager : public Singleton<DataManager> {
public:
    static constexpr const char* kClassName = "DataManager";
    static void Describe(host::script::Class<DataManager>& c);

    static constexpr int32_t LEVEL_MAX = 100;
    static constexpr int32_t kFirstChallengeYear = 2025;
    static constexpr int32_t CLASSIC_MAP_COUNT = 12;
    static constexpr int32_t JIGSAW_COUNT = 18;
    static constexpr std::array<int32_t, 10> BOX_TARGET_SCORE{1,     15000, 25000, 25000, 35000,
                                                              35000, 35000, 50000, 50000, 50000};
    static constexpr std::array<int32_t, JIGSAW_COUNT> JIGSAW_PUZZLE_COUNT{6, 6,  6,  7,  8,  8,  9,  9,  9,
                                                                           9, 10, 10, 10, 10, 10, 10, 12, 14};

    // The years that have challenge months: from the first one to the clock's year.
    std::vector<int32_t> YEAR_LIST() const;
    // Only its year and month are used; keys of "the selected month" take them.
    host::DateTime SelectedChallengeDate;

    // Scores and modes.
    int32_t GetBestScore(GameMode mode) const;
    void SaveBestScore(GameMode mode, int32_t bestScore);
    int32_t GetCurrentScore(GameMode mode) const;
    void SaveCurrentScore(GameMode mode, int32_t currentScore);
    int32_t GetCurrentPlayerStep(GameMode mode) const;
    void SaveCurrentPlayerStep(GameMode mode, int32_t step);
    int32_t GetCurrentCubeColorIndex(GameMode mode) const;
    void SaveCurrentCubeColorIndex(GameMode mode, int32_t colorIndex);
    int32_t GetTodayBestScore(GameMode mode) const;
    void SaveTodayBestScore(GameMode mode, int32_t score);
    bool GetShowOpenBestScoreToday(GameMode gameMode) const;
    void SetShowOpenBestScoreToday(GameMode gameMode, bool showed);
    bool GetIsFirstPlayMode(GameMode mode) const;
    void SetNotFirstPlayMode(GameMode mode);

    // Challenge months.
    int32_t GetCurrentLevel(int32_t year, int32_t month) const;
    void SetCurrentLevel(int32_t year, int32_t month, int32_t level);
    int32_t GetCurrentLevelTryCount(int32_t year, int32_t month, int32_t level) const;
    void SetCurrentLevelTryCount(int32_t year, int32_t month, int32_t level, int32_t count);
    bool GetIsClaimGold(int32_t year, int32_t month) const;
    // Claiming also marks the month's badge as owned.
    void SetIsClaimGold(int32_t year, int32_t month, bool claim);
    bool GetBadgeState(int32_t year, int32_t month) const;
    void SetBadgeState(bool isClaim, int32_t year, int32_t month);
    std::string GetDownloadLevelData(int32_t year, int32_t month, int32_t level) const;
    void SaveDownloadLevelData(int32_t year, int32_t month, int32_t level, const std::string& data);
    int32_t GetLocalLevelDataVersion() const;
    void SetLocalLevelDataVersion(int32_t version);
    // The number of month roll-overs seen, the first run included.
    int32_t IsFirstMonth() const;
    void SetNotFirstMonth();
    bool GetChallengeRedClick() const;
    void SetChallengeRedClick(bool click);
    bool IsCurrentMonth() const;

    // Level texts (shipped ones for the current month in test mode).
    LevelData GetChallengeLevelData(int32_t year, int32_t month, int32_t level) const;
    bool HasChallengeLevelData(int32_t year, int32_t month, int32_t level) const;
    // All levels of the selected month have text.
    bool HasChallengeData() const;

    // Unfinished games; an absent argument clears the record.
    void SaveClassicMapData(const std::optional<CubeGrid>& mapCubes);
    std::optional<MapGrid> GetClassicMapData() const;
    void SaveBlockDataClassic(const std::optional<std::vector<BlockData>>& slots);
    std::optional<std::vector<BlockData>> GetBlockDataClassic() const;
    void SaveGoalAndMapData(const std::optional<std::vector<LevelGoal>>& goalList,
                            const std::optional<CubeGrid>& cubeItems);
    LevelData GetGoalAndMapData() const;
    void SaveBlockDataChallenge(const std::optional<std::vector<BlockData>>& slots);
    std::optional<std::vector<BlockData>> GetBlockDataChallenge() const;
    void SaveObstacleChallenge(const std::optional<ObstacleLayers>& obstacles);
    ObstacleDataChallenge GetObstacleChallenge() const;

    // Special start maps of classic games.
    int32_t GetSelectedMapIndex();
    std::optional<MapGrid> GetClassicSpecialMap(int32_t index);
    void AddSelectedMapIndex(int32_t index);

    // Coins, props and daily offers.
    int32_t GetCoinNum() const;
    // Changes the balance by num; a gain with showEffect flies coins to the visible coin panel. Answers the
    // flight's duration in seconds, 0 when nothing flew. The balance is written after the flight starts.
    float ModifyCoinNum(int32_t num, bool showEffect);
    int32_t GetPropCount(PropType prop) const;
    void SetPropCount(PropType prop, int32_t count);
    void AddPropCount(PropType prop, int32_t change);
    int32_t GetTodayHaveCoinVideoNum() const;
    void SetTodayHaveCoinVideoNum(int32_t num);
    bool GetJigsawPuzzleToday() const;
    void SetJigsawPuzzleToday(int32_t num);
    bool GetTodaySign() const;
    void SetTodaySign(bool sign);
    int32_t Get7SignDay() const;
    void Set7SignDay(int32_t day);
    int32_t GetDailySignRewarCount(int32_t day) const;
    void SetDailySignRewarCount(int32_t day, int32_t count);
    bool IsSignUnlock() const;
    void UnlockDailySign();

    // Jigsaw pictures and reward boxes.
    bool IsJigsawPartUnlock() const;
    void UnlockJigsawPart();
    int32_t GetCurrentJigsawBoxIndex() const;
    void SetCurrentJigsawBoxIndex(int32_t index);
    int32_t GetCurrentJigsawProgress() const;
    void SetCurrentJigsawProgress(int32_t progress);
    int32_t GetCurrentJigsawIndex() const;
    void SetCurrentJigsawIndex(int32_t index);
    bool GetAllJigsawPuzzle() const;
    int32_t GetBoxTargetScore() const;
    int32_t GetJigsawPuzzleCount(int32_t index) const;
    bool GetJigsawCompleted(int32_t index) const;
    void SetJigsawCompleted(int32_t index);
    // The owned pieces of the current picture.
    void SaveOwnJigsawPuzzle(const std::optional<std::vector<int32_t>>& puzzleIndex);
    std::vector<int32_t> GetOwnJigsawPuzzle(int32_t currentJigsaw) const;
    void SavePuzzlePlacedInfo(int32_t jigsawIndex, const PlacedPieces& placedPuzzle);
    PlacedPieces GetPuzzlePlacedInfo(int32_t jigsawIndex) const;
    bool GetJigsawRedDotState() const;

    // Tutorial, rating, privacy, identity and totals.
    bool NeedGuide() const;
    void SetGuideOver();
    bool CanRateUs() const;
    void SetRateUs();
    void SetRateDate();
    bool IsAcceptPrivacy() const;
    void SetAcceotPrivacy();
    std::string GetUserID();
    void SetAchievement(int32_t score);
    void SetAverageClearCount(int32_t count);

private:
    static host::DateTime Now();
    std::string MonthKey(const char* prefix) const;
    ChallengeGame ChallengeSaved() const;
};

}  // namespace minigame_6
