#pragma once

namespace host {

// Describes the 2D colliders to scripts and templates.
void RegisterPhysicsClasses();

}  // namespace host
