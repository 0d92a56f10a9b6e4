#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <cstdint>
#include <vector>

namespace host {
class Image;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// A segmented toggle: one shown toggle per value, a mark placed at the value's pose and a plate in its colour.
class ToggleSlider : public host::Component {
public:
    std::vector<host::Ref<host::Transform>> listToggles;
    std::vector<host::Ref<host::Transform>> listTogglesPoses;
    host::Ref<host::Transform> toggleMark;
    host::Ref<host::Image> imgPlate;
    int32_t toggleValue = 0;
    std::vector<host::Color> plateColorToggles;

    int32_t Value() const { return toggleValue; }
    void SetValue(int32_t value);
    void CalcArea();

    static void Describe(host::script::Class<ToggleSlider>& c);
};

}  // namespace ui
