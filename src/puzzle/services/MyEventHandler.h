#pragma once

#include "host/graph/Object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace minigame_6 {

// The puzzle's dispatcher of named events between parts that do not know each other. A broadcast calls
// the handlers of one event newest first, up to a count, so that calling only the newest one makes the
// list a stack of listeners (the back key goes to the one panel that holds it). Removals asked for while
// any broadcast runs are applied when the broadcasts of that event are over; a handler registered again
// before then takes a new place, the newest.
class MyEventHandler {
public:
    using Value = std::variant<int32_t, std::string, host::Ref<host::Object>>;
    // The event's data: absent, or an array of values.
    using Data = std::optional<std::vector<Value>>;

    // A handler is a member function of a target object. Two handlers are equal when they name the same
    // target and the same function, so a fresh one made to unregister equals the registered one. A handler
    // whose target has been destroyed does nothing.
    class GameEventHandler {
    public:
        template <typename T>
        GameEventHandler(T* target, void (T::*method)(const Data&))
            : targetId_(target->GetInstanceID()), call_(host::Bind(target, method)) {
            static_assert(sizeof(method) <= sizeof(methodBytes_));
            std::memcpy(methodBytes_.data(), &method, sizeof(method));
        }
        void operator()(const Data& data) const { call_(data); }
        bool operator==(const GameEventHandler& other) const {
            return targetId_ == other.targetId_ && methodBytes_ == other.methodBytes_;
        }

    private:
        int32_t targetId_;
        std::array<std::byte, 2 * sizeof(void*)> methodBytes_{};
        std::function<void(const Data&)> call_;
    };

    static constexpr int32_t kEveryHandler = 2147483647;

    MyEventHandler() = delete;

    static void Register(const std::string& eventName, const GameEventHandler& handler);
    static void Unregister(const std::string& eventName, const GameEventHandler& handler);
    // Calls at most `count` handlers, newest first, each with `data`; the newest is called even for a count of
    // 0 or less. Handlers registered during the broadcast are not called by it. A failing handler ends the
    // broadcast with an error line and never reaches the broadcaster.
    static void Brocast(const std::string& eventName, int32_t count, const Data& data);
    static void BrocastOnce(const std::string& eventName, const Data& data) { Brocast(eventName, 1, data); }
    static void BrocastOnce(const std::string& eventName) { Brocast(eventName, 1, std::nullopt); }
    // True while the event has handlers, removals not yet applied included.
    static bool IsEventRegistered(const std::string& eventName);
    // True while the event has a handler that no removal waiting for the end of a broadcast will take away.
    static bool HasHandlersLeft(const std::string& eventName);
    static void UnregisterAll();
    static void Clear();
    static void Log();
    static void ResetCounter() { counter = 0; }

    static inline bool ShowDebugs = true;
    static inline int32_t counter = 0;

private:
    using EventMap = std::map<std::string, std::vector<GameEventHandler>, std::less<>>;

    static void MapEvent(const std::string& eventName, const GameEventHandler& handler, EventMap& target);
    static void UnMapEvent(const std::string& eventName, const GameEventHandler& handler, EventMap& target);
    static void UnMapAllEvents(EventMap& target);
    static void ProcessUnregisterQueue();
    static bool IsProcessing(std::string_view eventName);
    // How often the handler is listed for the event in the map.
    static size_t Count(const EventMap& map, const std::string& eventName, const GameEventHandler& handler);

    static inline EventMap _eventMap;
    static inline bool _isDispatching = false;
    static inline EventMap _unRegisterQueue;
    static inline std::vector<std::string> _currentEventsProcessing;
};

}  // namespace minigame_6
