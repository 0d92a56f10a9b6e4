#pragma once

#include "host/graph/Component.h"

// Flushes the log writer's held lines once a frame.
class LogUpdater : public host::Component {
public:
    LogUpdater() { UseHooks(host::kUpdate); }
    void Update() override;
};
