/*
 * Declares the quit question, whose two answers are public so that Describe can offer them to
 * scripts as well.
 */
#pragma once

#include "puzzle/services/UI_Common.h"

namespace minigame_6 {

// Asks before the application quits.
class QuitPop : public UI_Common {
public:
    UIPanelName GetName() override { return UIPanelName::QuitPop; }
    void Show(const PanelArgs& args) override;
    void ClickQuit();
    void ClickClose();

    static void Describe(host::script::Class<QuitPop>& c);

protected:
    void InitComponent() override;
};

}  // namespace minigame_6
