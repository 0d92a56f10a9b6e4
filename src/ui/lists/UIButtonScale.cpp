/*
 * Tweens a target between its rest state and its pressed state and passes pointer phases to a
 * script callback. Start records the rest position and, through UpdateMScale, the rest scale; the
 * press and release handlers aim their tweens at values computed from these, not from the current
 * transform.
 */
#include "ui/lists/UIButtonScale.h"

#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Button.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace ui {

namespace {

constexpr float kSmallestBaseScale = 0.1f;
constexpr float kNoMove = 1e-10f;
constexpr host::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// Takes the target's present scale as the new rest scale, so it should be called while the button
// is not pressed.
void UIButtonScale::UpdateMScale() {
    if (!tweenTarget) {
        tweenTarget = &transform();
    }
    // A target that is almost collapsed, say at 0.05 while it opens, is not taken as rest; the
    // earlier base scale stays.
    if (std::fabs(tweenTarget->localScale().x) > kSmallestBaseScale) {
        baseScale_ = tweenTarget->localScale();
    }
}

void UIButtonScale::Start() {
    UpdateMScale();
    if (auto* button = gameObject().GetComponent<host::Button>()) {
        host::ColorBlock colors = button->colors();
        // Keeps a disabled button from being tinted.
        colors.disabledColor = kOpaqueWhite;
        button->setColors(colors);
    }
    // The rest position of what moves: the target, which need not be this object.
    basePos_ = tweenTarget->localPosition();
    started_ = true;
}

// Compares the squared length of the shift with a tiny threshold; without a shift the position is
// never tweened or reset, so it stays free for others to change.
bool UIButtonScale::Moves() const {
    return glm::dot(move, move) >= kNoMove;
}

void UIButtonScale::TweenTo(host::Vector3 scale, host::Vector3 position) {
    if (!tweenTarget) {
        return;
    }
    host::tween::Scale(*tweenTarget, scale, duration);
    if (Moves()) {
        host::tween::LocalMove(*tweenTarget, position, duration);
    }
}

void UIButtonScale::Report(Phase phase) const {
    if (pointerCallback_) {
        pointerCallback_.Call(static_cast<int32_t>(phase));
    }
}

void UIButtonScale::OnPointerEnter(host::PointerEventData& /*eventData*/) {
    if (enabled()) {
        Report(kEnter);
    }
}

void UIButtonScale::OnPointerExit(host::PointerEventData& /*eventData*/) {
    if (enabled()) {
        Report(kExit);
    }
}

void UIButtonScale::OnPointerDown(host::PointerEventData& /*eventData*/) {
    if (!enabled()) {
        return;
    }
    // A base scale of 2 with pressed at 0.95 aims at 1.9. Repeated presses do not add up, since
    // the base values stay fixed.
    TweenTo(baseScale_ * pressed, basePos_ + move);
    Report(kDown);
}

void UIButtonScale::OnPointerUp(host::PointerEventData& /*eventData*/) {
    if (!enabled()) {
        return;
    }
    TweenTo(baseScale_, basePos_);
    Report(kUp);
}

void UIButtonScale::OnDisable() {
    // Before start there is no rest position yet, so nothing is moved.
    if (started_ && Moves() && tweenTarget) {
        tweenTarget->setLocalPosition(basePos_);
    }
}

void UIButtonScale::OnDestroy() {
    // Drops the script function along with the component.
    pointerCallback_.Release();
}

void UIButtonScale::Describe(host::script::Class<UIButtonScale>& c) {
    using U = UIButtonScale;
    c.Extends<host::Component>();
    c.Field("tweenTarget", &U::tweenTarget);
    c.Field("hover", &U::hover);
    c.Field("pressed", &U::pressed);
    c.Field("move", &U::move);
    c.Field("duration", &U::duration);
    c.Method("UpdateMScale", &U::UpdateMScale);
    c.Method("SetPointerLuaFunc", &U::SetPointerLuaFunc);
    c.Method("OnPointerEnter", &U::OnPointerEnter);
    c.Method("OnPointerDown", &U::OnPointerDown);
    c.Method("OnPointerUp", &U::OnPointerUp);
}

}  // namespace ui
