#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"

#include <cstdint>

namespace host {
class Button;
class RectTransform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// A pager over any number of pages, numbered from 1, with two page objects: the front page on show and the back
// page that a script fills with the page about to appear and that slides in beside it. After each turn the two
// swap roles. Previous and next buttons page too.
class RecurPageScroll : public host::Component,
                        public host::BeginDragHandler,
                        public host::DragHandler,
                        public host::EndDragHandler {
public:
    host::Ref<host::RectTransform> frontPage;
    host::Ref<host::RectTransform> backPage;
    host::Ref<host::Button> btnPrev;
    host::Ref<host::Button> btnNext;
    host::script::Function pageHandler;
    host::script::Function UISyncFunc;

    void InitPageScroll(host::script::Function handler, int32_t totalPage, host::script::Function syncFunc);
    void ScrollToPage(int32_t newIndex, bool anim);
    void ScrollPage(int32_t dir);

    void OnBeginDrag(host::PointerEventData& /*eventData*/) override {}
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    int32_t PageIndex() const { return pageIndex; }
    int32_t PageCount() const { return pageCount; }
    bool EnableDrag() const { return enableDrag; }
    float Width() const { return width; }

    void Awake() override;

    static void Describe(host::script::Class<RecurPageScroll>& c);

private:
    void Fill(host::RectTransform* page, int32_t number) const;
    // Slides the back page in over `seconds`; at the end the pages swap and `newIndex` is current.
    void Turn(int32_t dir, int32_t newIndex, float seconds);
    void SyncState();
    float DragDistance(const host::PointerEventData& eventData) const;
    static void SetX(host::RectTransform& page, float x);

    int32_t pageIndex = 0;
    bool enableDrag = false;
    host::Ref<host::RectTransform> scrollRect;
    float width = 0.0f;
    float dragThreshold = 0.0f;
    int32_t slideDir = 0;
    int32_t pageCount = 0;
};

}  // namespace ui
