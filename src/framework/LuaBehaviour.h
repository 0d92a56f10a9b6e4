#pragma once

#include "framework/Base.h"
#include "host/input/Event.h"
#include "host/script/Function.h"

#include <cstdint>
#include <map>
#include <string>

namespace host {
class GameObject;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace Vossel {

class LuaLooper;

// Binds one scene object to one script table: forwards the object's life cycle to the table's functions, puts
// its beat functions on the Lua host's beats, binds click functions, and gives back, when the object goes, the
// bundle references the view registered.
class LuaBehaviour : public View {
public:
    static constexpr const char* kDefaultManifest = "StreamingAssets";

    void RegisterLuaTable(host::script::Table _luaTable, bool _resumeUpdateEnable = false);
    void RegisterAbName(const std::string& abName, const std::string& manifestName = kDefaultManifest);
    void UnregisterAbName(const std::string& abName);

    // Button clicks: one recorded function per button (AddClick) or further unrecorded listeners (SpAddClick).
    void AddClick(host::GameObject* go, host::script::Function luafunc, host::script::Table table);
    void AddClick(host::GameObject* go, host::script::Function luafunc);
    void SpAddClick(host::GameObject* go, host::script::Function luafunc);
    // The same for a tap detector's click; the function gets the component.
    void AddClickP(host::Component* go, host::script::Function luafunc, host::script::Table table);
    void AddClickP(host::Component* go, host::script::Function luafunc);
    void SpAddClickP(host::Component* go, host::script::Function luafunc);
    void RemoveClick(host::GameObject* go);
    void ClearClick();

    void AddUpdate();
    void RemoveUpdate();
    void OnClick();
    void OnClickEvent(host::GameObject*) { OnClick(); }
    bool CheckValid() const { return static_cast<bool>(luaTable); }
    static void SafeRelease(host::script::Handle& handle) { handle.Release(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool resumeUpdate() const { return resumeUpdateEnable; }
    bool isUpdateRegistered() const { return updateRegistered; }
    const std::map<std::string, int32_t>& abNames() const { return dict_abNames; }

    static void Describe(host::script::Class<LuaBehaviour>& c);

private:
    // Calls the table's function `name` with the table first; a missing function is skipped.
    template <typename... Args>
    void CallTable(const char* name, Args&&... args);
    // The Lua host's beat component, or null before it has one.
    LuaLooper* Looper();
    void BindClick(host::Event<>& event, host::GameObject& key, host::script::Function luafunc,
                   host::script::Table table, host::Object& passed, bool replace);

    host::script::Table luaTable;
    host::script::Function mUpdateFunc, mLateUpdateFunc, mFixedUpdateFunc;
    bool resumeUpdateEnable = false;
    bool updateRegistered = false;
    std::map<int32_t, host::script::Function> buttons;  // by the clicked object's instance id
    std::map<std::string, int32_t> dict_abNames;
    std::map<std::string, std::string> dict_manifestNames;
};

}  // namespace Vossel
