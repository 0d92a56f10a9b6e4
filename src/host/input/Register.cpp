/*
 * Describes the input types to the script layer: events, touches, key codes, device state, raycast
 * results and the event system. Each `Describe...` function fills in one class's members, and
 * `RegisterInputClasses` binds them to their script names, once per process. Types that have their
 * own static `Describe` are registered through it, the others through helpers here.
 */
#include "host/input/Register.h"

#include "host/input/Event.h"
#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/input/Raycaster.h"
#include "host/input/ScriptValues.h"
#include "host/script/Class.h"

namespace host {

using script::Class;
using script::Defaults;
using script::Describe;

namespace {

// Script names for the enumerations' values.
struct TouchPhaseNames {};
// An empty tag, as is `TouchPhaseNames`: it gives the script class a C++ type to be registered
// under, and its constants come from `DescribeKeyCode`.
struct KeyCodeNames {};

// Shared by every event signature; `Args` sets what `Invoke` takes, so `Event<>` is invoked with
// nothing and `Event<glm::vec2>` with one vector.
template <typename... Args>
void DescribeEvent(Class<Event<Args...>>& c) {
    using E = Event<Args...>;
    c.Constructor([] { return E(); });
    c.Method("AddListener", [](E& e, script::Function f) { e.AddListener(std::move(f)); });
    c.Method("RemoveListener", [](E& e, const script::Function& f) { e.RemoveListener(f); });
    c.Method("RemoveAllListeners", &E::RemoveAllListeners);
    c.Method("Invoke", [](E& e, Args... args) { e.Invoke(args...); });
    c.Property("listenerCount", &E::listenerCount);
}

void DescribeTouch(Class<Touch>& c) {
    c.Property("fingerId", &Touch::fingerId);
    c.Property("position", &Touch::position);
    c.Property("rawPosition", &Touch::rawPosition);
    c.Property("deltaPosition", &Touch::deltaPosition);
    c.Property("deltaTime", &Touch::deltaTime);
    c.Property("tapCount", &Touch::tapCount);
    c.Property("phase", &Touch::phase);
}

// The values are written out as numbers, so a change to the `TouchPhase` enumeration has to be
// repeated here.
void DescribeTouchPhase(Class<TouchPhaseNames>& c) {
    c.Enum("Began", 0).Enum("Moved", 1).Enum("Stationary", 2).Enum("Ended", 3).Enum("Canceled", 4);
}

// Keys with a name of their own come from the table; digits and letters are computed, because
// `KeyCode` names only the ends of those two ranges.
void DescribeKeyCode(Class<KeyCodeNames>& c) {
    const std::pair<const char*, KeyCode> named[] = {
        {"None", KeyCode::None},
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Return", KeyCode::Return},
        {"Escape", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"Delete", KeyCode::Delete},
        {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},
        {"RightArrow", KeyCode::RightArrow},
        {"LeftArrow", KeyCode::LeftArrow},
        {"Home", KeyCode::Home},
        {"End", KeyCode::End},
        {"LeftShift", KeyCode::LeftShift},
        {"RightShift", KeyCode::RightShift},
        {"LeftControl", KeyCode::LeftControl},
        {"RightControl", KeyCode::RightControl},
    };
    for (const auto& [name, key] : named) {
        c.Enum(name, static_cast<int32_t>(key));
    }
    static const char* const kDigits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                          "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
    // Relies on the digit codes being consecutive: `Alpha7` becomes 48 + 7 = 55, and the last one,
    // 57, equals `KeyCode::Alpha9`.
    for (int32_t i = 0; i < 10; ++i) {
        c.Enum(kDigits[i], static_cast<int32_t>(KeyCode::Alpha0) + i);
    }
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // Same scheme from 97: `C` is 97 + 2 = 99 and `Z` is 122. The names are capitals, but the
    // codes are those of the lowercase letters.
    for (int32_t i = 0; i < 26; ++i) {
        c.Enum(kLetters[i], static_cast<int32_t>(KeyCode::A) + i);
    }
}

// Scripts get the reading side and the settable device values. The sink calls, `Sample` and
// `Reset` are not described, so a script cannot feed or advance the input through this class.
void DescribeInput(Class<Input>& c) {
    c.StaticProperty("touchCount", &Input::touchCount);
    c.StaticProperty("multiTouchEnabled", &Input::multiTouchEnabled, &Input::setMultiTouchEnabled);
    // Widened to three components with z at 0, unlike `mouseScrollDelta`, which stays
    // two-dimensional.
    c.StaticProperty("mousePosition", [] { return glm::vec3(Input::mousePosition(), 0.0f); });
    c.StaticProperty("mouseScrollDelta", &Input::mouseScrollDelta);
    c.StaticProperty("anyKeyDown", &Input::anyKeyDown);
    // The lambda's deduced return type drops the reference, so it hands over a copy that outlives
    // the next `Sample`.
    c.StaticProperty("inputString", [] { return Input::inputString(); });
    c.StaticProperty("acceleration", &Input::acceleration, &Input::setAcceleration);
    c.StaticProperty("keyboardVisible", &Input::keyboardVisible, &Input::setKeyboardVisible);
    c.Static("GetTouch", &Input::GetTouch);
    c.Static("GetMouseButton", &Input::GetMouseButton);
    c.Static("GetMouseButtonDown", &Input::GetMouseButtonDown);
    c.Static("GetMouseButtonUp", &Input::GetMouseButtonUp);
    c.Static("GetKey", &Input::GetKey);
    c.Static("GetKeyDown", &Input::GetKeyDown);
    c.Static("GetKeyUp", &Input::GetKeyUp);
}

void DescribeRaycastResult(Class<RaycastResult>& c) {
    c.Property("gameObject", &RaycastResult::gameObject);
    c.Property("module", &RaycastResult::module);
    c.Property("distance", &RaycastResult::distance);
    c.Property("index", &RaycastResult::index);
    c.Property("depth", &RaycastResult::depth);
    c.Property("sortingOrder", &RaycastResult::sortingOrder);
    c.Property("screenPosition", &RaycastResult::screenPosition);
    c.Property("worldPosition", &RaycastResult::worldPosition);
    c.Property("isValid", &RaycastResult::isValid);
}

}  // namespace

// Captures the accessor function, not an event system, so the instance is looked up at each script
// access rather than at registration.
void EventSystem::Describe(Class<EventSystem>& c) {
    auto& s = EventSystem::Instance;
    c.StaticProperty(
        "pixelDragThreshold", [s] { return s().pixelDragThreshold; },
        [s](int32_t pixels) { s().pixelDragThreshold = pixels; });
    // Assigning the property and calling `SetSelectedGameObject` take the same route, so both have
    // the same effects.
    c.StaticProperty(
        "currentSelectedGameObject", [s] { return s().currentSelectedGameObject(); },
        [s](GameObject* object) { s().SetSelectedGameObject(object); });
    c.Static("SetSelectedGameObject", [s](GameObject* object) { s().SetSelectedGameObject(object); });
    // A script that leaves out the pointer id passes -1.
    c.Static(
        "IsPointerOverGameObject", [s](int32_t pointerId) { return s().IsPointerOverGameObject(pointerId); },
        Defaults(-1));
}

void RegisterInputClasses() {
    static bool registered = false;
    // Marks the work as done before doing it, so a repeated or nested call returns at once and no
    // class is described twice.
    if (std::exchange(registered, true)) {
        return;
    }
    // Each argument type is a separate class with its own script name; an event with a new
    // signature needs its own line here.
    Describe<Event<>>("Event", DescribeEvent<>);
    Describe<Event<bool>>("EventBool", DescribeEvent<bool>);
    Describe<Event<int32_t>>("EventInt", DescribeEvent<int32_t>);
    Describe<Event<float>>("EventFloat", DescribeEvent<float>);
    Describe<Event<std::string>>("EventString", DescribeEvent<std::string>);
    Describe<Event<glm::vec2>>("EventVector2", DescribeEvent<glm::vec2>);
    Describe<Touch>("Touch", DescribeTouch);
    Describe<TouchPhaseNames>("TouchPhase", DescribeTouchPhase);
    Describe<KeyCodeNames>("KeyCode", DescribeKeyCode);
    Describe<Input>("Input", DescribeInput);
    Describe<RaycastResult>("RaycastResult", DescribeRaycastResult);
    // This name and the next must match the fallback names in `PointerEventData.cpp`, because
    // `GetClass` looks them up as strings.
    Describe<BaseEventData>("BaseEventData", &BaseEventData::Describe);
    Describe<PointerEventData>("PointerEventData", &PointerEventData::Describe);
    Describe<Raycaster>("Raycaster", &Raycaster::Describe);
    Describe<EventSystem>("EventSystem", &EventSystem::Describe);
}

}  // namespace host
