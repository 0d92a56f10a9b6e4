#include "host/assets/LoadQueue.h"

#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/graph/World.h"

#include <memory>
#include <vector>

namespace host {

namespace {

struct Posted {
    int32_t frame;
    std::function<void()> work;
};

struct Queue {
    std::vector<Posted> posted;
    bool installed = false;

    void Run() {
        const int32_t now = Time::frameCount();
        std::vector<Posted> due;
        std::vector<Posted> later;
        for (auto& item : posted) {
            (item.frame < now ? due : later).push_back(std::move(item));
        }
        posted = std::move(later);
        for (auto& item : due) {
            Guarded("load", item.work);
        }
    }
};

// Never destroyed: the world's handlers may outlive ordinary statics at exit.
Queue& TheQueue() {
    static Queue* queue = new Queue;
    return *queue;
}

// Lives inside the world's phase handler: when a world reset forgets its handlers, this goes with them and
// takes the pending work along, so the next post installs the handler again.
struct Installation {
    ~Installation() {
        TheQueue().installed = false;
        TheQueue().posted.clear();
    }
};

void Install() {
    Queue& queue = TheQueue();
    if (queue.installed) {
        return;
    }
    queue.installed = true;
    auto installation = std::make_shared<Installation>();
    World::Instance().AddPhaseHandler(Phase::Input, [installation] { TheQueue().Run(); });
}

}  // namespace

void LoadQueue::Post(std::function<void()> work) {
    Install();
    TheQueue().posted.push_back(Posted{Time::frameCount(), std::move(work)});
}

size_t LoadQueue::pending() {
    return TheQueue().posted.size();
}

}  // namespace host
