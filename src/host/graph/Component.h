#pragma once

#include "host/graph/Object.h"

#include <cstdint>
#include <functional>

namespace host {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// Per-frame hooks a component takes part in. A component names them in its constructor, so that the many
// objects without per-frame work cost nothing each frame.
enum Hook : uint8_t {
    kNoHooks = 0,
    kUpdate = 1 << 0,
    kLateUpdate = 1 << 1,
    kFixedUpdate = 1 << 2,
};

// Base of everything attached to a scene object. Life cycle: Awake and OnEnable run inside the call that adds,
// clones or first activates the component; Start runs before its first Update; OnDisable and OnDestroy run
// before it goes. Every hook is called inside a guard that logs what it throws.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    bool attached() const { return gameObject_ != nullptr; }
    Transform& transform() const;

    // Behaviour switch. Transforms and other non-behaviours ignore it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    const ClassInfo& GetClass() const override;

    // Routines run on this component and end when it is destroyed or its object deactivated. The first step
    // runs inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Scheduled calls, run with the routines, bound to this component.
    void Invoke(std::function<void()> action, float delay);
    void InvokeRepeating(std::function<void()> action, float delay, float rate);
    void CancelInvoke();

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // After the component was copied by a clone, before it wakes.
    virtual void OnCloned(const Component& /*source*/) {}
    // The transform or an ancestor moved, or the hierarchy above changed.
    virtual void OnTransformChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    uint8_t hooks() const { return hooks_; }
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

protected:
    void UseHooks(uint8_t hooks) { hooks_ = hooks; }
    // Non-behaviours (transforms, colliders' shapes) are always on and get no enable calls.
    void SetBehaviour(bool isBehaviour) { isBehaviour_ = isBehaviour; }

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    uint8_t hooks_ = kNoHooks;
    bool enabled_ = true;
    bool isBehaviour_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
    int32_t slots_[3] = {-1, -1, -1};  // indexes in the world's per-frame lists
};

}  // namespace host
