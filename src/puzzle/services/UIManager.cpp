/*
 * Opens, closes and destroys panels by id, making each from a template on demand and keeping it
 * for later shows. ShowUI goes one of two ways: a live panel is shown at once, otherwise the
 * request waits in loading_ until OnPanelLoaded builds the panel and serves the queue in order.
 * uiInterfaces holds the built panels, and an entry there may be empty after its panel was
 * destroyed, so look-ups test the reference too. Start judges the device's shape once from screen
 * size and density.
 */
#include "puzzle/services/UIManager.h"

#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/graph/Template.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/render/AppLoop.h"
#include "host/render/Screen.h"
#include "host/script/Class.h"
#include "host/script/Function.h"
#include "host/widgets/Canvas.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/ServiceLinks.h"
#include "puzzle/services/UI_Common.h"

#include <algorithm>
#include <cmath>

namespace minigame_6 {

namespace {

constexpr int32_t kTargetFrameRate = 280;
constexpr float kPadRatio = 0.58f;
constexpr float kPadInches = 7.5f;
constexpr float kTallRatio = 0.47f;
// Has to stay below kPadInches, so that a screen of unknown density is not taken for a pad.
constexpr float kUnknownScreenInches = 5.0f;
constexpr int32_t kMeanDpi = 3;
constexpr const char* kPanelFolder = "UIPanel/";

// The template a panel is made from.
std::string PanelPath(UIPanelName id) {
    return kPanelFolder + UIEnum::NameOf(id);
}
constexpr const char* kOpenLog = ">>>>>>>>>>>>>>>>>>>>>open panel:";
constexpr const char* kCloseLog = ">>>>>>>>>>>>>>>>>>>>>close panel:";

}  // namespace

void UIManager::Start() {
    host::AppLoop::SetTargetFrameRate(kTargetFrameRate);
    const auto width = static_cast<float>(host::Screen::width());
    const auto height = static_cast<float>(host::Screen::height());
    const float shortSide = std::min(width, height);
    const float longSide = std::max(width, height);
    IS_PAD_DEVICE = ClassifyPad(shortSide, longSide, GetInch());
    if (!IS_PAD_DEVICE) {
        IS_IPHONE_X = ClassifyTall(shortSide, longSide);
    }
}

// The test of longSide keeps a zero-sized screen from dividing by zero. A 1536 x 2048 screen at
// 264 dpi has ratio 0.75 and a diagonal of 2560 / 264, about 9.7 inches, and passes; 1080 x 1920
// gives 0.5625 and fails at any size.
bool UIManager::ClassifyPad(float shortSide, float longSide, float inches) {
    return longSide > 0 && shortSide / longSide >= kPadRatio && inches >= kPadInches;
}

// 1080 x 2340 gives about 0.46 and passes; 1080 x 1920 gives 0.5625 and fails.
bool UIManager::ClassifyTall(float shortSide, float longSide) {
    return longSide > 0 && shortSide / longSide <= kTallRatio;
}

float UIManager::GetInch() const {
    const float dpi = GetDPI(kMeanDpi);
    if (dpi <= 0) {
        return kUnknownScreenInches;
    }
    const auto width = static_cast<float>(host::Screen::width());
    const auto height = static_cast<float>(host::Screen::height());
    return std::sqrt(width * width + height * height) / dpi;
}

float UIManager::GetDPI(int32_t) const {
    // The display's own figure serves every kind here: this host has no separate x and y densities.
    return host::Screen::dpi();
}

void UIManager::ShowUI(UIPanelName id, const PanelArgs& args, Callback callback) {
    host::LogInfo("{}{}", kOpenLog, UIEnum::NameOf(id));
    if (const auto found = uiInterfaces.find(id); found != uiInterfaces.end() && found->second) {
        ShowAndCall(*found->second, {args, std::move(callback)});
        return;
    }
    auto [pending, first] = loading_.try_emplace(id);
    if (!first && !ResourceManager::Instance().IsLoading(PanelPath(id))) {
        // The loader dropped that load (it was cleared): its requests will never be answered, so this one
        // starts the panel's load afresh.
        pending->second.clear();
        first = true;
    }
    // Queued before Load is called, because OnPanelLoaded takes the queue out of loading_ and
    // would miss a request added later.
    pending->second.push_back({args, std::move(callback)});
    if (!first) {
        return;  // the template is on its way; the panel it makes serves this request too
    }
    ResourceManager::Instance().Load<host::Template>(
        PanelPath(id), host::Bind(this, [id](UIManager& self, const std::shared_ptr<host::Template>& panel) {
            self.OnPanelLoaded(id, panel);
        }));
}

void UIManager::OnPanelLoaded(UIPanelName id, const std::shared_ptr<host::Template>& panel) {
    // The queue leaves loading_ before any panel code runs, so a ShowUI or CloseUI made from a
    // Show or callback cannot alter the list being walked. No queue means CloseUI erased it; a
    // null template drops the requests without running their callbacks, and the next ShowUI starts
    // a new load.
    const auto requests = loading_.extract(id);
    if (!panel || requests.empty()) {
        return;
    }
    host::Transform* layer = UIEnum::IsPopup(id) ? transform_PopLayer.get() : transform_UILayer.get();
    host::GameObject* instance = panel->Instantiate(layer);
    auto* common = instance ? instance->GetComponent<UI_Common>() : nullptr;
    if (!common) {
        return;
    }
    // Registered before the first Show, so that a nested ShowUI or GetUI for this id finds the
    // panel and does not load a second one.
    uiInterfaces[id] = common;
    for (const Request& request : requests.mapped()) {
        if (!uiInterfaces[id]) {
            return;  // destroyed by an earlier request's show or callback
        }
        ShowAndCall(*common, request);
    }
}

// Show may destroy the panel, which empties alive; the reordering is then skipped, but the
// callback still runs.
void UIManager::ShowAndCall(UI_Common& panel, const Request& request) {
    host::Ref<UI_Common> alive(&panel);
    panel.Show(request.args);
    // A pop-up shown again comes to the front of its layer, above what opened it.
    if (alive) {
        panel.transform().SetAsLastSibling();
    }
    if (request.callback) {
        request.callback();
    }
}

void UIManager::CloseUI(UIPanelName id) {
    host::LogInfo("{}{}", kCloseLog, UIEnum::NameOf(id));
    // A panel closed while its template still loads stays closed when the template arrives.
    loading_.erase(id);
    if (UIInterface* panel = GetUI(id)) {
        panel->Close();
    }
}

UIInterface* UIManager::GetUI(UIPanelName id) const {
    const auto found = uiInterfaces.find(id);
    return found != uiInterfaces.end() && found->second ? found->second.get() : nullptr;
}

// The entry is erased under the name GetName returns, so that name must match the id the panel was
// opened with. It is read first, while the panel still exists.
void UIManager::DestroyUI(const host::Ref<UI_Common>& panel) {
    if (!panel) {
        return;
    }
    const UIPanelName id = panel->GetName();
    host::World::Instance().Destroy(panel->GetGameObject());
    uiInterfaces.erase(id);
}

void UIManager::LoadSprite(const std::string& atlas, const std::string& sprite, SpriteCallback callback) {
    ResourceManager::Instance().LoadSprite(atlas, sprite, std::move(callback));
}

void UIManager::StartLoading() {
    ResourceManager::Instance().Init();
    ShowUI(UIPanelName::LoadingPanel);
    ServiceLinks::Get().SendToGameManager("outer_game_show_banner", "");
}

void UIManager::Describe(host::script::Class<UIManager>& c) {
    c.Extends<host::Component>();
    c.Saved("isTest", &UIManager::isTest);
    c.Saved("uiCanvas", &UIManager::uiCanvas);
    c.Saved("transform_UILayer", &UIManager::transform_UILayer);
    c.Saved("transform_PopLayer", &UIManager::transform_PopLayer);
    c.Field("IS_PAD_DEVICE", &UIManager::IS_PAD_DEVICE);
    c.Field("IS_IPHONE_X", &UIManager::IS_IPHONE_X);
    c.Method("StartLoading", &UIManager::StartLoading);
    // Scripts open and close panels by id; an action given is the panel's first show argument.
    c.Method("ShowUI", [](UIManager& m, int32_t id) { m.ShowUI(static_cast<UIPanelName>(id)); });
    // The action travels in args at index 0, where a panel can fetch it with PanelArgAt and choose
    // when to run it; the callback of ShowUI would instead run right after Show.
    c.Method("ShowUI", [](UIManager& m, int32_t id, host::script::Function action) {
        m.ShowUI(static_cast<UIPanelName>(id),
                 std::vector<PanelArg>{std::function<void()>([action = std::move(action)] { action.Call(); })});
    });
    c.Method("CloseUI", [](UIManager& m, int32_t id) { m.CloseUI(static_cast<UIPanelName>(id)); });
    c.Method("GetInch", &UIManager::GetInch);
    c.Method("GetDPI", &UIManager::GetDPI);
}

}  // namespace minigame_6
