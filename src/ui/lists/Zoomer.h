#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/script/Function.h"

namespace host {
class RectTransform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Two-finger zoom of a content rect, centred on the fingers, between `MIN_SCALE` and `MAX_SCALE`. Multi-touch is
// on while the component lives.
class Zoomer : public host::Component {
public:
    Zoomer() { UseHooks(host::kLateUpdate); }

    host::Ref<host::RectTransform> contentRect;
    float MAX_SCALE = 4.0f;
    float MIN_SCALE = 1.0f;

    void Zoom();
    void SetSyncFunc(host::script::Function func) { syncFunc = std::move(func); }
    // Moves the pivot without moving the rect on screen.
    static void SetPivot(host::RectTransform* rect, host::Vector2 pivot);

    void Awake() override;
    void LateUpdate() override { Zoom(); }
    void OnDestroy() override;

    static void Describe(host::script::Class<Zoomer>& c);

private:
    host::Ref<host::RectTransform> selfRect;
    float startDist = -1.0f;
    float startScale = -1.0f;
    host::script::Function syncFunc;
};

}  // namespace ui
