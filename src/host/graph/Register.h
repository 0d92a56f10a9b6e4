#pragma once

namespace host {

// Describes the scene-graph types and the host's value types to scripts and templates.
void RegisterGraphClasses();

}  // namespace host
