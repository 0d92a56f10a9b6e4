#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

namespace minigame_6 {

// Free coins: the video button pays GET_COINS_BY_ADS at once, as many times a day as the store allows; then it
// is greyed out until the next day.
class GetCoinPop : public UI_Common {
public:
    GetCoinPop();
    UIPanelName GetName() override { return UIPanelName::GetCoinPop; }
    void Show(const PanelArgs& args) override;

    void ClickAD();
    void ClickClose();

    static void Describe(host::script::Class<GetCoinPop>& c);

    int32_t GET_COINS_BY_ADS = 0;
    host::Ref<host::GameObject> btn_ads;

protected:
    void InitComponent() override;
};

}  // namespace minigame_6
