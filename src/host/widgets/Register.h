#pragma once

namespace host {

// Describes the widget classes (rect transforms, canvases, graphics, images) to scripts and templates.
void RegisterWidgetClasses();

}  // namespace host
