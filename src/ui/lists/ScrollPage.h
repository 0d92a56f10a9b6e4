#pragma once

#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace host {
class ScrollRect;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Snaps a scroll rect to pages, one per active child of its content. A drag that ends near another page goes
// there; a fling past half a page spacing from the current page turns one page. The content approaches its
// page at each fixed step.
class ScrollPage : public host::Component, public host::BeginDragHandler, public host::EndDragHandler {
public:
    enum class Movement : int32_t { Horizontal = 0, Vertical = 1 };
    using PageChanged = std::function<void(int32_t pageCount, int32_t pageIndex)>;

    ScrollPage() { UseHooks(host::kFixedUpdate); }

    host::Ref<host::ScrollRect> scrollRect;
    Movement moveMent = Movement::Horizontal;
    std::vector<float> pages;
    int32_t currentPageIndex = 0;
    float smooting = 4.0f;
    float targetNormalizedPosition = 0.0f;
    // Told when a drag ends on another page.
    PageChanged OnPageChanged;
    bool isDrag = false;

    void UpdatePages();
    int32_t MoveNext();
    int32_t MovePrevious();
    int32_t LocatePage(int32_t page);

    void Awake() override;
    void FixedUpdate() override;
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    static void Describe(host::script::Class<ScrollPage>& c);

private:
    int32_t Step(int32_t by);
    float PageAt(int32_t index) const;
    float AxisPosition() const;
    void SetAxisPosition(float value);
    void SetScriptHandler(host::script::Function handler);

    host::script::Function scriptHandler_;
};

}  // namespace ui
