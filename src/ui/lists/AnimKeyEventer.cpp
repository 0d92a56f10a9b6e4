/*
 * Turns clip events into script events that carry a frame number. Start hooks the clip players
 * found on the same object, each hook passes its event to OnClipEvent, and that sends on only text
 * that parses as a whole number.
 */
#include "ui/lists/AnimKeyEventer.h"

#include "host/clips/ClipGraphic.h"
#include "host/clips/ClipRenderer.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "ui/lists/ScriptEvents.h"

#include <charconv>
#include <string_view>

namespace ui {

namespace {
constexpr std::string_view kPrefix = "OnKeyFrame:";
}

void AnimKeyEventer::OnKeyFrame(int32_t frame) {
    SendScriptEvent("OnKeyFrame", frame);
}

template <typename Clips>
void AnimKeyEventer::Listen() {
    auto* clips = gameObject().GetComponent<Clips>();
    if (!clips) {
        return;
    }
    // The handler that was there keeps hearing every event.
    auto previous = clips->player().onEvent;
    // Assigning onEvent replaces the old handler, so the new one holds a copy of it and calls it
    // first, even when self is empty.
    clips->player().onEvent = [previous, self = host::Ref<AnimKeyEventer>(this)](const std::string& clip,
                                                                                 const std::string& event) {
        if (previous) {
            previous(clip, event);
        }
        if (self) {
            self->OnClipEvent(event);
        }
    };
}

void AnimKeyEventer::Start() {
    Listen<host::clips::ClipGraphic>();
    Listen<host::clips::ClipRenderer>();
}

void AnimKeyEventer::OnClipEvent(const std::string& event) {
    std::string_view number(event);
    if (number.substr(0, kPrefix.size()) == kPrefix) {
        number.remove_prefix(kPrefix.size());
    }
    int32_t frame = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), frame);
    // The whole rest must be digits with an optional minus: "OnKeyFrame:12" and "12" both send 12,
    // while "12a" and a bare "OnKeyFrame:" are dropped.
    if (error == std::errc() && end == number.data() + number.size() && !number.empty()) {
        OnKeyFrame(frame);
    }
}

void AnimKeyEventer::Describe(host::script::Class<AnimKeyEventer>& c) {
    c.Extends<host::Component>();
}

}  // namespace ui
