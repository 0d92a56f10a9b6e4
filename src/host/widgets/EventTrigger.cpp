/*
 * Keeps one listener list per event kind in `entries_` and invokes the matching one when the
 * object receives that event. A list is made the first time a listener is added for its kind;
 * raising a kind that has none does nothing.
 */
#include "host/widgets/EventTrigger.h"

#include "host/input/ScriptValues.h"
#include "host/script/Class.h"

namespace host {

// The reference points into the vector, so adding another kind or clearing the entries invalidates
// it. Use it at once.
Event<BaseEventData*>& EventTrigger::EventFor(Type type) {
    for (auto& [t, event] : entries_) {
        if (t == type) {
            return event;
        }
    }
    return entries_.emplace_back(type, Event<BaseEventData*>()).second;
}

int32_t EventTrigger::AddListener(Type type, std::function<void(BaseEventData*)> listener) {
    return EventFor(type).AddListener(std::move(listener));
}

void EventTrigger::RemoveAllListeners() {
    entries_.clear();
}

void EventTrigger::Raise(Type type, BaseEventData& data) {
    for (auto& [t, event] : entries_) {
        if (t == type) {
            // Adding a listener for a new kind can also move the entries.
            Event<BaseEventData*> copy = event;  // a listener may clear the entries
            copy.Invoke(&data);
            return;
        }
    }
}

void EventTrigger::Describe(script::Class<EventTrigger>& c) {
    c.Extends<Component>();
    c.Method("AddListener",
             [](EventTrigger& t, Type type, script::Function f) { return t.EventFor(type).AddListener(std::move(f)); });
    c.Method("RemoveAllListeners", &EventTrigger::RemoveAllListeners);
    // The index becomes the script value, so the order must match `Type`: "Drag" is 7 in both.
    const char* const names[] = {
        "PointerEnter", "PointerExit",   "PointerDown", "PointerUp", "PointerClick", "InitializePotentialDrag",
        "BeginDrag",    "Drag",          "EndDrag",     "Drop",      "Scroll",       "Select",
        "Deselect",     "UpdateSelected"};
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(names)); ++i) {
        c.Enum(names[i], i);
    }
}

}  // namespace host
