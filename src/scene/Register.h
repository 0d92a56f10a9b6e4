#pragma once

namespace scene {

// Describes the map and scene components for scripts and templates.
void RegisterSceneClasses();

}  // namespace scene
