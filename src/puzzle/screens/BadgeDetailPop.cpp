/*
 * Shows one month's badge enlarged, with an entrance that holds the close button back until it
 * ends. Show starts the entrance and Init fills in the month, the lights and the badge art. The
 * art arrives through a callback, so a counter ties each answer to the Init call that asked for
 * it.
 */
#include "puzzle/screens/BadgeDetailPop.h"

#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/BadgeArt.h"
#include "puzzle/screens/ChallengeCalendar.h"
#include "puzzle/services/AudioManager.h"

namespace minigame_6 {

namespace {

using host::tween::Tween;

// The wait and the two scale steps make 0.33 + 0.16 + 0.16 = 0.65 seconds, the same as
// kCloseBlocked, so a change to one of them must keep that sum in mind.
constexpr float kShareWait = 0.33f;
constexpr float kShareStep = 0.16f;
constexpr float kShareScale = 1.15f;
constexpr float kMaskAlpha = 0.95f;

}  // namespace

void BadgeDetailPop::InitComponent() {
    img_light = findObject("node_info/img_light");
    spine_light = findObject("node_info/spine_light");
    txt_title = getChild<host::Text>("node_info/txt_title");
    img_icon = getChild<host::Image>("node_info/img_icon1");
    img_ico2 = getChild<host::Image>("node_info/img_icon2");
    txt_name = getChild<host::Text>("node_info/txt_name");
    txt_date = getChild<host::Text>("node_info/txt_date");
    txt_des = getChild<host::Text>("node_info/txt_des");
    btn_close = getChild<host::Button>("btn_close");
    btn_share = findObject("btn_share");
    AddClick(findChild("btn_close"), [this] { Close(); });
    AddClick(findChild("btn_share"), [] {});
}

void BadgeDetailPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    AppearAnim(findChild("node_info"), getChild<host::Image>("img_bg"), 1.0f, kMaskAlpha);
    if (btn_close) {
        btn_close->setInteractable(false);
    }
    if (!btn_share) {
        return;
    }
    // The sequence's callback tests its own reference, because the button may be gone by the time
    // it runs.
    host::Ref<host::Button> close = btn_close;
    host::Transform& share = btn_share->transform();
    Tween::Sequence()
        .AppendInterval(kShareWait)
        .Append(host::tween::Scale(share, kShareScale, kShareStep))
        .Append(host::tween::Scale(share, 1.0f, kShareStep))
        .AppendCallback([close] {
            if (close) {
                close->setInteractable(true);
            }
        })
        .SetTarget(this);
}

void BadgeDetailPop::Init(bool congra, int32_t year, int32_t month) {
    SetActive(img_light.get(), congra);
    SetActive(spine_light.get(), congra);
    // Both icons stay hidden until the art answers, so the badge of an earlier Init does not show
    // under the new date.
    SetActive(img_icon.get(), false);
    SetActive(img_ico2.get(), false);
    host::Ref<host::Image> owned = img_icon;
    host::Ref<host::Image> grey = img_ico2;
    // Each Init takes a new number. If a second call makes the counter 2 while the art of call 1
    // is loading, that answer finds 1 != 2 and is dropped.
    const uint32_t asked = ++artAsked_;
    auto self = host::Ref<BadgeDetailPop>(this);
    BadgeArt::Load(*this, year, month, false, [self, asked, owned, grey, congra](const auto& sprite) {
        if (!self || self->artAsked_ != asked) {
            return;
        }
        // Both images get the same coloured sprite; congra alone decides below which of them is
        // seen.
        for (host::Image* icon : {owned.get(), grey.get()}) {
            if (icon && sprite) {
                icon->setSprite(sprite);
            }
        }
        if (owned) {
            owned->gameObject().SetActive(congra);
        }
        if (grey) {
            grey->gameObject().SetActive(!congra);
        }
    });
    if (txt_date) {
        txt_date->setText(MonthName(month) + "/" + std::to_string(year));
    }
}

void BadgeDetailPop::Close() {
    UI_Common::Close();
    AudioManager::Instance().BtnClick();
}

void BadgeDetailPop::Describe(host::script::Class<BadgeDetailPop>& c) {
    c.Extends<UI_Common>();
    c.Method("Init", &BadgeDetailPop::Init);
}

}  // namespace minigame_6
