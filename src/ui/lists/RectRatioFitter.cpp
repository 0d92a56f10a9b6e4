/*
 * Gives a rect a fixed size at start and scales it evenly to match its parent.
 */
#include "ui/lists/RectRatioFitter.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>

namespace ui {

void RectRatioFitter::Start() {
    auto* self = dynamic_cast<host::RectTransform*>(&transform());
    auto* parent = self ? self->parentRect() : nullptr;
    if (!parent) {
        host::Fail("RectRatioFitter: '{}' has no parent rect", gameObject().name());
    }
    if (!FixedPivot) {
        self->setAnchorMin({0.5f, 0.5f});
        self->setAnchorMax({0.5f, 0.5f});
    }
    self->setSizeDelta(BaseSize);
    // The larger ratio covers the parent, where the smaller would leave a gap: a parent of 1500 by
    // 1334 and a RawSize of 750 by 1334 give 2 and 1, so 2. RawSize must not be zero.
    const float s = std::max(parent->rect().width / RawSize.x, parent->rect().height / RawSize.y);
    self->setLocalScale(host::Vector3(s));
}

void RectRatioFitter::Describe(host::script::Class<RectRatioFitter>& c) {
    c.Extends<host::Component>();
    c.Saved("BaseSize", &RectRatioFitter::BaseSize);
    c.Saved("RawSize", &RectRatioFitter::RawSize);
    c.Saved("FixedPivot", &RectRatioFitter::FixedPivot);
}

}  // namespace ui
