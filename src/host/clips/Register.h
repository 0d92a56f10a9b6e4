#pragma once

namespace host::clips {

// Describes clip data, the clip graphic and the clip renderer to scripts and templates, and loads clip data
// from ".clip.json" files.
void RegisterClipClasses();

}  // namespace host::clips
