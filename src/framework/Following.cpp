/*
 * Moves the object towards its target each frame and snaps onto it within kSnapDistance, which
 * also restarts the timer.
 */
#include "framework/Following.h"

#include "host/core/Clamp.h"
#include "host/core/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

void Following::Update() {
    if (!target) {
        return;
    }
    const glm::vec3 own = transform().position();
    const glm::vec3 goal = target->position();
    if (glm::distance(own, goal) <= kSnapDistance) {
        timer = 0.0f;
        transform().setPosition(goal);
        return;
    }
    timer += host::Time::deltaTime();
    // The share of the remaining gap grows with the timer: at rate 1 and 0.25 s it is a quarter.
    transform().setPosition(own + (goal - own) * host::Clamp(timer * lerpRate, 0.0f, 1.0f));
}
