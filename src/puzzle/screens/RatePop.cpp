/*
 * Wires both the close and the ok button to one handler, which plays the click sound and closes
 * the panel, so the two buttons differ in nothing but their place.
 */
#include "puzzle/screens/RatePop.h"

#include "host/script/Class.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/AudioManager.h"

namespace minigame_6 {

void RatePop::InitComponent() {
    AddClick(findChild("node_info/btn_close"), [this] { ClickClose(); });
    AddClick(findChild("node_info/btn_ok"), [this] { ClickClose(); });
}

void RatePop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    PlayPopupEntrance(*this);
}

void RatePop::ClickClose() {
    AudioManager::Instance().BtnClick();
    Close();
}

void RatePop::Describe(host::script::Class<RatePop>& c) {
    c.Extends<UI_Common>();
    c.Method("ClickClose", &RatePop::ClickClose);
}

}  // namespace minigame_6
