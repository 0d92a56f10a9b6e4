#pragma once

#include "host/graph/Component.h"

// A marker that templates may carry; it does nothing.
class InputSystemWarning : public host::Component {
public:
    void Awake() override {}
};
