/*
 * Shows one month's badge in one of two images, chosen by whether the player owns it, and opens
 * the large view on a press. SetInfo must run first, since the setup, the ownership check and the
 * press all read the year and month it stores. UpdateUI can be called again at any time after that
 * to pick up a newly won badge.
 */
#include "puzzle/screens/BadgeItem.h"

#include "host/script/Class.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/BadgeArt.h"
#include "puzzle/screens/BadgeDetailPop.h"
#include "puzzle/screens/ChallengeCalendar.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6 {

void BadgeItem::SetInfo(int32_t badgeYear, int32_t badgeMonth) {
    // Stored before Show, because InitComponent needs them for the date text and the art request.
    year = badgeYear;
    month = badgeMonth;
    Show(std::nullopt);
    // An item is a part of the wall and not a screen of its own, so it must not hold the back key.
    UnregisterBackKey();
    UpdateUI();
}

void BadgeItem::InitComponent() {
    if (auto* date = getChild<host::Text>("txt_date")) {
        date->setText(MonthName(month));
    }
    img_icon1 = getChild<host::Image>("img_icon1");
    img_icon2 = getChild<host::Image>("img_icon2");
    host::Ref<host::Image> owned = img_icon1;
    host::Ref<host::Image> grey = img_icon2;
    // The callback captures the two image references and not the item, and tests each before use.
    BadgeArt::Load(*this, year, month, false, [owned, grey](const std::shared_ptr<host::Sprite>& sprite) {
        for (host::Image* icon : {owned.get(), grey.get()}) {
            if (icon && sprite) {
                icon->setSprite(sprite);
            }
        }
    });
    AddClick(&transform(), [this] { OpenDetail(); });
}

void BadgeItem::UpdateUI() {
    const bool owned = DataManager::Instance().GetBadgeState(year, month);
    SetActive(img_icon1.get(), owned);
    SetActive(img_icon2.get(), !owned);
}

void BadgeItem::OpenDetail() {
    AudioManager::Instance().BtnClick();
    // Copied into locals so that the callback does not need this item to be alive when the pop-up
    // is shown.
    const int32_t y = year;
    const int32_t m = month;
    UIManager::Instance().ShowUI(UIPanelName::BadgeDetailPop, std::nullopt, [y, m] {
        if (auto* pop = UIManager::Instance().GetUI<BadgeDetailPop>(UIPanelName::BadgeDetailPop)) {
            pop->Init(DataManager::Instance().GetBadgeState(y, m), y, m);
        }
    });
}

void BadgeItem::Describe(host::script::Class<BadgeItem>& c) {
    c.Extends<UI_Common>();
    c.Field("year", &BadgeItem::year);
    c.Field("month", &BadgeItem::month);
    c.Method("SetInfo", &BadgeItem::SetInfo);
    c.Method("UpdateUI", &BadgeItem::UpdateUI);
}

}  // namespace minigame_6
