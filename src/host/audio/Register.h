#pragma once

namespace host::audio {

// Describes clips, sources and the listener to scripts and templates.
void RegisterAudioClasses();

}  // namespace host::audio
