#pragma once

#include "puzzle/services/UI_Common.h"

namespace minigame_6 {

// The first panel of the puzzle: starts the music and the download of this month's levels when they are
// missing, opens the home screen and closes.
class LoadingPanel : public UI_Common {
public:
    UIPanelName GetName() override { return UIPanelName::LoadingPanel; }
    void Show(const PanelArgs& args) override;
    static void Describe(host::script::Class<LoadingPanel>& c);
};

}  // namespace minigame_6
