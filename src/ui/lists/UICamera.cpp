#include "ui/lists/UICamera.h"

#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/render/Camera.h"

namespace ui {

host::Camera* FindUICamera() {
    host::GameObject* holder = host::World::Instance().Find("UICamera");
    return holder ? holder->GetComponent<host::Camera>() : nullptr;
}

}  // namespace ui
