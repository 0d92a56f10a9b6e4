/*
 * Lets a Lua table act as a component. `RegisterLuaTable` binds the table and caches its update
 * functions; later engine callbacks call the table's functions of the same name, while `AddUpdate`
 * and `RemoveUpdate` enter and withdraw the cached ones at the shared looper. `resumeUpdateEnable`
 * decides whether updates follow enabling and disabling or begin at `Start` and end at
 * destruction. Click handlers go through `BindClick`, and bundle uses are counted by name until
 * `OnDestroy` hands the counts to the resource manager.
 */
#include "framework/LuaBehaviour.h"

#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/ClickEventSource.h"
#include "framework/LogWriter.h"
#include "framework/Lowercase.h"
#include "framework/LuaLooper.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"
#include "framework/ResourceManager.h"
#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/widgets/Button.h"

#include <algorithm>

namespace Vossel {

namespace {

// The bundle key of a name: lowercase, without its folder.
std::string BundleKey(const std::string& abName) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept:
    // "UI/Shop" and "Shop" both give "shop".
    return Lower(abName.substr(abName.rfind('/') + 1));
}

host::Button& ButtonOf(host::GameObject& go) {
    host::Button* button = go.GetComponent<host::Button>();
    if (!button) {
        host::Fail("{} has no Button", go.name());
    }
    return *button;
}

ClickEventSource& ClickSourceOf(host::Component& component) {
    auto* source = dynamic_cast<ClickEventSource*>(&component);
    if (!source) {
        host::Fail("{} is not a ClickPointerRaw", component.name());
    }
    return *source;
}

void CallClick(const host::script::Function& fn, const host::script::Table& table, host::Object& passed) {
    // A table goes first, as `self`, so a function declared with a colon works as a handler.
    if (table) {
        fn.Call(table, &passed);
    } else {
        fn.Call(&passed);
    }
}

}  // namespace

template <typename... Args>
void LuaBehaviour::CallTable(const char* name, Args&&... args) {
    // A missing table or function is no error, so a script defines only the callbacks it needs. An
    // error inside the function does reach the caller.
    if (!luaTable) {
        return;
    }
    if (host::script::Function fn = luaTable.GetFunction(name)) {
        fn.Call(luaTable, std::forward<Args>(args)...);
    }
}

void LuaBehaviour::RegisterLuaTable(host::script::Table _luaTable, bool _resumeUpdateEnable) {
    luaTable = std::move(_luaTable);
    if (!luaTable) {
        return;
    }
    resumeUpdateEnable = _resumeUpdateEnable;
    mUpdateFunc = luaTable.GetFunction("Update");
    mFixedUpdateFunc = luaTable.GetFunction("FixedUpdate");
    mLateUpdateFunc = luaTable.GetFunction("LateUpdate");
    // An `OnEnable` that came before the table found nothing to enter, so the updates are entered
    // here, ahead of the table's `Awake`.
    if (resumeUpdateEnable) {
        AddUpdate();
    }
    CallTable("Awake", &gameObject());
}

void LuaBehaviour::Start() {
    CallTable("Start");
    // In this mode updates wait until the table's own `Start` has returned.
    if (!resumeUpdateEnable) {
        AddUpdate();
    }
}

// Null when the Lua manager is gone; adding and removing updates then leave the looper alone.
LuaLooper* LuaBehaviour::Looper() {
    Vossel::LuaManager* lua = LuaManager();
    return lua ? lua->GetLuaLooper() : nullptr;
}

void LuaBehaviour::AddUpdate() {
    if (!luaTable || updateRegistered) {
        return;
    }
    LuaLooper* loop = Looper();
    if (!loop) {
        return;
    }
    if (mUpdateFunc) {
        updateRegistered = true;
        loop->AddUpdate(mUpdateFunc, luaTable);
    }
    if (mLateUpdateFunc) {
        loop->AddLateUpdate(mLateUpdateFunc, luaTable);
    }
    if (mFixedUpdateFunc) {
        loop->AddFixedUpdate(mFixedUpdateFunc, luaTable);
    }
}

void LuaBehaviour::RemoveUpdate() {
    if (!luaTable) {
        return;
    }
    updateRegistered = false;
    LuaLooper* loop = Looper();
    if (!loop) {
        return;
    }
    // The looper is given the same function and table that `AddUpdate` entered, so both handles
    // must still be held.
    if (mUpdateFunc) {
        loop->RemoveUpdate(mUpdateFunc, luaTable);
    }
    if (mLateUpdateFunc) {
        loop->RemoveLateUpdate(mLateUpdateFunc, luaTable);
    }
    if (mFixedUpdateFunc) {
        loop->RemoveFixedUpdate(mFixedUpdateFunc, luaTable);
    }
}

void LuaBehaviour::OnEnable() {
    if (resumeUpdateEnable) {
        AddUpdate();
        CallTable("OnEnable");
    }
}

void LuaBehaviour::OnDisable() {
    if (resumeUpdateEnable) {
        RemoveUpdate();
        CallTable("OnDisable");
    }
}

void LuaBehaviour::OnDestroy() {
    // Has to precede the releases below, because `RemoveUpdate` needs the handles. With
    // `resumeUpdateEnable` set, removal is left to `OnDisable`.
    if (!resumeUpdateEnable) {
        RemoveUpdate();
    }
    // The handles go even when the table's farewell fails.
    host::Guarded("LuaBehaviour.OnDestroy", [&] { CallTable("OnDestroy"); });
    mFixedUpdateFunc.Release();
    mUpdateFunc.Release();
    mLateUpdateFunc.Release();
    luaTable.Release();
    ClearClick();
    if (auto* resources = facade().GetManager<ResourceManager>(ManagerName::Resource)) {
        for (const auto& [name, count] : dict_abNames) {
            // Keys may come with or without the extension, and it is added only where missing.
            // Registering "UI/Shop" twice ends as one unload call for "shop" plus the extension,
            // with a count of 2.
            const std::string file = name.ends_with(AppConst::ExtName) ? name : name + AppConst::ExtName;
            resources->UnloadAssetBundle(file, dict_manifestNames[name], true, count);
        }
    }
    StopAllRoutines();
    LogWriter::LuaPrint("~" + gameObject().name() + " was destroy!");
}

void LuaBehaviour::RegisterAbName(const std::string& abName, const std::string& manifestName) {
    const std::string key = BundleKey(abName);
    ++dict_abNames[key];
    // The manifest registered last for a key is the one used when unloading.
    dict_manifestNames[key] = manifestName;
}

void LuaBehaviour::UnregisterAbName(const std::string& abName) {
    // A name that was never registered is ignored, so no entry starts below zero.
    if (auto it = dict_abNames.find(BundleKey(abName)); it != dict_abNames.end()) {
        --it->second;
    }
}

// Ties a script function to a click event. With `replace` the event keeps a single listener and
// the function is recorded under the id of `key`; without it the listener is added beside the
// others and holds its own function.
void LuaBehaviour::BindClick(host::Event<>& event, host::GameObject& key, host::script::Function luafunc,
                             host::script::Table table, host::Object& passed, bool replace) {
    // Lets the listener notice that the object to pass is gone and skip the call.
    const host::Ref<host::Object> target(&passed);
    if (replace) {
        // The listener calls the function recorded for the object, so a released one is never called.
        const int32_t id = key.GetInstanceID();
        buttons[id] = std::move(luafunc);
        // This also drops listeners added by the `Sp` variants, so those must be added after the
        // replacing one.
        event.RemoveAllListeners();
        event.AddListener(this, [id, table, target](LuaBehaviour& self) {
            auto it = self.buttons.find(id);
            if (it != self.buttons.end() && target) {
                CallClick(it->second, table, *target);
            }
        });
    } else {
        // This function is not in `buttons`, so `RemoveClick` and `ClearClick` do not reach it.
        event.AddListener(this, [luafunc, target](LuaBehaviour&) {
            if (target) {
                luafunc.Call(target.get());
            }
        });
    }
}

void LuaBehaviour::AddClick(host::GameObject* go, host::script::Function luafunc, host::script::Table table) {
    if (go && luafunc) {
        BindClick(ButtonOf(*go).onClick, *go, std::move(luafunc), std::move(table), *go, true);
    }
}

void LuaBehaviour::AddClick(host::GameObject* go, host::script::Function luafunc) {
    AddClick(go, std::move(luafunc), {});
}

void LuaBehaviour::SpAddClick(host::GameObject* go, host::script::Function luafunc) {
    if (go && luafunc) {
        BindClick(ButtonOf(*go).onClick, *go, std::move(luafunc), {}, *go, false);
    }
}

void LuaBehaviour::AddClickP(host::Component* go, host::script::Function luafunc, host::script::Table table) {
    if (go && luafunc) {
        // Recorded under the game object's id, not the component's, so `RemoveClick` finds it from
        // the game object; the handler still receives the component.
        BindClick(ClickSourceOf(*go).ClickEvent(), go->gameObject(), std::move(luafunc), std::move(table), *go, true);
    }
}

void LuaBehaviour::AddClickP(host::Component* go, host::script::Function luafunc) {
    AddClickP(go, std::move(luafunc), {});
}

void LuaBehaviour::SpAddClickP(host::Component* go, host::script::Function luafunc) {
    if (go && luafunc) {
        BindClick(ClickSourceOf(*go).ClickEvent(), go->gameObject(), std::move(luafunc), {}, *go, false);
    }
}

void LuaBehaviour::RemoveClick(host::GameObject* go) {
    if (!go) {
        return;
    }
    // The listener stays on the event, but finds no entry for its id any more and does nothing.
    if (auto it = buttons.find(go->GetInstanceID()); it != buttons.end()) {
        it->second.Release();
        buttons.erase(it);
    }
}

void LuaBehaviour::ClearClick() {
    for (auto& [id, fn] : buttons) {
        fn.Release();
    }
    buttons.clear();
}

void LuaBehaviour::OnClick() {
    CallTable("OnClick");
}

void LuaBehaviour::Describe(host::script::Class<LuaBehaviour>& c) {
    using L = LuaBehaviour;
    using host::script::Defaults;
    using host::script::Function;
    using host::script::Table;
    c.Extends<View>();
    // A script that passes only the table gets false, so its updates begin at `Start`.
    c.Method("RegisterLuaTable", &L::RegisterLuaTable, Defaults(false));
    c.Method("RegisterAbName", &L::RegisterAbName, Defaults(std::string(kDefaultManifest)));
    c.Method("UnregisterAbName", &L::UnregisterAbName);
    // The cast picks one overload; both are registered under the same script name.
    c.Method("AddClick", static_cast<void (L::*)(host::GameObject*, Function, Table)>(&L::AddClick));
    c.Method("AddClick", static_cast<void (L::*)(host::GameObject*, Function)>(&L::AddClick));
    c.Method("SpAddClick", &L::SpAddClick);
    c.Method("AddClickP", static_cast<void (L::*)(host::Component*, Function, Table)>(&L::AddClickP));
    c.Method("AddClickP", static_cast<void (L::*)(host::Component*, Function)>(&L::AddClickP));
    c.Method("SpAddClickP", &L::SpAddClickP);
    c.Method("RemoveClick", &L::RemoveClick);
    c.Method("ClearClick", &L::ClearClick);
}

}  // namespace Vossel
