/*
 * Creates and tracks UI panels driven by script tables. A request passes a duplicate check, then
 * binds a child already under the parent or asks the resource manager for a template and goes on
 * in a callback. Both ways end in Bind, which attaches the behaviour, moves the name from
 * loadingPanels to panelList and calls the script back. Closing drops the name and destroys the
 * object, after which the panel can be created again.
 */
#include "framework/PanelManager.h"

#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/LogWriter.h"
#include "framework/Lowercase.h"
#include "framework/LuaBehaviour.h"
#include "framework/NotiConst.h"
#include "framework/ResourceManager.h"
#include "host/graph/GameObject.h"
#include "host/graph/Template.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/script/Class.h"

#include <algorithm>

namespace Vossel {

namespace {

constexpr const char* kPanelSuffix = "Panel";
constexpr const char* kManifest = "StreamingAssets";
constexpr const char* kBoundAtOnce = "Download";  // a panel the first scene may already hold
constexpr int32_t kUiLayer = 5;

}  // namespace

void PanelManager::Bind(host::GameObject& panel, const std::string& name, const host::script::Table& luaTable,
                        const host::script::Function& func) {
    LuaBehaviour* view = panel.AddComponent<LuaBehaviour>();
    view->RegisterLuaTable(luaTable, false);
    view->RegisterAbName(Lower(name), kManifest);
    panelList[name] = &panel;
    loadingPanels.erase(name);
    if (func) {
        // Called last, when both collections are up to date, so a callback that closes the panel
        // or asks for it again meets the final state.
        func.Call(&panel);
    }
}

void PanelManager::CreatePanel(const std::string& name, host::Transform* parent, host::script::Table luaTable,
                               host::script::Function func, const std::string& suffix) {
    // For the name "Shop" and the suffix "2" the template is "ShopPanel2", while the bundle is
    // "shop" plus ExtName.
    const std::string assetName = name + kPanelSuffix + suffix;
    const std::string bundle = Lower(name) + AppConst::ExtName;
    // The suffix plays no part in this check: a second request for the name is dropped, and its
    // func is not called.
    if (panelList.count(name) || loadingPanels.count(name)) {
        return;
    }
    loadingPanels.insert(name);
    if (host::Transform* child = parent ? parent->Find(assetName) : nullptr; child && name == kBoundAtOnce) {
        Bind(child->gameObject(), name, luaTable, func);
        return;
    }
    auto* resources = facade().GetManager<ResourceManager>(ManagerName::Resource);
    if (!resources) {
        // Taken back before failing, or later calls for this name would stop at the check above.
        loadingPanels.erase(name);
        host::Fail("no resource manager to load the panel {}", name);
    }
    // The callback may run after this call has returned, so it keeps a Ref to the parent and not
    // the raw pointer.
    const host::Ref<host::Transform> under(parent);
    auto created = host::Bind(
        this, [name, assetName, under, luaTable, func](PanelManager& self, const ResourceManager::Objects& objects) {
            // However creation ends, the name leaves the loading set, so a later call can try again.
            struct Done {
                PanelManager& self;
                const std::string& name;
                ~Done() { self.loadingPanels.erase(name); }
            } done{self, name};
            auto prefab = objects.empty() ? nullptr : std::dynamic_pointer_cast<host::Template>(objects.front());
            if (!prefab) {
                return;
            }
            host::GameObject* panel = prefab->Instantiate(under.get());
            panel->setName(assetName);
            panel->setLayer(kUiLayer);
            self.Bind(*panel, name, luaTable, func);
            LogWriter::LuaPrint("CreatePanel::>> " + name + " " + prefab->name() + " (Template)");
        });
    // Handed to LoadAsset beside `created`, it clears the loading mark without making a panel.
    auto dropped = host::Bind(this, [name](PanelManager& self) { self.loadingPanels.erase(name); });
    resources->LoadAsset(typeid(host::Template), bundle, {assetName}, kManifest, std::move(created), {}, false,
                         std::move(dropped));
}

void PanelManager::ClosePanel(const std::string& name) {
    auto it = panelList.find(name);
    if (it == panelList.end()) {
        return;
    }
    // Copied before the erase, which invalidates `it`. Erasing first also means that code run by
    // Destroy no longer finds the panel here.
    host::Ref<host::GameObject> panel = it->second;
    panelList.erase(it);
    if (panel) {
        host::World::Instance().Destroy(panel.get());
    }
}

void PanelManager::ClearPanels() {
    for (auto& [name, panel] : panelList) {
        if (panel) {
            host::World::Instance().Destroy(panel.get());
        }
    }
    panelList.clear();
}

host::GameObject* PanelManager::GetPanel(const std::string& name) const {
    auto it = panelList.find(name);
    return it == panelList.end() ? nullptr : it->second.get();
}

void PanelManager::Describe(host::script::Class<PanelManager>& c) {
    c.Extends<Manager>();
    c.Method("CreatePanel", &PanelManager::CreatePanel,
             host::script::Defaults(host::script::Function(), std::string()));
    c.Method("ClosePanel", &PanelManager::ClosePanel);
    c.Method("ClearPanels", &PanelManager::ClearPanels);
}

}  // namespace Vossel
