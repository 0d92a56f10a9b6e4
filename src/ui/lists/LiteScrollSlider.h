#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"

#include <functional>

namespace host {
class RectTransform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// The scroll bar of a `LiteScroll`: a thumb on a track that follows the view's position, shortens while the view
// is pulled past an end, and moves the view when dragged. The track is shown only when the content does not fit.
class LiteScrollSlider : public host::Component,
                         public host::InitializePotentialDragHandler,
                         public host::DragHandler,
                         public host::EndDragHandler {
public:
    using SlidingFunc = std::function<bool(host::Vector2)>;

    host::Ref<host::RectTransform> slidingArea;
    host::Ref<host::RectTransform> slidingBar;

    void Init(bool isVertical, host::Vector2 viewportSize, host::Vector2 contentSize, host::Vector2 normalization,
              SlidingFunc func);
    void OnNormalizationChanged(host::Vector2 normalization);

    void OnInitializePotentialDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    bool NeedSliding() const { return needSliding; }
    bool Holding() const { return holding; }
    float BaseBarScale() const { return baseBarScale; }

    static void Describe(host::script::Class<LiteScrollSlider>& c);

private:
    void moveSliding(host::Vector2 delta);
    void endDrag(host::PointerEventData& eventData);
    int axis() const { return vertical ? 1 : 0; }
    float TrackLength() const { return slidingSize[axis()]; }
    void SetBarLength(float length);

    bool vertical = false;
    bool needSliding = true;
    host::Vector2 slidingSize{1.0f};
    host::Vector2 normalizedArea{1.0f};
    float baseBarScale = 1.0f;
    bool holding = false;
    SlidingFunc slidingFunc;
};

}  // namespace ui
