/*
 * Turns an event's pairs into one text, logs it with the event name and posts both as a trace
 * message built for the current device.
 */
#include "puzzle/services/Tracker.h"

#include "framework/TraceMessage.h"
#include "host/core/Log.h"
#include "host/script/Class.h"

#include <fmt/format.h>

namespace minigame_6 {

std::string Tracker::DataText(const std::optional<EventData>& data) {
    std::string text;
    // Absent data and an empty list both give an empty text.
    if (!data) {
        return text;
    }
    for (const auto& [key, value] : *data) {
        if (!text.empty()) {
            text += ',';
        }
        text += fmt::format("[{}, {}]", key, value);
    }
    return text;
}

void Tracker::LogClientEvent(const std::string& name, const std::optional<EventData>& data) {
    const std::string arg = DataText(data);
    host::LogInfo("LogClientEvent:{} data:{}", name, arg);
    ::TraceMessage::Post(::TraceMessage::CollectorUrl(),
                         ::TraceMessage::Build(::TraceMessage::CurrentDevice(), name, arg), this);
}

void Tracker::Describe(host::script::Class<Tracker>& c) {
    c.Extends<host::Component>();
    // Scripts can pass only the name; the lambda supplies the default for the data, which a plain
    // method pointer would not carry.
    c.Method("LogClientEvent", [](Tracker& tracker, const std::string& name) { tracker.LogClientEvent(name); });
}

}  // namespace minigame_6
