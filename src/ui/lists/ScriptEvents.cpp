/*
 * Holds the one sender through which named events leave for the scripts; setting another replaces
 * it for every later event.
 */
#include "ui/lists/ScriptEvents.h"

#include <utility>

namespace ui {

namespace {
// A local static is built on first use, so a sender can be set even while other globals are still
// being initialised.
ScriptEventSender& Sender() {
    static ScriptEventSender sender;
    return sender;
}
}  // namespace

void SetScriptEventSender(ScriptEventSender sender) {
    Sender() = std::move(sender);
}

void SendScriptEvent(const std::string& name, int32_t argument) {
    if (Sender()) {
        Sender()(name, argument);
    }
}

}  // namespace ui
