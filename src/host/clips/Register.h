#pragma once

namespace host::clips {

// Describes clip data, the clip graphic and the clip renderer to scripts and templates.
void RegisterClipClasses();

}  // namespace host::clips
