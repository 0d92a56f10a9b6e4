/*
 * Drives a material's timer property from elapsed time or from script calls.
 */
#include "ui/effects/UITimerAdditive.h"

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/render/Material.h"
#include "host/script/Class.h"
#include "host/widgets/Graphic.h"

namespace ui {

namespace {

constexpr const char* kProperty = "_InputTimer";
constexpr int32_t kFetchFrames = 2;

}  // namespace

UITimerAdditive::UITimerAdditive() {
    UseHooks(host::kUpdate);
}

void UITimerAdditive::SetTimer(float value) {
    // Values given before Update has fetched a material are dropped. With a divisor of 20, a value
    // of 5 is written as 0.25.
    if (manual && input_mat) {
        input_mat->SetFloat(kProperty, value / mono_2_shader);
    }
}

void UITimerAdditive::OnEnable() {
    input_timer = 0.0f;
    dirtyCount = kFetchFrames;
}

void UITimerAdditive::Update() {
    // Fetching on two updates after each enable picks up a material replaced between them. It
    // comes before the manual check because SetTimer needs the material too.
    if (dirtyCount > 0) {
        --dirtyCount;
        if (host::Graphic* graphic = gameObject().GetComponent<host::Graphic>()) {
            input_mat = graphic->material();
        }
    }
    if (!input_mat || manual) {
        return;
    }
    input_timer += host::Time::deltaTime();
    input_mat->SetFloat(kProperty, input_timer / mono_2_shader);
}

void UITimerAdditive::Describe(host::script::Class<UITimerAdditive>& c) {
    c.Extends<host::Component>();
    c.Field("mono_2_shader", &UITimerAdditive::mono_2_shader);
    c.Field("manual", &UITimerAdditive::manual);
    c.Method("SetTimer", &UITimerAdditive::SetTimer);
}

}  // namespace ui
