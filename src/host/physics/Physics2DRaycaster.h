#pragma once

#include "host/input/Raycaster.h"

namespace host {

// Pointer hits on 2D colliders, seen through the camera on the same object: every enabled box collider under the
// pointer is a hit, the one whose sprite draws last on top.
class Physics2DRaycaster : public Raycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    static void Describe(script::Class<Physics2DRaycaster>& c);
};

}  // namespace host
