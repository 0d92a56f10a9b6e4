#pragma once

namespace host {

// Describes the colliders and rigidbodies to scripts and templates.
void RegisterPhysicsClasses();

}  // namespace host
