/*
 * Runs a stored action when the player confirms, and closes the pop-up on either button. The
 * action is set from C++ or from a script, and stays stored after it has run.
 */
#include "puzzle/screens/AttentionPop.h"

#include "host/script/Class.h"
#include "host/script/Function.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/AudioManager.h"

namespace minigame_6 {

void AttentionPop::InitComponent() {
    AddClick(findChild("node_info/btn_end"), [this] { ClickEnd(); });
    AddClick(findChild("node_info/btn_resume"), [this] { ClickClose(); });
}

void AttentionPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    PlayPopupEntrance(*this);
}

void AttentionPop::ClickEnd() {
    AudioManager::Instance().BtnClick();
    if (endAction) {
        // The action may show this pop-up again with a new action.
        auto action = endAction;
        // Runs before Close, so the pop-up has not been closed yet while the action works.
        action();
    }
    Close();
}

void AttentionPop::ClickClose() {
    AudioManager::Instance().BtnClick();
    Close();
}

void AttentionPop::Describe(host::script::Class<AttentionPop>& c) {
    c.Extends<UI_Common>();
    c.Method("SetAction", [](AttentionPop& pop, host::script::Function action) {
        // The script function moves into the closure, which keeps it for as long as endAction is
        // held.
        pop.SetAction([action = std::move(action)] { action.Call(); });
    });
    c.Method("ClickEnd", &AttentionPop::ClickEnd);
    c.Method("ClickClose", &AttentionPop::ClickClose);
}

}  // namespace minigame_6
