#include "framework/TimerManager.h"

#include "host/script/Stack.h"

#include <algorithm>

namespace Vossel {

const host::ClassInfo& TimerInfo::GetClass() const {
    return host::script::ClassOf<TimerInfo>();
}

void TimerManager::StartTimer(float seconds) {
    interval = seconds;
    InvokeRepeating(host::Bind(this, &TimerManager::Run), 0.0f, seconds);
}

void TimerManager::StopTimer() {
    CancelInvoke();
}

TimerInfo* TimerManager::Find(TimerInfo* info) const {
    for (const auto& entry : objects) {
        if (entry.get() == info) {
            return entry.get();
        }
    }
    return nullptr;
}

void TimerManager::AddTimerEvent(TimerInfo* info) {
    if (info && !Find(info)) {
        objects.push_back(info->shared_from_this());
    }
}

void TimerManager::RemoveTimerEvent(TimerInfo* info) {
    if (TimerInfo* entry = Find(info)) {
        entry->deleted = true;
    }
}

void TimerManager::StopTimerEvent(TimerInfo* info) {
    if (TimerInfo* entry = Find(info)) {
        entry->stop = true;
    }
}

void TimerManager::ResumeTimerEvent(TimerInfo* info) {
    if (TimerInfo* entry = Find(info)) {
        entry->stop = false;
    }
}

void TimerManager::Run() {
    if (objects.empty()) {
        return;
    }
    const auto snapshot = objects;
    for (const auto& entry : snapshot) {
        if (entry->deleted || entry->stop) {
            continue;
        }
        // An entry whose target has gone or is not a timer behaviour is skipped.
        if (auto* behaviour = dynamic_cast<ITimerBehaviour*>(entry->target.get())) {
            behaviour->TimerUpdate();
            ++entry->tick;
        }
    }
    std::erase_if(objects, [](const auto& entry) { return entry->deleted; });
}

}  // namespace Vossel
