/*
 * Keeps the rotate-prop button in step with the prop count and with rotate mode. Clicks are not
 * handled here but passed to GamePanel, while RefreshPropUI, SetUseState and HighLight let other
 * code change the look. All three switch the same glow object, so the last call decides whether it
 * shows.
 */
#include "puzzle/screens/PropBtnCtrl.h"

#include "host/script/Class.h"
#include "host/tween/GraphicTweens.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/UIManager.h"

#include <fmt/format.h>

namespace minigame_6 {

namespace {

// One blink takes 1.32 seconds: 0.33 down to half alpha, 0.33 back to full, then 0.66 at rest.
constexpr float kGlowFade = 0.33f;
constexpr float kGlowRest = 0.66f;
constexpr float kGlowLow = 0.5f;

// The bar is looked up at each click, so a click while there is no GamePanel does nothing.
void AskTheBar() {
    if (auto* bar = UIManager::Instance().GetUI<GamePanel>(UIPanelName::GamePanel)) {
        bar->ClickRotate();
    }
}

}  // namespace

void PropBtnCtrl::InitComponent() {
    img_light = getChild<host::Image>("img_light");
    node_open = findObject("node_open");
    node_close = findObject("node_close");
    txt_count_open = getChild<host::Text>("node_open/txt_count");
    txt_count_close = getChild<host::Text>("node_close/txt_count");
    host::Transform* add = findChild("btn_add");
    btn_add = add ? &add->gameObject() : nullptr;
    AddClick(&transform(), AskTheBar);
    AddClick(add, AskTheBar);
    if (img_light) {
        host::tween::Tween::Sequence()
            .Append(host::tween::Fade(*img_light, kGlowLow, kGlowFade))
            .Append(host::tween::Fade(*img_light, 1.0f, kGlowFade))
            .AppendInterval(kGlowRest)
            .SetLoops(-1)
            .SetTarget(img_light.get());
    }
    // The idle look also lights the glow; RefreshPropUI, run by Show, puts it out again.
    SetUseState(false);
}

void PropBtnCtrl::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    // This must follow the base Show, so that the button ends up without a hold on the back key.
    UnregisterBackKey();
    RefreshPropUI();
}

// Hides the glow whatever the count, so a caller that wants it lit has to call HighLight or
// SetUseState afterwards.
void PropBtnCtrl::RefreshPropUI() {
    SetActive(img_light.get(), false);
    const int32_t count = DataManager::Instance().GetPropCount(PropType::Rotate);
    const std::string text = fmt::format("x{}", count);
    for (host::Text* label : {txt_count_open.get(), txt_count_close.get()}) {
        if (label) {
            label->setText(text);
        }
    }
    // The plus badge shows at a count of 0 and goes away from 1 upwards.
    SetActive(btn_add.get(), count < 1);
}

void PropBtnCtrl::SetUseState(bool isUsing) {
    SetActive(img_light.get(), !isUsing);
    SetActive(node_open.get(), isUsing);
    SetActive(node_close.get(), !isUsing);
}

void PropBtnCtrl::HighLight(bool light) {
    SetActive(img_light.get(), light);
}

void PropBtnCtrl::Describe(host::script::Class<PropBtnCtrl>& c) {
    c.Extends<UI_Common>();
    c.Method("RefreshPropUI", &PropBtnCtrl::RefreshPropUI);
    c.Method("SetUseState", &PropBtnCtrl::SetUseState);
    c.Method("HighLight", &PropBtnCtrl::HighLight);
}

}  // namespace minigame_6
