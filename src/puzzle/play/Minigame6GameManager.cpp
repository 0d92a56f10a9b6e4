/*
 * Starts games and builds what they are played with: the board, the tray pieces, the timers and
 * the opening waves. StartGame resets shared state and calls StartChallenge or StartClassic; the
 * classical path restores a saved or special board or makes a fresh one, and reaches FinishStart
 * once its animation ends. CreateCube restores given pieces or asks Deal for new ones through
 * RunDealer. The board must exist before the tray, because each piece is tested against it.
 * Delayed work goes through Later, which drops it if the manager is gone.
 */
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/PieceShapes.h"

#include "host/clips/ClipGraphic.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/RectTransform.h"
#include "puzzle/play/BlockSprites.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <random>

namespace minigame_6 {

namespace {

constexpr float kBeginDelay = 0.16f;
constexpr float kSlotAppearStep = 0.16f;
constexpr float kSlotAppearSeconds = 0.2f;
constexpr float kRingStep = 0.08f;
constexpr float kCentreWaveSeconds = 0.48f;
// In stored boards, values above this mark a star cell whose colour is the value minus 20.
constexpr int32_t kStarCode = 20;
constexpr int32_t kIntroBestScore = 500;
// Special values of sameColorIndex: -2 asks StartClassic to draw a mode, and -1 gives each new
// piece the next colour in turn. Values from 1 up colour all dealt pieces alike.
constexpr int32_t kDrawColourMode = -2;
constexpr int32_t kCyclingColour = -1;

// Counts seconds from the start of 1970 and keeps their fraction; no time zone is converted.
PuzzleTime ToPuzzleTime(const host::DateTime& t) {
    const double seconds = (t - host::DateTime(1970, 1, 1)).TotalSeconds();
    return PuzzleTime(std::chrono::duration_cast<PuzzleTime::duration>(std::chrono::duration<double>(seconds)));
}

// Makes 32 hexadecimal digits. They come from the game's own random source, so a fixed seed
// repeats the id too, and each id advances that source by 32 draws.
std::string NewGameId(RandomSource& random) {
    std::string id;
    for (int32_t i = 0; i < 32; ++i) {
        id += "0123456789abcdef"[random.Range(0, 16)];
    }
    return id;
}

// The ids 3, 7 and 12 give "3,7,12", and an empty list gives an empty text.
std::string JoinIds(const std::vector<int32_t>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        text += (i ? "," : "") + std::to_string(ids[i]);
    }
    return text;
}

// A static inside a function is set up at its first use, so a seed can be stored before the first
// manager is constructed.
std::optional<uint64_t>& NewControllerSeed() {
    static std::optional<uint64_t> seed;
    return seed;
}

}  // namespace

void Minigame6GameManager::Describe(host::script::Class<Minigame6GameManager>& c) {
    c.Extends<host::Component>();
    c.Saved("StarTransform", &Minigame6GameManager::StarTransform);
    c.Field("score", &Minigame6GameManager::score);
    c.Field("bestScore", &Minigame6GameManager::bestScore);
    c.Field("combo", &Minigame6GameManager::combo);
    c.Field("GuideStepIndex", &Minigame6GameManager::GuideStepIndex);
    c.Field("InRotate", &Minigame6GameManager::InRotate);
    c.Method("ReplayGame", &Minigame6GameManager::ReplayGame);
    c.Method("ShowChallengeGameOverPop", &Minigame6GameManager::ShowChallengeGameOverPop);
    c.Method("EndGame", &Minigame6GameManager::EndGame);
    c.Method("CheckPromptBlock", &Minigame6GameManager::CheckPromptBlock);
}

Minigame6GameManager::Minigame6GameManager() {
    // Without a preset seed, two 32-bit draws fill the high and low halves of a 64-bit seed.
    SetRandomSeed(
        NewControllerSeed().value_or(static_cast<uint64_t>(std::random_device{}()) << 32 | std::random_device{}()));
}

// Affects only managers constructed afterwards; an empty value brings back random seeds.
void Minigame6GameManager::SeedNewControllers(std::optional<uint64_t> seed) {
    NewControllerSeed() = seed;
}

// One number fixes both sources. The XOR gives the generators a different starting seed from
// random_, so the two do not begin alike.
void Minigame6GameManager::SetRandomSeed(uint64_t seed) {
    random_ = std::make_unique<SeededRandom>(seed);
    generators_ = std::make_unique<GeneratorFactory>(seed ^ 0x9E3779B97F4A7C15ull);
}

void Minigame6GameManager::Start() {
    needCheckPrompt = false;
}

Minigame6GameManager* Minigame6GameManager::Existing() {
    const auto found = host::World::Instance().FindObjectsOfType<Minigame6GameManager>(true);
    return found.empty() ? nullptr : found.front();
}

// Callers never have to test for a panel: with none found, or with the found one destroyed, they
// get an empty default object. gamePanelObject_ is null both for a destroyed panel and for one
// that is no host object, so gamePanelIsObject_ tells the two apart.
GamePanelCalls& Minigame6GameManager::Panel() const {
    static GamePanelCalls none;
    const bool gone = gamePanelIsObject_ && !gamePanelObject_;
    return gamePanel_ && !gone ? *gamePanel_ : none;
}

// The cast also accepts a null pointer, so finding no panel leaves all three members in a
// consistent empty state.
void Minigame6GameManager::FindPanel() {
    gamePanel_ = GamePanelCalls::Find();
    auto* object = dynamic_cast<host::Object*>(gamePanel_);
    gamePanelObject_ = object;
    gamePanelIsObject_ = object != nullptr;
}

// Null for coordinates off the board is part of the contract: the placement and preview code
// counts on it instead of checking ranges itself.
CubeItem* Minigame6GameManager::MapCube(int32_t x, int32_t y) const {
    if (x < 0 || x >= ROW || y < 0 || y >= ROW) {
        return nullptr;
    }
    return mapCubes[x][y].get();
}

// The component belongs to the slot, so a result does not mean that a piece is there; ask
// SlotEmpty for that.
DraggableBlock* Minigame6GameManager::Block(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(CubeBornPos.size()) || !CubeBornPos[slot]) {
        return nullptr;
    }
    return CubeBornPos[slot]->gameObject().GetComponent<DraggableBlock>();
}

// Slots that do not exist count as empty. slot must not be negative, as only the upper end is
// checked.
bool Minigame6GameManager::SlotEmpty(int32_t slot) const {
    return slot >= static_cast<int32_t>(CubeBornPos.size()) || !CubeBornPos[slot] ||
           CubeBornPos[slot]->childCount() == 0;
}

CubeGrid Minigame6GameManager::Grid() const {
    CubeGrid grid{};
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            if (const CubeItem* cell = MapCube(x, y)) {
                grid[x][y] = cell->State();
            }
        }
    }
    return grid;
}

// The upper bound of Range is exclusive, so this gives 1 to BLOCK_COLOR.
int32_t Minigame6GameManager::RandomColour() {
    return random_->Range(1, BLOCK_COLOR + 1);
}

// Finished tweens are swept out whenever a new one is added, which keeps the list short. Use the
// returned reference before the next call, since that call may erase or move entries.
host::tween::Tween& Minigame6GameManager::Track(host::tween::Tween tween) {
    std::erase_if(timers_, [](const host::tween::Tween& t) { return !t.IsActive(); });
    timers_.push_back(std::move(tween));
    return timers_.back();
}

// The action may capture a plain this, because it is not called once the manager is gone. It does
// run if the game has changed in the meantime, so actions tied to one game need their own test.
host::tween::Tween& Minigame6GameManager::Later(float seconds, std::function<void()> action) {
    auto self = host::Ref<Minigame6GameManager>(this);
    return Track(
        host::tween::Tween::Sequence().AppendInterval(seconds).AppendCallback([self, action = std::move(action)] {
            if (self) {
                action();
            }
        }));
}

PlayLinks::EventData Minigame6GameManager::WithGameId(PlayLinks::EventData data) const {
    data["game id"] = gameID;
    return data;
}

std::string Minigame6GameManager::GameEvent(const std::string& classic, const std::string& challenge) const {
    return GameMode == Mode::Challange ? challenge : classic;
}

// For "use_hold" this gives "challenge_use_hold", "tutorial_classic_use_hold" while the jigsaw box
// index is 0, and "classic_use_hold" otherwise.
std::string Minigame6GameManager::TutorialEvent(const std::string& name) const {
    if (GameMode == Mode::Challange) {
        return "challenge_" + name;
    }
    const bool tutorial = DataManager::Instance().GetCurrentJigsawBoxIndex() == 0;
    return (tutorial ? "tutorial_classic_" : "classic_") + name;
}

// --- Start ---

void Minigame6GameManager::StartGame(::minigame_6::GameMode gameMode, bool force) {
    auto& data = DataManager::Instance();
    GameMode = gameMode;
    // Panel and gameID are set before the mode's own start, which calls the panel and puts the id
    // into its events and callbacks.
    FindPanel();
    sameColorIndex = data.GetCurrentCubeColorIndex(gameMode);
    gameID = NewGameId(*random_);
    comboCount = createCubeCount = userHoldCount = userBoostCount = 0;
    gameStartTime = DateChecker::Instance().GetNowTime();
    multiClearCount.clear();
    isTutorialGame = false;
    // Nothing of the previous game carries over, and no piece moves until the start sequence ends.
    GameSate = GameState::None;
    puzzleCount = 0;
    IsPuzzle = false;
    PuzzleAnswer.clear();
    IsForceOrder = IsPazzleAllRight = false;
    cubeCountInMap = 0;
    cleanUpCount = 0;
    if (gameMode == Mode::Challange) {
        StartChallenge();
    } else {
        StartClassic(force);
    }
    // Loaded after the mode's start on purpose: StartClassic sets playerStep to 0, which would
    // wipe the saved value if the order were turned round.
    bestScore = data.GetBestScore(gameMode);
    score = data.GetCurrentScore(gameMode);
    playerStep = data.GetCurrentPlayerStep(gameMode);
    isShowNewBest = false;
    InRotate = false;
}

void Minigame6GameManager::StartChallenge() {
    auto& data = DataManager::Instance();
    sameColorIndex = kCyclingColour;
    playGameoverAnim = false;
    levelDecided = false;
    reviveNum = 1;
    const int32_t year = data.SelectedChallengeDate.Year();
    const int32_t month = data.SelectedChallengeDate.Month();
    const int32_t level = data.GetCurrentLevel(year, month);
    CreateMapCube(std::nullopt, nullptr, true);
    PlayLinks::LogClientEvent("challenge_start_game",
                              WithGameId({{"color", "random"}, {"level", std::to_string(level)}}));
    // The event reports earlier tries and is therefore built before the count goes up: a stored 2
    // is logged as 2 and saved as 3, while a first try logs nothing and saves 1.
    const int32_t tries = data.GetCurrentLevelTryCount(year, month, level);
    if (tries >= 1) {
        PlayLinks::LogClientEvent(fmt::format("false_level_{}_{}_{}_times", year, month, level),
                                  WithGameId({{"try count", std::to_string(tries)}, {"user id", data.GetUserID()}}));
    }
    data.SetCurrentLevelTryCount(year, month, level, tries + 1);
}

void Minigame6GameManager::StartClassic(bool force) {
    auto& data = DataManager::Instance();
    for (int32_t slot = 0; slot < static_cast<int32_t>(CubeBornPos.size()); ++slot) {
        EmptySlot(slot);
    }
    // An even chance between one random colour for the whole game and colours that change from
    // piece to piece.
    auto drawColourMode = [this] { return random_->Range(0, 2) == 0 ? RandomColour() : kCyclingColour; };
    if (sameColorIndex == kDrawColourMode) {
        sameColorIndex = drawColourMode();
    }
    cleanUpCount = 0;
    reviveNum = 1;
    cubeCountInMap = 0;
    playerStep = 0;
    algorithmsUtils.Init(ToPuzzleTime(DateChecker::Instance().GetNowTime()));

    // A saved board comes first, then a selected special map, and otherwise the board stays unset
    // and a fresh game is built. force skips both sources. A special map brings no tray, so
    // CreateCube deals one for it.
    int32_t specialMap = -1;
    std::optional<MapGrid> board;
    std::optional<std::vector<BlockData>> tray;
    if (force) {
        sameColorIndex = kCyclingColour;
        isTutorialGame = true;
    } else {
        board = data.GetClassicMapData();
        if (board) {
            tray = data.GetBlockDataClassic();
        } else {
            specialMap = data.GetSelectedMapIndex();
            if (specialMap != -1) {
                sameColorIndex = kCyclingColour;
                board = data.GetClassicSpecialMap(specialMap);
            }
        }
    }
    // The best-score intro needs a best above 500, so exactly 500 is not enough, and it appears
    // once per day, as the flag is set when it is shown.
    const bool intro =
        !data.GetShowOpenBestScoreToday(Mode::Classical) && data.GetBestScore(Mode::Classical) > kIntroBestScore;
    auto self = host::Ref<Minigame6GameManager>(this);
    // The in-game bar's intro and start animation call back when they end, also after the player has left
    // this game or started another: then there is nothing left to build.
    auto thisGame = [self, id = gameID] { return self && self->gameID == id && self->GameSate != GameState::GameOver; };
    if (board) {
        cubeCountInMap = 0;
        for (const auto& column : *board) {
            cubeCountInMap += static_cast<int32_t>(std::ranges::count_if(column, [](int32_t v) { return v >= 0; }));
        }
        if (!intro) {
            CreateMapCube(
                board,
                [this] {
                    // CreateMapCube calls this before it returns, when tray and fake fill are not
                    // yet made. The short delay lets the two calls below finish before the wave
                    // picks its cells.
                    Later(kBeginDelay, [this] {
                        PlayLinks::PlaySound("begin");
                        PlayStartAnim2([this] { FinishStart(); });
                    });
                },
                false);
            CreateCube(tray, false, false, true);
            // Needs the cells of the new board, since it dresses only those that are empty.
            SetStartFakeMap();
        } else {
            CreateMapCube(board, nullptr, true);
            CreateCube(tray, false, false, true);
            SetStartFakeMap();
            data.SetShowOpenBestScoreToday(Mode::Classical, true);
            Panel().ShowNewBestPop(Mode::Classical, [self, thisGame] {
                if (thisGame()) {
                    PlayLinks::PlaySound("begin");
                    self->PlayStartAnim([self] { self->FinishStart(); }, true);
                }
            });
        }
    } else {
        sameColorIndex = drawColourMode();
        // Nothing is built until the panel's animation has ended. The game is tested once before
        // that animation and once after it, as the player can leave during either wait.
        auto fresh = [self, thisGame] {
            if (!thisGame()) {
                return;
            }
            self->Panel().PlayStartAnim([self, thisGame] {
                if (!thisGame()) {
                    return;
                }
                self->CreateMapCube(std::nullopt, nullptr, true);
                self->DealNew(true);
                self->FinishStart();
            });
        };
        if (intro) {
            data.SetShowOpenBestScoreToday(Mode::Classical, true);
            Panel().ShowNewBestPop(Mode::Classical, fresh);
        } else {
            fresh();
        }
    }
    // Starting at the limit means that a first placement without a line already sets the combo to
    // -1.
    placeNum = UNCOMBONUM;
    PlayLinks::LogClientEvent("classic_start_game",
                              WithGameId({{"color", sameColorIndex == -1 ? "random" : std::to_string(sameColorIndex)},
                                          {"special_map", specialMap == -1 ? "empty" : std::to_string(specialMap)}}));
}

// BeginPlay comes first. If the game is already over it stays over, and NeedReCreateCube then
// refuses the new deal.
void Minigame6GameManager::FinishStart() {
    BeginPlay();
    // A restored tray whose slots 0-2 are all empty is dealt anew, and that deal is checked; a restored tray
    // was checked as it was built.
    if (NeedReCreateCube()) {
        DealNew(true);
        CheckGameOver(false);
    }
}

void Minigame6GameManager::BeginPlay() {
    // A restored tray that fits nowhere may have ended the game while its start animation still ran.
    if (GameSate != GameState::GameOver) {
        GameSate = GameState::Playing;
    }
}

// Detaching makes the slot's child count 0 at once, which is what SlotEmpty reads.
// DestroyAllChildren also drops the board's line lights, whichever parent it is given.
void Minigame6GameManager::EmptySlot(int32_t slot) {
    if (slot < static_cast<int32_t>(CubeBornPos.size()) && CubeBornPos[slot]) {
        DestroyAllChildren(CubeBornPos[slot].get());
        CubeBornPos[slot]->DetachChildren();
    }
}

// Replaces the cell table but does not destroy old cells under MapTransform; whoever rebuilds a
// board has to do that first, as GuideStep does. The callback runs before the method returns.
void Minigame6GameManager::CreateMapCube(const std::optional<MapGrid>& data, std::function<void()> callback,
                                         bool anim) {
    mapCubes = {};
    host::GameObject* original = Panel().CellTemplate();
    if (!original || !MapTransform) {
        // The callback runs even when no board can be built, so that a start sequence waiting for
        // it still goes on.
        if (callback) {
            callback();
        }
        return;
    }
    // Centres the board on its parent. With eight cells and a pitch of 100, the first would lie at
    // -400 + 50 = -350 and the last at -350 + 700 = 350.
    constexpr float kOrigin = -CUBECOVERLENGTH * ROW / 2 + CUBECOVERLENGTH / 2;
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            host::GameObject* object = host::World::Instance().Instantiate(*original, MapTransform.get());
            object->SetActive(true);
            CubeItem* cell = object->GetComponent<CubeItem>();
            mapCubes[x][y] = cell;
            if (auto* rect = dynamic_cast<host::RectTransform*>(&object->transform())) {
                rect->setAnchoredPosition({kOrigin + CUBECOVERLENGTH * x, kOrigin + CUBECOVERLENGTH * y});
            }
            const int32_t v = data ? (*data)[x][y] : -1;
            if (data) {
                host::LogInfo("Create Map Cube:[row:{}  col:{}  id:{}]", x, y, v);
            }
            // Values from 1 to BLOCK_COLOR are plain colours, and 23 is a star of colour 3. All
            // others, such as -1 and 0, leave the cell empty.
            const bool filled = (v >= 1 && v <= BLOCK_COLOR) || v > kStarCode;
            if (!cell) {
                continue;
            }
            if (!filled) {
                cell->Hide();
                continue;
            }
            const bool star = v > kStarCode;
            // The state is in place at once; the sprite follows when it arrives.
            cell->SetOccupyColour(star ? v - kStarCode : v, star, anim);
        }
    }
    if (callback) {
        callback();
    }
}

void Minigame6GameManager::Diagnostic(std::string_view line) {
    // The text goes in as an argument, not as the format, so braces inside it are printed as they
    // are.
    host::LogInfo("{}", line);
}

// The dealer works on a copy of the game's state. Only the four puzzle fields are copied back
// afterwards; anything else a dealer changes in ControllerState is lost.
std::vector<int32_t> Minigame6GameManager::RunDealer(const std::function<std::vector<int32_t>(DealContext&)>& dealer) {
    ControllerState state;
    state.GameMode = GameMode;
    state.score = score;
    state.playerStep = playerStep;
    state.refreshCubeTimes = refreshCubeTimes;
    state.currentLevel = currentLevel;
    state.mapCubes = Grid();
    state.IsPuzzle = IsPuzzle;
    state.PuzzleAnswer = PuzzleAnswer;
    DealContext ctx{state,    algorithmsUtils, generator_,
                    *random_, *generators_,    ToPuzzleTime(DateChecker::Instance().GetNowTime()),
                    this};
    std::vector<int32_t> ids = dealer(ctx);
    IsPuzzle = state.IsPuzzle;
    PuzzleAnswer = state.PuzzleAnswer;
    IsForceOrder = state.IsForceOrder;
    IsPazzleAllRight = state.IsPazzleAllRight;
    return ids;
}

std::vector<int32_t> Minigame6GameManager::GetCreateCubeIs() {
    return RunDealer([this](DealContext& ctx) { return generator_.GetCreateCubeIs(ctx); });
}

// Both modes go through RunDealer, so either can turn the deal into a puzzle, and both results
// pass through BetterQueue before they reach the slots.
std::vector<int32_t> Minigame6GameManager::Deal() {
    const auto classic = [this](DealContext& ctx) {
        return algorithmsUtils.GetCreateCubeInClassicMode(ctx, playerStep, ctx.game.mapCubes);
    };
    std::vector<int32_t> ids = GameMode == Mode::Challange ? GetCreateCubeIs() : RunDealer(classic);
    return AlgorithmsUtils1::BetterQueue(ids);
}

void Minigame6GameManager::DealNew(bool anim) {
    CreateCube(std::nullopt, false, anim, false);
}

// With blockDatas the given pieces are put up as they are; without it new ones are dealt. Only the
// first way checks for game over itself, so callers that deal have to call CheckGameOver
// afterwards.
void Minigame6GameManager::CreateCube(const std::optional<std::vector<BlockData>>& blockDatas, bool isGuide, bool anim,
                                      bool start) {
    const std::string recreate = TutorialEvent("recreate_block");
    if (blockDatas) {
        if (GuideStepIndex <= 0) {
            std::vector<int32_t> ids;
            for (const BlockData& b : *blockDatas) {
                ids.push_back(b.Id);
            }
            PlayLinks::LogClientEvent(recreate, WithGameId({{"create_count", std::to_string(createCubeCount)},
                                                            {"cube_id", JoinIds(ids)},
                                                            {"is_puzzle", IsPuzzle ? "True" : "False"}}));
        }
        for (size_t i = 0; i < blockDatas->size(); ++i) {
            const BlockData& b = (*blockDatas)[i];
            // A piece's position in the list is its slot, and a negative id leaves that slot free:
            // ids 5, -1 and 9 fill slots 0 and 2.
            if (b.Id < 0 || i >= CubeBornPos.size()) {
                continue;
            }
            CreateCube(static_cast<int32_t>(i), b.Id, b.ColorIndex, isGuide, anim);
            if (GameMode == Mode::Challange) {
                DraggableBlock* block = Block(static_cast<int32_t>(i));
                if (block && b.GemPosIndex != -1) {
                    block->AddGem(b.GemPosIndex, b.GemIndex);
                }
                if (block && b.IceIndex != -1) {
                    PutIceOnPiece(*block, b.IceIndex);
                }
            }
        }
        // A restored tray is checked whole at once, also while the game still starts: a dead board offers its
        // revive or ends the game then.
        if (GameMode == Mode::Challange || GameMode == Mode::Classical) {
            CheckGameOver(!start);
        }
        return;
    }
    // Raised before Deal because RunDealer passes the count on to the dealer.
    refreshCubeTimes += 1;
    const std::vector<int32_t> ids = Deal();
    createCubeCount += 1;
    if (GuideStepIndex <= 0) {
        PlayLinks::LogClientEvent(recreate, WithGameId({{"create_count", std::to_string(createCubeCount)},
                                                        {"cube_id", JoinIds(ids)},
                                                        {"is_puzzle", IsPuzzle ? "True" : "False"}}));
    }
    // Read only after Deal, since RunDealer has just written the flag for this set of pieces.
    if (IsPuzzle) {
        puzzleCount += 1;
        puzzleStartTime = DateChecker::Instance().GetNowTime();
        PlayLinks::LogClientEvent(GameEvent("classic_trigger_puzzle", "challenge_trigger_puzzle"),
                                  WithGameId({{"count", std::to_string(puzzleCount)}}));
    }
    for (int32_t slot = 0; slot < 3 && slot < static_cast<int32_t>(ids.size()); ++slot) {
        // The colour -1 leaves the choice to CreateCube for each piece, following sameColorIndex.
        CreateCube(slot, ids[slot], -1, false, anim);
    }
    if (GameMode == Mode::Challange) {
        // Comes last because gems can only go on pieces that are already in their slots.
        CreateGemInDragableCube();
    }
}

void Minigame6GameManager::PlaySlotAppear(host::Transform* slot) {
    host::Transform* flash = slot ? slot->Find("spine_appear") : nullptr;
    if (auto* clip = flash ? flash->gameObject().GetComponent<host::clips::ClipGraphic>() : nullptr) {
        clip->Play("kuai-chuxian", false);
    }
}

// Builds one piece from single cells under its slot, or under the panel's guide position in the
// tutorial. Old cells are not removed, so the slot has to be empty. The board must already stand,
// because the piece's placeable flag is taken from it here.
void Minigame6GameManager::CreateCube(int32_t posIndex, int32_t cubeType, int32_t colorIndex, bool isGuide, bool anim) {
    host::LogInfo("Create Cube:[posIndex:{}  cubeType:{}]", posIndex, cubeType);
    host::Transform* anchor =
        posIndex >= 0 && posIndex < static_cast<int32_t>(CubeBornPos.size()) ? CubeBornPos[posIndex].get() : nullptr;
    if (isGuide && Panel().GetGuidePos()) {
        anchor = Panel().GetGuidePos();
    }
    const BlockHelpers::Offsets* shape = ShapeOf(cubeType);
    host::GameObject* original = Panel().CellTemplate();
    if (!anchor || !shape || !original) {
        return;  // no catalogue piece (the dealer found none that fits): the slot stays empty
    }
    if (colorIndex == -1) {
        colorIndex = sameColorIndex;
        if (colorIndex == -1) {
            // The counter runs on from piece to piece and wraps within 1 to BLOCK_COLOR: a counter
            // of 1 gives colour 2, and one equal to BLOCK_COLOR gives colour 1.
            color += 1;
            colorIndex = color % BLOCK_COLOR + 1;
        }
    }
    const Cell most = Extents(cubeType);
    const int32_t maxX = most.x;
    const int32_t maxY = most.y;
    std::vector<int32_t> order(shape->size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int32_t>(i);
    }
    // Creates cells from the highest y down and, within one y, from the lowest x up: offsets (0,
    // 1), (1, 1), (0, 0), (1, 0) have the keys 10, 9, 0, -1. This holds while x offsets stay below
    // 10.
    std::ranges::stable_sort(order, [shape](int32_t a, int32_t b) {
        return 10 * (*shape)[a].y - (*shape)[a].x > 10 * (*shape)[b].y - (*shape)[b].x;
    });
    DraggableBlock* block = anchor->gameObject().GetComponent<DraggableBlock>();
    if (block) {
        block->KillMotion();
    }
    for (int32_t index : order) {
        const Cell offset = (*shape)[index];
        host::GameObject* object = host::World::Instance().Instantiate(*original, anchor);
        // The name is the index in the shape, not the order of creation; PutIceOnPiece finds its
        // cell by it.
        object->setName(std::to_string(index));
        object->SetActive(true);
        if (auto* rect = dynamic_cast<host::RectTransform*>(&object->transform())) {
            // Subtracting half the extent centres the piece on its anchor: with a largest x of 2
            // the columns lie at -1, 0 and +1 cell lengths.
            rect->setAnchoredPosition(
                {CUBELENGTH * offset.x - CUBELENGTH * maxX / 2, CUBELENGTH * offset.y - CUBELENGTH * maxY / 2});
        }
        if (CubeItem* cell = object->GetComponent<CubeItem>()) {
            cell->ResetUIColour(colorIndex);
        }
    }
    const float s = (cubeType == 33 || cubeType == 34) ? 0.35f : 0.4f;
    const host::Vector3 scale(s);
    if (posIndex >= 0 && posIndex < static_cast<int32_t>(CubeBornScale.size())) {
        CubeBornScale[posIndex] = scale;
    }
    if (block) {
        block->Init(cubeType, colorIndex, scale);
        block->SetCanPlace(CheckCanPlace(cubeType));
    }
    anchor->setLocalPosition(host::Vector3(0.0f));
    anchor->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!anim) {
        anchor->setLocalScale(scale);
        return;
    }
    anchor->setLocalScale(host::Vector3(0.0f));
    // Slots 0 and 1 appear together, slot 2 after 0.16 s and slot 3 after 0.32 s; tutorial pieces
    // do not wait.
    const float wait = isGuide ? 0.0f : std::max(0.0f, static_cast<float>(posIndex - 1) * kSlotAppearStep);
    host::Ref<host::Transform> slot(anchor->parent());
    Track(host::tween::Tween::Sequence()
              .AppendInterval(wait)
              .AppendCallback([slot] { PlaySlotAppear(slot.get()); })
              .Append(host::tween::Scale(*anchor, scale, kSlotAppearSeconds)));
}

// --- Fake fill and start waves ---

int32_t Minigame6GameManager::GetCubeColor() {
    return sameColorIndex >= 0 ? sameColorIndex : RandomColour();
}

// The waves later choose their cells by isEmpty, so a cell in this state must still count as empty
// or it would keep its fake fill.
void Minigame6GameManager::SetStartFakeMap() {
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            if (CubeItem* cell = MapCube(x, y); cell && cell->isEmpty) {
                cell->SetStartFakeState();
            }
        }
    }
}

// The full version fills the empty cells, then clears them, and calls back after 2t; the half
// version starts with the clearing and calls back after t. With no empty cells t is still 1/6 s,
// so the callback comes in every case.
void Minigame6GameManager::PlayStartAnim(std::function<void()> callback, bool half) {
    const std::vector<int32_t> rows = RowsWithEmptyCells();
    const auto n = static_cast<int32_t>(rows.size());
    auto wave = [this, rows](bool appear) { PlayRowWave(rows, appear); };
    const float t = 1.0f / 6.0f + static_cast<float>(std::max(0, n - 1)) * kRowWaveStep;
    if (!half) {
        wave(true);
    }
    Later(half ? 0.0f : t, [this, wave, t, callback = std::move(callback)] {
        wave(false);
        Later(t, callback);
    });
}

void Minigame6GameManager::PlayRowWave(const std::vector<int32_t>& rows, bool appear) {
    const auto count = static_cast<int32_t>(rows.size());
    for (int32_t p = 0; p < count; ++p) {
        for (int32_t x = 0; x < ROW; ++x) {
            CubeItem* cell = MapCube(x, rows[p]);
            if (cell && cell->isEmpty) {
                // Rows appear in list order and leave in reverse: three rows wait 0, 1 and 2 steps
                // to appear, then 2, 1 and 0 to vanish. p counts listed rows only, so full rows
                // leave no gap in the rhythm.
                cell->PlayAnim(static_cast<float>(appear ? p : count - 1 - p) * kRowWaveStep, appear);
            }
        }
    }
}

// A row here has a fixed y, unlike in the break lists, where it has a fixed x. Each y is added
// once, in rising order.
std::vector<int32_t> Minigame6GameManager::RowsWithEmptyCells() const {
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < ROW; ++y) {
        for (int32_t x = 0; x < ROW; ++x) {
            if (const CubeItem* cell = MapCube(x, y); cell && cell->isEmpty) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

void Minigame6GameManager::LightTarget(CubeItem& cell, int32_t colour) {
    cell.SetPromptColour(true, colour);
}

void Minigame6GameManager::PlayStartAnim2(std::function<void()> callback) {
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            CubeItem* cell = MapCube(x, y);
            if (!cell || !cell->isEmpty) {
                continue;
            }
            // Gives the distance from the four centre cells: (3, 4) is ring 0, (5, 3) is ring 1
            // and the corner (0, 0) is ring 3, which starts 0.24 s after the centre.
            const int32_t ring = std::max({3 - x, x - 4, 3 - y, y - 4});
            cell->PlayAnim2(static_cast<float>(ring) * kRingStep);
        }
    }
    // A fixed time, counted from the start of the wave and not from the end of the last cell's
    // animation.
    Later(kCentreWaveSeconds, std::move(callback));
}

void Minigame6GameManager::DestroyAllChildren(host::Transform* parent) {
    if (!parent) {
        return;
    }
    // Counts down so that a child leaving the list does not shift those still to be visited.
    for (int32_t i = parent->childCount(); i-- > 0;) {
        host::World::Instance().Destroy(&parent->GetChild(i)->gameObject());
    }
    // The line lights live beside the board's cells, not under them: forgotten, they would pile up hidden,
    // one set a game, or stay lit.
    for (auto* lights : {&preBreakRowList, &preBreakColList}) {
        for (auto& [index, light] : *lights) {
            if (light) {
                host::World::Instance().Destroy(light.get());
            }
        }
        lights->clear();
    }
}

void Minigame6GameManager::OnApplicationQuit() {
    SaveOnQuit();
}

}  // namespace minigame_6
