/*
 * Applies the global volume to the device and derives the audio clock from unscaled time minus the
 * time spent paused.
 */
#include "host/audio/AudioListener.h"

#include "host/audio/AudioDevice.h"
#include "host/core/Clamp.h"
#include "host/core/Time.h"
#include "host/script/Class.h"

#include <algorithm>

namespace host::audio {

double AudioListener::Clock() {
    return s_paused ? s_pausedAt : Time::unscaledTimeAsDouble() - s_pausedTotal;
}

void AudioListener::setVolume(float volume) {
    s_volume = Clamp(volume, 0.0f, 1.0f);
    AudioDevice::Instance().SetListenerGain(s_volume);
}

void AudioListener::setPaused(bool paused) {
    if (paused == s_paused) {
        return;
    }
    if (paused) {
        s_pausedAt = Clock();
    } else {
        // Gives the sum over all pauses: paused at 10 and resumed at 15 it is 5; after a second
        // pause from 20 to 22, begun at clock 15, it is 22 - 15 = 7.
        s_pausedTotal = Time::unscaledTimeAsDouble() - s_pausedAt;
    }
    s_paused = paused;
    AudioDevice::Instance().PauseAll(paused);
}

void AudioListener::Reset() {
    setPaused(false);
    setVolume(1.0f);
    // Comes last, since ending a pause writes this total.
    s_pausedTotal = 0;
}

void AudioListener::Describe(script::Class<AudioListener>& c) {
    c.StaticProperty("volume", &AudioListener::volume, &AudioListener::setVolume);
    c.StaticProperty("pause", &AudioListener::paused, &AudioListener::setPaused);
}

}  // namespace host::audio
