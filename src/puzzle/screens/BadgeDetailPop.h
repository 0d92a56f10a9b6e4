#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

namespace minigame_6 {

// A month's badge large, with its month and year, lit when it was just won or is owned. Its close button
// waits for the entrance to end.
class BadgeDetailPop : public UI_Common {
public:
    static constexpr float kCloseBlocked = 0.65f;

    UIPanelName GetName() override { return UIPanelName::BadgeDetailPop; }
    void Show(const PanelArgs& args) override;
    void Close() override;
    void Init(bool congra, int32_t year, int32_t month);
    static void Describe(host::script::Class<BadgeDetailPop>& c);

    host::Ref<host::GameObject> img_light;
    host::Ref<host::Text> txt_title;
    host::Ref<host::Image> img_icon;
    host::Ref<host::Image> img_ico2;
    host::Ref<host::Text> txt_name;
    host::Ref<host::Text> txt_date;
    host::Ref<host::Text> txt_des;
    host::Ref<host::Button> btn_close;
    host::Ref<host::GameObject> btn_share;
    host::Ref<host::GameObject> spine_light;

protected:
    void InitComponent() override;

private:
    uint32_t artAsked_ = 0;  // the badge of the latest Init: an earlier badge's art that loads late is dropped
};

}  // namespace minigame_6
