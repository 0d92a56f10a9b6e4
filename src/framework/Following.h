#pragma once

#include "host/graph/Component.h"
#include "host/graph/Transform.h"

// Moves its object towards a target; it catches up fully once timer x rate reaches 1.
class Following : public host::Component {
public:
    Following() { UseHooks(host::kUpdate); }
    void Update() override;

    host::Transform* Target() const { return target.get(); }
    void SetTarget(host::Transform* t) { target = t; }
    float LerpRate() const { return lerpRate; }
    void SetLerpRate(float rate) { lerpRate = rate; }

    host::Ref<host::Transform> target;
    float lerpRate = 1.0f;

private:
    static constexpr float kSnapDistance = 0.01f;
    float timer = 0.0f;
};
