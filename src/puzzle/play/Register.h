#pragma once

namespace minigame_6 {

// Describes the play's components to scripts and templates.
void RegisterPlayClasses();

}  // namespace minigame_6
