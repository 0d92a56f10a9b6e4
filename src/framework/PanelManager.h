#pragma once

#include "framework/Base.h"
#include "host/script/Function.h"

#include <map>
#include <set>
#include <string>

namespace host {
class GameObject;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace Vossel {

// Creates named UI panels from templates in resource bundles, each bound to a script table by a LuaBehaviour,
// and closes them. The panel N is the template N + "Panel" + suffix of the bundle of N in lowercase.
class PanelManager : public Manager {
public:
    void CreatePanel(const std::string& name, host::Transform* parent, host::script::Table luaTable,
                     host::script::Function func = {}, const std::string& suffix = "");
    void ClosePanel(const std::string& name);
    void ClearPanels();

    host::GameObject* GetPanel(const std::string& name) const;
    bool IsLoading(const std::string& name) const { return loadingPanels.count(name) > 0; }

    static void Describe(host::script::Class<PanelManager>& c);

private:
    void Bind(host::GameObject& panel, const std::string& name, const host::script::Table& luaTable,
              const host::script::Function& func);

    std::map<std::string, host::Ref<host::GameObject>> panelList;
    std::set<std::string> loadingPanels;
};

}  // namespace Vossel
