#pragma once

namespace host {
class GameObject;
}

namespace samples {

// The UI kit's effects on one 750 x 1334 screen: three nested stencil masks over striped bars, four progress bar
// kinds and a sliced fill at the same value, a link text with an inline box and two web addresses, a corner
// line, a beam and a scratch card that a drag clears. Answers the canvas object.
host::GameObject* BuildEffectsSample();

}  // namespace samples
