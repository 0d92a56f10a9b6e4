/*
 * Takes a piece from drag preview to placement. PreShowCube tints the cells under the piece and
 * records the lines it would complete in breakRowList and breakColumnList; HidePreShowCube
 * withdraws the preview. PlaceCubeOnMap reads those lists for combos and extra points, so they
 * must be intact at the drop. It fills the cells, scores, and hands over to AfterPlacement, which
 * ends rotate mode, checks for game over and deals again, or to AfterGuidePlacement in the
 * tutorial. In both lists a row has a fixed x and a column a fixed y.
 */
#include "puzzle/play/Minigame6GameManager.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/widgets/Graphic.h"
#include "puzzle/play/BlockSprites.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/PieceShapes.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace minigame_6 {

namespace {

constexpr float kHalfPitch = Minigame6GameManager::CUBECOVERLENGTH / 2;
constexpr int32_t kLongStripExtra = 2;
constexpr int32_t kInLinesExtra = 5;

bool Holds(const std::vector<int32_t>& list, int32_t value) {
    return std::ranges::find(list, value) != list.end();
}

// The colour goes to the child spine_1 if there is one, otherwise to the light itself; an object
// without a Graphic stays as it is.
void SetLightTint(host::GameObject& light, host::Color colour) {
    host::Transform* spine = light.transform().Find("spine_1");
    host::GameObject& target = spine ? spine->gameObject() : light;
    if (auto* graphic = target.GetComponent<host::Graphic>()) {
        graphic->setColor(colour);
    }
}

}  // namespace

// An unknown type fits nowhere. MapCube gives null for a cell off the board, so the one test
// rejects both overhanging and covered positions.
bool Minigame6GameManager::CheckCanPlace(int32_t xIndex, int32_t yIndex, int32_t cubeType) const {
    const BlockHelpers::Offsets* shape = ShapeOf(cubeType);
    if (!shape) {
        return false;
    }
    for (const Cell& c : *shape) {
        const int32_t x = xIndex + c.x;
        const int32_t y = yIndex + c.y;
        const CubeItem* cell = MapCube(x, y);
        if (!cell || !AlgorithmsUtils1::IsCubeEmpty(cell->State())) {
            return false;
        }
    }
    return true;
}

// Finds the first fit, going through y within each x. On failure pos is (0, 0), which is also a
// valid anchor, so callers have to look at the returned bool.
bool Minigame6GameManager::CheckCanPlace(int32_t cubeType, BoardPos& pos) const {
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            if (CheckCanPlace(x, y, cubeType)) {
                pos = {x, y};
                return true;
            }
        }
    }
    pos = {0, 0};
    return false;
}

bool Minigame6GameManager::CheckCanPlace(int32_t cubeType) const {
    BoardPos unused;
    return CheckCanPlace(cubeType, unused);
}

// Ignores only the given anchor. PlaceCubeOnMap calls it after filling the cells, so a second
// position that overlaps the piece just placed no longer counts.
bool Minigame6GameManager::CheckOtherPlace(int32_t xIndex, int32_t yIndex, int32_t cubeType) const {
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            if ((x != xIndex || y != yIndex) && CheckCanPlace(x, y, cubeType)) {
                return true;
            }
        }
    }
    return false;
}

// Stores shape, anchor and colour so that HidePreShowCube can undo exactly these cells. An earlier
// preview has to be hidden with false first, because CheckPreShowBreakBlock appends to the line
// lists without clearing them.
void Minigame6GameManager::PreShowCube(int32_t xIndex, int32_t yIndex, int32_t cubeType, int32_t colorIndex) {
    const BlockHelpers::Offsets* shape = ShapeOf(cubeType);
    if (!shape) {
        return;
    }
    preShowCube = *shape;
    preShowIndex = {xIndex, yIndex};
    preShowColorIndex = colorIndex;
    for (const Cell& c : *shape) {
        if (CubeItem* cell = MapCube(xIndex + c.x, yIndex + c.y)) {
            cell->SetPreShowColour(colorIndex);
        }
    }
    CheckPreShowBreakBlock();
}

void Minigame6GameManager::CheckPreShowBreakBlock() {
    // Previewed cells count as filled, so a line is full here if dropping the piece now would
    // complete it.
    auto filled = [this](int32_t x, int32_t y) {
        const CubeItem* cell = MapCube(x, y);
        return cell && (!cell->isEmpty || cell->isPreShow);
    };
    for (int32_t x = 0; x < ROW; ++x) {
        bool full = true;
        for (int32_t y = 0; y < ROW && full; ++y) {
            full = filled(x, y);
        }
        if (full) {
            breakRowList.push_back(x);
        }
    }
    for (int32_t y = 0; y < ROW; ++y) {
        bool full = true;
        for (int32_t x = 0; x < ROW && full; ++x) {
            full = filled(x, y);
        }
        if (full) {
            breakColumnList.push_back(y);
        }
    }
    // Marking waits until both searches are done, so the lists are complete before any cell
    // changes colour.
    for (int32_t r : breakRowList) {
        PreShowBreakRow(r);
    }
    for (int32_t c : breakColumnList) {
        PreShowBreakColumn(c);
    }
    if (!breakRowList.empty() || !breakColumnList.empty()) {
        PlayLinks::Vibrate(false);
    }
}

void Minigame6GameManager::MarkLines(const std::vector<Cell>& cells, BoardPos) {
    for (const Cell& at : cells) {
        CubeItem* cell = MapCube(at.x, at.y);
        // The piece's own cells keep their preview tint; the rest of the line takes the piece's
        // colour.
        if (!cell || cell->isPreShow) {
            continue;
        }
        cell->SetPreBreakColour(preShowColorIndex);
    }
}

void Minigame6GameManager::PlaceLineLight(int32_t index, bool isRow) {
    auto& lights = isRow ? preBreakRowList : preBreakColList;
    const host::Color tint = GetAnimColor(preShowColorIndex);
    // There is one light per line, kept and reused. It is loaded only the first time its line
    // would be completed.
    if (auto it = lights.find(index); it != lights.end() && it->second) {
        SetLightTint(*it->second, tint);
        it->second->SetActive(true);
        return;
    }
    const CubeItem* cell = isRow ? MapCube(index, 3) : MapCube(3, index);
    if (!cell || !MapTransform) {
        return;
    }
    // The middle of eight cells lies between numbers 3 and 4, so the light sits half a pitch
    // beyond cell 3. Row lights shift along y, since a row runs along y at a fixed x.
    const host::Vector3 at = cell->transform().localPosition() +
                             (isRow ? host::Vector3(0.0f, kHalfPitch, 0.0f) : host::Vector3(kHalfPitch, 0.0f, 0.0f));
    auto self = host::Ref<Minigame6GameManager>(this);
    PlayLinks::Load(isRow ? "Prefab/Prebreak_Row_8" : "Prefab/Prebreak_Column_8", [self, index, isRow, at,
                                                                                   tint](host::GameObject& original) {
        if (!self || !self->MapTransform) {
            return;
        }
        auto& stored = isRow ? self->preBreakRowList : self->preBreakColList;
        host::GameObject* light = host::World::Instance().Instantiate(original, self->MapTransform->parent());
        // Two loads for the same line can be under way at once. The first to arrive is stored and
        // a later copy is destroyed, so the map never loses track of a visible light.
        if (auto it = stored.find(index); it != stored.end() && it->second) {
            host::World::Instance().Destroy(light);
            return;
        }
        light->transform().setLocalPosition(at);
        SetLightTint(*light, tint);
        stored[index] = light;
    });
}

void Minigame6GameManager::PreShowBreakRow(int32_t row) {
    std::vector<Cell> cells;
    for (int32_t i = 0; i < ROW; ++i) {
        cells.push_back({row, i});
    }
    MarkLines(cells, {});
    PlaceLineLight(row, true);
}

void Minigame6GameManager::PreShowBreakColumn(int32_t column) {
    std::vector<Cell> cells;
    for (int32_t i = 0; i < ROW; ++i) {
        cells.push_back({i, column});
    }
    MarkLines(cells, {});
    PlaceLineLight(column, false);
}

// With true, at the drop, only the lights go out and the line lists stay filled for
// PlaceCubeOnMap. With false, the lines get their own colours back and the lists are emptied. In
// both cases the previewed cells are reset.
void Minigame6GameManager::HidePreShowCube(bool isPointUp) {
    if (isPointUp) {
        ClearPreBreakLightShow();
    } else {
        // Runs while the piece's cells still have isPreShow set: it skips those and leaves them to
        // the HidePreShow loop below.
        ResetPreShowBreakBlock();
    }
    if (!preShowCube || preShowIndex == BoardPos{ROW, ROW}) {
        return;
    }
    for (const Cell& c : *preShowCube) {
        if (CubeItem* cell = MapCube(preShowIndex.x + c.x, preShowIndex.y + c.y)) {
            cell->HidePreShow();
        }
    }
    preShowCube.reset();
    // (ROW, ROW) lies off the board and means that nothing is previewed, so a second call leaves
    // the cells alone.
    preShowIndex = {ROW, ROW};
}

void Minigame6GameManager::ResetPreShowBreakBlock() {
    auto restore = [](CubeItem* cell) {
        if (cell && !cell->isPreShow) {
            cell->ShowSelfColor();
        }
    };
    for (int32_t r : breakRowList) {
        for (int32_t i = 0; i < ROW; ++i) {
            restore(MapCube(r, i));
        }
    }
    for (int32_t c : breakColumnList) {
        for (int32_t i = 0; i < ROW; ++i) {
            restore(MapCube(i, c));
        }
    }
    ClearPreBreakLightShow();
    breakRowList.clear();
    breakColumnList.clear();
}

void Minigame6GameManager::ClearPreBreakLightShow() {
    for (auto* lights : {&preBreakColList, &preBreakRowList}) {
        for (auto& [index, light] : *lights) {
            if (light) {
                light->SetActive(false);
            }
        }
    }
}

// Colour indexes start at 1: index 2 reads the second entry and gives about (1.0, 0.61, 0.32).
// Indexes outside 1 to 8, such as -1, give white.
host::Color Minigame6GameManager::GetAnimColor(int32_t colorIndex) {
    static constexpr std::array<std::array<int32_t, 3>, 8> kLights{{{255, 109, 130},
                                                                    {255, 156, 81},
                                                                    {255, 241, 105},
                                                                    {127, 255, 150},
                                                                    {157, 249, 255},
                                                                    {77, 181, 255},
                                                                    {255, 153, 218},
                                                                    {186, 138, 255}}};
    if (colorIndex < 1 || colorIndex > 8) {
        return {1, 1, 1, 1};
    }
    const auto& c = kLights[static_cast<size_t>(colorIndex - 1)];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f};
}

// Returns the world point halfway between the anchor cell and the cell at the shape's far extent:
// anchor (2, 3) with extents (2, 1) averages cells (2, 3) and (4, 4). It is the zero vector if
// either cell is off the board.
host::Vector3 Minigame6GameManager::GetActPos(int32_t xIndex, int32_t yIndex, int32_t cubeType) const {
    const Cell most = Extents(cubeType);
    const CubeItem* a = MapCube(xIndex, yIndex);
    const CubeItem* b = MapCube(xIndex + most.x, yIndex + most.y);
    if (!a || !b) {
        return host::Vector3(0.0f);
    }
    return (a->transform().position() + b->transform().position()) * 0.5f;
}

int32_t Minigame6GameManager::GetCubeCountInMap() const {
    int32_t count = 0;
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            const CubeItem* cell = MapCube(x, y);
            count += cell && (!cell->isEmpty || cell->isPreShow) ? 1 : 0;
        }
    }
    return count;
}

// Outside classical mode only the first goal decides, and an empty goal list means no score mode.
bool Minigame6GameManager::IsScoreMode() const {
    return GameMode == Mode::Classical || (!GoalList.empty() && GoalList.front().GoalType == GoalType::Score);
}

// Expects a position already checked with CheckCanPlace; cells off the board are skipped without
// notice. iceIndex and gemPosIndex count through the shape's offsets, not board cells, and -1
// means none.
void Minigame6GameManager::PlaceCubeOnMap(int32_t xIndex, int32_t yIndex, int32_t cubeType, int32_t colorIndex,
                                          int32_t iceIndex, int32_t gemPosIndex, int32_t gemIdIndex,
                                          DraggableBlock* draggable) {
    const BlockHelpers::Offsets* shape = ShapeOf(cubeType);
    if (!shape) {
        return;
    }
    // The hint goes before the cells are filled, so that switching off its lit cells cannot touch
    // the colours set below.
    RemovePrompBlockTwinkle();
    RemovePromptBlockVibrate();
    playerStep += 1;
    bool allInBreak = true;
    for (size_t i = 0; i < shape->size(); ++i) {
        const int32_t nx = xIndex + (*shape)[i].x;
        const int32_t ny = yIndex + (*shape)[i].y;
        // The flag survives only if each cell lies in a completed row or a completed column.
        if (!Holds(breakRowList, nx)) {
            allInBreak = allInBreak && Holds(breakColumnList, ny);
        }
        CubeItem* cell = MapCube(nx, ny);
        if (!cell) {
            continue;
        }
        cell->SetOccupyColour(colorIndex, false, false);
        if (static_cast<int32_t>(i) == gemPosIndex && gemPosIndex != -1 && GameMode == Mode::Challange) {
            cell->AddGem(gemIdIndex);
        }
        if (iceIndex != -1 && static_cast<int32_t>(i) == iceIndex) {
            CreateIceInMap(nx, ny);
        }
    }
    // Keeps the highest fill reached so far, so it has to be taken before CheckBreakBlock deals
    // with the completed lines.
    cubeCountInMap = std::max(cubeCountInMap, GetCubeCountInMap());
    const bool marked = !breakRowList.empty() || !breakColumnList.empty();
    placeNum += 1;
    // A placement without a line ends the combo only once placeNum has reached UNCOMBONUM. Because
    // the combo restarts from -1, clearing placements in a row count 0, 1, 2.
    if (!marked && placeNum >= UNCOMBONUM) {
        combo = -1;
    }
    if (marked) {
        combo += 1;
    }
    const auto cells = static_cast<int32_t>(shape->size());
    int32_t base = cells;
    const bool hasOtherPos = CheckOtherPlace(xIndex, yIndex, cubeType);
    const bool isPuzzleRight = Panel().CheckPuzzleAnswer(xIndex, yIndex, cubeType, hasOtherPos);
    bool addExtraScore = false;
    // A piece lying wholly in completed lines earns extra per cell. Four cells that are no long
    // strip give 4 + 5 * 4 = 24. A long strip earns it only at combos 2, 4, 6 and so on: five
    // cells give 5 + 2 * 5 = 15 at combo 2 but stay at 5 at combo 3.
    if (!isPuzzleRight && IsScoreMode() && allInBreak) {
        int32_t perCell = 0;
        if (!BlockHelpers::IsLongStrip(cubeType)) {
            perCell = kInLinesExtra;
        } else if (combo >= 2 && combo % 2 == 0) {
            perCell = kLongStripExtra;
        }
        if (perCell > 0) {
            Panel().AddExtraScore(xIndex, yIndex, cubeType, perCell);
            base += perCell * cells;
            addExtraScore = true;
        }
    }
    const host::Vector3 pos = GetActPos(xIndex, yIndex, cubeType);
    const bool cleared = CheckBreakBlock(colorIndex, base, pos, isPuzzleRight, addExtraScore);
    // Only a placement that cleared nothing adds its points here; otherwise base has gone to
    // CheckBreakBlock as an argument.
    if (!cleared) {
        score += base;
        if (GameMode == Mode::Classical) {
            DataManager::Instance().SetAchievement(score);
        }
        bestScore = std::max(bestScore, score);
        Panel().RefreshScore(score, bestScore, false);
        GetGoalScore();
    }
    if (GameMode == Mode::Classical) {
        Panel().RefreshComboClassic(combo, placeNum);
    }
    if (GuideStepIndex >= 1) {
        // The tutorial sets up its own boards and pieces, so the game-over check and the new deal
        // in AfterPlacement are skipped.
        AfterGuidePlacement();
        return;
    }
    AfterPlacement(draggable);
}

// The placed piece's slot has to be empty by now, since NeedReCreateCube looks at the slots to
// decide on a new deal.
void Minigame6GameManager::AfterPlacement(DraggableBlock* draggable) {
    promtCountDown = 0;
    needCheckPrompt = true;
    // The prop is used up only if the placed piece reports a successful turn. In either case
    // ExitRotateState then undoes the turns of pieces that still have one.
    if (InRotate) {
        if (draggable && draggable->RotateSuccess()) {
            Panel().UseRotateSuccess();
            InRotate = false;
            userBoostCount += 1;
            PlayLinks::LogClientEvent(
                TutorialEvent("use_boost"),
                WithGameId({{"boost_count", std::to_string(userBoostCount)}, {"boost_id", "rotate"}}));
        } else {
            Panel().ClickRotate();
        }
        ExitRotateState();
    }
    // Checked before the deal because a finished game must not get new pieces, and again after it
    // because the new pieces may fit nowhere.
    CheckGameOver(false);
    if (NeedReCreateCube()) {
        // Logged before CreateCube, which replaces IsPuzzle and may restart the puzzle's count and
        // clock.
        if (IsPuzzle) {
            const double seconds = (DateChecker::Instance().GetNowTime() - puzzleStartTime).TotalSeconds();
            PlayLinks::LogClientEvent(
                GameEvent("classic_solve_puzzle", "challenge_solve_puzzle"),
                WithGameId({{"count", std::to_string(puzzleCount)}, {"time", fmt::format("{}s", seconds)}}));
        }
        CreateCube(std::nullopt, false, true, false);
        CheckGameOver(false);
    }
}

void Minigame6GameManager::RemovePrompBlockTwinkle() {
    // The member is emptied before the action runs, so the action runs at most once however often
    // this is called.
    if (auto action = std::exchange(removePrompTwinkle, nullptr)) {
        action();
    }
    curPromptDrag = nullptr;
}

void Minigame6GameManager::RemovePromptBlockVibrate() {
    if (sequencePrompt.IsActive()) {
        // Kill triggers the OnKill hook set in CheckPromptBlock, which puts the bobbing piece back
        // at its resting place.
        sequencePrompt.Kill();
        sequencePrompt = {};
        curPromptDrag = nullptr;
    }
}

}  // namespace minigame_6
