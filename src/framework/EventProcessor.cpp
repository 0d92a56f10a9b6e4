/*
 * Passes actions between threads in two stages: pendingActions takes new work under a lock, and
 * RunPending moves it to runningActions and runs it there with the lock released. An action can
 * therefore queue more work without deadlock.
 */
#include "framework/EventProcessor.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace {

struct Queue {
    std::mutex syncLock;
    std::vector<std::function<void()>> pendingActions;
    std::deque<std::function<void()>> runningActions;  // main thread only
    std::atomic<bool> idle{true};
};

Queue& Q() {
    static Queue queue;
    return queue;
}

}  // namespace

void EventProcessor::QueueEvent(std::function<void()> action) {
    auto& q = Q();
    std::lock_guard lock(q.syncLock);
    q.pendingActions.push_back(std::move(action));
    q.idle.store(false, std::memory_order_release);
}

void EventProcessor::RunPending() {
    auto& q = Q();
    // The flag spares idle frames the lock; runningActions is checked too, because a failed action
    // leaves the rest there with the flag set.
    if (q.idle.load(std::memory_order_acquire) && q.runningActions.empty()) {
        return;
    }
    {
        std::lock_guard lock(q.syncLock);
        for (auto& action : q.pendingActions) {
            q.runningActions.push_back(std::move(action));
        }
        q.pendingActions.clear();
        // Set under the lock, so it cannot overwrite the false of an action queued just after the
        // move.
        q.idle.store(true, std::memory_order_release);
    }
    while (!q.runningActions.empty()) {
        std::function<void()> action = std::move(q.runningActions.front());
        // Removed before it runs, so a failing action is not tried again.
        q.runningActions.pop_front();
        if (!action) {
            continue;
        }
        // A failing action is logged and the rest wait for the next frame.
        if (!host::Guarded("EventProcessor action", action)) {
            return;
        }
    }
}

void EventProcessor::Clear() {
    auto& q = Q();
    std::lock_guard lock(q.syncLock);
    q.pendingActions.clear();
    q.runningActions.clear();
    q.idle.store(true);
}

void EventProcessor::Awake() {
    host::World::Instance().DontDestroyOnLoad(gameObject());
}
