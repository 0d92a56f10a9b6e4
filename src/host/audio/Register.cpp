/*
 * Makes the audio classes known to scripts and routes ".wav" files to the clip loader.
 */
#include "host/audio/Register.h"

#include "host/assets/AssetTypes.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"
#include "host/script/Class.h"

namespace host::audio {

namespace {

using ClipRef = std::shared_ptr<AudioClip>;

void DescribeClip(script::Class<ClipRef>& c) {
    c.Property("name", [](ClipRef& clip) { return clip->name(); });
    c.Property("length", [](ClipRef& clip) { return clip->length(); });
    c.Property("samples", [](ClipRef& clip) { return clip->samples(); });
    c.Property("channels", [](ClipRef& clip) { return clip->channels(); });
    c.Property("frequency", [](ClipRef& clip) { return clip->frequency(); });
    // Compares the handles, so two clips loaded from the same bytes are not equal.
    c.Method("__eq", [](ClipRef& a, ClipRef b) { return a == b; });
}

}  // namespace

void RegisterAudioClasses() {
    static bool registered = false;
    // Reads and sets the flag in one step; later calls return before anything is described or
    // registered again.
    if (std::exchange(registered, true)) {
        return;
    }
    script::Describe<ClipRef>("AudioClip", DescribeClip);
    script::Describe<AudioSource>("AudioSource", &AudioSource::Describe);
    script::Describe<AudioListener>("AudioListener", &AudioListener::Describe);
    // Uses ReadWav, not FromWav, so a broken file reaches the asset code as an error that names it
    // rather than as null.
    AssetTypes::Register<AudioClip>("sound", {".wav"},
                                    [](const AssetData& data) { return AudioClip::ReadWav(data.name, data.bytes); });
}

}  // namespace host::audio
