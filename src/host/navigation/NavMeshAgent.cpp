/*
 * Moves a component's transform along the corners of a path that the surface for its agent type
 * has calculated. SetDestination stores the path, and Update spends each frame's distance on it
 * until no corner is left. The path is a snapshot: a mesh baked later doesn't change it until
 * SetDestination is called again.
 */
#include "host/navigation/NavMeshAgent.h"

#include "host/core/Time.h"
#include "host/graph/Transform.h"
#include "host/navigation/NavMeshSurface2D.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <glm/geometric.hpp>

namespace host {

NavMeshPath NavMeshAgent::CalculatePath(glm::vec3 target) const {
    NavMeshSurface2D* surface = NavMeshSurface2D::For(agentTypeID);
    // For returns only surfaces that hold a mesh, so mesh() needs no test; without a surface the
    // path is invalid.
    return surface ? surface->mesh()->CalculatePath(transform().position(), target) : NavMeshPath{};
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    path_ = CalculatePath(target);
    // Corner 0 is the start itself, so walking begins at corner 1.
    next_ = path_.corners.empty() ? 0 : 1;
    if (path_.status == NavMeshPathStatus::PathInvalid) {
        path_.corners.clear();
        return false;
    }
    // A partial path counts as success, and the agent walks to the nearest point it can reach.
    return true;
}

void NavMeshAgent::ResetPath() {
    path_ = {};
    next_ = 0;
}

// Measured in x-y along the corners still ahead: from (0, 0) by (3, 4) to (3, 10) is 5 + 6 = 11.
// Without a path it is 0.
float NavMeshAgent::remainingDistance() const {
    float total = 0.0f;
    glm::vec2 at(transform().position());
    for (size_t i = next_; i < path_.corners.size(); ++i) {
        total += glm::distance(at, glm::vec2(path_.corners[i]));
        at = glm::vec2(path_.corners[i]);
    }
    return total;
}

void NavMeshAgent::Update() {
    // A step can span corners: with 1.0 to go and a corner 0.4 away, the agent takes the corner
    // and spends 0.6 beyond it.
    float step = speed * Time::deltaTime();
    while (hasPath() && step > 0.0f) {
        const glm::vec3 p = transform().position();
        const glm::vec2 to = glm::vec2(path_.corners[next_]) - glm::vec2(p);
        const float d = glm::length(to);
        const bool last = next_ + 1 == path_.corners.size();
        if (d <= step || (last && d <= stoppingDistance)) {
            // Within stoppingDistance of the last corner the path ends where the agent stands,
            // without a jump onto the corner.
            if (!(last && d <= stoppingDistance)) {
                transform().setPosition({path_.corners[next_].x, path_.corners[next_].y, p.z});
            }
            step -= d;
            ++next_;
            continue;
        }
        // Here d is greater than step, which is above 0, so the division is defined.
        const glm::vec2 moved = glm::vec2(p) + to / d * step;
        transform().setPosition({moved.x, moved.y, p.z});
        step = 0.0f;
    }
}

void NavMeshAgent::Describe(script::Class<NavMeshAgent>& c) {
    c.Extends<Component>();
    c.Field("agentTypeID", &NavMeshAgent::agentTypeID);
    c.Field("speed", &NavMeshAgent::speed);
    c.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    c.Method("SetDestination", &NavMeshAgent::SetDestination);
    c.Method("ResetPath", &NavMeshAgent::ResetPath);
    c.Property("hasPath", &NavMeshAgent::hasPath);
    c.Property("remainingDistance", &NavMeshAgent::remainingDistance);
}

}  // namespace host
