#pragma once

namespace ui {

// Describes the effect components for scripts and templates.
void RegisterEffectClasses();

}  // namespace ui
