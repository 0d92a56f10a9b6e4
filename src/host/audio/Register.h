#pragma once

namespace host::audio {

// Describes clips, sources and the listener to scripts and templates, and loads sounds from ".wav" files.
void RegisterAudioClasses();

}  // namespace host::audio
