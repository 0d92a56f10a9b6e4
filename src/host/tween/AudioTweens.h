#pragma once

#include "host/tween/Tween.h"

namespace host::audio {
class AudioSource;
}

namespace host::tween {

// Fades the volume of a sound source, which is the tween's target.
Tween Volume(audio::AudioSource& source, float to, float duration);

}  // namespace host::tween
