#pragma once

#include "host/graph/Component.h"

// The camera marker of a mini-game scene; it does nothing.
class ScoreGameCamera : public host::Component {
public:
    void Awake() override {}
};
