/*
 * Keeps a scalable content rect positioned within its viewport. Start and Resize derive the
 * smallest scale and the pan limits from the two sizes. Drags reach setAnchor through moveSelf,
 * while pinches in LateUpdate and the spring in Update reach it through scaleSelf. setAnchor
 * clamps or refuses a position, and scaleSelf writes the new scale only after it accepts. Position
 * and scale are then copied to attachedRoots, and a scale change is told to the script listener.
 */
#include "ui/lists/BorderDragger.h"

#include "host/core/Error.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"
#include "ui/lists/UICamera.h"
#include "ui/lists/Zoomer.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace ui {

namespace {
constexpr int32_t kSpringFrames = 10;
constexpr float kCoverSlack = -0.1f;  // pixels a scaled content may fall short of the viewport and still pan
}  // namespace

void BorderDragger::Awake() {
    // Multi-touch is a global switch, so the live components are counted: the first saves its
    // value and the last to go restores it in OnDestroy.
    if (s_baseExist++ == 0) {
        s_multiTouchBefore = host::Input::multiTouchEnabled();
    }
    host::Input::setMultiTouchEnabled(true);
}

void BorderDragger::Start() {
    rtSelf = dynamic_cast<host::RectTransform*>(&transform());
    Resize(true);
}

void BorderDragger::OnDestroy() {
    if (--s_baseExist <= 0) {
        host::Input::setMultiTouchEnabled(s_multiTouchBefore);
    }
    luaOnStartMove.Release();
    luaOnScaleChanged.Release();
}

host::Vector2 BorderDragger::ViewportSize() const {
    return Viewport ? host::Vector2(Viewport->rect().width, Viewport->rect().height) : host::Vector2(0.0f);
}

void BorderDragger::TellScale() const {
    if (luaOnScaleChanged) {
        host::Guarded("BorderDragger scale changed", [&] { luaOnScaleChanged.Call(); });
    }
}

void BorderDragger::Resize(bool start) {
    if (!Viewport || !rtSelf) {
        return;
    }
    const host::Vector2 size = rtSelf->sizeDelta();
    const host::Vector2 view = ViewportSize();
    // The larger ratio makes the content cover both axes: a 1000x500 viewport over 2000x800
    // content gives max(0.5, 0.625) = 0.625. MinScale can raise this bound but not lower it.
    const float fit = std::max(view.x / size.x, view.y / size.y);
    const float forced = ForceMinScale == -1.0f ? fit : ForceMinScale;
    minScale = std::max(MinScale, forced);
    // minScale must be set before this call, which clamps to it, and the pan limits below need the
    // resulting scale.
    SetContentScale(std::max(minScale, contentScale));
    calcDraggableArea(-1.0f);
    // A positive StartPos.x leaves the rect where it is. Otherwise StartPos is written directly,
    // without the clamp of setAnchor.
    if (start && StartPos.x <= 0.0f) {
        rtSelf->setAnchoredPosition(StartPos);
    }
    syncAnchor();
}

void BorderDragger::SetContentScale(float value) {
    // Only the lower bound applies here; MaxScale is enforced in scaleSelf.
    contentScale = std::max(value, minScale);
    if (rtSelf) {
        rtSelf->setLocalScale(host::Vector3(contentScale));
        syncScale();
        TellScale();
    }
}

void BorderDragger::calcDraggableArea(float newScale) {
    if (!rtSelf) {
        return;
    }
    // A negative newScale stands for the current scale.
    const float s = newScale < 0.0f ? contentScale : newScale;
    const host::Vector2 excess = rtSelf->sizeDelta() * s - ViewportSize();
    // borderMax is the lower limit despite its name, and borderMin, at 0, the upper one. Content
    // of 1000x800 at scale 1 in a 600x400 viewport gives (-400, -400); an axis with no excess is
    // pinned to 0.
    borderMax = -glm::max(excess, host::Vector2(0.0f));
    // Panning needs more than one pixel of excess over both axes together, and neither axis may
    // fall short by more than the slack.
    draggable = scalable = excess.x + excess.y > 1.0f && excess.x >= kCoverSlack && excess.y >= kCoverSlack;
}

// Returns false when the move is refused and the rect is left alone; a clamped move still returns
// true. The limits have by then been recomputed for newScale, even on refusal.
bool BorderDragger::setAnchor(host::Vector3 newAnchor, float newScale) {
    if (!rtSelf) {
        return false;
    }
    const float s = newScale < 0.0f ? contentScale : newScale;
    calcDraggableArea(s);
    host::Vector2 point(newAnchor);
    const host::Vector2 clamped = glm::max(glm::min(point, borderMin), borderMax);
    // Exceedable content below its smallest scale moves freely, since it cannot cover the viewport
    // anyway. In other cases, with a limit of -400, x = -450 becomes -400 and x = 30 becomes 0.
    if (!(Exceedable && s < minScale)) {
        if (!Exceedable && !scalable) {
            return false;
        }
        point = clamped;
    }
    rtSelf->setAnchoredPosition(point);
    syncAnchor();
    return true;
}

void BorderDragger::moveSelf(host::Vector2 delta) {
    if (rtSelf) {
        setAnchor(host::Vector3(rtSelf->anchoredPosition() + delta, 0.0f), -1.0f);
    }
}

void BorderDragger::scaleSelf(host::Vector2 viewPos, host::Vector2 contentPos, float fScale) {
    if (scaleLock || (!manualScaling && !Exceedable && contentScale < minScale)) {
        return;
    }
    float newScale = std::min(fScale, MaxScale);
    // Without Exceedable a scale that is too small is raised to minScale, so the gesture stops at
    // the bound instead of being dropped.
    if (!Exceedable && fScale < minScale) {
        newScale = minScale;
    }
    // Keeps contentPos under viewPos, which is taken from the viewport's centre. For a 600-wide
    // viewport, viewPos.x 0, contentPos.x 500 and scale 1, the anchor is 300 - 500 = -200, which
    // puts that point at 300, the middle. The clamp in setAnchor may still shift it.
    const host::Vector2 anchor = viewPos + 0.5f * ViewportSize() - newScale * contentPos;
    if (setAnchor(host::Vector3(anchor, 0.0f), newScale)) {
        rtSelf->setLocalScale(host::Vector3(newScale));
        contentScale = newScale;
        syncScale();
        TellScale();
    } else {
        // The refused call left the limits computed for newScale; this brings them back to the
        // scale still in use.
        calcDraggableArea(-1.0f);
    }
}

void BorderDragger::scaleDelta(host::Vector2 viewPos, host::Vector2 contentPos, float delta) {
    scaleSelf(viewPos, contentPos, contentScale + delta);
}

void BorderDragger::syncScale() {
    for (const auto& root : attachedRoots) {
        if (root) {
            root->setLocalScale(host::Vector3(contentScale));
        }
    }
}

void BorderDragger::syncAnchor() {
    for (const auto& root : attachedRoots) {
        if (root && rtSelf) {
            root->setAnchoredPosition(rtSelf->anchoredPosition());
        }
    }
}

void BorderDragger::LateUpdate() {
    Pinch();
}

void BorderDragger::Pinch() {
    if (host::Input::touchCount() >= 2 && Viewport && rtSelf) {
        // Looked up as used: the content may have been moved into its canvas after it woke.
        const host::Camera* uicam = FindUICamera(*this);
        const host::Vector2 a = host::Input::GetTouch(0).position;
        const host::Vector2 b = host::Input::GetTouch(1).position;
        if (host::RectTransform::RectangleContainsScreenPoint(*Viewport, a, uicam) &&
            host::RectTransform::RectangleContainsScreenPoint(*Viewport, b, uicam)) {
            const float dist = glm::distance(a, b);
            // The first frame with both fingers inside only records the distance and scale. Later
            // frames scale from that record, not from the previous frame: 200 pixels at scale 1
            // spread to 300 gives 1.5.
            if (zoomStartDist < 0.0f) {
                zoomStartDist = dist;
                zoomStartScale = rtSelf->localScale().x;
            } else {
                manualScaling = true;
                host::Vector2 viewPos(0.0f);
                host::Vector2 contentPos(0.0f);
                const host::Vector2 middle = (a + b) * 0.5f;
                // Fingers that came down on one point give no distance to scale by.
                if (zoomStartDist > 0.0f &&
                    host::RectTransform::ScreenPointToLocalPointInRectangle(*Viewport, middle, uicam, viewPos) &&
                    host::RectTransform::ScreenPointToLocalPointInRectangle(*rtSelf, middle, uicam, contentPos)) {
                    scaleSelf(viewPos, contentPos, zoomStartScale * dist / zoomStartDist);
                }
                // Returning here keeps manualScaling set, so the release step below runs only once
                // the pinch has stopped.
                return;
            }
        }
    } else if (host::Input::touchCount() < 2) {
        // The record is dropped only with fewer than two touches; a finger that slides out of the
        // viewport and back resumes the same pinch.
        zoomStartDist = -1.0f;
    }
    if (manualScaling) {
        // Restarting the counter gives SpringBack its frames after a pinch.
        releaseCounter = 0;
    }
    manualScaling = false;
}

void BorderDragger::Update() {
    SpringBack();
}

void BorderDragger::SpringBack() {
    // The counter stops once the spring has had its frames.
    if (releaseCounter > kSpringFrames - 1) {
        return;
    }
    ++releaseCounter;
    if (contentScale >= minScale || !rtSelf || !Viewport) {
        return;
    }
    // The share grows by a tenth each frame but applies to the gap that is left. From 0.5 towards
    // 1 the first steps give 0.55 and 0.64, and the tenth closes the whole gap.
    const float f = std::min(1.0f, static_cast<float>(releaseCounter) / kSpringFrames);
    const float target = contentScale + (minScale - contentScale) * f;
    const host::Vector2 view = ViewportSize();
    const host::Vector2 a = rtSelf->anchoredPosition();
    // The second argument is the content point now at the viewport's centre, so the spring scales
    // around the middle of the view.
    scaleSelf(host::Vector2(0.0f), (view * 0.5f - a) / contentScale, target);
}

void BorderDragger::OnBeginDrag(host::PointerEventData& /*eventData*/) {
    if (draggable && host::Input::touchCount() <= 1 && luaOnStartMove) {
        host::Guarded("BorderDragger start move", [&] { luaOnStartMove.Call(true); });
    }
}

void BorderDragger::OnDrag(host::PointerEventData& eventData) {
    if (draggable && host::Input::touchCount() <= 1) {
        moveSelf(eventData.delta);
    }
}

void BorderDragger::OnEndDrag(host::PointerEventData& /*eventData*/) {
    // Sent without the checks of OnBeginDrag, so a listener must accept false with no true before
    // it.
    if (luaOnStartMove) {
        host::Guarded("BorderDragger start move", [&] { luaOnStartMove.Call(false); });
    }
}

void BorderDragger::SetStartMoveListener(host::script::Function func) {
    luaOnStartMove.Release();
    luaOnStartMove = std::move(func);
}

void BorderDragger::SetScaleChangedListener(host::script::Function func) {
    luaOnScaleChanged.Release();
    luaOnScaleChanged = std::move(func);
}

void BorderDragger::Describe(host::script::Class<BorderDragger>& c) {
    using B = BorderDragger;
    c.Extends<host::Component>();
    c.Field("StartPos", &B::StartPos);
    c.Field("Viewport", &B::Viewport);
    c.Saved("attachedRoots", &B::attachedRoots);
    c.Field("MaxScale", &B::MaxScale);
    c.Saved("MinScale", &B::MinScale);
    c.Field("ForceMinScale", &B::ForceMinScale);
    c.Field("Exceedable", &B::Exceedable);
    c.Property("ContentScale", &B::ContentScale, &B::SetContentScale);
    c.WriteOnly("ScaleLock", &B::SetScaleLock);
    c.Method("Resize", &B::Resize);
    // The pivot change acts on the rect passed in; the dragger it is called on is not used.
    c.Method("SetPivot", [](B&, host::RectTransform* rect, host::Vector2 pivot) { Zoomer::SetPivot(rect, pivot); });
    c.Method("setAnchor", &B::setAnchor, host::script::Defaults(-1.0f));
    c.Method("SetStartMoveListener", &B::SetStartMoveListener);
    c.Method("SetScaleChangedListener", &B::SetScaleChangedListener);
}

}  // namespace ui
