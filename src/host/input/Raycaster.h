#pragma once

#include "host/graph/Component.h"
#include "host/input/RaycastResult.h"

#include <vector>

namespace host {

class Camera;
class PointerEventData;

namespace script {
template <typename T>
class Class;
}

// Finds what lies under a pointer in one part of the scene (a canvas, for the UI). Enabled raycasters take part
// in every event system raycast; the one with the higher priority is in front of the others.
class Raycaster : public Component {
public:
    // Appends the hits under `eventData.position`, the top one first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Order between raycasters: a higher value is in front (the canvas's sorting order for the UI).
    virtual int32_t sortOrderPriority() const { return 0; }
    // The camera that sees this part of the scene, or null for a screen overlay.
    virtual Camera* eventCamera() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<Raycaster>& c);
};

}  // namespace host
