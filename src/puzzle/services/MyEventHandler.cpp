#include "puzzle/services/MyEventHandler.h"

#include "host/core/Log.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace minigame_6 {
namespace {

// The event's entry went away during its broadcast (the dispatcher was cleared): ends it without a word.
struct EntryGone {};

// No stack trace is available on this platform, so its part of the line stays empty.
void LogFailure(std::string_view lead, std::string_view eventName, std::string_view message) {
    if (MyEventHandler::ShowDebugs) {
        host::LogError("{}{} Message: {}; StackTrace: ; EventName:{}", lead, eventName, message, eventName);
    }
}

}  // namespace

void MyEventHandler::Register(const std::string& eventName, const GameEventHandler& handler) {
    // While a broadcast runs, a handler whose removal waits for its end is registered again at a new place,
    // the newest: the waiting removal takes its old place, the first equal one.
    if (_isDispatching && Count(_eventMap, eventName, handler) <= Count(_unRegisterQueue, eventName, handler)) {
        _eventMap[eventName].push_back(handler);
        return;
    }
    MapEvent(eventName, handler, _eventMap);
}

void MyEventHandler::Unregister(const std::string& eventName, const GameEventHandler& handler) {
    if (!_isDispatching) {
        UnMapEvent(eventName, handler, _eventMap);
        return;
    }
    // Waits for the broadcasts to end. A removal with no registration left to take (never registered, or its
    // removal already waiting) answers now, so that registering it afterwards keeps it.
    if (Count(_eventMap, eventName, handler) > Count(_unRegisterQueue, eventName, handler)) {
        _unRegisterQueue[eventName].push_back(handler);
    } else if (!_eventMap.contains(eventName) && ShowDebugs) {
        host::LogWarning("UnMapEvent eventName: {} This event is not registered!", eventName);
    }
}

size_t MyEventHandler::Count(const EventMap& map, const std::string& eventName, const GameEventHandler& handler) {
    const auto entry = map.find(eventName);
    return entry == map.end() ? 0 : static_cast<size_t>(std::ranges::count(entry->second, handler));
}

void MyEventHandler::Brocast(const std::string& eventName, int32_t count, const Data& data) {
    const auto entry = _eventMap.find(eventName);
    if (entry == _eventMap.end()) {
        return;
    }
    _currentEventsProcessing.push_back(eventName);
    _isDispatching = true;
    try {
        for (auto i = static_cast<int64_t>(entry->second.size()) - 1;;) {
            const auto current = _eventMap.find(eventName);
            if (current == _eventMap.end()) {
                throw EntryGone{};
            }
            if (i >= static_cast<int64_t>(current->second.size())) {
                throw std::out_of_range("the handler list shrank during the broadcast");
            }
            const GameEventHandler handler = current->second[static_cast<size_t>(i)];
            handler(data);
            --i;
            // Stops once `count` handlers have been called; tested before the count goes down, so that the
            // lowest count given cannot step below the range of an int.
            if (count <= 1 || i < 0) {
                break;
            }
            --count;
        }
    } catch (const EntryGone&) {
    } catch (const std::exception& e) {
        LogFailure("EventName: ", eventName, e.what());
    } catch (...) {
        LogFailure("EventName: ", eventName, "unknown failure");
    }
    try {
        const auto at = std::find(_currentEventsProcessing.begin(), _currentEventsProcessing.end(), eventName);
        if (at != _currentEventsProcessing.end()) {
            _currentEventsProcessing.erase(at);
        }
        ProcessUnregisterQueue();
        if (_currentEventsProcessing.empty()) {
            _isDispatching = false;
        }
    } catch (const std::exception& e) {
        LogFailure("Removing Events Processing and Unregister queue: ", eventName, e.what());
    }
}

bool MyEventHandler::IsEventRegistered(const std::string& eventName) {
    return _eventMap.find(eventName) != _eventMap.end();
}

bool MyEventHandler::HasHandlersLeft(const std::string& eventName) {
    const auto entry = _eventMap.find(eventName);
    return entry != _eventMap.end() && std::ranges::any_of(entry->second, [&](const GameEventHandler& handler) {
               return Count(_eventMap, eventName, handler) > Count(_unRegisterQueue, eventName, handler);
           });
}

void MyEventHandler::UnregisterAll() {
    UnMapAllEvents(_eventMap);
}

void MyEventHandler::Clear() {
    _eventMap.clear();
    _unRegisterQueue.clear();
    _currentEventsProcessing.clear();
}

void MyEventHandler::Log() {
    for (const auto& [name, handlers] : _eventMap) {
        host::LogError("event {} {}", name, handlers.size());
    }
    for (const auto& [name, handlers] : _unRegisterQueue) {
        host::LogError("unregister {} {}", name, handlers.size());
    }
}

void MyEventHandler::MapEvent(const std::string& eventName, const GameEventHandler& handler, EventMap& target) {
    auto& handlers = target[eventName];
    if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) {
        handlers.push_back(handler);
    } else if (ShowDebugs) {
        host::LogError("This event handler is already registered!");
    }
}

void MyEventHandler::UnMapEvent(const std::string& eventName, const GameEventHandler& handler, EventMap& target) {
    const auto entry = target.find(eventName);
    if (entry == target.end()) {
        if (ShowDebugs) {
            host::LogWarning("UnMapEvent eventName: {} This event is not registered!", eventName);
        }
        return;
    }
    auto& handlers = entry->second;
    if (const auto at = std::find(handlers.begin(), handlers.end(), handler); at != handlers.end()) {
        handlers.erase(at);
    }
    if (handlers.empty()) {
        target.erase(entry);
    }
}

void MyEventHandler::UnMapAllEvents(EventMap& target) {
    std::erase_if(target, [](const auto& entry) { return !IsProcessing(entry.first); });
}

void MyEventHandler::ProcessUnregisterQueue() {
    for (auto entry = _unRegisterQueue.begin(); entry != _unRegisterQueue.end();) {
        if (IsProcessing(entry->first)) {
            ++entry;
            continue;
        }
        for (const GameEventHandler& handler : entry->second) {
            UnMapEvent(entry->first, handler, _eventMap);
        }
        entry = _unRegisterQueue.erase(entry);
    }
}

bool MyEventHandler::IsProcessing(std::string_view eventName) {
    return std::find(_currentEventsProcessing.begin(), _currentEventsProcessing.end(), eventName) !=
           _currentEventsProcessing.end();
}

}  // namespace minigame_6
