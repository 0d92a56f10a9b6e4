#pragma once

namespace minigame_6 {

// Points the play's links at the puzzle services: the tracer, sound and vibration, the asset loader and the
// revive pop-up of the panel manager. The classic result pop-up is linked by the screens, which own it.
void InstallPlayServiceLinks();

}  // namespace minigame_6
