#include "host/tween/AudioTweens.h"

#include "host/audio/AudioSource.h"

namespace host::tween {

Tween Volume(audio::AudioSource& source, float to, float duration) {
    Ref<audio::AudioSource> ref(source);
    return Tween::To<float>(
        source, Property::Volume, [ref] { return ref->volume(); }, [ref](const float& v) { ref->setVolume(v); }, to,
        duration);
}

}  // namespace host::tween
