#pragma once

namespace minigame_6 {

// Describes the puzzle's panels (and the services they stand on) to scripts and templates.
void RegisterScreensClasses();

}  // namespace minigame_6
