#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"

#include <cstdint>
#include <vector>

namespace host {
class RectTransform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Pans a map-like content rect with one finger and pinches it with two, inside a viewport that it always covers
// unless `Exceedable`; an exceedable content pinched below its smallest scale springs back in 10 frames. The
// content hangs from the viewport's lower-left corner, so its anchored position runs from -(excess) to 0.
class BorderDragger : public host::Component,
                      public host::BeginDragHandler,
                      public host::DragHandler,
                      public host::EndDragHandler {
public:
    BorderDragger() { UseHooks(host::kUpdate | host::kLateUpdate); }

    host::Vector2 StartPos{0.0f};
    host::Ref<host::RectTransform> Viewport;
    std::vector<host::Ref<host::RectTransform>> attachedRoots;
    float MaxScale = 2.0f;
    float MinScale = 0.2f;
    float ForceMinScale = -1.0f;  // exactly -1: the scale at which the content covers the viewport
    bool Exceedable = false;

    float ContentScale() const { return contentScale; }
    void SetContentScale(float value);
    void SetScaleLock(bool value) { scaleLock = value; }
    void Resize(bool start);
    void calcDraggableArea(float newScale);
    bool setAnchor(host::Vector3 newAnchor, float newScale);
    void scaleSelf(host::Vector2 viewPos, host::Vector2 contentPos, float fScale);
    void scaleDelta(host::Vector2 viewPos, host::Vector2 contentPos, float delta);
    void moveSelf(host::Vector2 delta);
    void syncScale();
    void syncAnchor();
    void SetStartMoveListener(host::script::Function func);
    void SetScaleChangedListener(host::script::Function func);

    float MinScaleNow() const { return minScale; }
    bool Draggable() const { return draggable; }
    static int32_t LiveCount() { return s_baseExist; }

    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(host::script::Class<BorderDragger>& c);

private:
    void Pinch();
    void SpringBack();
    void TellScale() const;
    host::Vector2 ViewportSize() const;

    host::Ref<host::RectTransform> rtSelf;
    host::Vector2 borderMin{0.0f};
    host::Vector2 borderMax{1.0f};
    bool draggable = true;
    bool manualScaling = false;
    float minScale = 1.0f;
    float zoomStartDist = -1.0f;
    float zoomStartScale = 1.0f;
    bool scalable = true;
    bool scaleLock = false;
    float contentScale = 1.0f;
    int32_t releaseCounter = 0;
    host::script::Function luaOnStartMove;
    host::script::Function luaOnScaleChanged;

    static inline int32_t s_baseExist = 0;
    // The multi-touch switch as the first of the live components found it.
    static inline bool s_multiTouchBefore = false;
};

}  // namespace ui
