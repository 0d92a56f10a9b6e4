#pragma once

#include "host/graph/Component.h"
#include "host/navigation/NavMesh.h"

namespace host {

namespace script {
template <typename T>
class Class;
}

// Walks its object over the navigation mesh of its agent type: `SetDestination` finds a path and the agent
// follows its corners at `speed` units a second.
class NavMeshAgent : public Component {
public:
    NavMeshAgent() { UseHooks(kUpdate); }

    int32_t agentTypeID = 0;
    float speed = 3.5f;
    float stoppingDistance = 0.0f;

    // The path from where the agent stands to `target`.
    NavMeshPath CalculatePath(glm::vec3 target) const;
    bool SetDestination(glm::vec3 target);
    void ResetPath();
    bool hasPath() const { return next_ < path_.corners.size(); }
    float remainingDistance() const;
    void Update() override;
    static void Describe(script::Class<NavMeshAgent>& c);

private:
    NavMeshPath path_;
    size_t next_ = 0;
};

}  // namespace host
