/*
 * Turns a component's requests into calls on the World singleton. Switching it on or off reaches
 * Activated and Deactivated, while routines and scheduled calls go to the world's routine
 * scheduler with the component as owner. Scheduled calls are wrapped in InvokeBody and carry an
 * extra true flag, which CancelInvoke passes as well.
 */
#include "host/graph/Component.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"

namespace host {

namespace {

// A scheduled call as a routine body: wait, run, and repeat when it has a rate.
class InvokeBody final : public RoutineBody {
public:
    InvokeBody(std::function<void()> action, float delay, float rate)
        : action_(std::move(action)), delay_(delay), rate_(rate) {}

    // The first step only waits; the action runs from the second step on. With delay 2 and rate
    // 0.5 the waits are 2, 0.5, 0.5 and so on, and a rate of 0 or less ends the routine after one
    // run.
    Wait Resume() override {
        if (!first_) {
            action_();
            if (rate_ <= 0.0f) {
                return Wait{Wait::Kind::Done};
            }
        }
        const double wait = first_ ? delay_ : rate_;
        first_ = false;
        return Wait{Wait::Kind::Seconds, wait};
    }
    std::string Describe() const override { return "invoke"; }

private:
    std::function<void()> action_;
    float delay_;
    float rate_;
    bool first_ = true;
};

}  // namespace

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return gameObject_ && gameObject_->activeInHierarchy() && (enabled_ || !isBehaviour_);
}

void Component::setEnabled(bool enabled) {
    if (!isBehaviour_ || enabled == enabled_) {
        return;
    }
    // Stored before the world is told, so code run by the activation sees the new state. On an
    // inactive object only the flag changes.
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyPending_) {
        return;
    }
    if (enabled) {
        World::Instance().Activated(*this);
    } else {
        World::Instance().Deactivated(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Instance().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    World::Instance().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    World::Instance().routines().StopAll(this);
}

void Component::Invoke(std::function<void()> action, float delay) {
    World::Instance().routines().Start(this, std::make_unique<InvokeBody>(std::move(action), delay, 0.0f), true);
}

void Component::InvokeRepeating(std::function<void()> action, float delay, float rate) {
    World::Instance().routines().Start(this, std::make_unique<InvokeBody>(std::move(action), delay, rate), true);
}

void Component::CancelInvoke() {
    World::Instance().routines().StopAll(this, true);
}

}  // namespace host
