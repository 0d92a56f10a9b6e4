/*
 * Answers whether the screen counts as tall and resolves the rect a fitting component works on.
 */
#include "ui/lists/TallScreenFit.h"

#include "host/core/Error.h"
#include "host/graph/ClassInfo.h"
#include "host/graph/Component.h"
#include "host/graph/GameObject.h"
#include "host/render/Screen.h"
#include "host/widgets/RectTransform.h"

namespace ui {

namespace {
constexpr float kTallRatio = 2.0f;
}

bool TallScreen() {
    // The width test comes first to avoid dividing by zero; 1080 x 2160 gives exactly 2 and is not
    // tall.
    return host::Screen::width() > 0 &&
           static_cast<float>(host::Screen::height()) / static_cast<float>(host::Screen::width()) > kTallRatio;
}

host::RectTransform& FittedRect(host::Ref<host::Transform>& chosen, host::Component& owner) {
    // The reference is the caller's own field, so the default stays stored there.
    if (!chosen) {
        chosen = &owner.transform();
    }
    auto* rect = dynamic_cast<host::RectTransform*>(chosen.get());
    if (!rect) {
        host::Fail("{}: '{}' is not a rect", owner.GetClass().name(), chosen->gameObject().name());
    }
    return *rect;
}

}  // namespace ui
