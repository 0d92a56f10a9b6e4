#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "puzzle/services/UI_Common.h"

#include <functional>

namespace host {
class Image;
class Text;
namespace clips {
class ClipGraphic;
}
}  // namespace host

namespace minigame_6 {

// The revive offer of a dead end: a countdown of COUNTDOWN seconds during which coins or the free video
// button revive; when it runs out unanswered the end action (the game-over sequence) runs. The offer ignores
// the back key: hiding it would leave the countdown to end the game unseen.
class RevivePop : public UI_Common {
public:
    RevivePop();
    UIPanelName GetName() override { return UIPanelName::RevivePop; }
    void Show(const PanelArgs& args) override;
    void DefaultClose() override {}

    void StartCountdown();
    void ClickAd();
    void ClickBuy();

    static void Describe(host::script::Class<RevivePop>& c);

    int32_t COUNTDOWN = 0;
    host::Ref<host::Image> img_bar;
    host::Ref<host::Text> txt_timer;
    host::Ref<host::Text> txt_price;
    int32_t curTime = 0;
    int32_t coinPrice = 0;
    host::Ref<host::GameObject> node_tips;
    host::tween::Tween tipsSeq;
    std::function<void()> endCallback;
    host::Ref<host::clips::ClipGraphic> spine_effect;
    host::tween::Tween countdownSeq;
    bool clicked = false;

protected:
    void InitComponent() override;

private:
    void Tick();
    void ShowTime();
    void Revived();
};

}  // namespace minigame_6
