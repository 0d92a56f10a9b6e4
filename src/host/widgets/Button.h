#pragma once

#include "host/input/Event.h"
#include "host/widgets/Selectable.h"

namespace host {

// A selectable that raises `onClick` for a tap that starts and ends on it while it is interactable.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    static void Describe(script::Class<Button>& c);

    Event<> onClick;

private:
    void Press();
};

}  // namespace host
