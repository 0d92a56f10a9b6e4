/*
 * Runs a crowd game in which the player drags a squad sideways while the road scrolls and gates
 * come towards it, with the perspective of the interface objects computed here. TrySetUp finds the
 * scene objects and derives the road widths and scales, which the layout, the steering and the
 * gate projection all read, so it has to succeed before any of them run. The first drag then sets
 * inited, and from there Update passes the scrolled distance through ScrollRoad and UpdateRoad to
 * the tiles and gates. Dragging moves pcPivot and shifts the rows within the road edges.
 * ReplayGame rebuilds the squad and road from the objects already found, without repeating the
 * set-up.
 */
#include "scene/ScreenFollowMangager.h"

#include "host/core/Error.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/input/Input.h"
#include "host/input/PointerEventData.h"
#include "host/render/Camera.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace scene {

namespace {

// A 30 degree view tilted by 60 degrees spans 45 to 75 degrees, the same wedge that kQuarterTurn
// and kViewAngle describe for the gates. Change these four together, or the gates drift against
// the road picture.
constexpr float kCameraFieldOfView = 30.0f;
constexpr float kCameraTilt = -60.0f;
// Tiles lie one length apart: ResetRoad puts the first at y 700 and the second at 700 + 907 =
// 1607, and MoveTiles counts on from there.
constexpr float kTileLength = 907.0f;
constexpr glm::vec3 kFirstTile{-33.65f, 700.0f, 0.0f};
constexpr float kRoadWidth = 673.0f;
constexpr float kDragMargin = 20.0f;
constexpr int32_t kJitterCount = 10;
constexpr glm::vec2 kJitter{8.0f, 6.0f};
constexpr float kRowStep = 43.0f;
constexpr float kMemberGap = 60.0f;
constexpr float kRowOverhang = 20.0f;
constexpr float kMemberScale = 0.5f;
constexpr float kEnemyScale = 0.35f;
// Must lie between the jitter spread and the row gap. Jitter puts two members of one row at most
// 12 apart in height, while neighbouring rows stay at least 43 - 12 = 31 apart, so 20 separates
// them.
constexpr float kSameRow = 20.0f;
constexpr float kLeastSteer = 0.1f;
constexpr glm::vec3 kLabelAbove{0.0f, 150.0f, 0.0f};
// One kRowStep higher than the normal label, 150 + 43.
constexpr glm::vec3 kLabelAboveCrowd{0.0f, 193.0f, 0.0f};
constexpr size_t kCrowd = 8;
constexpr float kBobSeconds = 0.36f;
constexpr float kQuarterTurn = 0.785398f;  // the bottom edge of the play area, seen from the squad
constexpr float kViewAngle = 0.523599f;    // from the bottom edge to the top edge
constexpr int32_t kBehindOthers = 1000;

}  // namespace

// Pairs with SetLocal: both use the placed position for interface rectangles, so a value read here
// can be offset and written back in the same terms.
glm::vec3 ScreenFollowMangager::LocalOf(const host::Transform& t) {
    if (const auto* rect = dynamic_cast<const host::RectTransform*>(&t)) {
        return rect->placedLocalPosition();
    }
    return t.localPosition();
}

void ScreenFollowMangager::SetLocal(host::Transform& t, glm::vec3 p) {
    if (auto* rect = dynamic_cast<host::RectTransform*>(&t)) {
        rect->setPlacedLocalPosition(p);
    } else {
        t.setLocalPosition(p);
    }
}

// Tries the set-up at once; only if the road is not there yet does it leave Update up to the given
// number of further attempts, one per frame.
void ScreenFollowMangager::Init(int32_t tries, host::script::Function callback) {
    TrySetUp();
    m_luaCallback.Release();
    m_luaCallback = std::move(callback);
    if (!setUp()) {
        initTry = tries;
    }
}

// Clears the retry count before failing, because a missing sibling is a layout error that would
// otherwise be raised again on each following frame.
host::GameObject& ScreenFollowMangager::SiblingOrFail(const char* name) {
    host::Transform* parent = transform().parent();
    host::Transform* found = parent ? parent->Find(name) : nullptr;
    if (!found) {
        initTry = 0;
        host::Fail("the crowd runner has no sibling '{}'", name);
    }
    return found->gameObject();
}

host::Transform* ScreenFollowMangager::FindUnderRoadOrFail(const char* path) {
    host::Transform* found = followTargetsRoot ? followTargetsRoot->transform().Find(path) : nullptr;
    if (!found) {
        initTry = 0;
        host::Fail("the road has no '{}'", path);
    }
    return found;
}

host::Camera* ScreenFollowMangager::RoadCamera() const {
    return followTargetsRoot ? followTargetsRoot->GetComponentInChildren<host::Camera>(true) : nullptr;
}

void ScreenFollowMangager::SetCanvasOverlay(bool overlay) const {
    host::GameObject* root = host::World::Instance().FindWithTag("UIRoot");
    auto* canvas = root ? root->GetComponent<host::Canvas>() : nullptr;
    if (canvas) {
        canvas->renderMode =
            overlay ? host::Canvas::RenderMode::ScreenSpaceOverlay : host::Canvas::RenderMode::ScreenSpaceCamera;
    }
}

// Does nothing once set up. A missing road returns quietly and may be retried, while any other
// missing piece fails and ends the retries.
void ScreenFollowMangager::TrySetUp() {
    if (setUp()) {
        return;
    }
    listPcs.clear();
    host::GameObject* road = host::World::Instance().Find("FollowTargetsRoot");
    if (!road) {
        return;  // tried again on later frames
    }
    // Stored before the rest because FindUnderRoadOrFail searches below it.
    followTargetsRoot = road;
    // Everything the set-up needs is found before anything changes, so a failed set-up leaves no half state.
    auto* area = dynamic_cast<host::RectTransform*>(transform().parent());
    if (!area) {
        initTry = 0;
        host::Fail("the crowd runner's parent is not an interface rectangle");
    }
    host::GameObject& pc = SiblingOrFail("pc1");
    host::GameObject& npc = SiblingOrFail("npc1");
    host::GameObject& pcCount = SiblingOrFail("pc_count");
    host::GameObject& npcCount = SiblingOrFail("npc_count");
    host::GameObject& end = SiblingOrFail("node_end");
    host::GameObject& cards = SiblingOrFail("node_card");
    auto* pcText = pcCount.GetComponentInChildren<host::Text>(true);
    auto* npcText = npcCount.GetComponentInChildren<host::Text>(true);
    if (!pcText || !npcText) {
        initTry = 0;
        host::Fail("the crowd runner's count labels have no text");
    }
    host::Transform* node = FindUnderRoadOrFail("node_target");
    target = node;
    targetRecur1 = FindUnderRoadOrFail("node_target/recur_bg1");
    targetRecur2 = FindUnderRoadOrFail("node_target/recur_bg2");

    SetCanvasOverlay(true);
    if (host::Camera* camera = RoadCamera()) {
        camera->fieldOfView = kCameraFieldOfView;
        camera->transform().setLocalEulerAngles({kCameraTilt, 0.0f, 0.0f});
    }
    rawPc = &pc;
    rawNpc = &npc;
    pc.SetActive(false);
    npc.SetActive(false);
    transPcCount = &pcCount.transform();
    transNpcCount = &npcCount.transform();
    txtPcCount = pcText;
    txtNpcCount = npcText;
    pcCount.SetActive(false);
    npcCount.SetActive(false);
    nodeEnd = &end.transform();
    // The squad starts with one member, added before ShowSquadCount because the label shows the
    // size of listPcs.
    listPcs.emplace_back(&TakeMember(listCachePcs, *rawPc, transform(), "pc1"));
    ShowSquadCount();
    listPcRandPos.clear();
    for (int32_t i = 0; i < kJitterCount; ++i) {
        auto& random = host::Random::Engine();
        const float x = random.Range(-kJitter.x, kJitter.x);
        listPcRandPos.push_back({x, random.Range(-kJitter.y, kJitter.y), 0.0f});
    }
    uiSize = {area->rect().width, area->rect().height};
    is_fight = false;
    // From here the order matters: PlaceSquad and UpdateRoad need uiSize, the two scales and the
    // two widths.
    const float h = uiSize.y;
    scalerB = h / scaleBaseBottom;
    scalerT = h / scaleBaseTop;
    widthB = kRoadWidth * scalerB;
    widthT = kRoadWidth * scalerT;
    // The squad's height as a fraction of the play area, whose origin is its centre: a pivot at
    // -200 in an area 1000 high gives (-200 + 500) / 1000 = 0.3. The scale and the drag limit are
    // then blended from bottom to top by that fraction.
    const float t = std::clamp((pcPivot.y + h * 0.5f) / h, 0.0f, 1.0f);
    hitScale = scalerB + (scalerT - scalerB) * t;
    dragLimit = (widthB + (widthT - widthB) * t) * 0.5f - kDragMargin;
    PlaceSquad();
    UpdateRoad(0.0f);
    SetLocal(*transPcCount, pcPivot + kLabelAbove);
    pcAnimDic.clear();
    RestartBobbing();
    node_card = &cards.transform();
}

void ScreenFollowMangager::Update() {
    if (!inited || is_fight) {
        // The old count decides, so a count of 1 still buys one attempt and 0 buys none.
        const int32_t before = initTry;
        initTry = std::max(initTry - 1, 0);
        if (before > 0) {
            TrySetUp();
        }
    }
    if (inited && !is_fight) {
        ScrollRoad();
    }
    if (isCompleted) {
        MoveToEnd();
    }
}

void ScreenFollowMangager::OnDestroy() {
    SetCanvasOverlay(false);
    m_luaCallback.Release();
}

// The road's world y is the scroll itself, so the gates and tiles are updated with exactly the
// value just written.
void ScreenFollowMangager::ScrollRoad() {
    if (!target) {
        return;
    }
    const glm::vec3 at = target->position();
    const float y = at.y + targetMoveSpeed * host::Time::deltaTime();
    target->setPosition({0.0f, y, at.z});
    UpdateRoad(y);
}

// Recycles the two tiles as the scroll goes negative. At -1000, k is 1 and the first tile jumps to
// 700 + 2 * 907 = 2514, one length beyond the second; at -1814, k is 2 and the second tile jumps
// to 3421. recurTimes keeps each jump from being made twice.
void ScreenFollowMangager::MoveTiles(float scroll) {
    const auto k = static_cast<int32_t>(scroll / -kTileLength);
    if (k <= recurTimes) {
        return;
    }
    recurTimes = k;
    const host::Ref<host::Transform>& tile = k % 2 == 1 ? targetRecur1 : targetRecur2;
    if (tile) {
        tile->setLocalPosition({kFirstTile.x, kFirstTile.y + static_cast<float>(k + 1) * kTileLength, 0.0f});
    }
}

void ScreenFollowMangager::UpdateRoad(float scroll) {
    MoveTiles(scroll);
    const float h = uiSize.y;
    // Hit tests call scripts, which may add or clear gates: every step re-reads the list.
    for (size_t i = listMoves.size(); i-- > 0;) {
        // After the list has shrunk, the index walks down until it is valid again; once the run
        // has ended, the remaining gates are skipped.
        if (i >= listMoves.size() || ended_) {
            continue;
        }
        sMove& gate = listMoves[i];
        if (!gate.exist || !gate.trMove) {
            continue;
        }
        // The gate's current distance along the road; gates beyond fullViewThreshold are not yet
        // placed or tested.
        const float b = gate.worldY + scroll;
        if (b > fullViewThreshold) {
            continue;
        }
        if (gate.valid && gate.mt == MoveType::HitSuper1) {
            addNpcs(gate.hitCount, *gate.trMove);
        }
        // Turns the distance into an angle and that into a share of the screen height. With a
        // positive targetZ, b equal to targetZ is 45 degrees and gives t = 0, the bottom edge; 75
        // degrees gives t = 1, the top edge. Position and scale both follow t, so they stay in
        // step.
        const float t = (std::atan2(b, targetZ) - kQuarterTurn) / kViewAngle;
        gate.trMove->setAnchoredPosition({0.0f, t * h});
        gate.trMove->setLocalScale(glm::vec3(scalerB + t * (scalerT - scalerB)));
        // Comes after the placement, so the test sees this frame's position, and takes the index
        // because the list may change during the call.
        if (gate.valid) {
            checkNpcs(i);
        }
    }
}

// Splits n members into rows whose sizes add up to n. Rows that would reach MAX_COUNT_EACH_ROW are
// cut at that width, up to three rows stay even, and larger crowds get the bell shape. Five
// members give 2, 2, 1.
std::vector<int32_t> ScreenFollowMangager::CalRowsCount(int32_t n) {
    std::vector<int32_t> rows;
    if (n <= 0) {
        return rows;
    }
    // At least 1 for any positive n, so the division below is defined.
    const int32_t r = n <= 2 ? 1 : static_cast<int32_t>(std::sqrt(static_cast<double>(n)));
    const int32_t per = n / r;
    auto fill = [&](int32_t width) {
        for (int32_t left = n; left > 0; left -= width) {
            rows.push_back(std::min(width, left));
        }
    };
    if (per >= MAX_COUNT_EACH_ROW) {
        fill(MAX_COUNT_EACH_ROW);
        return rows;
    }
    fill(per);
    if (rows.size() <= 3) {
        return rows;
    }
    // Bell-shaped rows: widest in the middle.
    const int32_t m = r % 2 == 1 ? r : r + 1;
    // The integer division is exact, since m was made odd to have a single middle row.
    const double c = (m - 1) / 2;
    std::vector<double> weights;
    double sum = 0.0;
    for (int32_t i = 0; i < m; ++i) {
        const double d = i - c;
        weights.push_back(std::exp(-(d * d) / (static_cast<double>(m) * m / 2.0)));
        sum += weights.back();
    }
    rows.clear();
    int32_t placed = 0;
    for (double w : weights) {
        // Truncation can only leave members over, never place too many. For n = 10 with m = 3 the
        // shares are about 3.08, 3.84 and 3.08, giving 3, 3, 3; the one left over goes to the
        // middle for 3, 4, 3.
        rows.push_back(static_cast<int32_t>(w / sum * n));
        placed += rows.back();
    }
    // The rest go one by one from the middle row outwards, left before right, pass after pass.
    const int32_t middle = m / 2;
    std::vector<int32_t> order{middle};
    for (int32_t d = 1; d <= middle; ++d) {
        order.push_back(middle - d);
        order.push_back(middle + d);
    }
    for (size_t k = 0; placed < n; ++k, ++placed) {
        ++rows[static_cast<size_t>(order[k % order.size()])];
    }
    return rows;
}

// Half the road width at a height measured from the centre of the play area; heights outside the
// area use the width at the nearer edge.
float ScreenFollowMangager::HalfRoadAt(float height) const {
    const float h = uiSize.y;
    const float t = std::clamp((height + h * 0.5f) / h, 0.0f, 1.0f);
    return (widthB + (widthT - widthB) * t) * 0.5f;
}

// Lays the members out row by row around the centre, in list order. Positions depend only on the
// index, the centre and the stored jitter, so placing an unchanged list again gives the same
// picture.
void ScreenFollowMangager::PlaceRows(std::vector<host::Ref<host::GameObject>>& members, glm::vec3 centre,
                                     bool enemies) {
    const std::vector<int32_t> rows = CalRowsCount(static_cast<int32_t>(members.size()));
    const float f = enemies ? kEnemyScale : kMemberScale;
    size_t q = 0;
    for (size_t j = 0; j < rows.size(); ++j) {
        // With three or more rows the first sits one step above the centre, as in 43, 0, -43;
        // enemies get the mirrored order so that their first row faces down the road.
        float yOff = (rows.size() > 2 ? kRowStep : 0.0f) - kRowStep * static_cast<float>(j);
        if (enemies) {
            yOff = -yOff;
        }
        const float half = HalfRoadAt(yOff + centre.y);
        // Half the span in gaps, which centres the row: four members get the offsets -1.5, -0.5,
        // 0.5 and 1.5.
        const float g = static_cast<float>(rows[j] - 1) / 2.0f;
        const float h = f * g * kMemberGap - kRowOverhang;
        float shift = 0.0f;
        if (h + centre.x > half) {
            shift = half - centre.x - h;
        } else if (centre.x - h < -half) {
            shift = -half - centre.x + h;
        }
        for (int32_t i = 0; i < rows[j]; ++i, ++q) {
            host::GameObject* member = members[q].get();
            if (!member) {
                // An empty reference still uses up its slot, so the others keep their places.
                continue;
            }
            const glm::vec3 jitter = listPcRandPos.empty() ? glm::vec3(0.0f) : listPcRandPos[q % listPcRandPos.size()];
            member->transform().setLocalScale(glm::vec3(f));
            const float x = centre.x + f * (shift + (static_cast<float>(i) - g) * kMemberGap + jitter.x);
            SetLocal(member->transform(), {x, yOff + jitter.y + centre.y, jitter.z + centre.z});
        }
    }
}

void ScreenFollowMangager::PlaceSquad() {
    PlaceRows(listPcs, pcPivot, false);
}

void ScreenFollowMangager::OnBeginDrag(host::PointerEventData& /*eventData*/) {
    // Nothing starts before the set-up has finished, nor after an end until the replay.
    if (inited || !setUp() || ended_) {
        return;
    }
    inited = true;
    if (transPcCount) {
        transPcCount->gameObject().SetActive(true);
    }
    Report(0);
}

void ScreenFollowMangager::OnDrag(host::PointerEventData& eventData) {
    if (host::Input::touchCount() > 1 || !inited) {
        return;
    }
    const float old = pcPivot.x;
    // Not std::clamp: a play area too low for the road's margins gives a negative limit.
    pcPivot.x = std::min(std::max(pcPivot.x + eventData.delta.x, -dragLimit), dragLimit);
    // The movement left after the limit, so pushing against the road edge does not move the rows.
    const float delta = pcPivot.x - old;
    if (std::fabs(delta) > kLeastSteer) {
        SteerRows(delta);
    }
    RefreshDrawOrder();
    PlaceSquadLabel();
}

void ScreenFollowMangager::OnEndDrag(host::PointerEventData& /*eventData*/) {}

// Shifts the members where they stand instead of laying them out again. Rows are recovered from
// the heights, and each stops at the road edge for its own height, so a wide row can halt while
// narrow ones go on.
void ScreenFollowMangager::SteerRows(float delta) {
    struct Row {
        float key;
        float lo, hi;
        std::vector<host::Transform*> members;
    };
    std::vector<Row> rows;
    for (const auto& member : listPcs) {
        if (!member) {
            continue;
        }
        host::Transform& t = member->transform();
        const glm::vec3 p = LocalOf(t);
        auto row =
            std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return std::fabs(r.key - p.y) <= kSameRow; });
        if (row == rows.end()) {
            // The first member found fixes the row's height; later ones are compared with it, not
            // with an average.
            rows.push_back({p.y, p.x, p.x, {}});
            row = rows.end() - 1;
        }
        row->lo = std::min(row->lo, p.x);
        row->hi = std::max(row->hi, p.x);
        row->members.push_back(&t);
    }
    for (const Row& row : rows) {
        const float half = HalfRoadAt(row.key);
        // Cuts the step to the room left: with half = 200, a rightmost member at 195 and a delta
        // of 10, the row moves by 5. The outermost member decides, which keeps the row's shape.
        const float d = delta > 0.0f ? std::min(delta, half - row.hi) : std::max(delta, -half - row.lo);
        for (host::Transform* t : row.members) {
            SetLocal(*t, LocalOf(*t) + glm::vec3(d, 0.0f, 0.0f));
        }
    }
}

// Sorts from high to low, so objects nearer the bottom edge get later sibling indices and are
// drawn over those behind. The stable sort stops objects at equal height from swapping places.
void ScreenFollowMangager::RefreshDrawOrder() {
    std::vector<host::Transform*> children = transform().children();
    std::stable_sort(children.begin(), children.end(),
                     [](const host::Transform* a, const host::Transform* b) { return LocalOf(*a).y > LocalOf(*b).y; });
    for (size_t i = 0; i < children.size(); ++i) {
        auto index = static_cast<int32_t>(i);
        // A spent trigger gate has its index lowered by kBehindOthers, so that the squad is drawn
        // over it.
        const bool usedTrigger = std::any_of(listMoves.begin(), listMoves.end(), [&](const sMove& m) {
            return m.exist && m.mt == MoveType::Trigger && !m.valid && m.trMove.get() == children[i];
        });
        children[i]->SetSiblingIndex(usedTrigger ? index - kBehindOthers : index);
    }
}

void ScreenFollowMangager::PlaceSquadLabel() {
    if (transPcCount) {
        SetLocal(*transPcCount, pcPivot + (listPcs.size() > kCrowd ? kLabelAboveCrowd : kLabelAbove));
    }
}

void ScreenFollowMangager::ShowSquadCount() {
    if (txtPcCount) {
        txtPcCount->setText(std::to_string(listPcs.size()));
    }
}

// Puts the whole squad back to the same starting pose, so new members bob in step with the old
// ones.
void ScreenFollowMangager::RestartBobbing() {
    for (const auto& member : listPcs) {
        host::Transform* picture = member ? member->transform().Find("img_npc") : nullptr;
        if (!picture) {
            continue;
        }
        const int32_t id = picture->GetInstanceID();
        if (auto previous = pcAnimDic.find(id); previous != pcAnimDic.end()) {
            // The bobbing loops without end, so the old tween has to be killed or two would drive
            // the same picture.
            previous->second.Kill();
        }
        picture->setLocalScale({1.0f, 0.9f, 1.0f});
        SetLocal(*picture, {0.0f, -20.0f, 0.0f});
        pcAnimDic[id] =
            host::tween::Tween::Sequence()
                .Append(host::tween::LocalMove(*picture, {0.0f, 0.0f, 0.0f}, kBobSeconds)
                            .SetEase(host::tween::Ease::OutQuad))
                .Join(host::tween::Scale(*picture, {1.0f, 1.0f, 0.0f}, kBobSeconds).SetEase(host::tween::Ease::OutQuad))
                .SetLoops(-1, host::tween::LoopType::Yoyo);
    }
}

// Reuses the oldest cached member, dropping references that have gone empty, and clones the
// original only when the cache has none left.
host::GameObject& ScreenFollowMangager::TakeMember(std::deque<host::Ref<host::GameObject>>& cache,
                                                   const host::GameObject& original, host::Transform& parent,
                                                   const std::string& name) {
    host::GameObject* member = nullptr;
    while (!member && !cache.empty()) {
        member = cache.front().get();
        cache.pop_front();
    }
    if (!member) {
        member = host::World::Instance().Instantiate(original);
    }
    member->transform().SetParent(&parent, true);
    member->setName(name);
    // Needed for clones too, since the set-up switched the originals off.
    member->SetActive(true);
    return *member;
}

// Puts the camera, squad pivot, scroll and both tiles back to the start. recurTimes has to return
// to 0 along with the tiles, or MoveTiles would ignore the first jumps of the next run.
void ScreenFollowMangager::ResetRoad() {
    if (host::Camera* camera = RoadCamera()) {
        camera->fieldOfView = kCameraFieldOfView;
        camera->transform().setLocalEulerAngles({kCameraTilt, 0.0f, 0.0f});
    }
    recurTimes = 0;
    pcPivot = {0.0f, -200.0f, 0.0f};
    if (target) {
        target->setPosition({0.0f, 0.0f, target->position().z});
    }
    if (targetRecur1) {
        targetRecur1->setLocalPosition(kFirstTile);
    }
    if (targetRecur2) {
        targetRecur2->setLocalPosition(kFirstTile + glm::vec3(0.0f, kTileLength, 0.0f));
    }
}

void ScreenFollowMangager::ReplayGame() {
    if (!setUp()) {
        host::Fail("the crowd runner is not set up");
    }
    // What is still pending from the last run must not act on the new squad.
    fightStep_.Kill();
    endTurn_.Kill();
    countTween_.Kill();
    ResetRoad();
    // The enemy label may hang under a fight gate: it comes back before the gates go.
    if (transNpcCount && transform().parent()) {
        transNpcCount->SetParent(transform().parent(), true);
    }
    // Works on a copy, as destroying a child changes the parent's own list.
    std::vector<host::Transform*> children = transform().children();
    for (host::Transform* child : children) {
        host::World::Instance().DestroyImmediate(&child->gameObject());
    }
    if (nodeEnd) {
        // The objects under the end node are only hidden, so they remain available to the next
        // run.
        for (host::Transform* child : nodeEnd->children()) {
            child->gameObject().SetActive(false);
        }
    }
    // The lists and caches may refer to the children just destroyed, so they are emptied before
    // TakeMember builds the new first member.
    listMoves.clear();
    listPcs.clear();
    listCachePcs.clear();
    listCacheNpcs.clear();
    listPcs.emplace_back(&TakeMember(listCachePcs, *rawPc, transform(), "pc1"));
    pcAnimDic.clear();
    RestartBobbing();
    listNpcs.clear();
    is_fight = false;
    ended_ = false;
    transPcCount->gameObject().SetActive(false);
    transNpcCount->gameObject().SetActive(false);
    ShowSquadCount();
    PlaceSquad();
    UpdateRoad(0.0f);
    SetLocal(*transPcCount, pcPivot + kLabelAbove);
}

void ScreenFollowMangager::Report(int32_t code) {
    m_luaCallback.Call(code);
}

// Scripts reach the fields and methods by these strings, so renaming one breaks the scripts that
// use it.
void ScreenFollowMangager::Describe(host::script::Class<ScreenFollowMangager>& c) {
    c.Extends<host::Component>();
    c.Field("targetMoveSpeed", &ScreenFollowMangager::targetMoveSpeed);
    c.Field("fullViewThreshold", &ScreenFollowMangager::fullViewThreshold);
    c.Field("targetZ", &ScreenFollowMangager::targetZ);
    c.Field("scaleBaseTop", &ScreenFollowMangager::scaleBaseTop);
    c.Field("scaleBaseBottom", &ScreenFollowMangager::scaleBaseBottom);
    c.Field("npcCount", &ScreenFollowMangager::npcCount);
    c.Method("Init", &ScreenFollowMangager::Init);
    c.Method("ReplayGame", &ScreenFollowMangager::ReplayGame);
    c.Method("AddMove", &ScreenFollowMangager::AddMove);
    c.Method("OnBeginDrag", &ScreenFollowMangager::OnBeginDrag);
    c.Method("OnDrag", &ScreenFollowMangager::OnDrag);
    c.Method("OnEndDrag", &ScreenFollowMangager::OnEndDrag);
}

}  // namespace scene
