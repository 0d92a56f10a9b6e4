#pragma once

#include "host/graph/Component.h"

namespace host {
class Text;
}

// Shows the frame rate in the text on its object, refreshed about every 0.15 s.
class FPSWatcher : public host::Component {
public:
    FPSWatcher() { UseHooks(host::kUpdate); }
    void Start() override;
    void Update() override;

private:
    static constexpr float kRefreshSeconds = 0.15f;
    host::Ref<host::Text> txt_fps;
    float _counter = 0.0f;
};
