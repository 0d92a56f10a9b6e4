/*
 * Turns pointer events into a piece that is lifted, follows the finger and is then placed, put in
 * the hold slot or sent home. A press sets pointState to kPressed and a drag to kDragging; Update
 * moves the piece and its preview, and OnPointerUp ends the gesture through Drop. In rotate mode a
 * press on a piece that can turn is only noted in pointerdownPosition: a quick release turns it,
 * while a drag or a hold beyond POINTTIME picks it up. Init has to run for a new piece before it
 * is handled, as it sets the extents, cell list and board transform.
 */
#include "puzzle/play/DraggableBlock.h"

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/input/Input.h"
#include "host/input/PointerEventData.h"
#include "host/render/Camera.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/RectTransform.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/PieceShapes.h"
#include "puzzle/play/PlayLinks.h"
#include "puzzle/rules/BlockHelpers.h"

#include <algorithm>
#include <string>

namespace minigame_6 {

namespace {

constexpr float kLiftSeconds = 0.0002f;
constexpr float kReturnSeconds = 0.1f;
constexpr float kRotateSeconds = 0.5f;
constexpr float kUnrotateSeconds = 0.2f;
constexpr float kSmoothTime = 0.01f;
constexpr int32_t kTutorialTurnedType = 11;
constexpr const char* kHoldHolderPath = "pos_1/img_block";

Minigame6GameManager& Game() {
    return Minigame6GameManager::Instance();
}

// Null means that no rotation group lists the type; PropSetRotate then turns the picture but keeps
// the type.
const std::vector<int32_t>* GroupOf(int32_t type) {
    for (const auto& group : BlockHelpers::RotateCubeIds) {
        if (std::ranges::find(group, type) != group.end()) {
            return &group;
        }
    }
    return nullptr;
}

int32_t CellCount(int32_t type) {
    const auto it = BlockHelpers::CubeType.find(type);
    return it == BlockHelpers::CubeType.end() ? 0 : static_cast<int32_t>(it->second.size());
}

bool MoreThanOneTouch() {
    return host::Input::touchCount() > 1;
}

}  // namespace

// The lift above the finger, 2.2 cell lengths in the holder's local space.
float DraggableBlock::OffsetY() {
    return Minigame6GameManager::CUBELENGTH * 2.2f;
}

void DraggableBlock::Describe(host::script::Class<DraggableBlock>& c) {
    c.Extends<host::Component>();
    c.Saved("holdTransform", &DraggableBlock::holdTransform);
    c.Field("IsHoldPos", &DraggableBlock::IsHoldPos);
    c.Field("CubeType", &DraggableBlock::CubeType);
    c.Field("ColorIndex", &DraggableBlock::ColorIndex);
    c.Method("InDrag", &DraggableBlock::InDrag);
    c.Method("SetCanPlace", &DraggableBlock::SetCanPlace);
}

void DraggableBlock::Start() {}

bool DraggableBlock::HasCells() const {
    return transform().childCount() > 0;
}

// Asked on press and drag but not on release, so a gesture already under way can still end after
// the game stops accepting drags.
bool DraggableBlock::Accepts() const {
    auto& game = Game();
    return HasCells() && gameObject().activeInHierarchy() && !MoreThanOneTouch() && game.CanDragBlock() &&
           game.GameSate == GameState::Playing;
}

// Compares by identity, not by sibling order, which BringToTop changes. A piece outside the dealt
// slots gives -1.
int32_t DraggableBlock::SlotIndex() const {
    const auto& slots = Game().CubeBornPos;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].get() == &transform()) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Finished tweens are dropped whenever a new one is added, which keeps the list from growing with
// every gesture.
void DraggableBlock::Motion(host::tween::Tween tween) {
    motion_.push_back(std::move(tween));
    std::erase_if(motion_, [](const host::tween::Tween& t) { return !t.IsActive(); });
}

// Needed before the position is set by hand; a tween still running would overwrite it.
void DraggableBlock::KillMotion() {
    for (auto& t : motion_) {
        t.Kill();
    }
    motion_.clear();
}

// Goes from the screen to a world point on the piece's rectangle and then into the parent's space,
// the one localPosition uses. Without a RectTransform the world origin is converted instead.
host::Vector3 DraggableBlock::PointerInParent(host::Vector2 screen, const host::Camera* camera) const {
    const auto* rect = dynamic_cast<const host::RectTransform*>(&transform());
    host::Vector3 world(0.0f);
    if (rect) {
        host::RectTransform::ScreenPointToWorldPointInRectangle(*rect, screen, camera, world);
    }
    host::Transform* parent = transform().parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void DraggableBlock::BringToTop() {
    transform().SetAsLastSibling();
    // Raising the piece alone only orders it within its own parent, so pieces in later slots would
    // still be drawn over it.
    if (host::Transform* parent = transform().parent()) {
        parent->SetAsLastSibling();
    }
}

void DraggableBlock::Lift(host::PointerEventData& eventData) {
    // Stored first because downPos is measured through this camera, and so is each later
    // FingerTarget of the same gesture.
    pressCamera_ = eventData.pressEventCamera();
    lastPointer_ = eventData.position;
    downPos = PointerInParent(eventData.position, pressCamera_.get());
    BringToTop();
    Motion(host::tween::Scale(transform(), host::Vector3(1.0f, 1.0f, 0.0f), kLiftSeconds));
    Motion(host::tween::LocalMoveY(transform(), OffsetY(), kLiftSeconds));
    ShadowCtrl(false);
}

void DraggableBlock::OnPointerDown(host::PointerEventData& eventData) {
    if (!Accepts()) {
        return;
    }
    pointDuration = 0;
    // A new lift decides its preview afresh.
    lastXIndex = -1;
    lastYIndex = -1;
    // This press may yet become a tap, a hold or a drag, so nothing is lifted. Pieces that cannot
    // turn skip the wait and go up at once.
    if (Game().InRotate && !NoRotate(CubeType)) {
        pointerdownPosition = eventData.position;
        pressCamera_ = eventData.pressEventCamera();
        lastPointer_ = eventData.position;
        return;
    }
    pointState = kPressed;
    PlayLinks::PlaySound("up_block");
    Game().RemovePromptBlockVibrate();
    Lift(eventData);
}

void DraggableBlock::OnDrag(host::PointerEventData& eventData) {
    if (!Accepts()) {
        return;
    }
    if (pointState == kIdle && !pointerdownPosition) {
        return;  // the press was not taken
    }
    lastPointer_ = eventData.position;
    // Tested before kDragging is set below, so the later events of the same drag don't repeat the
    // call.
    if (pointState != kDragging && Game().InRotate) {
        Game().RotateIconCtrl(SlotIndex(), false);
    }
    if (pointState == kIdle) {
        // A press kept for the rotate-prop decision turns into a drag: it is measured from the press.
        downPos = PointerInParent(pointerdownPosition.value_or(eventData.pressPosition), pressCamera_.get());
        BringToTop();
        ShadowCtrl(false);
    }
    pointState = kDragging;
}

// Measures from where the finger is now, not from where the press began, so that movement during
// the hold does not make the piece jump. With no touch to read, the press position serves.
void DraggableBlock::OnPointerDownForRotate(host::Vector2 pressPosition) {
    if (!Game().InRotate) {
        return;
    }
    // A long press in rotate-prop mode picks the piece up.
    pointState = kDragging;
    PlayLinks::PlaySound("get_block");
    const host::Vector2 now = host::Input::touchCount() > 0 ? host::Input::GetTouch(0).position : pressPosition;
    downPos = PointerInParent(now, pressCamera_.get());
    BringToTop();
    Motion(host::tween::Scale(transform(), host::Vector3(1.0f, 1.0f, 0.0f), kLiftSeconds));
    Motion(host::tween::LocalMoveY(transform(), OffsetY(), kLiftSeconds));
    ShadowCtrl(false);
}

// The target counts from the parent's origin: a finger 10 right of and 5 above downPos gives x =
// 10 * OFFSET_RATE and y = 5 * OFFSET_RATE + OffsetY().
host::Vector3 DraggableBlock::FingerTarget(host::Vector2 screen) const {
    const host::Vector3 f = PointerInParent(screen, pressCamera_.get());
    return {(f.x - downPos.x) * OFFSET_RATE, (f.y - downPos.y) * OFFSET_RATE + OffsetY(), 0.0f};
}

// Steps back from the piece's centre by half its size to reach its lowest cell, then shifts by
// half the board because the origin lies mid-board. A piece three cells wide has maxX 2; centred
// at x = 1.5 cells it loses 1.5, rounds to 0 and lands in column `half`.
BoardPos DraggableBlock::Anchor() const {
    if (!mapTransform) {
        return {-1, -1};
    }
    const host::Vector3 p = mapTransform->InverseTransformPoint(transform().position());
    constexpr float kCell = Minigame6GameManager::CUBELENGTH;
    const int32_t half = Minigame6GameManager::ROW / 2;
    return {host::RoundToInt((p.x - kCell / 2 * static_cast<float>(maxX + 1)) / kCell) + half,
            host::RoundToInt((p.y - kCell / 2 * static_cast<float>(maxY + 1)) / kCell) + half};
}

// A missing hold transform or holder counts as not empty, so nothing can be dropped there.
bool DraggableBlock::HoldSlotEmpty() const {
    if (!holdTransform) {
        return false;
    }
    host::Transform* holder = holdTransform->Find(kHoldHolderPath);
    return holder && holder->childCount() == 0;
}

// Tests the piece's position, not its outline. Both sides are in the space of the slot's parent,
// which is why localPosition is added to the rect; the left and bottom edges count as inside, the
// right and top ones do not.
bool DraggableBlock::InHoldRect() const {
    if (!holdTransform || !holdTransform->parent()) {
        return false;
    }
    const host::Vector3 p = holdTransform->parent()->InverseTransformPoint(transform().position());
    const host::Vector3 o = holdTransform->localPosition();
    const host::Rect& r = holdTransform->rect();
    return o.x + r.x <= p.x && p.x < o.x + r.x + r.width && o.y + r.y <= p.y && p.y < o.y + r.y + r.height;
}

void DraggableBlock::Update() {
    auto& game = Game();
    if (game.GameSate != GameState::Playing) {
        return;
    }
    const float dt = host::Time::deltaTime();
    // A value of -1 is left by a tap that turned the piece and stops the clock until the next
    // press sets it to 0.
    if (game.InRotate && pointDuration != -1.0f) {
        pointDuration += dt;
        if (pointDuration > POINTTIME && pointerdownPosition) {
            OnPointerDownForRotate(*pointerdownPosition);
            pointerdownPosition.reset();
        }
    }
    if (pointState != kDragging || !HasCells() || !gameObject().activeInHierarchy() || MoreThanOneTouch()) {
        return;
    }
    // The live touch is read each frame, so the piece goes on closing in on the finger between
    // drag events; without a touch the last event position is used.
    const host::Vector2 screen = host::Input::touchCount() > 0 ? host::Input::GetTouch(0).position : lastPointer_;
    const host::Vector3 target = FingerTarget(screen);
    host::Vector3 at = transform().localPosition();
    at.z = 0;
    float vx = 0;
    float vy = 0;
    at.x = host::SmoothDamp(at.x, target.x, vx, kSmoothTime, dt);
    at.y = host::SmoothDamp(at.y, target.y, vy, kSmoothTime, dt);
    if (game.InRotate && pointDuration < POINTTIME) {
        BringToTop();
        Motion(host::tween::Scale(transform(), host::Vector3(1.0f, 1.0f, 0.0f), 0.02f));
        at = target;
    }
    if (game.InRotate) {
        pointerdownPosition.reset();
    }
    // Ends the lift tweens before the position is written. Their scaling may be cut short by this,
    // so the scale is set to 1 directly below.
    KillMotion();
    transform().setLocalPosition(at);
    if (transform().localScale() != host::Vector3(1.0f)) {
        transform().setLocalScale(host::Vector3(1.0f));
    }
    const BoardPos anchor = Anchor();
    game.ShowGuideFinger(false);
    game.Panel().HoldFingerCtrl(false, host::Vector3(0.0f), false);
    game.Panel().HoldHightLight(!game.InRotate && HoldSlotEmpty() && InHoldRect());
    if (anchor.x == lastXIndex && anchor.y == lastYIndex) {
        return;
    }
    // Stored before the placement test, so an anchor that does not fit isn't tested again every
    // frame while the finger rests.
    lastXIndex = anchor.x;
    lastYIndex = anchor.y;
    game.HidePreShowCube(false);
    if (game.CheckCanPlace(anchor.x, anchor.y, CubeType)) {
        game.PreShowCube(anchor.x, anchor.y, CubeType, ColorIndex);
    }
}

void DraggableBlock::ReturnHome() {
    Motion(host::tween::LocalMove(transform(), prePosition, kReturnSeconds));
}

void DraggableBlock::EmptyHolder() {
    host::Transform& t = transform();
    for (int32_t i = t.childCount(); i-- > 0;) {
        host::World::Instance().Destroy(&t.GetChild(i)->gameObject());
    }
    // Makes childCount 0 within this call, whenever Destroy takes effect, so HasCells answers
    // false straight away.
    t.DetachChildren();
    childList.clear();
    // A running tween would pull the emptied holder away from its home position again.
    KillMotion();
    t.setLocalPosition(prePosition);
}

void DraggableBlock::OnPointerUp(host::PointerEventData& eventData) {
    auto& game = Game();
    // A release before POINTTIME without a drag is a tap and turns the piece; it never reaches the
    // drop.
    if (game.InRotate && pointDuration < POINTTIME && pointerdownPosition && pointState != kDragging &&
        !NoRotate(CubeType)) {
        pointState = kIdle;
        pointerdownPosition.reset();
        PlayLinks::PlaySound("rotate");
        pointDuration = -1;
        PropSetRotate();
        // In this guide step the piece stays grey until it has been turned to the type the step
        // asks for.
        if (game.GuideStepIndex == 3) {
            game.ClickCubeRotateInStep3(CubeType == kTutorialTurnedType);
            SetCanPlace(CubeType == kTutorialTurnedType);
        }
        return;
    }
    pointerdownPosition.reset();
    if (pointState == kIdle) {
        return;  // the press was ignored: nothing was lifted
    }
    if (!mapTransform) {
        pointState = kIdle;
        return;
    }
    if (game.InRotate && !NoRotate(CubeType)) {
        game.RotateIconCtrl(SlotIndex(), true);
    }
    game.RemovePrompBlockTwinkle();
    // A press that never became a drag, or a game that left Playing during the drag, sends the
    // piece home without trying to place it.
    if (pointState == kPressed || game.GameSate != GameState::Playing) {
        const bool pressed = pointState == kPressed;
        pointState = kIdle;
        if (pressed) {
            game.HidePreShowCube(false);
        }
        Motion(host::tween::Scale(transform(), origonalScale, kReturnSeconds));
        Motion(host::tween::LocalMove(transform(), prePosition, kReturnSeconds).OnComplete([self = host::Ref(this)] {
            if (self) {
                Game().ShowGuideFinger(true);
            }
        }));
        ShadowCtrl(true);
        if (!pressed) {
            game.HidePreShowCube(false);
        }
        return;
    }
    pointState = kIdle;
    // The drop is decided where the finger lifts, not where the last frame drew the piece.
    KillMotion();
    transform().setLocalPosition(FingerTarget(eventData.position));
    Motion(host::tween::Scale(transform(), origonalScale, kReturnSeconds));
    // Anchor and InHoldRect read the current position, so the drop is decided before ReturnHome
    // starts moving the piece. The way home is taken after a refused drop and by an emptied holder
    // alike.
    Drop();
    ReturnHome();
}

void DraggableBlock::Drop() {
    auto& game = Game();
    const BoardPos anchor = Anchor();
    // The drop marks the lines of its own anchor, whatever the last frame previewed.
    game.HidePreShowCube(false);
    const bool fits = game.CheckCanPlace(anchor.x, anchor.y, CubeType);
    if (fits) {
        game.PreShowCube(anchor.x, anchor.y, CubeType, ColorIndex);
    }
    game.HidePreShowCube(true);
    lastXIndex = -1;
    lastYIndex = -1;
    // The first three guide steps accept only their own anchor: in step 2 a drop at (3, 3) goes
    // on, while one at (3, 4) brings the finger back and ends here. Step 3 also wants the turned
    // type.
    if (game.GuideStepIndex != 0) {
        game.Panel().HoldHightLight(false);
        const int32_t step = game.GuideStepIndex;
        const bool allowed = (step == 1 && anchor == BoardPos{3, 4}) || (step == 2 && anchor == BoardPos{3, 3}) ||
                             (step == 3 && CubeType == kTutorialTurnedType && anchor == BoardPos{3, 3}) || step > 3;
        if (!allowed) {
            game.HidePreShowCube(false);
            game.ShowGuideFinger(true);
            return;
        }
    }
    // Comes before the board result is used, so a piece over an empty hold slot goes there even
    // when its anchor would fit.
    if (game.GuideStepIndex == 0 && !game.InRotate && HoldSlotEmpty() && InHoldRect()) {
        game.HidePreShowCube(false);
        // Takes the piece while its cells still exist; EmptyHolder destroys them and clears the
        // list.
        game.MoveCubeToHold(Minigame6GameManager::kHoldSlot, *this);
        EmptyHolder();
        game.Panel().HoldHightLight(false);
        game.Panel().HoldFingerCtrl(false, host::Vector3(0.0f), true);
        game.OnCubePlaceInHold();
        return;
    }
    game.Panel().HoldFingerCtrl(true, host::Vector3(0.0f), false);
    if (!fits) {
        game.HidePreShowCube(false);
        ShadowCtrl(true);
        return;
    }
    const int32_t type = CubeType;
    const int32_t colour = ColorIndex;
    const int32_t ice = IceIndex;
    const int32_t gemPos = GemPosIndex;
    const int32_t gem = GemIdIndex;
    // Emptied before the placement call, so that call meets a holder without cells. Emptying it
    // afterwards would also destroy a new piece, should one be dealt into it during the call.
    EmptyHolder();
    PlayLinks::PlaySound("put_block");
    game.PlaceCubeOnMap(anchor.x, anchor.y, type, colour, ice, gemPos, gem, this);
}

void DraggableBlock::SetExtents(int32_t type) {
    const Cell most = Extents(type);
    maxX = most.x;
    maxY = most.y;
}

void DraggableBlock::Init(int32_t cubeType, int32_t colorIndex, host::Vector3 scale) {
    IceIndex = GemPosIndex = GemIdIndex = preGemPosIndex = -1;
    dealtIceIndex_ = dealtGemPosIndex_ = -1;
    // selfCubeType keeps the dealt type, from which turns are counted and to which PropUnSetRotate
    // goes back.
    CubeType = selfCubeType = cubeType;
    ColorIndex = colorIndex;
    rotateNum = 0;
    pointState = kIdle;
    pointerdownPosition.reset();
    auto& game = Game();
    mapTransform = game.MapTransform ? game.MapTransform->parent() : nullptr;
    SetExtents(cubeType);
    selfMaxX = maxX;
    selfMaxY = maxY;
    childList.clear();
    for (int32_t i = 0; i < transform().childCount(); ++i) {
        // Found by name, so the list index equals the cell index whatever the sibling order. A
        // missing cell leaves a null entry and the ones after it keep their index.
        host::Transform* child = transform().Find(std::to_string(i));
        childList.emplace_back(child ? child->gameObject().GetComponent<CubeItem>() : nullptr);
    }
    origonalScale = scale;
}

void DraggableBlock::AddGem(int32_t posIndex, int32_t gemIndex) {
    GemPosIndex = posIndex;
    GemIdIndex = gemIndex;
    // The starting cell of the gem, which RotateSuccess compares against. A posIndex outside the
    // list is stored as well, but no cell then shows a gem.
    preGemPosIndex = posIndex;
    dealtGemPosIndex_ = posIndex;
    if (posIndex >= 0 && posIndex < static_cast<int32_t>(childList.size()) && childList[posIndex]) {
        childList[posIndex]->AddGem(gemIndex);
    }
}

void DraggableBlock::SetCanPlace(bool can) {
    for (auto& cell : childList) {
        if (cell) {
            cell->SetGrayQuickly(!can);
        }
    }
}

void DraggableBlock::ShadowCtrl(bool show) {
    for (auto& cell : childList) {
        if (cell) {
            cell->ShadowCtrl(show);
        }
    }
}

void DraggableBlock::PropSetRotate() {
    // Before the first turn the indices are as dealt; they are kept so that PropUnSetRotate can
    // restore them.
    if (rotateNum == 0) {
        dealtIceIndex_ = IceIndex;
        dealtGemPosIndex_ = GemPosIndex;
    }
    // Quarter turns run 1, 2, 3 and back to 0, drawn at -90, -180, -270 and 0 degrees.
    rotateNum = (rotateNum + 1) % 4;
    Motion(host::tween::LocalRotate(transform(), host::Vector3(0.0f, 0.0f, -90.0f * static_cast<float>(rotateNum)),
                                    kRotateSeconds));
    const std::vector<int32_t>* group = GroupOf(selfCubeType);
    if (!group) {
        return;
    }
    const auto size = static_cast<int32_t>(group->size());
    const auto self = static_cast<int32_t>(std::ranges::find(*group, selfCubeType) - group->begin());
    const int32_t before = CubeType;
    // Counted from the dealt type, not the current one. In a group of four, a piece dealt as entry
    // 3 and turned twice becomes entry (3 + 2) % 4 = 1.
    CubeType = (*group)[static_cast<size_t>((self + rotateNum) % size)];
    // In a group of two, turning the second type into the first reverses the cell order.
    if (size == 2 && before == (*group)[1] && CubeType == (*group)[0]) {
        // With four cells, index 0 becomes 3 and index 1 becomes 2. Ice and gem have to follow, or
        // they would land on the wrong cell when placed.
        const int32_t cells = CellCount(CubeType);
        if (IceIndex != -1) {
            IceIndex = cells - 1 - IceIndex;
        }
        if (GemIdIndex != -1) {
            GemPosIndex = cells - 1 - GemPosIndex;
        }
    }
    SetExtents(CubeType);
    SetCanPlace(Game().CheckCanPlace(CubeType));
}

void DraggableBlock::PropUnSetRotate() {
    pointerdownPosition.reset();
    // At 0 there is nothing to undo, and before the first turn dealtIceIndex_ is still -1, so
    // restoring would lose the ice. After a full circle in a group of two the indices have been
    // reversed twice and are back anyway.
    if (rotateNum != 0) {
        IceIndex = dealtIceIndex_;
        GemPosIndex = dealtGemPosIndex_;
    }
    rotateNum = 0;
    Motion(host::tween::LocalRotate(transform(), host::Vector3(0.0f), kUnrotateSeconds));
    CubeType = selfCubeType;
    maxX = selfMaxX;
    maxY = selfMaxY;
    SetCanPlace(Game().CheckCanPlace(CubeType));
}

bool DraggableBlock::RotateSuccess() const {
    // A gem piece counts as turned only once its gem sits on another cell of the piece.
    if (GemPosIndex >= 0) {
        return GemPosIndex != preGemPosIndex;
    }
    // Compares types, not turns: four turns, or two in a group of two, bring the dealt type back
    // and count as not turned.
    return CubeType != selfCubeType;
}

}  // namespace minigame_6
