#pragma once

namespace Vossel {

// Describes the script host's classes to scripts and templates. Call before the Lua state is made.
void RegisterFrameworkClasses();

}  // namespace Vossel
