#include "framework/LuaHelper.h"

#include "framework/AppFacade.h"
#include "framework/GameManager.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"
#include "framework/PanelManager.h"
#include "framework/ResourceManager.h"
#include "framework/SoundManager.h"
#include "framework/TimerManager.h"
#include "host/audio/AudioSource.h"
#include "host/core/Log.h"

namespace Vossel {

namespace {
template <typename T>
T* Find(const char* name) {
    return AppFacade::Instance().GetManager<T>(name);
}
}  // namespace

PanelManager* LuaHelper::GetPanelManager() {
    return Find<PanelManager>(ManagerName::Panel);
}
ResourceManager* LuaHelper::GetResManager() {
    return Find<ResourceManager>(ManagerName::Resource);
}
host::Component* LuaHelper::GetNetManager() {
    return Find<host::Component>(ManagerName::Network);
}
SoundManager* LuaHelper::GetSoundManager() {
    return Find<SoundManager>(ManagerName::Sound);
}
GameManager* LuaHelper::GetGameManager() {
    return Find<GameManager>(ManagerName::Game);
}
LuaManager* LuaHelper::GetLuaManager() {
    return Find<LuaManager>(ManagerName::Lua);
}
TimerManager* LuaHelper::GetTimerManager() {
    return Find<TimerManager>(ManagerName::Timer);
}

const host::ClassInfo* LuaHelper::GetType(const std::string& fullName) {
    return host::ClassRegistry::Instance().Find(fullName);
}

void LuaHelper::OnCallLuaFunc(const std::string& bytes, host::script::Function func) {
    if (func) {
        func.Call(bytes);
    }
    host::LogWarning("OnCallLuaFunc length:>>{}", bytes.size());
}

void LuaHelper::OnJsonCallFunc(const std::string& text, host::script::Function func) {
    host::LogWarning("OnJsonCallback data:>>{} lenght:>>{}", text, text.size());
    if (func) {
        func.Call(text);
    }
}

}  // namespace Vossel
