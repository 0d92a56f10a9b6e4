#pragma once

namespace host {

// Describes the input devices, the event system, pointer events and event lists to scripts.
void RegisterInputClasses();

}  // namespace host
