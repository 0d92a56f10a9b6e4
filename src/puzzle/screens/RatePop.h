#pragma once

#include "puzzle/services/UI_Common.h"

namespace minigame_6 {

// The thank-you for a good run of games; it only closes.
class RatePop : public UI_Common {
public:
    UIPanelName GetName() override { return UIPanelName::RatePop; }
    void Show(const PanelArgs& args) override;
    void ClickClose();

    static void Describe(host::script::Class<RatePop>& c);

protected:
    void InitComponent() override;
};

}  // namespace minigame_6
