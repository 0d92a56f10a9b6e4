#pragma once

#include "puzzle/services/UI_Common.h"

namespace minigame_6 {

// A bare pop-up: shown without arguments it only switches itself on; through the panel manager it behaves as
// the plain panel base. Closing always goes through the base, so a hidden pop-up never keeps the back key.
class GuidPop : public UI_Common {
public:
    using UI_Common::Show;
    UIPanelName GetName() override { return UIPanelName::GuidPop; }
    void Show() { gameObject().SetActive(true); }

    static void Describe(host::script::Class<GuidPop>& c);
};

}  // namespace minigame_6
