#pragma once

namespace minigame_6 {

// Describes the puzzle's service components to scripts and templates.
void RegisterServicesClasses();

}  // namespace minigame_6
