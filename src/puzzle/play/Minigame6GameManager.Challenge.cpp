// The challenge levels: set-up from a level text or the saved run, the goal counters, gem seeding and the win.

#include "puzzle/play/Minigame6GameManager.h"
#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "puzzle/play/BlockSprites.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/ObstacleBox.h"
#include "puzzle/play/ObstacleBubble.h"
#include "puzzle/play/ObstacleIce.h"
#include "puzzle/play/PieceShapes.h"
#include "puzzle/play/TargetItem.h"
#include "puzzle/services/DataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace minigame_6 {
namespace {

using host::tween::Ease;
using host::tween::Tween;

// The times from here to kFlight make up the flight of a goal copy. IntroduceGoals and
// IntroduceScore add them up again to know when the introduction ends, so the tweens and those
// sums must go on using the same constants.
constexpr float kIntroWait = 1.0f;
constexpr float kCopyStep = 0.1f;
constexpr float kFade = 0.1f;
constexpr float kHop = 0.2f;
constexpr float kFlight = 0.3f;
constexpr float kPopSpacing = 150.0f;
constexpr float kBarSpacing = 130.0f;  // goal counters side by side in the goal bar
constexpr float kItemBeat = 0.16f;
constexpr float kPointsHold = 0.8f;
constexpr float kPointsFlight = 0.33f;
constexpr float kPointsSide = 0.5f;  // world units aside before the points turn to the score label
constexpr float kClearAllPointsWait = 1.46f;
constexpr float kWinBannerDelay = 1.0f;
constexpr float kBannerSeconds = 0.6f + 0.2f + 0.8f;
constexpr host::Vector3 kIntroHop{1.0f, -1.0f, 0.0f};  // world units: what flies to the bar first dips aside
constexpr host::Vector3 kGoalScoreRest{0.0f, -31.0f, 0.0f};
constexpr int32_t kFireworkDefault = ObstacleFirework::MAX_FIREWORK_COUNT;
constexpr int32_t kDrinkDefault = ObstacleDrink::MAX_DRINK_COUNT;
constexpr int32_t kColourLeast = 0;  // box cells are kept as cubes of colour 0
constexpr int32_t kColourMost = Minigame6GameManager::BLOCK_COLOR;
constexpr int32_t kCyclingColourMode = -1;
// Positions in ObstacleTrans, which has to list its layers in this order; an index past its end
// makes PlaceObstacle do nothing.
constexpr int32_t kIceLayer = 0;
constexpr int32_t kBubbleLayer = 1;
constexpr int32_t kFireworkLayer = 2;
constexpr int32_t kDrinkLayer = 3;

// When an item's flight from the board reaches its counter.
float LandingDelay(GoalType type, int32_t index) {
    // These sums repeat the steps of DrinkFlight, FireworkFlight and GemFlight as plain numbers,
    // so a change there must be made here too, or the counter changes before or after the item
    // arrives. A drink takes 1.14 s, a firework reaches its burst after 0.82 s and the gem with
    // index 3 lands after 0.3 + 0.67 = 0.97 s.
    switch (type) {
        case GoalType::Drink:
            return 0.16f + 0.16f + 0.33f + 0.16f + 0.33f;
        case GoalType::Firework:
            return 0.16f + 0.33f + 0.33f;
        case GoalType::Gem:
            return static_cast<float>(index) * 0.1f + 0.02f + 0.16f + 0.16f + 0.33f;
        case GoalType::Bubble:
            return 0.02f + 0.16f + 0.16f + 0.33f;
        default:
            return 0.0f;
    }
}

bool HasFlight(GoalType type) {
    return type == GoalType::Drink || type == GoalType::Firework || type == GoalType::Gem || type == GoalType::Bubble;
}

bool IsScoreGoals(const std::vector<LevelGoal>& goals) {
    // A score goal has to stand alone, because a score level has its own introduction, bar and win
    // test, and none of them looks at a second goal.
    return goals.size() == 1 && goals.front().GoalType == GoalType::Score;
}

// A level or saved run that can be played: goals of known kinds with something left to do, every cell on the
// board. Anything else would leave a board that never starts or never ends.
bool Playable(const LevelData& level, bool saved) {
    if (!level.GoalList || level.GoalList->empty()) {
        return false;
    }
    if (!saved && level.ColorIndex != LevelData::kParsed) {
        return false;
    }
    const auto& goals = *level.GoalList;
    // The type is range-checked as a number because it may hold a value outside the enumeration. A
    // gem goal also needs a gem index, since collected items are matched by type and gem together.
    const bool known = std::ranges::all_of(goals, [](const LevelGoal& g) {
        const auto type = static_cast<int32_t>(g.GoalType);
        return type >= 0 && type < kGoalTypeCount && (g.GoalType != GoalType::Gem || g.GemIndex >= 0);
    });
    // One open goal is enough: a resumed run may have finished some of its goals already, and
    // those stay in the list at 0 or less.
    const bool open = std::ranges::any_of(goals, [](const LevelGoal& g) { return g.Num > 0; });
    if (!known || !open) {
        return false;
    }
    if (std::ranges::any_of(goals, [](const LevelGoal& g) { return g.GoalType == GoalType::Score; }) &&
        !IsScoreGoals(goals)) {
        return false;
    }
    const bool cubesFit = !level.CubeList || std::ranges::all_of(*level.CubeList, [](const LevelCube& c) {
        return IsOnBoard(c.Pos) && c.ColorIndex >= kColourLeast && c.ColorIndex <= kColourMost;
    });
    const bool obstaclesFit =
        !level.ObstacleList ||
        std::ranges::all_of(*level.ObstacleList, [](const LevelObstacle& o) { return IsOnBoard(o.Pos); });
    return cubesFit && obstaclesFit;
}

bool SavedObstaclesFit(const ObstacleDataChallenge& o) {
    auto cellsFit = [](const std::optional<std::vector<BoardPos>>& list) {
        return !list || std::ranges::all_of(*list, [](BoardPos p) { return IsOnBoard(p); });
    };
    auto boxesFit = [](const std::optional<std::vector<ObstacleData>>& list) {
        return !list || std::ranges::all_of(*list, [](const ObstacleData& d) { return IsOnBoard(d.BurnPos); });
    };
    return cellsFit(o.IceList) && cellsFit(o.BubbleList) && boxesFit(o.FireworkList) && boxesFit(o.DrinkList);
}

// Counter `index` of `count` in a row centred on its parent.
float RowPlace(size_t index, size_t count, float spacing) {
    // With three counters 130 apart the places are -130, 0 and 130, with two they are -65 and 65.
    // The count must be at least 1, because count - 1 is unsigned and would wrap.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * spacing;
}

}  // namespace

// --- Set-up ---

void Minigame6GameManager::InitChallengeLevel(int32_t level) {
    // Takes one of three ways: a saved run that passes the checks is resumed, a saved run that
    // fails is cleared and the level starts fresh from its text, and a level text that fails is
    // refused before a goal or cube of it is set up.
    auto& data = DataManager::Instance();
    const host::DateTime& date = data.SelectedChallengeDate;
    host::LogInfo("StartChallengeLevel:[{}]  date:[{}]", level, date.ToGeneralString());
    currentLevel = level;
    refreshCubeTimes = 0;
    LevelData saved = data.GetGoalAndMapData();
    SetStartFakeMap();
    const bool hasRun = saved.GoalList && !saved.GoalList->empty();
    if (hasRun && (!Playable(saved, true) || !SavedObstaclesFit(data.GetObstacleChallenge()))) {
        host::LogWarning("The saved challenge run cannot be resumed; level {} starts fresh", level);
        ClearSave(kCyclingColourMode);
    } else if (hasRun) {
        ResumeChallenge(saved);
        return;
    }
    const LevelData definition = data.GetChallengeLevelData(date.Year(), date.Month(), level);
    if (!Playable(definition, false)) {
        host::LogError("Challenge level {} of {}-{:02} is not playable", level, date.Year(), date.Month());
        RefuseChallenge();
        return;
    }
    const auto& goals = *definition.GoalList;
    if (IsScoreGoals(goals)) {
        IntroduceScore(goals.front(), goals.front().Num, 0);
    } else {
        IntroduceGoals(goals);
    }
    PlaceLevelCubes(definition.CubeList);
    for (const LevelObstacle& o : definition.ObstacleList.value_or(std::vector<LevelObstacle>{})) {
        switch (o.Type) {
            case Obstacle::Firework:
                CreateFireworkInMap(o.Pos.x, o.Pos.y, o.SubType);
                break;
            case Obstacle::Drink:
                CreateDrinkInMap(o.Pos.x, o.Pos.y, o.SubType);
                break;
            case Obstacle::Bubble:
                CreateBubbleInMap(o.Pos.x, o.Pos.y);
                break;
            case Obstacle::Ice:
                CreateIceInMap(o.Pos.x, o.Pos.y);
                break;
        }
    }
    for (int32_t slot = 0; slot < static_cast<int32_t>(CubeBornPos.size()); ++slot) {
        EmptySlot(slot);
    }
    // Comes last, when the cells already hold their cubes and obstacle marks, so the first deal
    // meets the board as it will be played.
    CreateCube(std::nullopt, false, true, false);
}

void Minigame6GameManager::ResumeChallenge(const LevelData& saved) {
    auto& data = DataManager::Instance();
    const host::DateTime& date = data.SelectedChallengeDate;
    PlaceLevelCubes(saved.CubeList);
    const auto& goals = *saved.GoalList;
    if (IsScoreGoals(goals)) {
        // GetGoalScore writes the points reached into the score goal, so the saved number may no
        // longer be the target and the target is taken from the level text. If the text has no
        // goals, the saved number is used for it.
        const LevelData definition = data.GetChallengeLevelData(date.Year(), date.Month(), currentLevel);
        const int32_t target =
            definition.GoalList && !definition.GoalList->empty() ? definition.GoalList->front().Num : goals.front().Num;
        const int32_t reached = goals.front().Num;
        // A score goal that has not been counted yet still holds its target, so equal numbers mean
        // no points. With a target of 500, a saved 120 resumes at 120 and a saved 500 at 0; the
        // two cases do not clash, because a win clears the save.
        IntroduceScore(goals.front(), target, reached != target ? reached : 0);
    } else {
        IntroduceGoals(goals);
    }
    const ObstacleDataChallenge obstacles = data.GetObstacleChallenge();
    for (BoardPos p : obstacles.IceList.value_or(std::vector<BoardPos>{})) {
        CreateIceInMap(p.x, p.y);
    }
    for (BoardPos p : obstacles.BubbleList.value_or(std::vector<BoardPos>{})) {
        CreateBubbleInMap(p.x, p.y);
    }
    for (const ObstacleData& d : obstacles.FireworkList.value_or(std::vector<ObstacleData>{})) {
        CreateFireworkInMap(d.BurnPos.x, d.BurnPos.y, d.BreakNum);
    }
    for (const ObstacleData& d : obstacles.DrinkList.value_or(std::vector<ObstacleData>{})) {
        CreateDrinkInMap(d.BurnPos.x, d.BurnPos.y, d.BreakNum);
    }
    for (auto& slot : CubeBornPos) {
        DestroyAllChildren(slot.get());
    }
    CreateCube(data.GetBlockDataChallenge(), false, false, true);
}

void Minigame6GameManager::RefuseChallenge() {
    // With levelDecided set, a later DecideLevel stops before it clears a save or moves the player
    // on, so a level that did not run leaves the stored progress as it was.
    GameSate = GameState::GameOver;
    levelDecided = true;
    if (PlayLinks::Get().leaveChallenge) {
        PlayLinks::Get().leaveChallenge();
    }
}

void Minigame6GameManager::PlaceLevelCubes(const std::optional<std::vector<LevelCube>>& cubes) {
    for (const LevelCube& c : cubes.value_or(std::vector<LevelCube>{})) {
        CubeItem* cell = MapCube(c.Pos.x, c.Pos.y);
        if (!cell) {
            continue;
        }
        cell->SetOccupyColour(c.ColorIndex, false, true);
        if (c.GemIndex >= 0) {
            cell->AddGem(c.GemIndex);
        }
    }
}

// --- Goal counters and the introduction ---

void Minigame6GameManager::AddCounter(const LevelGoal& goal, size_t count, bool shown,
                                      std::function<void(TargetItem&)> then) {
    // Taken before the push, so it is the place of this goal in both lists. GoalItems grows by an
    // empty entry at once, which keeps the lists in step while the prefab loads; users of
    // GoalItems have to test the entry for that reason.
    const auto index = GoalList.size();
    GoalList.push_back(goal);
    GoalItems.resize(GoalList.size());
    // Without a goal bar the goal is still listed, but the follow-up is not called, which is why
    // IntroduceGoals starts its own timer in that case.
    if (!TargetParent) {
        return;
    }
    auto self = host::Ref<Minigame6GameManager>(this);
    auto parent = TargetParent;
    const std::string game = gameID;
    PlayLinks::Load("Prefab/TargetItem", [self, parent, index, count, goal, shown, game,
                                          then = std::move(then)](host::GameObject& original) {
        // By the time the prefab arrives the manager, the bar or the game may have changed; the
        // gameID test keeps a counter of an abandoned game out of the new game's list.
        if (!self || !parent || self->gameID != game || index >= self->GoalItems.size()) {
            return;
        }
        host::GameObject* copy = host::World::Instance().Instantiate(original, parent.get());
        auto* item = copy->GetComponent<TargetItem>();
        if (!item) {
            host::World::Instance().Destroy(copy);
            return;
        }
        // The number is read from GoalList now, not from the captured goal, since items may have
        // been counted during the load.
        item->Init(goal.GoalType, self->GoalList[index].Num, goal.GemIndex, false);
        copy->transform().setLocalScale(host::Vector3(1.0f));
        copy->transform().setLocalPosition({RowPlace(index, count, kBarSpacing), 0.0f, 0.0f});
        copy->SetActive(shown);
        self->GoalItems[index] = item;
        if (then) {
            then(*item);
        }
    });
}

void Minigame6GameManager::IntroduceScore(const LevelGoal& goal, int32_t target, int32_t current) {
    TargetScore = target;
    score = current;
    Panel().ShowGoalIntro(true, true, target);
    Panel().RefreshChallengeScore(score, TargetScore);
    PlayLinks::PlaySound("target_appear");
    if (TargetParent) {
        TargetParent->gameObject().SetActive(false);
    }
    // The points of a score level show in their own bar. The hidden counter is made all the same,
    // so GoalItems keeps one entry for each goal and GetGoalScore can update it.
    AddCounter(goal, 1, false, nullptr);
    host::Transform* flyer = Panel().GoalPopScore();
    host::Transform* label = Panel().ChallengeScoreTarget();
    if (flyer && label) {
        Track(Tween::Sequence()
                  .AppendInterval(kIntroWait)
                  .Append(host::tween::Move(*flyer, kIntroHop, kHop).SetRelative())
                  .Append(host::tween::Move(*flyer, label->position(), kFlight)));
    }
    // The timer runs apart from the tween and lasts just as long, 1.0 + 0.2 + 0.3 = 1.5 s, so the
    // introduction ends even if the pop-up has no score to fly.
    Later(kIntroWait + kHop + kFlight, [this] { EndIntroduction(); });
}

void Minigame6GameManager::IntroduceGoals(const std::vector<LevelGoal>& goals) {
    // A target of 0 makes GetGoalScore return at once on levels with item goals.
    TargetScore = 0;
    // Copies of an introduction that a replay cut short go with it.
    DestroyAllChildren(Panel().GoalPopRow());
    Panel().ShowGoalIntro(true, false, 0);
    PlayLinks::PlaySound("target_appear");
    if (TargetParent) {
        TargetParent->gameObject().SetActive(true);
    }
    // Finished goals of a resumed run get a counter in the bar but no copy, so the time is worked
    // out from the open ones. Three open goals give 1.0 + 2 * 0.1 + 0.1 + 0.2 + 0.3 = 1.8 s.
    const auto open = static_cast<int32_t>(std::ranges::count_if(goals, [](const LevelGoal& g) { return g.Num > 0; }));
    // The copies set off once their counters are made, so the introduction ends as the last one lands.
    const float lastLands = kIntroWait + static_cast<float>(std::max(0, open - 1)) * kCopyStep + kFade + kHop + kFlight;
    if (!TargetParent) {
        Later(lastLands, [this] { EndIntroduction(); });
    }
    int32_t copies = 0;
    for (size_t i = 0; i < goals.size(); ++i) {
        // Goals with 5, 0 and 3 left get the orders 0, -1 and 1: the two copies sit at -75 and 75
        // in the pop-up, while the three counters take their places in the bar.
        const int32_t order = goals[i].Num > 0 ? copies++ : -1;
        const bool lastCounter = i + 1 == goals.size();
        AddCounter(goals[i], goals.size(), true, [this, order, open, lastCounter, lastLands](TargetItem& counter) {
            if (order >= 0) {
                FlyGoalCopy(counter, order, open);
            }
            if (lastCounter) {
                // Started when the last counter has been made, so the delay spans the flight of
                // the copies and not the loading time.
                Later(lastLands, [this] { EndIntroduction(); });
            }
        });
    }
}

// Clones the finished counter, lays the copy in the pop-up row and sends it to the counter's
// position. Without a row there is no flight, but the introduction still ends by its timer.
void Minigame6GameManager::FlyGoalCopy(TargetItem& counter, int32_t order, int32_t count) {
    host::Transform* row = Panel().GoalPopRow();
    if (!row) {
        return;
    }
    host::GameObject* made = host::World::Instance().Instantiate(counter.gameObject(), row);
    auto* copy = made->GetComponent<TargetItem>();
    if (!copy) {
        host::World::Instance().Destroy(made);
        return;
    }
    made->transform().setLocalPosition(
        {RowPlace(static_cast<size_t>(order), static_cast<size_t>(count), kPopSpacing), 0.0f, 0.0f});
    made->transform().setLocalScale(host::Vector3(1.0f));
    copy->Init(counter.GoalType, counter.Num, counter.GemIndex, true);
    host::Transform& t = made->transform();
    auto target = host::Ref<TargetItem>(&counter);
    auto self = host::Ref<Minigame6GameManager>(this);
    Tween flight = Tween::Sequence().AppendInterval(kIntroWait + static_cast<float>(order) * kCopyStep);
    flight.AppendCallback([] { PlayLinks::PlaySound("gem_fly"); });
    if (copy->txt_num) {
        flight.Append(host::tween::Fade(*copy->txt_num, 0.0f, kFade));
    } else {
        // Fills the time of the missing fade, so that the copy still lands when IntroduceGoals
        // expects it.
        flight.AppendInterval(kFade);
    }
    flight.Append(host::tween::Move(t, kIntroHop, kHop).SetRelative())
        .Append(host::tween::Move(t, counter.transform().position(), kFlight).SetEase(Ease::InQuad))
        .AppendCallback([target, made = host::Ref<host::GameObject>(made)] {
            if (target) {
                target->ShowTargetAnim();
            }
            if (made) {
                host::World::Instance().Destroy(made.get());
            }
        });
    Track(flight);
}

// The last copy has landed (or the score target has reached the bar): the pop-up goes, with any copy still on
// its way, and the game begins.
void Minigame6GameManager::EndIntroduction() {
    // Hidden and set back to its resting place, because the flight left it on the bar's target
    // label and the next introduction starts from where it stands.
    if (host::Transform* flyer = Panel().GoalPopScore()) {
        flyer->gameObject().SetActive(false);
        flyer->setLocalPosition(kGoalScoreRest);
    }
    DestroyAllChildren(Panel().GoalPopRow());
    Panel().ShowGoalIntro(false, false, 0);
    PlayLinks::PlaySound("begin");
    PlayStartAnim([this] { BeginPlay(); }, true);
}

// --- Obstacles ---

void Minigame6GameManager::PlaceObstacle(const std::string& name, int32_t layerIndex, int32_t x, int32_t y,
                                         std::function<void(host::GameObject&, CubeItem&)> build) {
    // Looks up the cell and the layer first and loads nothing if either is missing. Both are held
    // as references that are tested again when the prefab arrives; build then receives an active
    // object that already stands on the cell.
    CubeItem* cell = MapCube(x, y);
    host::Transform* layer =
        layerIndex < static_cast<int32_t>(ObstacleTrans.size()) ? ObstacleTrans[layerIndex].get() : nullptr;
    if (!cell || !layer) {
        return;
    }
    PlayLinks::Load(name, [cell = host::Ref<CubeItem>(cell), layer = host::Ref<host::Transform>(layer),
                           build = std::move(build)](host::GameObject& original) {
        if (!cell || !layer) {
            return;
        }
        host::GameObject* made = host::World::Instance().Instantiate(original, layer.get());
        made->SetActive(true);
        made->transform().setPosition(cell->transform().position());
        build(*made, *cell);
    });
}

void Minigame6GameManager::CreateIceInMap(int32_t x, int32_t y) {
    CubeItem* cell = MapCube(x, y);
    if (!cell) {
        return;
    }
    // Marks the cell before the prefab is asked for, so that the ice counts from the start and the
    // callback can tell by IceNum whether it was broken meanwhile; in that case the late object is
    // destroyed.
    cell->SetIce(nullptr);
    PlaceObstacle("Prefab/Obstacle_Ice", kIceLayer, x, y, [x, y](host::GameObject& ice, CubeItem& at) {
        if (at.IceNum <= 0) {
            host::World::Instance().Destroy(&ice);
            return;
        }
        host::Vector3 local = ice.transform().localPosition();
        ice.transform().setLocalPosition(local - host::Vector3(0.0f, ObstacleIce::kLower, 0.0f));
        if (auto* obstacle = ice.GetComponent<ObstacleIce>()) {
            obstacle->Init(x, y);
        }
        at.SetIce(&ice);
    });
}

void Minigame6GameManager::CreateFireworkInMap(int32_t x, int32_t y, int32_t num) {
    // A count of 0 asks for the full number of hits; CreateBoxInMap turns a negative one into 1
    // for the cell.
    CreateBoxInMap(true, x, y, num == 0 ? kFireworkDefault : num);
}

void Minigame6GameManager::CreateDrinkInMap(int32_t x, int32_t y, int32_t num) {
    CreateBoxInMap(false, x, y, num == 0 ? kDrinkDefault : num);
}

void Minigame6GameManager::CreateBoxInMap(bool firework, int32_t x, int32_t y, int32_t hits) {
    // The cell is blocked at once, so that the first deal already sees it; the box takes it when it arrives.
    if (CubeItem* cell = MapCube(x, y)) {
        const int32_t most = firework ? kFireworkDefault : kDrinkDefault;
        // Keeps the cell's count between 1 and the largest number this kind of box allows: -2
        // becomes 1, and a number above the maximum is cut to it.
        const int32_t n = hits <= 0 ? 1 : std::min(hits, most);
        if (firework) {
            cell->SetFirework(nullptr, n);
        } else {
            cell->SetDrink(nullptr, n);
        }
    }
    auto self = host::Ref<Minigame6GameManager>(this);
    PlaceObstacle(firework ? "Prefab/Obstacle_Firework" : "Prefab/Obstacle_Drink",
                  firework ? kFireworkLayer : kDrinkLayer, x, y, [self, x, y, hits](host::GameObject& made, CubeItem&) {
                      auto* box = made.GetComponent<ObstacleBox>();
                      if (self && box) {
                          box->Init(x, y, self->mapCubes, hits);
                      }
                  });
}

void Minigame6GameManager::CreateBubbleInMap(int32_t x, int32_t y) {
    CubeItem* cell = MapCube(x, y);
    if (!cell) {
        return;
    }
    cell->SetBubble(nullptr);
    PlaceObstacle("Prefab/Obstacle_Bubble", kBubbleLayer, x, y, [x, y](host::GameObject& made, CubeItem& at) {
        auto* bubble = made.GetComponent<ObstacleBubble>();
        if (!bubble || !at.HaveBubble) {
            host::World::Instance().Destroy(&made);
            return;
        }
        bubble->Init(x, y);
        at.SetBubble(bubble);
    });
}

host::Vector3 Minigame6GameManager::GetMapCubePos(int32_t xIndex, int32_t yIndex) const {
    const CubeItem* cell = MapCube(xIndex, yIndex);
    // A place without a cell gives the origin, which a caller cannot tell from a cell that really
    // lies there.
    return cell ? cell->transform().position() : host::Vector3(0.0f);
}

ObstacleLayers Minigame6GameManager::BoardObstacles() const {
    ObstacleLayers layers;
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            const CubeItem* cell = MapCube(x, y);
            if (!cell) {
                continue;
            }
            // Read from the cells and not from the obstacle objects, so an obstacle whose prefab
            // is still loading is included. The tests are independent, so one cell can enter
            // several lists.
            if (cell->IceNum > 0) {
                layers.ice.push_back({x, y});
            }
            if (cell->HaveBubble) {
                layers.bubble.push_back({x, y});
            }
            if (cell->FireworkNum > 0) {
                layers.firework.push_back({{x, y}, cell->FireworkNum, 0});
            }
            if (cell->DrinkNum > 0) {
                layers.drink.push_back({{x, y}, cell->DrinkNum, 0});
            }
        }
    }
    return layers;
}

// --- Gem seeding ---

std::map<int32_t, int32_t> Minigame6GameManager::GetMapGems(const std::vector<int32_t>& gemlist) const {
    std::map<int32_t, int32_t> counts;
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            const CubeItem* cell = MapCube(x, y);
            // Gems of a kind that was not asked for are skipped, and a kind with no gem on the
            // board gets no entry, so a caller has to allow for a missing key.
            if (cell && cell->gemIndex != -1 && std::ranges::find(gemlist, cell->gemIndex) != gemlist.end()) {
                counts[cell->gemIndex] += 1;
            }
        }
    }
    return counts;
}

int32_t Minigame6GameManager::GetGemGoalNum(int32_t gemIndex) const {
    const auto it = std::ranges::find(GoalList, gemIndex, &LevelGoal::GemIndex);
    return it == GoalList.end() ? 0 : it->Num;
}

void Minigame6GameManager::CreateGemInDragableCube() {
    // Deals out the gems that the goals still need and the board does not hold yet, at most one
    // for each tray piece. The pool has one entry per missing gem, so a kind with more missing is
    // more likely to be drawn.
    std::vector<int32_t> kinds;
    for (const LevelGoal& g : GoalList) {
        if (g.GoalType == GoalType::Gem && g.Num > 0) {
            kinds.push_back(g.GemIndex);
        }
    }
    const std::map<int32_t, int32_t> onBoard = GetMapGems(kinds);
    std::vector<int32_t> pool;
    for (int32_t kind : std::views::reverse(kinds)) {
        const auto it = onBoard.find(kind);
        const int32_t need = GetGemGoalNum(kind) - (it == onBoard.end() ? 0 : it->second);
        // With 5 wanted and 2 on the board, 3 entries go in. The max is needed because a board
        // with more gems than wanted gives a negative number, which would become a huge size_t.
        pool.insert(pool.end(), static_cast<size_t>(std::max(0, need)), kind);
    }
    for (int32_t slot = 0; slot < static_cast<int32_t>(CubeBornPos.size()) && !pool.empty(); ++slot) {
        DraggableBlock* block = SlotEmpty(slot) ? nullptr : Block(slot);
        const BlockHelpers::Offsets* shape = block ? ShapeOf(block->CubeType) : nullptr;
        if (!block || block->IsHoldPos || !shape || shape->empty()) {
            continue;
        }
        // Both ranges have to leave out their upper bound, since the results index the shape's
        // cells and the pool. The drawn entry is then removed, so the pieces do not receive more
        // gems than are missing.
        const int32_t cell = random_->Range(0, static_cast<int32_t>(shape->size()));
        const int32_t k = random_->Range(0, static_cast<int32_t>(pool.size()));
        block->AddGem(cell, pool[static_cast<size_t>(k)]);
        pool.erase(pool.begin() + k);
    }
}

// --- Counting and the win ---

bool Minigame6GameManager::CheckChallengeWin() const {
    // Numbers can fall below 0, because GetGoalOne goes on counting after a goal is met. An empty
    // list would count as won; GetGoalOne asks only after it has found a goal.
    return std::ranges::all_of(GoalList, [](const LevelGoal& g) { return g.Num <= 0; });
}

namespace {

constexpr float kFlyStep = 0.16f;
constexpr float kFlyLeg = 0.33f;
constexpr float kDrinkTurn = 130.0f;  // degrees about the view axis at the start
constexpr float kDrinkRise = 120.0f;  // local units
constexpr float kDrinkDrop = 30.0f;
constexpr host::Vector3 kDrinkAside{20.0f, -40.0f, 0.0f};
constexpr float kFireworkFall = 30.0f;
constexpr float kBurstGrowth = 2.5f;
constexpr float kBurstSeconds = 0.3f;
constexpr host::Vector3 kGemAside{20.0f, 40.0f, 0.0f};
constexpr float kGemScale = 2.0f;
constexpr float kGemPause = 0.02f;
constexpr float kSpinSeconds = 0.3f;

// A firework bursts in its cell's colour; a cell of no listed colour bursts white.
host::Color FireworkBurst(int32_t colourIndex) {
    static constexpr std::array<host::Color, 8> kBursts{{{1.0f, 0.6549f, 0.651f, 1.0f},
                                                         {1.0f, 0.8667f, 0.651f, 1.0f},
                                                         {0.9922f, 1.0f, 0.651f, 1.0f},
                                                         {0.651f, 1.0f, 0.6824f, 1.0f},
                                                         {0.651f, 0.9608f, 1.0f, 1.0f},
                                                         {0.651f, 0.8157f, 1.0f, 1.0f},
                                                         {1.0f, 0.651f, 0.8706f, 1.0f},
                                                         {0.8078f, 0.651f, 1.0f, 1.0f}}};
    // Colours 1 to 8 use entries 0 to 7; 0, negative numbers and 9 upwards give white.
    return colourIndex >= 1 && colourIndex <= 8 ? kBursts[static_cast<size_t>(colourIndex - 1)]
                                                : host::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// Steps sideways away from the counter: a flyer to the right of it leans left first.
float Aside(const host::Transform& flyer, const host::Vector3& counter, float step) {
    return flyer.position().x > counter.x ? -step : step;
}

Tween DrinkFlight(host::Transform& t, host::Image* image, host::Vector3 end) {
    // Starts tilted and transparent. It rises 120 and drops 30, a net 90 units, within 0.32 s,
    // while the inserted turn back to upright runs alongside for 0.33 s; then it rests, steps
    // aside at 0.65 s and heads for the counter from 0.81 s to 1.14 s.
    t.setLocalEulerAngles({0.0f, 0.0f, kDrinkTurn});
    if (image) {
        image->setColor(host::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    const host::Vector3 aside(Aside(t, end, kDrinkAside.x), kDrinkAside.y, 0.0f);
    Tween flight = Tween::Sequence()
                       .Append(host::tween::LocalMoveY(t, kDrinkRise, kFlyStep).SetRelative().SetEase(Ease::OutQuad))
                       .Append(host::tween::LocalMoveY(t, -kDrinkDrop, kFlyStep).SetRelative().SetEase(Ease::InQuad))
                       .AppendInterval(kFlyLeg)
                       .Insert(0.0f, host::tween::LocalRotate(t, {0.0f, 0.0f, 0.0f}, kFlyLeg))
                       .Append(host::tween::LocalMove(t, aside, kFlyStep).SetRelative().SetEase(Ease::OutQuad))
                       .AppendCallback([] { PlayLinks::PlaySound("sound_drink", true); })
                       .Append(host::tween::Move(t, end, kFlyLeg).SetEase(Ease::InQuad));
    if (image) {
        flight.Insert(0.0f, host::tween::Fade(*image, 1.0f, kFlyStep).SetEase(Ease::OutQuad));
    }
    return flight;
}

// The rocket falls back a little, climbs to the goal bar's height and bursts there in its cell's colour.
Tween FireworkFlight(host::Transform& t, host::Image* image, float burstHeight, int32_t colourIndex) {
    if (image) {
        image->setColor(host::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    // Only the height changes, so the rocket climbs straight above its cell and does not go to the
    // counter. It falls from 0.16 s to 0.49 s and reaches the burst height at 0.82 s, when
    // GetGoalOne refreshes the counter; the burst of 0.3 s comes after that.
    Tween flight = Tween::Sequence()
                       .AppendInterval(kFlyStep)
                       .Append(host::tween::LocalMoveY(t, -kFireworkFall, kFlyLeg).SetRelative().SetEase(Ease::OutQuad))
                       .AppendCallback([] { PlayLinks::PlaySound("sound_firework", true); })
                       .Append(host::tween::MoveY(t, burstHeight, kFlyLeg).SetEase(Ease::InQuad));
    if (image) {
        flight.Insert(kFlyStep, host::tween::Fade(*image, 1.0f, kFlyStep).SetEase(Ease::OutQuad));
        auto held = host::Ref<host::Image>(image);
        flight.AppendCallback([held, colourIndex] {
            if (held) {
                held->setColor(FireworkBurst(colourIndex));
            }
        });
        flight.Append(host::tween::Scale(t, kBurstGrowth, kBurstSeconds).SetEase(Ease::OutQuad))
            .Join(host::tween::Fade(*image, 0.0f, kBurstSeconds));
    }
    return flight;
}

Tween GemFlight(host::Transform& t, GoalType type, float wait, host::Vector3 end) {
    // The sign of Aside is turned round: a gem to the right of its counter first steps 20 further
    // to the right and 40 up, where a drink steps 20 left and 40 down.
    const host::Vector3 aside(-Aside(t, end, kGemAside.x), kGemAside.y, 0.0f);
    // A full extra turn ends at the angle it began with, so FastBeyond360 is needed; a rotation by
    // the shortest way would not move at all.
    const host::Vector3 turned = t.localEulerAngles() + host::Vector3(0.0f, 0.0f, 360.0f);
    return Tween::Sequence()
        .AppendInterval(wait + kGemPause)
        .AppendCallback([&t] { t.setLocalScale(host::Vector3(0.0f)); })
        .Append(host::tween::Scale(t, type == GoalType::Gem ? kGemScale : 1.0f, kFlyStep).SetEase(Ease::OutQuad))
        .Append(host::tween::LocalMove(t, aside, kFlyStep).SetRelative().SetEase(Ease::OutQuad))
        .Append(host::tween::Move(t, end, kFlyLeg).SetEase(Ease::OutQuad))
        .Join(host::tween::LocalRotate(t, turned, kSpinSeconds, host::tween::RotateMode::FastBeyond360))
        .AppendCallback([] { PlayLinks::PlaySound("gem_fly", false); });
}

}  // namespace

void Minigame6GameManager::FlyItem(GoalType type, int32_t gem, int32_t colour, int32_t index, host::Vector3 position,
                                   size_t goal) {
    host::Transform* counter = goal < GoalItems.size() && GoalItems[goal] ? &GoalItems[goal]->transform() : nullptr;
    if (!counter) {
        return;
    }
    const host::Vector3 end = counter->position();
    const float burstHeight = FireworkPoint ? FireworkPoint->position().y : end.y;
    // Gems of one clear leave 0.1 s apart, the same step as in LandingDelay.
    const float wait = type == GoalType::Gem ? static_cast<float>(index) * kCopyStep : 0.0f;
    const std::string sprite = TargetItem::IconName(type, gem);
    auto self = host::Ref<Minigame6GameManager>(this);
    Effect("Prefab/AddTarget", position,
           [self, type, end, burstHeight, wait, sprite, colour](host::GameObject& effect) {
               auto* image = effect.GetComponent<host::Image>();
               if (image) {
                   PlayLinks::LoadSprite("tgamepanel", sprite, [image = host::Ref<host::Image>(image)](auto s) {
                       if (image && s) {
                           image->setSprite(s);
                       }
                   });
               }
               host::Transform& t = effect.transform();
               Tween flight = type == GoalType::Drink      ? DrinkFlight(t, image, end)
                              : type == GoalType::Firework ? FireworkFlight(t, image, burstHeight, colour)
                                                           : GemFlight(t, type, wait, end);
               auto made = host::Ref<host::GameObject>(&effect);
               self->Track(flight.AppendCallback([made] {
                   if (made) {
                       host::World::Instance().Destroy(made.get());
                   }
               }));
           });
}

void Minigame6GameManager::GetGoalOne(host::Vector3 position, GoalType type, int32_t gem, int32_t colour,
                                      int32_t index) {
    // Kept from before the count, so that just one item can own the win: the one that turns the
    // state to GameOver. A second item of the same clear finds GameOver here, updates its counter
    // and starts no second banner.
    const GameState before = GameSate;
    const auto it = std::ranges::find_if(
        GoalList, [type, gem](const LevelGoal& g) { return g.GoalType == type && g.GemIndex == gem; });
    if (it == GoalList.end()) {
        return;  // an item the level does not ask for
    }
    const auto at = static_cast<size_t>(it - GoalList.begin());
    it->Num -= 1;
    // The counter shows what is counted when the item reaches it; only a flown item makes it bounce.
    auto refresh = [this, at](bool arrived) {
        if (at < GoalItems.size() && GoalItems[at]) {
            TargetItem& counter = *GoalItems[at];
            counter.Num = GoalList[at].Num;
            counter.Refresh();
            if (arrived) {
                counter.ShowGotTargetAnim();
            }
        }
    };
    if (!HasFlight(type)) {
        refresh(false);
        if (before == GameState::GameOver || !CheckChallengeWin()) {
            return;
        }
        DecideLevel(true);
        TraceFinish();
        Later(kWinBannerDelay, [this] { PlayWinBanner(true); });
        return;
    }
    if (CheckChallengeWin()) {
        GameSate = GameState::GameOver;
    }
    const bool ownsWin = before != GameState::GameOver && GameSate == GameState::GameOver;
    if (ownsWin) {
        // Decided now: a quit while the item still flies keeps the win and leaves no run to resume.
        DecideLevel(true);
    }
    FlyItem(type, gem, colour, index, position, at);
    Later(LandingDelay(type, index), [this, refresh, ownsWin] {
        refresh(true);
        if (ownsWin) {
            PlayWinBanner(true);
            TraceFinish();
        }
    });
}

void Minigame6GameManager::DecideLevel(bool win) {
    // The first decision stands: repeated calls set the state again and do nothing else. Either
    // result removes the saved run, but only a win moves the stored level of that month on, for
    // instance from 4 to 5.
    GameSate = GameState::GameOver;
    if (levelDecided) {
        return;
    }
    levelDecided = true;
    ClearSave(kCyclingColourMode);
    if (!win) {
        return;
    }
    auto& data = DataManager::Instance();
    const host::DateTime& date = data.SelectedChallengeDate;
    data.SetCurrentLevel(date.Year(), date.Month(), currentLevel + 1);
}

void Minigame6GameManager::TraceFinish() const {
    PlayLinks::LogClientEvent(fmt::format("finish_level_{}", currentLevel));
}

void Minigame6GameManager::PlayWinBanner(bool stopMusic) {
    PlayLinks::PlaySound("levelFinish");
    Panel().ShowCompletePop(true, stopMusic);
    // The result pop-up does not decide the level on a win, so DecideLevel has to have run before
    // the banner, as it has in GetGoalOne and GetGoalScore.
    Later(kBannerSeconds, [this] {
        Panel().ShowCompletePop(false, false);
        ShowChallengeGameOverPop(true);
    });
}

void Minigame6GameManager::GetGoalScore() {
    if (GameMode != Mode::Challange || TargetScore <= 0 || GoalList.empty() ||
        GoalList.front().GoalType != GoalType::Score) {
        return;
    }
    // A score goal counts up, unlike the item goals, which count down to 0. It is capped at the
    // target, so 530 of 500 is kept as 500, while the score bar still receives 530.
    GoalList.front().Num = std::min(score, TargetScore);
    if (!GoalItems.empty() && GoalItems.front()) {
        GoalItems.front()->Num = GoalList.front().Num;
    }
    Panel().RefreshChallengeScore(score, TargetScore);
    // Points can go on landing after the target is reached; the flag keeps the win from running
    // again.
    if (score < TargetScore || playGameoverAnim) {
        return;
    }
    playGameoverAnim = true;
    DecideLevel(true);
    TraceFinish();
    Later(kWinBannerDelay, [this] { PlayWinBanner(false); });
}

void Minigame6GameManager::AddChallengeScoreShow(host::Vector3 position, int32_t addSocre, bool showCombo,
                                                 bool showMultiText, bool showClearnUp) {
    // Points are added to the score when they land, so those on their way are included here: 460
    // on the score, 30 pending and 20 new make 510, enough for a target of 500.
    if (score + PendingScore() + addSocre >= TargetScore) {
        GameSate = GameState::GameOver;  // the winning points are earned: no more drops
    }
    if (!showClearnUp) {
        // The points start 120 lower when both texts show, 20 lower for the multi text alone, 40
        // lower for the combo alone and 100 higher with neither.
        const float shift = showCombo && showMultiText ? -120.0f : showMultiText ? -20.0f : showCombo ? -40.0f : 100.0f;
        auto self = host::Ref<Minigame6GameManager>(this);
        Effect("Prefab/AddChallengeScore", position, [self, addSocre, shift](host::GameObject& object) {
            host::Transform& t = object.transform();
            t.setLocalPosition(t.localPosition() + host::Vector3(0.0f, shift, 0.0f));
            t.setLocalScale(host::Vector3(0.0f));
            if (auto* text = object.GetComponentInChildren<host::Text>()) {
                text->setText("+" + std::to_string(addSocre));
            }
            // Up to the score label's height, first leaning outwards, then over to the label.
            host::Transform* label = self ? self->Panel().GetScoreTrans() : nullptr;
            const host::Vector3 to = label ? label->position() : t.position();
            const float aside = t.position().x < 0.0f ? -kPointsSide : kPointsSide;
            // The climb begins at 1.12 s. The sideways moves are inserted at 1.12 s and 1.28 s and
            // end at 1.44 s, just inside the climb that ends at 1.45 s, so the path bends while
            // the height rises evenly.
            const float flies = 2 * kItemBeat + kPointsHold;
            auto made = host::Ref<host::GameObject>(&object);
            Tween::Sequence()
                .Append(host::tween::Scale(t, 1.1f, kItemBeat))
                .Append(host::tween::Scale(t, 1.0f, kItemBeat))
                .AppendInterval(kPointsHold)
                .Append(host::tween::MoveY(t, to.y, kPointsFlight).SetEase(Ease::Linear))
                .Insert(flies, host::tween::MoveX(t, aside, kItemBeat).SetRelative().SetEase(Ease::OutQuad))
                .Insert(flies + kItemBeat, host::tween::MoveX(t, to.x, kItemBeat).SetEase(Ease::InQuad))
                .AppendCallback([made] {
                    if (made) {
                        host::World::Instance().Destroy(made.get());
                    }
                });
        });
    }
    // Equal to the 1.45 s of the sequence above, so the points are due as the label arrives. A
    // clear-all makes no label here and waits 1.46 s.
    const float lands = showClearnUp ? kClearAllPointsWait : 2 * kItemBeat + kPointsHold + kPointsFlight;
    PendPoints(lands, addSocre, showClearnUp);
}

void Minigame6GameManager::ShowChallengeGameOverPop(bool win) {
    // A loss is decided here, even when no pop-up is hooked up; the win paths decide before their
    // banner.
    if (!win) {
        DecideLevel(false);
    }
    if (PlayLinks::Get().showChallengeGameOverPop) {
        PlayLinks::Get().showChallengeGameOverPop(win);
    }
}

}  // namespace minigame_6
