#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"

namespace host {
class RectTransform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Lifts a rect above the on-screen keyboard while its object is selected: when the keyboard shows and the
// object lies below the reference area's middle, the target moves up by as much; it goes back when the keyboard
// hides (which also ends the selection) or on deselection.
class UIInputOnFocus : public host::Component, public host::SelectHandler, public host::DeselectHandler {
public:
    UIInputOnFocus() { UseHooks(host::kUpdate); }

    host::Ref<host::RectTransform> rectOffParent;
    host::Ref<host::RectTransform> targetTransform;

    void UpdateUIRectWhenKeyboardVisible();
    void UpdateUIRectWhenKeyboardHidden();

    void Start() override;
    void Update() override;
    void OnSelect(host::BaseEventData& eventData) override;
    void OnDeselect(host::BaseEventData& eventData) override;

    static void Describe(host::script::Class<UIInputOnFocus>& c);

private:
    host::Vector2 originPos{0.0f};
    bool upUIByKeyboardShow = false;
    bool downUIByKeyboardHidden = false;
};

}  // namespace ui
