#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace minigame_6 {

// The rotate-prop button of the in-game bar: its count, its in-use look, the plus badge when no prop is left
// and a blinking glow. Both the button and its badge ask the bar to toggle rotate mode.
class PropBtnCtrl : public UI_Common {
public:
    void Show(const PanelArgs& args) override;
    void RefreshPropUI();
    void SetUseState(bool isUsing);
    void HighLight(bool light);

    static void Describe(host::script::Class<PropBtnCtrl>& c);

    host::Ref<host::Image> img_light;
    host::Ref<host::Text> txt_count_open;
    host::Ref<host::Text> txt_count_close;
    host::Ref<host::GameObject> node_open;
    host::Ref<host::GameObject> node_close;
    host::Ref<host::GameObject> btn_add;

protected:
    void InitComponent() override;
};

}  // namespace minigame_6
