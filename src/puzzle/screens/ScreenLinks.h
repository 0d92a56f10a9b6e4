#pragma once

namespace minigame_6 {

// Points the play's and services' links at the screens: the classic result pop-up at the end of a game, the
// coin flight to the first visible coin panel, whether a challenge run holds the selected month, the back key (Escape)
// for the panels and the support address of the settings. Installing twice is harmless.
void InstallScreenLinks();

}  // namespace minigame_6
