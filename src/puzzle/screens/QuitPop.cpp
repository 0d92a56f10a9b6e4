/*
 * Wires the two answers of the quit question: one ends the application, the other only closes the
 * pop-up. Both play the click sound first, and showing the panel adds the shared pop-up entrance
 * after the base Show.
 */
#include "puzzle/screens/QuitPop.h"

#include "host/platform/Application.h"
#include "host/script/Class.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/AudioManager.h"

namespace minigame_6 {

void QuitPop::InitComponent() {
    AddClick(findChild("node_info/btn_end"), [this] { ClickQuit(); });
    AddClick(findChild("node_info/btn_resume"), [this] { ClickClose(); });
}

void QuitPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    PlayPopupEntrance(*this);
}

void QuitPop::ClickQuit() {
    AudioManager::Instance().BtnClick();
    host::Application::Quit();
}

void QuitPop::ClickClose() {
    AudioManager::Instance().BtnClick();
    Close();
}

void QuitPop::Describe(host::script::Class<QuitPop>& c) {
    c.Extends<UI_Common>();
    c.Method("ClickQuit", &QuitPop::ClickQuit);
    c.Method("ClickClose", &QuitPop::ClickClose);
}

}  // namespace minigame_6
