#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "puzzle/services/UI_Common.h"

namespace host {
class Text;
}

namespace minigame_6 {

// The rotate-prop shop of the in-game bar: one prop for PROP_COST coins or for the free video button, used
// at once.
class PropPop : public UI_Common {
public:
    PropPop();
    UIPanelName GetName() override { return UIPanelName::PropPop; }
    void Show(const PanelArgs& args) override;
    void Close() override;

    // The bar calls this after every show to open the shop for the rotate prop; it sells nothing else, so there
    // is nothing to choose.
    void BuyProp() {}
    void ClickAd();
    void ClickBuy();
    void SuccessGetProp();

    static void Describe(host::script::Class<PropPop>& c);

    int32_t PROP_COST = 0;
    host::Ref<host::Text> txt_title;
    host::Ref<host::Text> txt_des;
    host::Ref<host::GameObject> node_tips;
    host::tween::Tween tipsSeq;

protected:
    void InitComponent() override;
};

}  // namespace minigame_6
