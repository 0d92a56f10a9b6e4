#pragma once

namespace host::tween {

// Describes tweens, sequences and their eases to scripts.
void RegisterTweenClasses();

}  // namespace host::tween
