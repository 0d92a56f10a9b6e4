#pragma once

#include "host/graph/Component.h"
#include "host/graph/World.h"

// A marker that templates may carry; it removes itself when it wakes.
class IntegerTimes : public host::Component {
public:
    void Awake() override { host::World::Instance().Destroy(this); }
    int32_t times = 1;
};
