#pragma once

#include "host/graph/ClassInfo.h"
#include "host/script/Function.h"

#include <string>

namespace host {
class Component;
}

namespace Vossel {

class LuaManager;
class GameManager;
class PanelManager;
class ResourceManager;
class SoundManager;
class TimerManager;

// The scripts' access to the registered managers and to classes by name.
class LuaHelper {
public:
    static PanelManager* GetPanelManager();
    static ResourceManager* GetResManager();
    static host::Component* GetNetManager();
    static SoundManager* GetSoundManager();
    static GameManager* GetGameManager();
    static LuaManager* GetLuaManager();
    static TimerManager* GetTimerManager();
    // A described class of the client by its full name ("Vossel.Util"), or null.
    static const host::ClassInfo* GetType(const std::string& fullName);
    static void OnCallLuaFunc(const std::string& bytes, host::script::Function func);
    static void OnJsonCallFunc(const std::string& text, host::script::Function func);
};

}  // namespace Vossel
