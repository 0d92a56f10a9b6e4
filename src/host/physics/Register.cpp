/*
 * Describes the physics and navigation classes to scripts, once per process, after the graph,
 * input and render classes they build on.
 */
#include "host/physics/Register.h"

#include "host/graph/Register.h"
#include "host/input/Register.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshSurface2D.h"
#include "host/physics/Collider.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2DRaycaster.h"
#include "host/render/Register.h"
#include "host/script/Class.h"

#include <utility>

namespace host {

void RegisterPhysicsClasses() {
    static bool registered = false;
    // The flag is set before the work starts, so a call that comes back here during registration
    // returns at once instead of describing everything twice.
    if (std::exchange(registered, true)) {
        return;
    }
    // Kept first: the descriptions below extend Component and Raycaster, which are not described
    // here.
    RegisterGraphClasses();
    RegisterInputClasses();
    RegisterRenderClasses();
    // Base classes come before those that extend them, as Collider2D before its box and circle;
    // keep that order when adding a class.
    script::Describe<Collider2D>("Collider2D", &Collider2D::Describe);
    script::Describe<BoxCollider2D>("BoxCollider2D", &BoxCollider2D::Describe);
    script::Describe<CircleCollider2D>("CircleCollider2D", &CircleCollider2D::Describe);
    script::Describe<Rigidbody2D>("Rigidbody2D", &Rigidbody2D::Describe);
    script::Describe<Collider>("Collider", &Collider::Describe);
    script::Describe<BoxCollider>("BoxCollider", &BoxCollider::Describe);
    script::Describe<SphereCollider>("SphereCollider", &SphereCollider::Describe);
    script::Describe<Rigidbody>("Rigidbody", &Rigidbody::Describe);
    script::Describe<Physics2DRaycaster>("Physics2DRaycaster", &Physics2DRaycaster::Describe);
    script::Describe<NavMeshSurface2D>("NavMeshSurface2D", &NavMeshSurface2D::Describe);
    script::Describe<NavMeshAgent>("NavMeshAgent", &NavMeshAgent::Describe);
}

}  // namespace host
