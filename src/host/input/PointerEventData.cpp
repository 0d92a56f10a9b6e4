/*
 * Gives event data its class description and its script-facing members. `GetClass` looks up the
 * object's actual type in the class registry, the two `Describe` functions list what scripts can
 * reach, and the camera getters ask the raycaster stored with a hit.
 */
#include "host/input/PointerEventData.h"

#include "host/input/Raycaster.h"
#include "host/input/ScriptValues.h"
#include "host/render/Camera.h"
#include "host/script/Class.h"

namespace host {

namespace {
// `typeid` on the reference yields the dynamic type, so a registered subclass gets its own
// description even through a base reference. An unregistered one is described as `fallback`, which
// must itself be in the registry by then, since its entry is dereferenced.
template <typename T>
const ClassInfo& DescribedAs(const T& object, const char* fallback) {
    auto& registry = ClassRegistry::Instance();
    if (const ClassInfo* info = registry.Find(std::type_index(typeid(object)))) {
        return *info;
    }
    return *registry.Find(fallback);
}

// Null when the result holds no raycaster, as before any hit, and also when the raycaster has no
// camera.
Camera* CameraOf(const RaycastResult& hit) {
    return hit.module ? hit.module->eventCamera() : nullptr;
}
}  // namespace

const ClassInfo& BaseEventData::GetClass() const {
    return DescribedAs(*this, "BaseEventData");
}

const ClassInfo& PointerEventData::GetClass() const {
    return DescribedAs(*this, "PointerEventData");
}

Camera* PointerEventData::enterEventCamera() const {
    return CameraOf(pointerCurrentRaycast);
}

Camera* PointerEventData::pressEventCamera() const {
    return CameraOf(pointerPressRaycast);
}

void BaseEventData::Describe(script::Class<BaseEventData>& c) {
    c.Extends<Object>();
    c.Property("used", &BaseEventData::used);
    c.Method("Use", &BaseEventData::Use);
}

void PointerEventData::Describe(script::Class<PointerEventData>& c) {
    using P = PointerEventData;
    c.Extends<BaseEventData>();
    // An event a script makes to hand to drag handlers itself. It belongs to no event system, so the system a
    // script may pass is not used.
    c.Constructor([](const script::Handle&) { return std::make_unique<P>(); }, script::Defaults(script::Handle()));
    c.Property("pointerId", &P::pointerId);
    c.Property("button", &P::button);
    c.Property("position", &P::position);
    c.Property("delta", &P::delta);
    c.Property("pressPosition", &P::pressPosition);
    c.Property("scrollDelta", &P::scrollDelta);
    c.Property("clickCount", &P::clickCount);
    c.Property("clickTime", &P::clickTime);
    c.Property("dragging", &P::dragging);
    c.Property("useDragThreshold", &P::useDragThreshold);
    c.Property("eligibleForClick", &P::eligibleForClick);
    c.Property("pointerEnter", &P::pointerEnter);
    c.Property("pointerPress", &P::pointerPress);
    c.Property("rawPointerPress", &P::rawPointerPress);
    c.Property("pointerDrag", &P::pointerDrag);
    // Goes through the getter; the field behind it is private and open to `EventSystem` as a
    // friend.
    c.Property("lastPress", &P::lastPress);
    c.Property("pointerCurrentRaycast", &P::pointerCurrentRaycast);
    c.Property("pointerPressRaycast", &P::pointerPressRaycast);
    // Worked out at each read from the raycast stored at that moment, so it follows changes to
    // `pointerCurrentRaycast`.
    c.Property("enterEventCamera", &P::enterEventCamera);
    c.Property("pressEventCamera", &P::pressEventCamera);
    c.Method("IsPointerMoving", &P::IsPointerMoving);
}

}  // namespace host
