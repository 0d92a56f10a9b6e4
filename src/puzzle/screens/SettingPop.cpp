/*
 * Adds the home screen's own buttons to the sound switches it inherits from SoundSwitchPanel.
 * InitComponent binds the switches and buttons, and Show brings the switches up to date each time
 * the panel opens. SitePage builds the web addresses for the two legal pages here and for the
 * consent pop-up.
 */
#include "puzzle/screens/SettingPop.h"

#include "framework/CommonUtils.h"
#include "framework/Settings.h"
#include "host/platform/Application.h"
#include "host/script/Class.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/UIManager.h"
#include "puzzle/services/Utils.h"

namespace minigame_6 {

namespace {
constexpr const char* kSiteHostSetting = "PuzzleSiteHost";
constexpr const char* kDefaultSiteHost = "vossel.example";
}  // namespace

// Host and page are joined with nothing in between, so the page has to begin with a slash, as both
// page constants do.
std::string SettingPop::SitePage(const std::string& page) {
    return "https://" + Vossel::Settings::Text(kSiteHostSetting, kDefaultSiteHost) + page;
}

void SettingPop::InitComponent() {
    BindSwitches();
    if (auto* version = getChild<host::Text>("node_info/txt_version")) {
        version->setText("V" + host::Application::version());
    }
    AddClick(InfoChild("btn_close"), [this] { ClickClose(); });
    AddClick(InfoChild("btn_email"), [this] { ClickEmail(); });
    AddClick(InfoChild("txt_privacy"), [this] { ClickPrivacyPolicy(); });
    AddClick(InfoChild("txt_terms"), [this] { ClickTerm(); });
    AddClick(InfoChild("btn_end"), [this] { ClickEnd(); });
    AddClick(InfoChild("btn_share"), [] {});
    AddClick(InfoChild("btn_rate"), [] {});
}

void SettingPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    PlayPopupEntrance(*this);
    // The states are read again at each show, since they may have changed while the panel was
    // hidden.
    ShowSwitchStates();
}

void SettingPop::ClickClose() {
    AudioManager::Instance().BtnClick();
    Close();
}

void SettingPop::ClickEnd() {
    AudioManager::Instance().BtnClick();
    // The settings are not closed here, so choosing to resume leads back to them.
    UIManager::Instance().ShowUI(UIPanelName::QuitPop);
}

void SettingPop::ClickEmail() {
    Utils::OpenEmailClient();
}

void SettingPop::ClickPrivacyPolicy() {
    CommonUtils::OpenURL(SitePage(kPrivacyPage));
}

void SettingPop::ClickTerm() {
    CommonUtils::OpenURL(SitePage(kTermsPage));
}

void SettingPop::Describe(host::script::Class<SettingPop>& c) {
    // The switch methods are described by the base class, so only the new ones are listed.
    c.Extends<SoundSwitchPanel>();
    c.Method("ClickClose", &SettingPop::ClickClose);
    c.Method("ClickEnd", &SettingPop::ClickEnd);
    c.Method("ClickEmail", &SettingPop::ClickEmail);
    c.Method("ClickPrivacyPolicy", &SettingPop::ClickPrivacyPolicy);
    c.Method("ClickTerm", &SettingPop::ClickTerm);
}

}  // namespace minigame_6
