#pragma once

namespace host {
class Camera;
class Component;
}  // namespace host

namespace ui {

// The camera that draws the UI a component sits in: its canvas's camera, which is none for a screen overlay. Out
// of any canvas, the camera of the scene object "UICamera".
host::Camera* FindUICamera(const host::Component& near);

}  // namespace ui
