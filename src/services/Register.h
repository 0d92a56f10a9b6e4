#pragma once

namespace Vossel {

// Describes the platform service bridges to scripts. Call before the Lua state is made.
void RegisterServiceClasses();

}  // namespace Vossel
