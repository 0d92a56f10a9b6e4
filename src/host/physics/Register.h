#pragma once

namespace host {

// Describes the 2D colliders and the navigation surfaces and agents baked from them to scripts and templates.
void RegisterPhysicsClasses();

}  // namespace host
