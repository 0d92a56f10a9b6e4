/*
 * Runs the camera and the building selector over a diamond tile grid. Drags move either the
 * selector or the camera, pinches and scripts change the zoom, and both paths end in ClampCamera,
 * which keeps the view on the land and the overlay in step. While the selector is dragged, Update
 * snaps its footprint to the grid and reports whether it fits. Start must run before any zoom or
 * move, because the screen measure, the land size and the camera transform are set there.
 */
#include "scene/TileLand2D.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/input/Input.h"
#include "host/input/PointerEventData.h"
#include "host/physics/Collider2D.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/tween/TransformTweens.h"
#include "scene/SortGroup.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

using host::tween::Ease;
using host::tween::Tween;

constexpr float kRelativeA = 1.5713f;
constexpr float kRelativeB = 2.6122f;
// The centre factors invert the relative ones: 1 / (4 * 1.5713) is 0.1591 and 1 / (4 * 2.6122) is
// 0.0957. A change to one pair needs the matching change to the other, or the snapped footprint
// drifts off its tiles.
constexpr float kCentreX = 0.1591f;
constexpr float kCentreY = 0.0957f;
constexpr float kMarkerY = 0.096f;
constexpr float kMarkerLift = 0.15f;
constexpr float kFootprintScale = 11.25f;
constexpr float kAbleMargin = 1.3f;
constexpr float kUnableMargin = 2.0f;
constexpr float kUnitScale = 100.0f;
constexpr float kEdgeShare = 0.51f;
constexpr float kEdgeSpeed = 0.3f;
constexpr float kInstantMove = 0.01f;
constexpr int32_t kSides = 4;
constexpr int32_t kMarkersFrom = 2;

// Lower bound first, so that inverted bounds (a view wider than the land) give the lower bound below it and
// the upper bound everywhere else.
float LowFirst(float v, float lo, float hi) {
    // With bounds 2 and -2, a value of 0 gives 2 and a value of 3 gives -2. std::clamp does not
    // allow bounds in that order.
    if (v < lo) {
        return lo;
    }
    return v > hi ? hi : v;
}

}  // namespace

// Turns an offset from the grid's origin into fractional column and row. Going right raises both;
// going up lowers the column and raises the row, so (0, 1) gives (-2.6122, 2.6122).
glm::vec2 TileLand2D::TileCoordinates(glm::vec2 d) {
    return {kRelativeA * d.x - kRelativeB * d.y, kRelativeA * d.x + kRelativeB * d.y};
}

std::pair<int32_t, int32_t> TileLand2D::FootprintSpan(float c, int32_t n) {
    if (n % 2 != 0) {
        const auto centre = static_cast<int32_t>(std::trunc(c));
        return {centre - (n - 1) / 2, centre + (n - 1) / 2};
    }
    // Halves go to the even neighbour, so the footprint's edge lies on the grid line nearest the selector.
    float whole = std::round(c);
    // std::round sends halves away from zero, so 6.5 becomes 7; being odd it steps back to 6, and
    // 2 tiles then cover 5 to 6.
    if (std::fabs(c - std::trunc(c)) == 0.5f && std::fmod(whole, 2.0f) != 0.0f) {
        whole -= std::copysign(1.0f, c);
    }
    const auto centre = static_cast<int32_t>(whole);
    return {centre - n / 2, centre + n / 2 - 1};
}

void TileLand2D::Awake() {
    host::Input::setMultiTouchEnabled(true);
    for (const glm::ivec3& b : listBounds) {
        // The first bounds listed for a column win and a repeated column is ignored, while the
        // excepted sections below add up per column.
        dictBoundsX.try_emplace(b.x, b.y, b.z);
    }
    for (const glm::ivec3& e : listExceptSecs) {
        dictExSecsX[e.x].emplace_back(e.y, e.z);
    }
}

void TileLand2D::Start() {
    if (!cam || !trSelector || !tileRoot) {
        host::Fail("the tile map needs its camera, selector and tile root");
    }
    if (trSelector->childCount() > 0) {
        trSelectorAdjust = trSelector->GetChild(0);
    }
    cam->transparencySortMode = host::Camera::TransparencySortMode::CustomAxis;
    cam->transparencySortAxis = {0.0f, 1.0f, 0.0f};
    trCam = &cam->transform();
    const auto width = static_cast<float>(host::Screen::width());
    const auto height = static_cast<float>(host::Screen::height());
    // Half the longer screen side in pixels, matched to the camera's orthographic size. On 1920 by
    // 1080 this is 960, and scale 1 means size 9.6, or 0.01 units per pixel.
    screenFit = std::max(width, height) * 0.5f;
    viewport = {0.0f, 0.0f, width, height};
    host::Transform* collider = transform().Find("root_collider");
    auto* box = collider ? collider->gameObject().GetComponent<host::BoxCollider2D>() : nullptr;
    if (!box) {
        host::Fail("the tile map has no 'root_collider' with a box collider");
    }
    landSize = box->size;
    // This first zoom also fills the camera bounds, so it has to follow the camera transform, the
    // screen measure and the land size.
    ZoomStep(screenFit / kUnitScale, glm::vec2(0.0f));
    // Children 0 and 1 are the footprint pictures, 2 to 5 the markers for sides that fit, 6 to 9
    // those for sides that do not. With fewer children the lists stay empty and the selector works
    // without them.
    if (trSelectorAdjust && trSelectorAdjust->childCount() >= kMarkersFrom + 2 * kSides) {
        spCast1 = trSelectorAdjust->GetChild(0);
        spCast2 = trSelectorAdjust->GetChild(1)->gameObject().GetComponent<host::SpriteRenderer>();
        for (int32_t k = 0; k < kSides; ++k) {
            listAbleSps.emplace_back(trSelectorAdjust->GetChild(kMarkersFrom + k));
            listUableSps.emplace_back(trSelectorAdjust->GetChild(kMarkersFrom + kSides + k));
        }
    }
    SwitchSelectMode(false, glm::vec2(0.0f), glm::vec2(0.0f), 0, 0, false);
}

void TileLand2D::OnDestroy() {
    // The tweens go first, since a scale step reports through the listener released below.
    camTween_.Kill();
    scaleTween_.Kill();
    luaOnScaleChanged.Release();
    luaOnSelectChanged.Release();
}

float TileLand2D::unitsPerPixel() const {
    return cam->orthographicSize / screenFit;
}

void TileLand2D::SetUIRoot(host::Transform* root, float scale) {
    ui_root = root;
    ui_scale = scale;
}

void TileLand2D::SetScaleBounds(float min, float max) {
    // Scale and camera size are inverse, so the largest scale gives the smallest size: scales 0.5
    // to 2 at a measure of 960 give sizes 4.8 to 19.2. The current zoom is not changed until the
    // next zoom step.
    camSizeBounds = {screenFit / kUnitScale / max, screenFit / kUnitScale / min};
}

void TileLand2D::SetContentScale(float scale) {
    ZoomStep(screenFit / (scale * kUnitScale), glm::vec2(0.0f));
}

float TileLand2D::GetContentScale() const {
    // Includes the overlay's scale, which SetContentScale does not take; divide by `ui_scale`
    // before handing the value back.
    return screenFit / kUnitScale / cam->orthographicSize * ui_scale;
}

void TileLand2D::ReportScale() const {
    if (luaOnScaleChanged) {
        luaOnScaleChanged.Call(trCam->localPosition(), GetContentScale(),
                               trSelector ? trSelector->localPosition() : glm::vec3(0.0f));
    }
}

// Sets the camera size and keeps the point `about`, in pixels from the screen's centre, where it
// is on screen.
void TileLand2D::ZoomStep(float size, glm::vec2 about) {
    const float s0 = cam->orthographicSize;
    const float s1 = LowFirst(size, camSizeBounds.x, camSizeBounds.y);
    cam->orthographicSize = s1;
    const auto width = static_cast<float>(host::Screen::width());
    const auto height = static_cast<float>(host::Screen::height());
    // Half the view minus half the land, so the lower bound is negative while the land is larger:
    // a view of 19.2 on a land of 30 gives -5.4 to 5.4. A view wider than the land turns the
    // bounds round, which LowFirst accepts.
    camBounds.x = (s1 / screenFit * width - landSize.x) * 0.5f;
    camBounds.y = -camBounds.x;
    camBounds.z = (s1 / screenFit * height - landSize.y) * 0.5f;
    camBounds.w = -camBounds.z;
    // Zooming from 9.6 to 4.8 about a point 200 pixels to the right moves the camera 200 * 4.8 /
    // 960 = 1 unit to the right. The clamped size is used, so the view does not slide when the
    // zoom is at its limit.
    ClampCamera(trCam->localPosition() + glm::vec3(about * (s0 - s1) / screenFit, 0.0f));
    ReportScale();
}

void TileLand2D::ClampCamera(glm::vec3 q) {
    trCam->setLocalPosition({LowFirst(q.x, camBounds.x, camBounds.y), LowFirst(q.y, camBounds.z, camBounds.w), q.z});
    PlaceUiRoot();
    // Plain pans are reported only in selection mode; a zoom reports by itself.
    if (selectingOn) {
        ReportScale();
    }
}

// The overlay follows the camera as it actually stands, clamped or not.
void TileLand2D::PlaceUiRoot() {
    if (!ui_root) {
        return;
    }
    const glm::vec3 p = trCam->localPosition();
    ui_root->setLocalScale(glm::vec3(GetContentScale()));
    // Opposite to the camera, in overlay units: 2 world units at size 9.6 and measure 960 move the
    // root by -200 times the overlay scale.
    ui_root->setLocalPosition(glm::vec3(p.x, p.y, 0.0f) * (-screenFit / cam->orthographicSize * ui_scale));
}

void TileLand2D::OnBeginDrag(host::PointerEventData& eventData) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // Decides once per drag whether it moves the selector or the camera, by where the press began
    // and not where the pointer is now. The world point is compared with the selector's local
    // position, so the selector's parent has to sit unscaled at the world's origin.
    mainSelecting = false;
    if (selectingOn && trSelector) {
        const glm::vec3 world = cam->ScreenToWorldPoint({eventData.pressPosition, 0.0f});
        const glm::vec3 at = trSelector->localPosition();
        const float x0 = selectorRect.x + at.x, y0 = selectorRect.y + at.y;
        mainSelecting =
            world.x >= x0 && world.x < x0 + selectorRect.width && world.y >= y0 && world.y < y0 + selectorRect.height;
    }
}

void TileLand2D::OnDrag(host::PointerEventData& eventData) {
    // Two fingers belong to the pinch, so they must not pan as well.
    if (!isActiveAndEnabled() || !draggable || host::Input::touchCount() >= 2) {
        return;
    }
    const glm::vec3 d(eventData.delta * unitsPerPixel(), 0.0f);
    if (mainSelecting && trSelector) {
        ClampSelector(trSelector->localPosition() + d);
    } else {
        // Subtracting the delta makes the land follow the finger.
        ClampCamera(trCam->localPosition() - d);
    }
}

void TileLand2D::OnEndDrag(host::PointerEventData& /*eventData*/) {
    // Not tied to the component being enabled: a drag cut short by MoveTo still ends here, and
    // with it the snapping and edge scrolling.
    landExtending = false;
    mainSelecting = false;
}

void TileLand2D::OnPointerDown(host::PointerEventData& /*eventData*/) {}

void TileLand2D::OnPointerUp(host::PointerEventData& /*eventData*/) {
    // A negative distance means that no pinch is under way; the next two-finger frame records a
    // fresh start.
    zoomStartDist = -1.0f;
}

// Places the selector within the land and works out how far the camera should scroll when the
// selector comes close to the edge of the view.
void TileLand2D::ClampSelector(glm::vec3 q) {
    landExtending = false;
    camExtendingRevise = glm::vec3(0.0f);
    const float k = unitsPerPixel();
    const float hw = k * 0.5f * static_cast<float>(host::Screen::width());
    const float hh = k * 0.5f * static_cast<float>(host::Screen::height());
    const float mx = kEdgeShare * selectorRect.width;
    const float my = kEdgeShare * selectorRect.height;
    const glm::vec3 r = q - trCam->localPosition();
    // With half a view of 9.6 and a margin of 2.04, a selector 8 units left of the camera has 1.6
    // left; the revise is -0.44, and the factor below makes it -0.132 at content scale 1.
    auto edge = [&](float along, float half, float margin, float& revise) {
        if (along + half < margin) {
            revise = along + half - margin;
            landExtending = true;
        }
        if (along - half > -margin) {
            revise = along - half + margin;
            landExtending = true;
        }
    };
    edge(r.x, hw, mx, camExtendingRevise.x);
    edge(r.y, hh, my, camExtendingRevise.y);
    if (landExtending) {
        camExtendingRevise *= kEdgeSpeed * GetContentScale();
    }
    const float w = selectorRect.width, h = selectorRect.height;
    // Land and selector both count as centred, so a 4 wide selector on a land of 30 stays within
    // -13 to 13.
    trSelector->setLocalPosition({LowFirst(q.x, (w - landSize.x) / 2.0f, (landSize.x - w) / 2.0f),
                                  LowFirst(q.y, (h - landSize.y) / 2.0f, (landSize.y - h) / 2.0f), q.z});
}

void TileLand2D::Update() {
    if (mainSelecting) {
        SnapSelector();
    }
}

void TileLand2D::LateUpdate() {
    if (landExtending) {
        // Copied because ClampSelector resets and recomputes the member. Camera and selector move
        // by the same step, which keeps the selector under a resting finger, and ClampSelector
        // decides whether the scrolling goes on next frame.
        const glm::vec3 revise = camExtendingRevise;
        ClampCamera(trCam->localPosition() + revise);
        ClampSelector(trSelector->localPosition() + revise);
    }
    Pinch();
}

void TileLand2D::Pinch() {
    if (host::Input::touchCount() < 2) {
        zoomStartDist = -1.0f;
        return;
    }
    const glm::vec2 a = host::Input::GetTouch(0).position;
    const glm::vec2 b = host::Input::GetTouch(1).position;
    auto inside = [&](glm::vec2 p) {
        return p.x >= viewport.x && p.x < viewport.x + viewport.width && p.y >= viewport.y &&
               p.y < viewport.y + viewport.height;
    };
    // Leaves the recorded start alone, so the pinch goes on from it once both fingers are back in
    // the viewport.
    if (!inside(a) || !inside(b)) {
        return;
    }
    const float d = glm::distance(a, b);
    // The first frame of a pinch only records distance and size; nothing zooms yet.
    if (zoomStartDist < 0.0f) {
        zoomStartScale = cam->orthographicSize;
        zoomStartDist = d;
        return;
    }
    if (d <= 0.0f) {
        return;
    }
    const glm::vec2 half(static_cast<float>(host::Screen::width() / 2), static_cast<float>(host::Screen::height() / 2));
    // Always relative to the recorded start, so steps do not add up errors: fingers going from 200
    // to 400 pixels apart halve the size and double the scale. The midpoint between the fingers
    // stays in place.
    ZoomStep(zoomStartScale * zoomStartDist / d, (a + b) * 0.5f - half);
}

// Finds the tiles under the selector, moves the selector's child onto them and shows which sides
// fit. The selector itself keeps its free position, so dragging stays smooth.
void TileLand2D::SnapSelector() {
    if (!trSelector || !tileRoot) {
        return;
    }
    const glm::vec3 at = trSelector->localPosition();
    const glm::vec3 root = tileRoot->localPosition();
    const glm::vec2 uv = TileCoordinates(glm::vec2(at - root));
    const auto [xs, xe] = FootprintSpan(uv.x, baseSize.x);
    const auto [ys, ye] = FootprintSpan(uv.y, baseSize.y);
    if (trSelectorAdjust) {
        // Tiles reach one unit past their index, so a span's centre is (first + last + 1) / 2 on
        // each axis, which is where the 2 in the sum comes from. The selector's own position is
        // taken off because the child is placed relative to it.
        trSelectorAdjust->setLocalPosition({root.x + static_cast<float>(xs + xe + ys + ye + 2) * kCentreX - at.x,
                                            root.y + static_cast<float>(ys + ye - xs - xe) * kCentreY - at.y, 0.0f});
    }
    std::array<bool, 4> flags{};
    const bool fits = FitCheck(xs, ys, xe, ye, flags);
    // Each side shows exactly one of its two markers; both lists are filled together and have the
    // same length.
    for (size_t k = 0; k < listAbleSps.size() && k < flags.size(); ++k) {
        if (listAbleSps[k]) {
            listAbleSps[k]->gameObject().SetActive(flags[k]);
        }
        if (listUableSps[k]) {
            listUableSps[k]->gameObject().SetActive(!flags[k]);
        }
    }
    // Holds the footprint's first tile only while it fits, and zeros otherwise.
    selectorFit = fits ? glm::ivec2(xs, ys) : glm::ivec2(0, 0);
    if (spCast2) {
        spCast2->color = fits ? colorAble : colorUnable;
    }
    if (luaOnSelectChanged) {
        luaOnSelectChanged.Call(fits, trCam->localPosition(), GetContentScale(), trSelector->localPosition());
    }
}

void TileLand2D::SwitchSelectMode(bool on, glm::vec2 pos, glm::vec2 size, int32_t x, int32_t y, bool under) {
    selectingOn = on;
    baseSize = {x, y};
    // Set before the snap below, because the fit check picks its lock list by this flag. Leaving
    // the mode always returns to the build locks.
    selectingUnder = on && under;
    if (on) {
        selectorRect = {pos.x - size.x * 0.5f, pos.y - size.y * 0.5f, size.x, size.y};
        LayOutFootprint(x, y);
        // Snapping before the selector is shown gives it the right markers from its first frame;
        // it also calls the select listener.
        SnapSelector();
    }
    if (trSelector) {
        trSelector->gameObject().SetActive(on);
    }
}

void TileLand2D::LayOutFootprint(int32_t columns, int32_t rows) {
    const auto X = static_cast<float>(columns), Y = static_cast<float>(rows);
    const glm::vec3 scale(X * kFootprintScale, Y * kFootprintScale, 0.0f);
    if (spCast1) {
        spCast1->setLocalScale(scale);
    }
    if (spCast2) {
        spCast2->transform().setLocalScale(scale);
    }
    auto place = [](std::vector<host::Ref<host::Transform>>& markers, float a, float b) {
        // The order matches the flags of FitCheck: lower left for low rows, lower right for high
        // columns, upper right for high rows, upper left for low columns. With 2 rows and the 1.3
        // margin, the first marker sits at x -0.1591 * 3.3, about -0.525.
        const glm::vec3 at[kSides] = {{-kCentreX * a, kMarkerLift - kMarkerY * a, 0.0f},
                                      {kCentreX * b, kMarkerLift - kMarkerY * b, 0.0f},
                                      {kCentreX * a, kMarkerLift + kMarkerY * a, 0.0f},
                                      {-kCentreX * b, kMarkerLift + kMarkerY * b, 0.0f}};
        for (size_t k = 0; k < markers.size() && k < kSides; ++k) {
            if (markers[k]) {
                markers[k]->setLocalPosition(at[k]);
            }
        }
    };
    place(listAbleSps, Y + kAbleMargin, X + kAbleMargin);
    place(listUableSps, Y + kUnableMargin, X + kUnableMargin);
}

void TileLand2D::SetLuaListener(host::script::Function onScale, host::script::Function onSelect) {
    luaOnScaleChanged.Release();
    luaOnSelectChanged.Release();
    luaOnScaleChanged = std::move(onScale);
    luaOnSelectChanged = std::move(onSelect);
}

void TileLand2D::MoveTo(glm::vec3 targetPos, float scale, float duration, bool recover) {
    const float z = trCam->localPosition().z;
    // The plain scale without the overlay's share, because the tween feeds its values to
    // SetContentScale.
    const float from = GetContentScale() / ui_scale;
    // A tweened move still under way may owe the component its switch back on: that debt carries over.
    const bool owed = recoverPending_;
    camTween_.Kill();
    scaleTween_.Kill();
    recoverPending_ = false;
    if (duration <= kInstantMove) {
        trCam->setLocalPosition({targetPos.x, targetPos.y, z});
        // Scale comes after position: its zoom step clamps the new place to the bounds of the new
        // size, moves the overlay and reports.
        SetContentScale(scale);
        if (owed) {
            setEnabled(true);
        }
        return;
    }
    // Read before the switch-off below. A component that was already off for another reason stays
    // off, and so does one moved without `recover`.
    recoverPending_ = recover && (enabled() || owed);
    // Drag handlers check for this, so the player cannot pull the camera away during the move.
    setEnabled(false);
    camTween_ = host::tween::LocalMove(*trCam, {targetPos.x, targetPos.y, z}, duration)
                    .SetEase(Ease::InOutQuad)
                    .OnComplete(Bind(this, [](TileLand2D& self) {
                        // The debt is cleared before switching on, so it is paid once.
                        if (std::exchange(self.recoverPending_, false)) {
                            self.setEnabled(true);
                        }
                    }));
    scaleTween_ =
        Tween::To<float>([from] { return from; },
                         Bind(this, [](TileLand2D& self, const float& v) { self.SetContentScale(v); }), scale, duration)
            .SetEase(Ease::InOutQuad);
}

// The strings are the names the script side uses, so they have to stay as they are even when a C++
// member is renamed.
void TileLand2D::Describe(host::script::Class<TileLand2D>& c) {
    c.Extends<host::Component>();
    c.Field("cam", &TileLand2D::cam);
    c.Field("tileRoot", &TileLand2D::tileRoot);
    c.Field("trSelector", &TileLand2D::trSelector);
    c.Field("baseTilemap", &TileLand2D::baseTilemap);
    c.Saved("boundX", &TileLand2D::boundX);
    c.Saved("listBounds", &TileLand2D::listBounds);
    c.Saved("listExceptSecs", &TileLand2D::listExceptSecs);
    c.Saved("draggable", &TileLand2D::draggable);
    c.Saved("camSizeBounds", &TileLand2D::camSizeBounds);
    c.Saved("colorAble", &TileLand2D::colorAble);
    c.Saved("colorUnable", &TileLand2D::colorUnable);
    c.Method("SetUIRoot", &TileLand2D::SetUIRoot);
    c.Method("SetScaleBounds", &TileLand2D::SetScaleBounds);
    c.Method("SetContentScale", &TileLand2D::SetContentScale);
    c.Method("GetContentScale", &TileLand2D::GetContentScale);
    c.Method("MoveTo", &TileLand2D::MoveTo);
    c.Method("SelectorFitX", &TileLand2D::SelectorFitX);
    c.Method("SelectorFitY", &TileLand2D::SelectorFitY);
    c.Method("SwitchSelectMode", &TileLand2D::SwitchSelectMode);
    c.Method("SetLuaListener", &TileLand2D::SetLuaListener);
    c.Method("CheckArea", &TileLand2D::CheckArea);
    c.Method("findArea", &TileLand2D::findArea);
    c.Method("checkTile", &TileLand2D::checkTile);
    c.Method("AddLockedArea", &TileLand2D::AddLockedArea);
    c.Method("RemoveLockedArea", &TileLand2D::RemoveLockedArea);
    c.Method("AddSortNode", &TileLand2D::AddSortNode);
    c.Method("AddSortRoot", &TileLand2D::AddSortRoot);
    c.Method("RemoveSortNode", &TileLand2D::RemoveSortNode);
    c.Method("SortNodes", &TileLand2D::SortNodes);
    c.Method("OnBeginDrag", &TileLand2D::OnBeginDrag);
    c.Method("OnDrag", &TileLand2D::OnDrag);
    c.Method("OnEndDrag", &TileLand2D::OnEndDrag);
    c.Method("OnPointerDown", &TileLand2D::OnPointerDown);
    c.Method("OnPointerUp", &TileLand2D::OnPointerUp);
}

}  // namespace scene
