#pragma once

#include "host/core/DateTime.h"
#include "host/core/Math.h"
#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "puzzle/play/GamePanelCalls.h"
#include "puzzle/play/GameState.h"
#include "puzzle/play/PlayLinks.h"
#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/BlockData.h"
#include "puzzle/rules/ChallengeGenerator.h"
#include "puzzle/rules/Generator.h"
#include "puzzle/rules/RandomSource.h"
#include "puzzle/services/BoardPos.h"
#include "puzzle/services/LevelData.h"
#include "puzzle/services/Singleton.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {
class GameObject;
class RectTransform;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

class CubeItem;
class DraggableBlock;
class TargetItem;
struct ObstacleLayers;

// The mode type under a name that the controller's field `GameMode` does not hide.
using Mode = GameMode;

// The puzzle's game controller: the 8 x 8 board, the tray slots 0-2 and the hold slot 3, the counters of
// the running game and its dealers. The in-game bar starts games and lends it the scene anchors; pieces
// report their drops to it. Every pending timer of a game belongs to the game and ends with it.
class Minigame6GameManager : public Singleton<Minigame6GameManager>, public DealListener {
public:
    static constexpr const char* kClassName = "Minigame6GameManager";
    static void Describe(host::script::Class<Minigame6GameManager>& c);

    static constexpr float CUBELENGTH = 84.0f;
    static constexpr float CUBECOVERLENGTH = 84.0f;
    static constexpr int32_t ROW = 8;
    static constexpr int32_t BLOCK_COLOR = 8;
    static constexpr int32_t UNCOMBONUM = 3;
    static constexpr float PROMPT_COUNTDOWN_MAX = 30.0f;
    static constexpr int32_t GUIDE_STEP_MAX = 3;
    static constexpr int32_t kHoldSlot = 3;

    Minigame6GameManager();
    void Start() override;
    void OnApplicationQuit() override;
    // The controller when one lives, without creating one.
    static Minigame6GameManager* Existing();

    // --- Start and dealing ---
    void StartGame(Mode gameMode, bool force);
    void CreateMapCube(const std::optional<MapGrid>& data, std::function<void()> callback, bool anim);
    void CreateCube(const std::optional<std::vector<BlockData>>& blockDatas, bool isGuide, bool anim, bool start);
    void CreateCube(int32_t posIndex, int32_t cubeType, int32_t colorIndex, bool isGuide, bool anim);
    // The next challenge deal of three piece types.
    std::vector<int32_t> GetCreateCubeIs();
    void SetStartFakeMap();
    void PlayStartAnim(std::function<void()> callback, bool half);
    void PlayStartAnim2(std::function<void()> callback);
    int32_t GetCubeColor();
    void DestroyAllChildren(host::Transform* parent);
    bool CanDragBlock() const { return GuideStepIndex != 3 || InRotate; }
    void UpdateLogicTxt(std::string_view content) override { Panel().UpdateLogicTxt(content); }
    // The dealers' lines on what they chose go to the log.
    bool WantsDiagnostics() const override { return true; }
    void Diagnostic(std::string_view line) override;
    void RotateIconCtrl(int32_t index, bool show) { Panel().RotateIconCtrl(index, show); }
    // Seeds every random draw of the controller (deals, colours, revive pieces): one seed, one game.
    void SetRandomSeed(uint64_t seed);
    // The seed that controllers made from now on start with; without one they draw it from the device.
    static void SeedNewControllers(std::optional<uint64_t> seed);

    // --- Placement and preview ---
    bool CheckCanPlace(int32_t xIndex, int32_t yIndex, int32_t cubeType) const;
    bool CheckCanPlace(int32_t cubeType, BoardPos& pos) const;
    bool CheckCanPlace(int32_t cubeType) const;
    bool CheckOtherPlace(int32_t xIndex, int32_t yIndex, int32_t cubeType) const;
    void PreShowCube(int32_t xIndex, int32_t yIndex, int32_t cubeType, int32_t colorIndex);
    void CheckPreShowBreakBlock();
    void PreShowBreakRow(int32_t row);
    void PreShowBreakColumn(int32_t column);
    void HidePreShowCube(bool isPointUp);
    void ResetPreShowBreakBlock();
    void ClearPreBreakLightShow();
    static host::Color GetAnimColor(int32_t colorIndex);
    host::Vector3 GetActPos(int32_t xIndex, int32_t yIndex, int32_t cubeType) const;
    int32_t GetCubeCountInMap() const;
    bool IsScoreMode() const;
    void PlaceCubeOnMap(int32_t xIndex, int32_t yIndex, int32_t cubeType, int32_t colorIndex, int32_t iceIndex,
                        int32_t gemPosIndex, int32_t gemIdIndex, DraggableBlock* draggable);
    void RemovePrompBlockTwinkle();
    void RemovePromptBlockVibrate();

    // --- Clearing and scoring ---
    bool CheckBreakBlock(int32_t colorIndex, int32_t addScore, host::Vector3 actPos, bool isPuzzleRight,
                         bool addExtraScore);
    bool CheckClearMap() const;
    void ShowBreakSpine(host::Vector3 pos, int32_t colorIndex, bool isArea, bool isRow);
    // The burst of ice that breaks or a bubble that pops, gone once its clip has played.
    void ObstacleBurst(host::Vector3 position, const std::string& clip);
    void ComboShow(host::Vector3 position, int32_t num, float delay);
    void MultipleBreakShow(host::Vector3 position, int32_t num, bool showCombo, float delay, bool showClearnUp);
    void AddScoreShow(host::Vector3 position, int32_t addSocre, float delay, bool showMultiText, bool showCombo,
                      bool showClearnUp);
    void ScreenVibrateShow(int32_t tempCombo, float delay);
    void ShowClearScreen(float delay);
    // Points of a clear whose text still plays: counted in saves, the best-score test and the end events.
    int32_t PendingScore() const;
    // Scores every pending point at once (before a save, a reset or the end of a game).
    void SettlePendingScore();

    // --- Game over, revive and saving ---
    void CheckGameOver(bool onlyHold);
    void ShowGameOver();
    void PlayGameOverAnim();
    void PropResetBlocks();
    void ReviveShow();
    void ContinueGame();
    void ClearGame(bool afterGuide);
    void EndGame(bool clearData);
    void ReplayGame();
    // The save of an unfinished game, as on quitting the application.
    void SaveOnQuit();

    // --- Hold slot and rotate prop ---
    void MoveCubeToHold(int32_t posIndex, DraggableBlock& block);
    // A piece's ice: its cell index, and the ice picture on that cell once the picture arrives.
    void PutIceOnPiece(DraggableBlock& piece, int32_t cellIndex);
    void OnCubePlaceInHold();
    void EnterRotateState(std::vector<int32_t>& indexList);
    void ExitRotateState();
    bool NeedReCreateCube() const;

    // --- Hint ---
    void CheckPromptBlock();

    // --- Challenge levels ---
    // Builds a level of the selected month on the started board: the saved run, else the level's text.
    void InitChallengeLevel(int32_t level);
    // One obstacle on board cell [x, y]; the cell is taken at once, its look arrives with its template.
    void CreateIceInMap(int32_t x, int32_t y);
    void CreateFireworkInMap(int32_t x, int32_t y, int32_t num);
    void CreateDrinkInMap(int32_t x, int32_t y, int32_t num);
    void CreateBubbleInMap(int32_t x, int32_t y);
    // Puts the gems that the gem goals still lack on the fresh pieces, one a piece.
    void CreateGemInDragableCube();
    std::map<int32_t, int32_t> GetMapGems(const std::vector<int32_t>& gemlist) const;
    int32_t GetGemGoalNum(int32_t gemIndex) const;
    host::Vector3 GetMapCubePos(int32_t xIndex, int32_t yIndex) const;
    // One collected item of a kind at a world point; the last one wins the level.
    void GetGoalOne(host::Vector3 position, GoalType type, int32_t gem, int32_t colour, int32_t index);
    bool CheckChallengeWin() const;
    void GetGoalScore();
    // The points of a clear on a score level: a "+N" that adds them when it reaches the score.
    void AddChallengeScoreShow(host::Vector3 position, int32_t addSocre, bool showCombo, bool showMultiText,
                               bool showClearnUp);
    void ShowChallengeGameOverPop(bool win);

    // --- Tutorial ---
    void StartGuide(int32_t gameMode);
    void GuideStep(int32_t step);
    void CreateFinger();
    void ShowGuideFinger(bool show);
    void ClickRotateInStep3();
    void ClickCubeRotateInStep3(bool right);
    // The step-3 finger that points at the rotate button, then at the piece to turn.
    void CreatePropFinger();
    void PointPropFinger(host::Transform* at);

    // Board access.
    CubeItem* MapCube(int32_t x, int32_t y) const;
    DraggableBlock* Block(int32_t slot) const;
    bool SlotEmpty(int32_t slot) const;
    GamePanelCalls& Panel() const;

    Mode GameMode = Mode::Classical;
    GameState GameSate = GameState::None;
    std::vector<host::Ref<host::Transform>> CubeBornPos;
    host::Ref<host::Transform> MapTransform;
    std::vector<host::Ref<host::Transform>> ObstacleTrans;
    host::Ref<host::Transform> ShowTransform;
    host::Ref<host::Transform> TargetParent;
    host::Ref<host::Transform> StarTransform;
    host::Ref<host::Transform> FireworkPoint;  // where fireworks burst: the goal bar's firework point
    std::array<host::Vector3, 4> CubeBornScale{};
    bool InRotate = false;
    float promtCountDown = 0;
    bool needCheckPrompt = false;
    int32_t color = 0;
    std::optional<std::vector<Cell>> preShowCube;
    BoardPos preShowIndex{ROW, ROW};
    int32_t preShowColorIndex = 0;
    std::vector<int32_t> breakRowList;
    std::vector<int32_t> breakColumnList;
    std::array<std::array<host::Ref<CubeItem>, 8>, 8> mapCubes{};
    host::tween::Tween sequencePrompt;
    int32_t score = 0;
    int32_t bestScore = 0;
    int32_t combo = -1;
    int32_t placeNum = UNCOMBONUM;
    int32_t reviveNum = 0;
    int32_t refreshCubeTimes = 0;
    std::vector<LevelGoal> GoalList;
    // The goal bar's counters, one per goal in GoalList (none until its template arrives).
    std::vector<host::Ref<TargetItem>> GoalItems;
    // The running level is won or lost: its run is no longer saved.
    bool levelDecided = false;
    int32_t currentLevel = 0;
    int32_t cleanUpCount = 0;
    int32_t cubeCountInMap = 0;
    int32_t playerStep = 0;
    int32_t TargetScore = 0;
    std::map<int32_t, host::Ref<host::GameObject>> preBreakRowList;
    std::map<int32_t, host::Ref<host::GameObject>> preBreakColList;
    bool IsPuzzle = false;
    std::vector<PuzzleStep> PuzzleAnswer;
    bool IsForceOrder = false;
    bool IsPazzleAllRight = false;
    int32_t GuideStepIndex = 0;
    host::Ref<host::GameObject> node_finger;
    bool isShowNewBest = false;
    AlgorithmsUtils1 algorithmsUtils;
    std::string gameID;
    int32_t createCubeCount = 0;
    int32_t userHoldCount = 0;
    int32_t userBoostCount = 0;
    std::map<int32_t, int32_t> multiClearCount;
    int32_t comboCount = 0;
    int32_t puzzleCount = 0;
    host::DateTime puzzleStartTime;
    host::DateTime gameStartTime;
    bool isTutorialGame = false;
    host::Ref<DraggableBlock> curPromptDrag;
    std::function<void()> removePrompTwinkle;
    bool playGameoverAnim = false;
    host::Ref<host::GameObject> prop_finger;
    host::tween::Tween fingerSeq;
    int32_t sameColorIndex = -1;

private:
    // Finds the in-game bar for the game that starts. A bar that is a scene object goes with its scene (the
    // puzzle's scene is left and entered again), and then reads as absent.
    void FindPanel();
    // Reached only through Panel(), which answers a stand-in once a bar that is a scene object has gone.
    GamePanelCalls* gamePanel_ = nullptr;
    host::Ref<host::Object> gamePanelObject_;
    bool gamePanelIsObject_ = false;

    void StartClassic(bool force);
    void StartChallenge();
    void FinishStart();
    // The start animation has ended: input opens, unless the game is already over.
    void BeginPlay();
    void DealNew(bool anim);
    std::vector<int32_t> Deal();
    // Runs a dealer on the controller's fields and takes back what it set on them.
    std::vector<int32_t> RunDealer(const std::function<std::vector<int32_t>(DealContext&)>& dealer);
    void EmptySlot(int32_t slot);
    CubeGrid Grid() const;
    void MarkLines(const std::vector<Cell>& cells, BoardPos at);
    void PlaceLineLight(int32_t index, bool isRow);
    void AfterPlacement(DraggableBlock* draggable);
    void AfterGuidePlacement();
    // The y values, ascending, of the board rows that hold an empty cell.
    std::vector<int32_t> RowsWithEmptyCells() const;
    // The empty cells of those rows fill in (appear) or clear row after row, a wave step apart; clearing starts
    // from the last row.
    void PlayRowWave(const std::vector<int32_t>& rows, bool appear);
    static constexpr float kRowWaveStep = 1.0f / 15.0f;
    // The flash of a tray slot whose new piece grows in.
    static void PlaySlotAppear(host::Transform* slot);
    // Shows a cell's hint look in a piece colour (hint and tutorial targets).
    static void LightTarget(CubeItem& cell, int32_t colour);
    void ScorePoints(int32_t points, bool clearAll);
    // Points that count after `seconds` (or at once when the game is saved, reset or ended).
    void PendPoints(float seconds, int32_t points, bool clearAll);
    // The "+N" text of a clear; the points themselves land through AddScoreShow's timer.
    void ScoreText(host::Vector3 position, int32_t points, float wait, bool showMultiText, bool showCombo);
    // Instantiates an effect template under the effect layer at a world position, when both exist.
    void Effect(const std::string& name, host::Vector3 position, std::function<void(host::GameObject&)> build);
    void SaveGame();
    void ClearSave(int32_t colourMode);
    bool GameBuilt() const;
    std::string GameEvent(const std::string& classic, const std::string& challenge) const;
    std::string TutorialEvent(const std::string& name) const;
    PlayLinks::EventData WithGameId(PlayLinks::EventData data) const;
    int32_t RandomColour();
    // A timer of the running game: cancelled by ClearGame.
    host::tween::Tween& Later(float seconds, std::function<void()> action);
    host::tween::Tween& Track(host::tween::Tween tween);

    void ResumeChallenge(const LevelData& saved);
    void RefuseChallenge();
    void PlaceLevelCubes(const std::optional<std::vector<LevelCube>>& cubes);
    void AddCounter(const LevelGoal& goal, size_t count, bool shown, std::function<void(TargetItem&)> then);
    void IntroduceScore(const LevelGoal& goal, int32_t target, int32_t current);
    void IntroduceGoals(const std::vector<LevelGoal>& goals);
    void EndIntroduction();
    // A pop-up copy of a goal counter that flies to it, `order` of `count` copies.
    void FlyGoalCopy(TargetItem& counter, int32_t order, int32_t count);
    void PlaceObstacle(const std::string& name, int32_t layerIndex, int32_t x, int32_t y,
                       std::function<void(host::GameObject&, CubeItem&)> build);
    void CreateBoxInMap(bool firework, int32_t x, int32_t y, int32_t hits);
    ObstacleLayers BoardObstacles() const;
    // The level is won or lost: the run is cleared and a win moves the month on.
    void DecideLevel(bool win);
    // The analytics event of a won level.
    void TraceFinish() const;
    // The effect of one collected item flying from the board to its goal's counter.
    // An item's flight from its cell to its counter (a firework's to the goal bar, where it bursts).
    void FlyItem(GoalType type, int32_t gem, int32_t colour, int32_t index, host::Vector3 position, size_t goal);
    void PlayWinBanner(bool stopMusic);

    ChallengeGenerator generator_;
    std::unique_ptr<SeededRandom> random_;
    std::unique_ptr<GeneratorFactory> generators_;
    std::vector<host::tween::Tween> timers_;
    struct PendingPoints {
        int32_t id = 0;
        host::tween::Tween tween;
        int32_t points = 0;
        bool clearAll = false;
    };
    std::vector<PendingPoints> pending_;
    int32_t pendingId_ = 0;
    host::tween::Tween revive_;
    host::tween::Tween propFingerSeq_;
};

}  // namespace minigame_6
