#pragma once

#include "framework/Base.h"
#include "host/graph/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vossel {

class ITimerBehaviour {
public:
    virtual ~ITimerBehaviour() = default;
    virtual void TimerUpdate() = 0;
};

// One entry of the timer manager: a target run once per interval until it is stopped or deleted.
class TimerInfo : public host::Object, public std::enable_shared_from_this<TimerInfo> {
public:
    TimerInfo(std::string className, host::Object* target) : target(target), className(std::move(className)) {}
    const host::ClassInfo& GetClass() const override;

    int64_t tick = 0;
    bool stop = false;
    bool deleted = false;  // "delete": removed at the end of the next run
    host::Ref<host::Object> target;
    std::string className;
};

// Runs its entries once per interval (one second from its start).
class TimerManager : public Manager {
public:
    void Start() override { StartTimer(kDefaultInterval); }

    // A further call adds a further schedule.
    void StartTimer(float seconds);
    void StopTimer();
    float Interval() const { return interval; }
    void SetInterval(float seconds) { interval = seconds; }

    void AddTimerEvent(TimerInfo* info);
    void RemoveTimerEvent(TimerInfo* info);
    void StopTimerEvent(TimerInfo* info);
    void ResumeTimerEvent(TimerInfo* info);
    void Run();

    const std::vector<std::shared_ptr<TimerInfo>>& entries() const { return objects; }

private:
    static constexpr float kDefaultInterval = 1.0f;
    TimerInfo* Find(TimerInfo* info) const;

    float interval = 0;
    std::vector<std::shared_ptr<TimerInfo>> objects;
};

}  // namespace Vossel
