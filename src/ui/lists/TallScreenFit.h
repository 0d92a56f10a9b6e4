#pragma once

#include "host/graph/Object.h"

namespace host {
class Component;
class RectTransform;
class Transform;
}  // namespace host

namespace ui {

// What the components that make room on tall screens share.

// Whether the screen is taller than twice its width, in pixels.
bool TallScreen();
// The rect of `chosen`, which becomes the owner's own transform when unset.
host::RectTransform& FittedRect(host::Ref<host::Transform>& chosen, host::Component& owner);

}  // namespace ui
