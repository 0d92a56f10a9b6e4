#pragma once

#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"

#include <glm/vec3.hpp>

#include <vector>

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Shifts every child by `Downset` while the object is pressed, for a pressed-down look; a forced offset from the
// scripts applies, pressed or not, until they set it back to zero. Children added after waking stay put.
class PointDownset : public host::Component,
                     public host::PointerDownHandler,
                     public host::PointerUpHandler,
                     public host::PointerExitHandler {
public:
    glm::vec3 Downset{0.0f};

    void Awake() override;
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;
    void OnPointerExit(host::PointerEventData& eventData) override;
    // Scripts only: the toolkit sends this component no enter events.
    void OnPointerEnter(host::PointerEventData& eventData);
    void SetForcedSet(const glm::vec3& vSet, bool down);

    static void Describe(host::script::Class<PointDownset>& c);

private:
    void DownPos(bool down);

    std::vector<glm::vec3> list_pos;
    glm::vec3 forcedSet{0.0f};
};

}  // namespace ui
