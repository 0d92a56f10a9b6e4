/*
 * Gathers the text keys that other code uses to name messages and to look up managers, as in
 * GetManager<ResourceManager>(ManagerName::Resource), so both sides of a look-up share one
 * spelling. It holds constants alone, with no state.
 */
#pragma once

// Message names of the facade.
struct NotiConst {
    static constexpr const char* START_UP = "StartUp";
    static constexpr const char* DISPATCH_MESSAGE = "DispatchMessage";
    static constexpr const char* UPDATE_MESSAGE = "UpdateMessage";
    static constexpr const char* UPDATE_EXTRACT = "UpdateExtract";
    static constexpr const char* UPDATE_VERIFY = "UpdateVerify";
    static constexpr const char* UPDATE_READY = "UpdateReady";
    static constexpr const char* UPDATE_START = "UpdateStart";
    static constexpr const char* UPDATE_PROGRESS = "UpdateProgress";
    static constexpr const char* UPDATE_DOWN_BYTES = "UpdateDownBytes";
    static constexpr const char* UPDATE_FINISH = "UpdateFinish";
    static constexpr const char* UPDATE_FAIL = "UpdateFail";
    static constexpr const char* UPDATE_NOTREQUIRED = "UpdateNotRequired";
    // The value does not follow the constant's wording, so matching code should use the constant
    // and not retype the text.
    static constexpr const char* RES_VERIFY = "OnResVerify";
};

namespace Vossel {

// Registry names of the managers.
struct ManagerName {
    static constexpr const char* Lua = "LuaManager";
    static constexpr const char* Panel = "PanelManager";
    static constexpr const char* Sound = "SoundManager";
    // The text is "TimeManager", although the class is TimerManager; a look-up by the class name
    // would use another key.
    static constexpr const char* Timer = "TimeManager";
    static constexpr const char* Network = "NetworkManager";
    static constexpr const char* Resource = "ResourceManager";
    static constexpr const char* Game = "GameManager";
    static constexpr const char* Thread = "ThreadManager";
    static constexpr const char* ObjectPool = "ObjectPoolManager";
};

}  // namespace Vossel
