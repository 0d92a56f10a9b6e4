#pragma once

#include "puzzle/services/UI_Common.h"

namespace minigame_6 {

// What the game keeps and sends, shown until the player accepts it; the back key does not dismiss it but asks
// whether to leave the game, as it does on the home screen.
class PrivacyPop : public UI_Common {
public:
    UIPanelName GetName() override { return UIPanelName::PrivacyPop; }
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void ClickAccept();

    static void Describe(host::script::Class<PrivacyPop>& c);

protected:
    void InitComponent() override;
};

}  // namespace minigame_6
