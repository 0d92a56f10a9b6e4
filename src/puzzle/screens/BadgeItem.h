#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

namespace host {
class Image;
}

namespace minigame_6 {

// One month on the badge wall: its badge in colour once owned, its grey look until then; a press opens the
// badge's detail.
class BadgeItem : public UI_Common {
public:
    void SetInfo(int32_t year, int32_t month);
    void UpdateUI();
    static void Describe(host::script::Class<BadgeItem>& c);

    int32_t year = 0;
    int32_t month = 0;
    host::Ref<host::Image> img_icon1;
    host::Ref<host::Image> img_icon2;

protected:
    void InitComponent() override;

private:
    void OpenDetail();
};

}  // namespace minigame_6
