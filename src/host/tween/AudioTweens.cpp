/*
 * Builds the volume fade on PropertyTween, which reads and writes the volume through the source's
 * own accessors.
 */
#include "host/tween/AudioTweens.h"

#include "host/audio/AudioSource.h"
#include "host/tween/Shortcut.h"

namespace host::tween {

Tween Volume(audio::AudioSource& source, float to, float duration) {
    return PropertyTween<float>(source, Property::Volume, &audio::AudioSource::volume, &audio::AudioSource::setVolume,
                                to, duration);
}

}  // namespace host::tween
