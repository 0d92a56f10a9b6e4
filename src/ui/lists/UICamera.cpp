/*
 * Picks the camera for a component's UI from its enclosing canvas, or by object name without one.
 */
#include "ui/lists/UICamera.h"

#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/render/Camera.h"
#include "host/widgets/Canvas.h"

namespace ui {

host::Camera* FindUICamera(const host::Component& near) {
    if (const auto* canvas = near.gameObject().GetComponentInParent<host::Canvas>()) {
        // The canvas's answer is final: a null camera does not lead to the search by name.
        return canvas->eventCamera();
    }
    host::GameObject* holder = host::World::Instance().Find("UICamera");
    return holder ? holder->GetComponent<host::Camera>() : nullptr;
}

}  // namespace ui
