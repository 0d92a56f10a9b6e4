#pragma once

#include "puzzle/screens/SoundSwitchPanel.h"

#include <string>

namespace minigame_6 {

// Settings of the home screen: the sound switches, a language list, the version, the privacy and terms
// pages, support mail and the way to quit.
class SettingPop : public SoundSwitchPanel {
public:
    static constexpr const char* kPrivacyPage = "/privacy.html";
    static constexpr const char* kTermsPage = "/terms-of-use.html";

    UIPanelName GetName() override { return UIPanelName::SettingPop; }
    void Show(const PanelArgs& args) override;

    void ClickClose();
    void ClickEnd();
    void ClickEmail();
    void ClickPrivacyPolicy();
    void ClickTerm();

    // The secure address of one page of the puzzle's web site (its host is the setting "PuzzleSiteHost").
    static std::string SitePage(const std::string& page);
    static void Describe(host::script::Class<SettingPop>& c);

protected:
    void InitComponent() override;
};

}  // namespace minigame_6
