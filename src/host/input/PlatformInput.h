#pragma once

#include "host/render/InputSink.h"

namespace host {

// Feeds the input devices from the desktop loop's events: the left mouse button as touch 0 (Ctrl held at the press
// mirrors a second touch), keys (the device back key as Escape), typed text and the wheel. Losing the focus releases
// the press and the keys, so nothing stays held.
class PlatformInput final : public InputSink {
public:
    void OnPlatformEvent(const PlatformEvent& event) override;
};

}  // namespace host
