#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ui {

// Named events for the scripts, sent through the game manager; the app sets the sender. Without one an event
// is dropped, as it is when the scripts have no event function.
using ScriptEventSender = std::function<void(const std::string& name, int32_t argument)>;
void SetScriptEventSender(ScriptEventSender sender);
void SendScriptEvent(const std::string& name, int32_t argument);

}  // namespace ui
