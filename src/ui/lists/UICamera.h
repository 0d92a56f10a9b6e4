#pragma once

namespace host {
class Camera;
}

namespace ui {

// The camera of the scene object "UICamera", which draws the UI; none (screen overlay) without one.
host::Camera* FindUICamera();

}  // namespace ui
