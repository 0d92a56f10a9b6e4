#include "ui/lists/Zoomer.h"

#include "host/core/Error.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"
#include "ui/lists/UICamera.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace ui {

void Zoomer::Awake() {
    host::Input::setMultiTouchEnabled(true);
    selfRect = dynamic_cast<host::RectTransform*>(&transform());
}

void Zoomer::OnDestroy() {
    host::Input::setMultiTouchEnabled(false);
}

void Zoomer::SetPivot(host::RectTransform* rect, host::Vector2 pivot) {
    if (!rect) {
        return;
    }
    const host::Vector3 k = rect->localScale();
    const host::Vector2 size(rect->rect().width, rect->rect().height);
    const host::Vector2 shift = host::Vector2(k) * size * (rect->pivot() - pivot);
    rect->setPivot(pivot);
    rect->setLocalPosition(rect->localPosition() - host::Vector3(shift, 0.0f));
}

void Zoomer::Zoom() {
    if (host::Input::touchCount() < 2 || !contentRect || !selfRect) {
        startDist = -1.0f;
        return;
    }
    // Looked up as used: the area may have been moved into its canvas after it woke.
    const host::Camera* cam = FindUICamera(*this);
    const host::Vector2 a = host::Input::GetTouch(0).position;
    const host::Vector2 b = host::Input::GetTouch(1).position;
    if (!host::RectTransform::RectangleContainsScreenPoint(*selfRect, a, cam) ||
        !host::RectTransform::RectangleContainsScreenPoint(*selfRect, b, cam)) {
        return;
    }
    const float dist = glm::distance(a, b);
    if (startDist < 0.0f) {
        startDist = dist;
        startScale = contentRect->localScale().x;
        return;
    }
    host::Vector2 local(0.0f);
    if (host::RectTransform::ScreenPointToLocalPointInRectangle(*contentRect, (a + b) * 0.5f, cam, local)) {
        const host::Vector2 size(contentRect->rect().width, contentRect->rect().height);
        SetPivot(contentRect.get(), contentRect->pivot() + local / size);
    }
    if (startDist <= 0.0f || startScale <= 0.0f) {
        return;
    }
    // The lower bound is tested first, so it wins when the bounds cross.
    float scale = startScale * dist / startDist;
    scale = scale < MIN_SCALE ? MIN_SCALE : std::min(scale, MAX_SCALE);
    contentRect->setLocalScale(host::Vector3(scale));
    if (syncFunc) {
        host::Guarded("Zoomer sync", [&] { syncFunc.Call(); });
    }
}

void Zoomer::Describe(host::script::Class<Zoomer>& c) {
    c.Extends<host::Component>();
    c.Field("contentRect", &Zoomer::contentRect);
    c.Field("MAX_SCALE", &Zoomer::MAX_SCALE);
    c.Field("MIN_SCALE", &Zoomer::MIN_SCALE);
    c.Method("SetSyncFunc", &Zoomer::SetSyncFunc);
    c.Method("SetPivot", [](Zoomer&, host::RectTransform* rect, host::Vector2 pivot) { SetPivot(rect, pivot); });
    c.Method("Zoom", &Zoomer::Zoom);
}

}  // namespace ui
