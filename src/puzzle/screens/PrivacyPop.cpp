/*
 * Builds the consent pop-up: it wires the accept button and fills the policy text with a link
 * whose address comes from SettingPop. Accepting records the consent through DataManager and then
 * closes the panel.
 */
#include "puzzle/screens/PrivacyPop.h"

#include "host/script/Class.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/screens/SettingPop.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"

namespace minigame_6 {

void PrivacyPop::InitComponent() {
    AddClick(findChild("node_info/btn_accept"), [this] { ClickAccept(); });
    // The link's address follows the site's setting; a tap on its words opens it.
    if (auto* policy = getChild<host::Text>("node_info/txt_policy")) {
        // The colour tag is nested inside the link tag, so the blue words are the ones that carry
        // the link.
        policy->setText("Read the <alink=" + SettingPop::SitePage(SettingPop::kPrivacyPage) +
                        "><color=#4D8DFF>privacy policy</color></a>");
    }
}

void PrivacyPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    PlayPopupEntrance(*this);
}

void PrivacyPop::ClickAccept() {
    AudioManager::Instance().BtnClick();
    DataManager::Instance().SetAcceotPrivacy();
    Close();
}

void PrivacyPop::Describe(host::script::Class<PrivacyPop>& c) {
    c.Extends<UI_Common>();
    c.Method("ClickAccept", &PrivacyPop::ClickAccept);
}

}  // namespace minigame_6
