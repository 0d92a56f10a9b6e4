#pragma once

namespace host {

// Describes cameras, materials, shaders, sprites, textures and the screen to scripts and templates.
void RegisterRenderClasses();

}  // namespace host
