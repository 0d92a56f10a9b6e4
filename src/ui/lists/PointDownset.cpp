/*
 * Records where the children rest at waking and places them at that position plus one offset on
 * each pointer event. DownPos does this for the handlers and for SetForcedSet; since it starts
 * from the rest position and not from the present one, repeated presses do not add up.
 */
#include "ui/lists/PointDownset.h"

#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <glm/geometric.hpp>

namespace ui {

namespace {

// A forced offset shorter than this counts as none.
constexpr float kZeroSquaredLength = 9.99999944e-11f;

}  // namespace

void PointDownset::Awake() {
    list_pos.clear();
    for (int32_t i = 0; i < transform().childCount(); ++i) {
        list_pos.push_back(transform().GetChild(i)->localPosition());
    }
}

void PointDownset::DownPos(bool down) {
    const bool forced = glm::dot(forcedSet, forcedSet) >= kZeroSquaredLength;
    const glm::vec3 offset = forced ? forcedSet : (down ? Downset : glm::vec3(0.0f));
    // The child count may have changed since waking, so only children with a recorded position are
    // moved.
    const int32_t count = std::min(transform().childCount(), static_cast<int32_t>(list_pos.size()));
    for (int32_t i = 0; i < count; ++i) {
        transform().GetChild(i)->setLocalPosition(list_pos[static_cast<size_t>(i)] + offset);
    }
}

void PointDownset::OnPointerDown(host::PointerEventData&) {
    DownPos(true);
}

void PointDownset::OnPointerUp(host::PointerEventData&) {
    DownPos(false);
}

void PointDownset::OnPointerExit(host::PointerEventData&) {
    DownPos(false);
}

void PointDownset::OnPointerEnter(host::PointerEventData&) {
    DownPos(true);
}

// Applies the offset at once. With a zero vSet, down decides whether the children go to Downset or
// back to rest.
void PointDownset::SetForcedSet(const glm::vec3& vSet, bool down) {
    forcedSet = vSet;
    DownPos(down);
}

void PointDownset::Describe(host::script::Class<PointDownset>& c) {
    using P = PointDownset;
    c.Extends<host::Component>();
    c.Field("Downset", &P::Downset);
    c.Method("SetForcedSet", &P::SetForcedSet);
    c.Method("OnPointerDown", &P::OnPointerDown);
    c.Method("OnPointerUp", &P::OnPointerUp);
    c.Method("OnPointerEnter", &P::OnPointerEnter);
    c.Method("OnPointerExit", &P::OnPointerExit);
}

}  // namespace ui
