#pragma once

namespace ui {

// Describes the list, paging and pointer components for scripts and templates.
void RegisterListClasses();

}  // namespace ui
