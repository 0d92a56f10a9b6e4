#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"

namespace host {
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// On screens taller than 2:1 the rect grows by `Offset` in height, once, when it wakes.
class UIHeightFitnessForIPhoneX : public host::Component {
public:
    host::Ref<host::Transform> UITransform;
    float Offset = 66.0f;

    void Awake() override;
    static void Describe(host::script::Class<UIHeightFitnessForIPhoneX>& c);

private:
    host::Vector2 originalPos{0.0f}, fitnessPos{0.0f};
};

}  // namespace ui
