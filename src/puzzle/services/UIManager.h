#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/Singleton.h"
#include "puzzle/services/UIInterface.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace host {
class Canvas;
class GameObject;
class Template;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

class UI_Common;

// The puzzle's panel manager: each panel is loaded from "UIPanel/" + its name on its first show, placed on the
// screen or pop-up layer, and then shown and hidden for as long as the manager lives.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr const char* kClassName = "UIManager";
    using Callback = std::function<void()>;

    UIManager() = default;

    void ShowUI(UIPanelName id, const PanelArgs& args = std::nullopt, Callback callback = {});
    void CloseUI(UIPanelName id);
    UIInterface* GetUI(UIPanelName id) const;
    template <typename T>
    T* GetUI(UIPanelName id) const {
        UIInterface* panel = GetUI(id);
        host::GameObject* object = panel ? panel->GetGameObject() : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Destroys the panel when it still exists and forgets it; a panel already gone changes nothing.
    void DestroyUI(const host::Ref<UI_Common>& panel);
    void LoadSprite(const std::string& atlas, const std::string& sprite, SpriteCallback callback);
    void StartLoading();
    float GetInch() const;
    float GetDPI(int32_t kind) const;

    void Start() override;
    static void Describe(host::script::Class<UIManager>& c);

    // The device classes, as judged when the manager starts.
    static bool ClassifyPad(float shortSide, float longSide, float inches);
    static bool ClassifyTall(float shortSide, float longSide);
    // The puzzle runs in test mode: its panel manager exists and has `isTest` set.
    static bool IsTestMode() {
        const UIManager* manager = Existing();
        return manager && manager->isTest;
    }

    bool IS_PAD_DEVICE = false;
    bool IS_IPHONE_X = false;
    bool isTest = false;
    host::Ref<host::Canvas> uiCanvas;
    host::Ref<host::Transform> transform_UILayer;
    host::Ref<host::Transform> transform_PopLayer;
    std::map<UIPanelName, host::Ref<UI_Common>> uiInterfaces;

private:
    struct Request {
        PanelArgs args;
        Callback callback;
    };

    void OnPanelLoaded(UIPanelName id, const std::shared_ptr<host::Template>& panel);
    static void ShowAndCall(UI_Common& panel, const Request& request);

    // Requests made while a panel's template loads; the panel is made once and serves them in order.
    std::map<UIPanelName, std::vector<Request>> loading_;
};

}  // namespace minigame_6
