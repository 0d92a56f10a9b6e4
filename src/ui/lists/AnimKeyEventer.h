#pragma once

#include "host/graph/Component.h"

#include <cstdint>
#include <string>

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Passes an animation's key-frame events to the scripts as the named event "OnKeyFrame" with the frame's number.
// The clips of its object call it for their events named "OnKeyFrame:N" (or just N).
class AnimKeyEventer : public host::Component {
public:
    void OnKeyFrame(int32_t frame);

    void Start() override;

    static void Describe(host::script::Class<AnimKeyEventer>& c);

private:
    template <typename Clips>
    void Listen();
    void OnClipEvent(const std::string& event);
};

}  // namespace ui
