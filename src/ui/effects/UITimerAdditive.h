#pragma once

#include "host/graph/Component.h"

#include <cstdint>
#include <memory>

namespace host {
class Material;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Feeds time into the shader property "_InputTimer" of the graphic's material on the same object: the seconds
// since the component was enabled divided by `mono_2_shader`, or in manual mode only what `SetTimer` gives.
class UITimerAdditive : public host::Component {
public:
    UITimerAdditive();

    float input_timer = 0.0f;
    std::shared_ptr<host::Material> input_mat;
    float mono_2_shader = 20.0f;
    bool manual = false;
    int32_t dirtyCount = 0;

    void SetTimer(float value);

    void OnEnable() override;
    void Update() override;
    static void Describe(host::script::Class<UITimerAdditive>& c);
};

}  // namespace ui
