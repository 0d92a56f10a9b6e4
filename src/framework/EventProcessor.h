#pragma once

#include "host/graph/Component.h"

#include <functional>

// Hands actions from any thread to the main thread: `QueueEvent` from anywhere, and the component runs what was
// queued once a frame, in queue order. Actions queued while an action runs wait for the next frame.
class EventProcessor : public host::Component {
public:
    EventProcessor() { UseHooks(host::kUpdate); }

    static void QueueEvent(std::function<void()> action);
    // The run step; the component calls it each frame.
    static void RunPending();
    // Forgets every queued action (tests).
    static void Clear();

    void Awake() override;
    void Update() override { RunPending(); }
};
