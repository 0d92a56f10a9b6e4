// The crowd runner's gates: kinds, hit tests and their effects, enemy fights, and the end of a run.

#include "scene/ScreenFollowMangager.h"
#include "framework/AppFacade.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/render/Camera.h"
#include "host/script/LuaState.h"
#include "host/text/Utf8.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "scene/GateCount.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace scene {

namespace {

using host::tween::Ease;
using host::tween::Tween;
using MoveType = ScreenFollowMangager::MoveType;

constexpr size_t kTypePrefix = 5;  // gate names are five characters and the kind
constexpr float kLowestTestedGate = 200.0f;
constexpr float kSameLevel = 20.0f;
constexpr float kRotateZone = 57.0f;
constexpr float kRotateHalfWidth = 101.0f;
constexpr float kWholeRoad = 9999.0f;
// A half-width of -1 around centre 0 asks for x >= 1 and x <= -1 at once at scale 1, so the range
// test in checkNpcs fails without a special case.
constexpr float kNoZone = -1.0f;
constexpr float kTriggerReach = 1000.0f;
// The order matters: checkNpcs stops testing barriers for codes above kAfterTrigger, so a new code
// that should end the test must be greater than 0.
constexpr int32_t kAfterTrigger = 0, kAfterCount = 1, kAfterArea = 2, kAfterFight = 3, kAfterFail = 4,
                  kAfterComplete = 5;
constexpr int32_t kTriggered = 1, kWon = 8, kLost = 9;
constexpr float kCountSeconds = 0.33f;
constexpr float kEnemyStepSeconds = 0.005f;
constexpr float kFightStepSeconds = 0.01f;
constexpr glm::vec3 kEnemyLabel{0.0f, 100.0f, 0.0f};
constexpr glm::vec3 kEndTurn{-70.0f, 0.0f, 0.0f};
constexpr float kEndTurnSeconds = 0.33f;
constexpr float kGatherSeconds = 0.16f;
constexpr float kEndRise = 600.0f;
constexpr float kEndShrink = 0.2f;
constexpr float kCardMargin = 0.2f;
constexpr float kCardSeconds = 0.16f;
constexpr float kCardTilt = 20.0f;
constexpr glm::vec2 kCardLift{260.0f, 300.0f};
constexpr glm::vec2 kCardDrop{300.0f, -500.0f};
constexpr float kCardGrow = 1.2f;

struct KindName {
    std::string_view suffix;
    MoveType type;
};
// A suffix must match in full. Both trigger names share one kind, and a name not listed here
// becomes HitCommon in getMoveType.
constexpr std::array<KindName, 13> kSuffixes{{
    {"buff", MoveType::Buff},
    {"trigger1", MoveType::Trigger},
    {"trigger2", MoveType::Trigger},
    {"aoe", MoveType::Aoe},
    {"change1", MoveType::HitChange1},
    {"change2", MoveType::HitChange2},
    {"change3", MoveType::HitChange3},
    {"change4", MoveType::HitChange4},
    {"rotate1", MoveType::HitRotate1},
    {"rotate2", MoveType::HitRotate2},
    {"super1", MoveType::HitSuper1},
    {"super2", MoveType::HitSuper2},
    {"complete", MoveType::Complete},
}};

// MoveTypeName indexes this table by the enum's value, so the entries must stay in the order of
// MoveType.
constexpr std::array<std::string_view, 14> kTypeNames{
    "None",       "Buff",       "Trigger",    "Aoe",        "HitCommon", "HitChange1", "HitChange2",
    "HitChange3", "HitChange4", "HitRotate1", "HitRotate2", "HitSuper1", "HitSuper2",  "Complete"};

host::RectTransform* RectChild(const host::Transform& t, int32_t index) {
    return index < t.childCount() ? dynamic_cast<host::RectTransform*>(t.GetChild(index)) : nullptr;
}

float Width(const host::RectTransform* rect) {
    return rect ? rect->sizeDelta().x : 0.0f;
}

// A zone of a gate: centre and half-width in the gate's unscaled x; a negative half-width holds nothing.
struct Zone {
    float centre = 0.0f;
    float half = kNoZone;
};

// Types that return false here take one zone for the whole gate from GateZone, so each of them
// needs its own case there; without one it would get the empty zone and hit nobody.
bool ZonePerChild(MoveType type) {
    switch (type) {
        case MoveType::HitChange1:
        case MoveType::HitChange2:
        case MoveType::HitRotate1:
        case MoveType::HitRotate2:
        case MoveType::HitSuper1:
        case MoveType::HitSuper2:
        case MoveType::Complete:
            return false;
        default:
            return true;
    }
}

Zone GateZone(MoveType type, const host::Transform& gate) {
    const host::RectTransform* c0 = RectChild(gate, 0);
    const host::RectTransform* gc = c0 ? RectChild(*c0, 0) : nullptr;
    const float c0x = c0 ? c0->anchoredPosition().x : 0.0f;
    // Angles read in degrees lie in [0, 360).
    const float z = c0 ? std::fmod(c0->localEulerAngles().z + 360.0f, 360.0f) : 0.0f;
    switch (type) {
        case MoveType::HitChange1:
            // The zone covers the grandchild, placed just past the first child's width. With c0x =
            // -100 and widths 50 and 80, the centre is -100 + 50 + 40 = -10 and the zone runs from
            // -50 to 30.
            return {c0x + Width(c0) + Width(gc) / 2.0f, Width(gc) / 2.0f};
        case MoveType::HitChange2:
            // The mirror image to the left: c0x = 100 with the same widths gives centre 10 and a
            // zone from -30 to 50.
            return {c0x - Width(c0) - Width(gc) / 2.0f, Width(gc) / 2.0f};
        case MoveType::HitRotate1:
            // The zone exists only while the first child is turned by less than one degree: at 0.5
            // it runs from -158 to 44, and at 30 there is none.
            return z < 1.0f ? Zone{-kRotateZone, kRotateHalfWidth} : Zone{};
        case MoveType::HitRotate2:
            return z > -1.0f ? Zone{kRotateZone, kRotateHalfWidth} : Zone{};
        case MoveType::HitSuper1:
        case MoveType::HitSuper2:
        case MoveType::Complete:
            return {0.0f, kWholeRoad};
        default:
            return {};
    }
}

}  // namespace

ScreenFollowMangager::MoveType ScreenFollowMangager::getMoveType(std::string_view name) {
    // Only what follows the first five characters decides the kind, so "gate_aoe" gives Aoe. The
    // comparison respects case, and "gate_Aoe" falls through to HitCommon.
    const std::optional<std::string_view> suffix = host::text::AfterChars(name, kTypePrefix);
    if (!suffix) {
        host::Fail("the gate name '{}' is shorter than {} characters", name, kTypePrefix);
    }
    for (const KindName& k : kSuffixes) {
        if (k.suffix == *suffix) {
            return k.type;
        }
    }
    return MoveType::HitCommon;
}

std::string_view ScreenFollowMangager::MoveTypeName(MoveType type) {
    const auto i = static_cast<size_t>(type);
    return i < kTypeNames.size() ? kTypeNames[i] : "None";
}

void ScreenFollowMangager::AddMove(host::RectTransform* trMove, float worldY, int32_t count) {
    if (!trMove) {
        host::Fail("a gate needs its rectangle");
    }
    // The kind is read from the object's name once, here, so the name must be set before the gate
    // is added. The order of adding counts too, because a win hides the gate added last.
    const MoveType type = getMoveType(trMove->gameObject().name());
    listMoves.push_back({trMove, worldY, type, count, true, true});
}

// An index alone is not enough after a script call or a removal; comparing the rectangle as well
// confirms that the index still means the same gate.
bool ScreenFollowMangager::GateIs(size_t gate, const host::RectTransform* rect) const {
    return gate < listMoves.size() && rect && listMoves[gate].trMove.get() == rect;
}

// Tests the squad against one gate, lets checkMoveTypes act on each hit and then runs at most one
// after-effect. The caller must pass a valid index whose rectangle is alive, since both are used
// at once without a check.
void ScreenFollowMangager::checkNpcs(size_t gate) {
    host::RectTransform* g = listMoves[gate].trMove.get();
    const MoveType type = listMoves[gate].mt;
    const float gy = g->anchoredPosition().y;
    if (gy < kLowestTestedGate) {
        return;
    }
    // Zones are given in unscaled units, so they grow with the gate, but hitScale caps that
    // growth.
    const float s = std::min(g->localScale().x, hitScale);
    if (listPcs.empty()) {
        terminateGame(false);
        return;
    }
    const float h = uiSize.y;
    const float c0Height = RectChild(*g, 0) ? RectChild(*g, 0)->sizeDelta().y : 0.0f;
    const bool perChild = ZonePerChild(type);
    const Zone gateZone = GateZone(type, *g);
    int32_t after = kNoAfterEffect;
    // Scripts and removals change the lists under the loop: each step checks its index again.
    for (size_t i = listPcs.size(); i-- > 0 && after == kNoAfterEffect && !ended_;) {
        if (i >= listPcs.size() || !listPcs[i] || !GateIs(gate, g)) {
            continue;
        }
        const glm::vec3 p = LocalOf(listPcs[i]->transform());
        // Half the height moves the member's local y onto the axis that the gate's anchored y
        // uses; AfterEffect subtracts the same half to go the other way.
        const float y = p.y + h * 0.5f;
        // A member is level within 20 units of the gate's y, or above it by less than the first
        // child's height. With gy = 400 and a height of 150, that is y from 380 to just under 550.
        const bool level = std::fabs(y - gy) <= kSameLevel || (gy < y && y - gy < c0Height);
        if (!level) {
            continue;
        }
        for (int32_t k = 0; k < g->childCount(); ++k) {
            auto* barrier = RectChild(*g, k);
            if (!barrier) {
                continue;
            }
            const Zone zone = perChild ? Zone{barrier->anchoredPosition().x, Width(barrier) / 2.0f} : gateZone;
            // Both ends of the zone are scaled and belong to it: centre 60, half-width 40 and
            // scale 0.5 hit members from x = 10 to 50.
            if (!(s * (zone.centre - zone.half) <= p.x && p.x <= s * (zone.centre + zone.half))) {
                continue;
            }
            const HitResult hit = checkMoveTypes(gate, *barrier, i);
            if (hit.after != kNoAfterEffect) {
                after = hit.after;
            }
            // Once the member is consumed, index i may mean another member or none, so no further
            // barrier is tested with it. A trigger hit does not consume, and the remaining
            // barriers are still looked at.
            if (hit.consumed || after > kAfterTrigger || ended_ || !GateIs(gate, g) || i >= listPcs.size()) {
                break;
            }
        }
    }
    // A hit may have run code that changed listMoves, so the gate is confirmed once more before
    // its entry is used.
    if (after != kNoAfterEffect && GateIs(gate, g)) {
        AfterEffect(gate, after, s);
    }
    PlaceSquadLabel();
}

ScreenFollowMangager::HitResult ScreenFollowMangager::checkMoveTypes(size_t gate, host::RectTransform& barrier,
                                                                     size_t member) {
    const MoveType type = listMoves[gate].mt;
    host::LogInfo("checkMoveTypes {} barrier: {}", MoveTypeName(type), barrier.gameObject().name());
    switch (type) {
        case MoveType::Buff:
            ChangeCount(barrier);
            // Reporting the member as consumed, together with a code above kAfterTrigger, ends
            // both loops, so the count changes once per gate and not once for each member inside.
            return {true, kAfterCount};
        case MoveType::Trigger:
            return {false, kAfterTrigger};
        case MoveType::Aoe:
            return {false, kAfterArea};
        case MoveType::HitSuper1:
            // This only starts the fight: offsetNpcs plays the first step, and the rest follow
            // from tween callbacks after this call has returned.
            is_fight = true;
            offsetNpcs();
            return {false, kAfterFight};
        case MoveType::HitSuper2:
            terminateGame(false);
            return {false, kAfterFail};
        case MoveType::Complete:
            terminateGame(true);
            return {false, kAfterComplete};
        default:
            // The remaining kinds cost the squad the member that was hit and leave the gate in
            // place, so it can catch others in the same pass.
            hideNpc(member);
            return {true, kNoAfterEffect};
    }
}

void ScreenFollowMangager::AfterEffect(size_t gate, int32_t code, float s) {
    sMove& move = listMoves[gate];
    host::RectTransform* g = move.trMove.get();
    switch (code) {
        case kAfterArea: {
            const host::RectTransform* c0 = RectChild(*g, 0);
            // The first child's centre is brought into the squad's local space, because the
            // members are measured there.
            const glm::vec2 centre(g->anchoredPosition().x + s * (c0 ? LocalOf(*c0).x : 0.0f),
                                   g->anchoredPosition().y - uiSize.y * 0.5f);
            const float radius = Width(c0);
            // hideNpc erases from listPcs, so the walk runs backwards, and it stops early if
            // losing the last member ends the run.
            for (size_t i = listPcs.size(); i-- > 0 && !ended_;) {
                if (i < listPcs.size() && listPcs[i] &&
                    glm::length(glm::vec2(LocalOf(listPcs[i]->transform())) - centre) <= radius) {
                    hideNpc(i);
                }
            }
            host::World::Instance().Destroy(&g->gameObject());
            move.valid = move.exist = false;
            break;
        }
        case kAfterCount:
            host::World::Instance().Destroy(&g->gameObject());
            move.valid = move.exist = false;
            PlaceSquad();
            RefreshDrawOrder();
            break;
        case kAfterTrigger: {
            // The height is copied and the gate invalidated before the script is called. The
            // script may change listMoves, which could leave the reference move dangling, so
            // nothing after the call uses it.
            const float from = move.worldY;
            move.valid = false;
            if (m_luaCallback) {
                auto* manager = AppFacade::Instance().GetManager<Vossel::LuaManager>(Vossel::ManagerName::Lua);
                host::script::LuaState* lua = manager ? manager->GetLuaState() : nullptr;
                if (!lua) {
                    host::Fail("a trigger report needs the script manager");
                }
                const host::script::Table report = lua->NewTable();
                report.Set("obj_move", g);
                report.Set("worldy", from);
                report.Set("after_type", 0);
                m_luaCallback.Call(kTriggered, report);
            }
            for (sMove& other : listMoves) {
                // The gates that follow within 1000 units are switched off with the trigger, both
                // ends excluded: a trigger at 500 disables gates at 501 and 1499 but not at 500 or
                // 1500.
                if (other.worldY > from && other.worldY < from + kTriggerReach) {
                    other.valid = false;
                }
            }
            break;
        }
        case kAfterFight:
        case kAfterFail:
        case kAfterComplete:
            // These gates stop being tested but their objects stay in the scene, unlike count and
            // area gates, which are destroyed.
            move.valid = false;
            break;
        default:
            break;
    }
}

void ScreenFollowMangager::ChangeCount(host::RectTransform& barrier) {
    auto* label = barrier.gameObject().GetComponentInChildren<host::Text>(true);
    const std::string text = label ? label->text() : std::string();
    const auto n = static_cast<int64_t>(listPcs.size());
    // Without a label the text is empty and goes through the same parser. If no count results, the
    // squad stays as it is and the error is logged.
    const auto after = CountAfterGate(text, n);
    if (!after) {
        host::LogError("the gate text '{}' is not an operator and a count", text);
        return;
    }
    const int64_t wanted = *after;
    if (wanted > n) {
        // New members continue the numbering: going from 10 to 15 adds pc11 to pc15. TakeMember is
        // handed listCachePcs, the list into which hideNpc puts the members it hides.
        for (int64_t k = n + 1; k <= wanted; ++k) {
            listPcs.emplace_back(&TakeMember(listCachePcs, *rawPc, transform(), "pc" + std::to_string(k)));
        }
        RestartBobbing();
        // An earlier count animation is stopped first, as two of them would write different
        // numbers to the same label.
        countTween_.Kill();
        // The setter holds its own reference to the label and tests it, because the label may be
        // destroyed while the animation runs.
        host::Ref<host::Text> shown = txtPcCount;
        countTween_ = Tween::To<float>([from = static_cast<float>(n)] { return from; },
                                       [shown](const float& value) {
                                           if (shown) {
                                               shown->setText(fmt::format("{:.0f}", value));
                                           }
                                       },
                                       static_cast<float>(wanted), kCountSeconds);
        return;
    }
    // Members leave from the back: going from 10 to 7 hides indices 9, 8 and 7. An equal count
    // does nothing. For a target below zero, the empty test stops the loop before a negative index
    // is cast.
    for (int64_t i = n - 1; i >= wanted && !listPcs.empty(); --i) {
        hideNpc(static_cast<size_t>(i));
    }
}

// Takes one member out of the squad and keeps it in listCachePcs, switched off. The result is true
// only while somebody is left; losing the last member, or asking for one that does not exist, ends
// the run as lost.
bool ScreenFollowMangager::hideNpc(size_t index) {
    if (listPcs.empty() || index >= listPcs.size()) {
        terminateGame(false);
        return false;
    }
    if (host::GameObject* member = listPcs[index].get()) {
        member->SetActive(false);
        listCachePcs.push_back(member);
    }
    listPcs.erase(listPcs.begin() + static_cast<std::ptrdiff_t>(index));
    ShowSquadCount();
    if (listPcs.empty()) {
        terminateGame(false);
        return false;
    }
    return true;
}

void ScreenFollowMangager::addNpcs(int32_t count, host::RectTransform& gate) {
    // Enemies still on the field block a second group, so calling this again for the same gate
    // does not double them.
    if (!listNpcs.empty()) {
        return;
    }
    for (int32_t k = 1; k <= count; ++k) {
        listNpcs.emplace_back(&TakeMember(listCacheNpcs, *rawNpc, gate, "npc" + std::to_string(k)));
    }
    // The names count upwards but the list runs the other way, so the last enemy created comes
    // first when the rows are placed.
    std::reverse(listNpcs.begin(), listNpcs.end());
    PlaceRows(listNpcs, glm::vec3(0.0f), true);
    if (txtNpcCount && transNpcCount) {
        txtNpcCount->setText(std::to_string(count));
        transNpcCount->SetParent(&gate, true);
        SetLocal(*transNpcCount, kEnemyLabel);
        const float sx = gate.localScale().x;
        // The label becomes a child of the gate, so it takes the inverse scale to keep its size: a
        // gate at 0.5 gives a label at 2. A scale of zero would divide by zero and gets 1 instead.
        transNpcCount->setLocalScale(glm::vec3(sx != 0.0f ? 1.0f / sx : 1.0f));
        transNpcCount->gameObject().SetActive(true);
    }
}

// One step of the fight, or its end. Each step picks an enemy, closes up the others and schedules
// FightStepDone, which calls back here until one side is empty.
void ScreenFollowMangager::offsetNpcs() {
    // Destroyed enemies are dropped first, because the code below dereferences each entry without
    // a test.
    std::erase_if(listNpcs, [](const host::Ref<host::GameObject>& e) { return !e; });
    if (listPcs.empty() || listNpcs.empty()) {
        is_fight = false;
        if (transNpcCount) {
            transNpcCount->gameObject().SetActive(!listNpcs.empty());
            // The label hangs on the gate during the fight, so it is moved to the squad's parent
            // here and no longer shares the gate's fate. It stays visible only if enemies are
            // left.
            if (transform().parent()) {
                transNpcCount->SetParent(transform().parent(), true);
            }
        }
        if (!listPcs.empty()) {
            PlaceSquadLabel();
        }
        return;
    }
    // The front enemy is the one nearest the squad centre, measured in this object's axes.
    const glm::mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
    size_t front = 0;
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < listNpcs.size(); ++i) {
        const glm::vec3 along(toLocal * glm::vec4(listNpcs[i]->transform().position(), 0.0f));
        const float d = glm::length(along - pcPivot);
        if (d < nearest) {
            nearest = d;
            front = i;
        }
    }
    host::Ref<host::GameObject> frontEnemy = listNpcs[front];
    // The chosen enemy leaves the list at once, so the label shows who remains and the next step
    // picks somebody else.
    listNpcs.erase(listNpcs.begin() + static_cast<std::ptrdiff_t>(front));
    listCacheNpcs.push_back(frontEnemy);
    if (txtNpcCount) {
        txtNpcCount->setText(std::to_string(listNpcs.size()));
    }
    const float fy = LocalOf(frontEnemy->transform()).y;
    const float d = listNpcs.empty() ? 1.0f : static_cast<float>(listNpcs.size());
    for (const auto& enemy : listNpcs) {
        const glm::vec3 p = LocalOf(enemy->transform());
        // Each remaining enemy covers one part in d of its way to x = 0 and the front enemy's y:
        // with four left, one at x = 40 moves by -10. The move takes half the step's interval, so
        // it should be over when the next step measures positions.
        host::tween::LocalMove(enemy->transform(), {-p.x / d, (fy - p.y) / d, 0.0f}, kEnemyStepSeconds).SetRelative();
    }
    fightStep_ =
        Tween::Sequence()
            .AppendInterval(kFightStepSeconds)
            .AppendCallback(Bind(this, [frontEnemy](ScreenFollowMangager& self) { self.FightStepDone(frontEnemy); }));
}

void ScreenFollowMangager::FightStepDone(host::Ref<host::GameObject> front) {
    if (front) {
        front->SetActive(false);
    }
    // Fighters fall one for one: five members against three enemies leave two. An even fight is a
    // loss, as the last member falls in the last step and hideNpc ends the run.
    if (hideNpc(0)) {
        PlaceSquad();
        RefreshDrawOrder();
    }
    // This runs even after the squad is gone, because offsetNpcs is what clears is_fight and
    // settles the enemy label.
    offsetNpcs();
}

void ScreenFollowMangager::terminateGame(bool won) {
    if (ended_) {
        return;  // one end report a run
    }
    // The flag is set before anything else, so that calls reaching here again, for instance from a
    // script during the report, return at once.
    ended_ = true;
    if (transPcCount) {
        transPcCount->gameObject().SetActive(false);
    }
    if (won) {
        if (nodeEnd) {
            nodeEnd->gameObject().SetActive(true);
            nodeEnd->setLocalPosition(glm::vec3(0.0f));
            nodeEnd->setLocalScale(glm::vec3(1.0f));
        }
        float lo = 0.0f, hi = 0.0f;
        for (size_t i = 0; i < listPcs.size(); ++i) {
            const float x = listPcs[i] ? LocalOf(listPcs[i]->transform()).x : 0.0f;
            // The first entry sets both ends, so a squad standing wholly on one side is not
            // stretched to include zero.
            lo = i == 0 ? x : std::min(lo, x);
            hi = i == 0 ? x : std::max(hi, x);
        }
        if (!listMoves.empty() && listMoves.back().trMove) {
            listMoves.back().trMove->gameObject().SetActive(false);
        }
        // The middle of the squad's width: members from x = -30 to 50 give 10, and GatherAtEnd
        // then shifts each by -10 to centre the group without closing it up.
        const float offset = (lo + hi) / 2.0f;
        Tween turn = Tween::Sequence();
        // Without a camera the sequence holds only the callback, so the squad still gathers.
        if (host::Camera* camera = RoadCamera()) {
            turn.Append(host::tween::Rotate(camera->transform(), kEndTurn, kEndTurnSeconds).SetEase(Ease::Linear));
        }
        endTurn_ = turn.AppendCallback(Bind(this, [offset](ScreenFollowMangager& self) { self.GatherAtEnd(offset); }));
    }
    inited = false;
    // The report comes last, when the flags are already set, and does not wait for the camera turn
    // or the gathering.
    Report(won ? kWon : kLost);
}

void ScreenFollowMangager::GatherAtEnd(float offset) {
    for (const auto& member : listPcs) {
        if (!member || !nodeEnd) {
            continue;
        }
        member->transform().SetParent(nodeEnd.get(), true);
        host::tween::LocalMoveX(member->transform(), -offset, kGatherSeconds).SetRelative().SetEase(Ease::Linear);
    }
    // Set when the gathering starts, not when it is over; MoveToEnd clears it again at the first
    // card.
    isCompleted = true;
}

void ScreenFollowMangager::MoveToEnd() {
    if (!nodeEnd) {
        return;
    }
    const float dt = host::Time::deltaTime();
    // Both rates are per second, so the time step makes them independent of the frame rate: a
    // frame of 0.02 seconds rises by 12 units and shrinks the scale by 0.004.
    nodeEnd->setLocalPosition(nodeEnd->localPosition() + glm::vec3(0.0f, kEndRise * dt, 0.0f));
    nodeEnd->setLocalScale(nodeEnd->localScale() - glm::vec3(kEndShrink * dt));
    if (!node_card || listPcs.empty() || !listPcs.front()) {
        return;
    }
    const float squadY = listPcs.front()->transform().position().y;
    for (int32_t i = 0; i < node_card->childCount(); ++i) {
        host::Transform& card = *node_card->GetChild(i);
        // The first member stands for the whole squad. The scan starts at index 0 and handles one
        // card per call, so if several have been passed, the lowest index is played; reaching card
        // 0 clears isCompleted.
        if (card.position().y - kCardMargin < squadY) {
            PlayCardAnim(card);
            if (i == 0) {
                isCompleted = false;
            }
            return;
        }
    }
}

void ScreenFollowMangager::PlayCardAnim(host::Transform& card) {
    // Side mirrors the motion, so one set of constants serves both halves. The left half tilts by
    // +20 degrees, moves by (-260, 300) and then by (-300, -500), ending at (-560, -200) from its
    // start; the right half ends at (560, -200).
    for (const float side : {-1.0f, 1.0f}) {
        host::Transform* half = card.Find(side < 0.0f ? "img_l" : "img_r");
        if (!half) {
            continue;
        }
        Tween fly =
            Tween::Sequence()
                .Append(host::tween::LocalRotate(*half, {0.0f, 0.0f, -side * kCardTilt}, kCardSeconds))
                .Join(
                    host::tween::LocalMove(*half, {side * kCardLift.x, kCardLift.y, 0.0f}, kCardSeconds).SetRelative())
                .Append(
                    host::tween::LocalMove(*half, {side * kCardDrop.x, kCardDrop.y, 0.0f}, kCardSeconds).SetRelative())
                .Join(host::tween::Scale(*half, kCardGrow, kCardSeconds));
        if (auto* picture = half->gameObject().GetComponent<host::Graphic>()) {
            // Join ties the fade to the step appended last, so the half fades while it drops and
            // grows, not while it lifts.
            fly.Join(host::tween::Fade(*picture, 0.0f, kCardSeconds));
        }
    }
}

}  // namespace scene
