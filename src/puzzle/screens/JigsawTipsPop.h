#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

namespace host::script {
template <typename T>
class Class;
}

namespace minigame_6 {

// More pieces for a picture: a free two-piece box once a day, or a classic game to earn boxes.
class JigsawTipsPop : public UI_Common {
public:
    static constexpr const char* kClassName = "JigsawTipsPop";
    static void Describe(host::script::Class<JigsawTipsPop>& c);

    JigsawTipsPop();
    UIPanelName GetName() override { return UIPanelName::JigsawTipsPop; }
    // args: [picture index].
    void Show(const PanelArgs& args) override;
    void ClickVideo();
    void ClickClassic();
    void ClickClose();

    int32_t ADS_BONUS_COUNT;
    int32_t jigsawIndex = 0;

protected:
    void InitComponent() override;

private:
    host::Ref<host::GameObject> btn_ads;
};

}  // namespace minigame_6
