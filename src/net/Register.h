#pragma once

namespace Vossel {

// Describes the network layer's classes to scripts. Call before the Lua state is made.
void RegisterNetClasses();

}  // namespace Vossel
