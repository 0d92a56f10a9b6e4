#pragma once

#include "host/input/Event.h"

// A component that raises a parameterless click event of its own (the tap detector of the UI kit), so that the
// script-driven views can bind script functions to it without knowing its class.
class ClickEventSource {
public:
    virtual ~ClickEventSource() = default;
    virtual host::Event<>& ClickEvent() = 0;
};
