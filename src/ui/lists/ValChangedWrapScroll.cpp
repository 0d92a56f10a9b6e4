/*
 * Turns scroll positions into calls of one of three script functions. Awake hooks the scroll
 * rect's change event, and each event passes through OnValueChanged to Classify, which sets
 * curIndex, and then to RefreshIndex, which calls the function of that zone. SetValChanged stops
 * after Classify, so setting the value from a script calls nothing until RefreshIndex runs.
 */
#include "ui/lists/ValChangedWrapScroll.h"

#include "host/core/Error.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

namespace ui {

void ValChangedWrapScroll::Awake() {
    ScrollRect::Awake();
    onValueChanged.AddListener(this, [](ValChangedWrapScroll& self, glm::vec2 value) { self.OnValueChanged(value); });
}

void ValChangedWrapScroll::OnDestroy() {
    ScrollRect::OnDestroy();
    leftFunction.Release();
    midFunction.Release();
    rightFunction.Release();
}

void ValChangedWrapScroll::Classify(glm::vec2 value) {
    valChanged = value;
    const float v = vertical ? value.y : value.x;
    // The left bound belongs to the middle and the right bound to the right zone: with 0.3 and
    // 0.7, a value of 0.3 gives 0 and 0.7 gives 1.
    curIndex = v < LeftThreshold ? -1 : (v >= RightThreshold ? 1 : 0);
}

void ValChangedWrapScroll::OnValueChanged(glm::vec2 value) {
    Classify(value);
    RefreshIndex();
}

void ValChangedWrapScroll::RefreshIndex() const {
    const host::script::Function& zone = curIndex < 0 ? leftFunction : (curIndex > 0 ? rightFunction : midFunction);
    if (zone) {
        host::Guarded("ValChangedWrapScroll zone", [&] { zone.Call(); });
    }
}

// A value outside 0 to 1 is ignored and the old threshold stays. curIndex is not worked out again
// until the next Classify.
void ValChangedWrapScroll::SetLeftThreshold(float num) {
    if (num >= 0.0f && num <= 1.0f) {
        LeftThreshold = num;
    }
}

void ValChangedWrapScroll::SetRightThreshold(float num) {
    if (num >= 0.0f && num <= 1.0f) {
        RightThreshold = num;
    }
}

void ValChangedWrapScroll::Replace(host::script::Function& held, host::script::Function func) {
    // The held function is released before it is overwritten, so each setter drops the old
    // callback.
    held.Release();
    held = std::move(func);
}

void ValChangedWrapScroll::SetLeftFunction(host::script::Function func) {
    Replace(leftFunction, std::move(func));
}

void ValChangedWrapScroll::SetMidFunction(host::script::Function func) {
    Replace(midFunction, std::move(func));
}

void ValChangedWrapScroll::SetRightFunction(host::script::Function func) {
    Replace(rightFunction, std::move(func));
}

void ValChangedWrapScroll::Describe(host::script::Class<ValChangedWrapScroll>& c) {
    using V = ValChangedWrapScroll;
    c.Extends<host::ScrollRect>();
    c.Field("LeftThreshold", &V::LeftThreshold);
    c.Field("RightThreshold", &V::RightThreshold);
    c.Property(
        "ValChanged", [](V& v) { return v.valChanged; }, &V::SetValChanged);
    c.Method("SetLeftThreshold", &V::SetLeftThreshold);
    c.Method("SetRightThreshold", &V::SetRightThreshold);
    c.Method("SetLeftFunction", &V::SetLeftFunction);
    c.Method("SetMidFunction", &V::SetMidFunction);
    c.Method("SetRightFunction", &V::SetRightFunction);
}

}  // namespace ui
