#pragma once

#include "host/graph/GameObject.h"
#include "host/graph/Object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace host {

class Raycaster;

// One object under a pointer, as a raycaster found it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Raycaster> module;
    float distance = 0.0f;
    // Order among the hits of one raycaster (0 is the top one) and draw depth (larger is drawn later).
    int32_t index = 0;
    int32_t depth = 0;
    int32_t sortingOrder = 0;
    glm::vec2 screenPosition{0.0f};
    glm::vec3 worldPosition{0.0f};

    bool isValid() const { return static_cast<bool>(gameObject) && static_cast<bool>(module); }
};

}  // namespace host

// Every user of a result reaches its raycaster.
#include "host/input/Raycaster.h"
