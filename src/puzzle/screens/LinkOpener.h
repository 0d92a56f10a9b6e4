#pragma once

#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"

#include <optional>
#include <string>

namespace host::script {
template <typename T>
class Class;
}

namespace minigame_6 {

// Opens the link under a tap on the text beside it: spans written <alink=ADDRESS>words</a>, as the text lays
// them out. A tap beside every link does nothing.
class LinkOpener : public host::Component, public host::PointerClickHandler {
public:
    void OnPointerClick(host::PointerEventData& eventData) override;
    // The address of the link whose glyph lies under a screen point, when there is one.
    std::optional<std::string> LinkAt(const glm::vec2& screenPoint, const host::Camera* camera) const;

    static void Describe(host::script::Class<LinkOpener>& c);
};

}  // namespace minigame_6
