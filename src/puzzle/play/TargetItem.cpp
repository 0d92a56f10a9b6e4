/*
 * Drives one goal counter. Init finds the children if needed and goes through UpdateState, which
 * stores the goal and requests its icon, to Refresh, which shows either the number or the tick.
 * GetOne changes only the stored count, so the display follows at the next Refresh. The tick and
 * both icon animations share anim_, while the glows and the number have tweens of their own and
 * can restart without touching it.
 */
#include "puzzle/play/TargetItem.h"

#include "host/graph/GameObject.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "puzzle/play/PlayLinks.h"

#include <fmt/format.h>

#include <array>

namespace minigame_6 {
namespace {

using host::tween::Ease;
using host::tween::Tween;

// Seconds for one step of a bounce; the three steps take 0.48 s.
constexpr float kBeat = 0.16f;
constexpr float kBig = 1.37f;
constexpr float kSmall = 0.9f;
// The number starts its bounce about 0.067 s after the call, so it trails the icon.
constexpr float kNumberLag = 1.0f / 15.0f;
// The glows flare out from the icon and fade: the soft one a little, the ring further.
constexpr float kGlowSeconds = 0.5f;
// Index 0 belongs to spine_effect1 and index 1 to spine_effect2, the order PlayGlows uses; the
// second grows from 0.5 to 1.9.
constexpr std::array<float, 2> kGlowFrom{0.8f, 0.5f};
constexpr std::array<float, 2> kGlowTo{1.6f, 1.9f};
// The pop-up's number stands on its light card.
constexpr host::Color kPopNumberColour{0.16f, 0.18f, 0.33f, 1.0f};

// A missing child gives a null Ref instead of failing, which is why the methods below test each
// part before use.
template <typename T>
host::Ref<T> ChildOf(host::Transform& root, const char* name) {
    host::Transform* child = root.Find(name);
    return host::Ref<T>(child ? child->gameObject().GetComponent<T>() : nullptr);
}

host::Ref<host::GameObject> ObjectOf(host::Transform& root, const char* name) {
    host::Transform* child = root.Find(name);
    return host::Ref<host::GameObject>(child ? &child->gameObject() : nullptr);
}

void Show(host::GameObject* object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

// Up to 1.37, down to 0.9 and back to 1: the bounce of a counter that got an item.
Tween Bounce(host::Transform& t) {
    return Tween::Sequence()
        .Append(host::tween::Scale(t, kBig, kBeat).SetEase(Ease::OutQuad))
        .Append(host::tween::Scale(t, kSmall, kBeat).SetEase(Ease::InQuad))
        .Append(host::tween::Scale(t, 1.0f, kBeat).SetEase(Ease::OutQuad));
}

}  // namespace

void TargetItem::InitComponent() {
    host::Transform& t = transform();
    img_icon = ChildOf<host::Image>(t, "img_icon");
    img_highlight = ChildOf<host::Image>(t, "img_highlight");
    txt_num = ChildOf<host::Text>(t, "txt_num");
    img_ice = ObjectOf(t, "img_ice");
    spine_tick = ObjectOf(t, "spine_tick");
    spine_effect1 = ChildOf<host::Image>(t, "spine_effect1");
    spine_effect2 = ChildOf<host::Image>(t, "spine_effect2");
    // The highlight and the glows stay hidden until an animation shows them.
    Show(img_highlight ? &img_highlight->gameObject() : nullptr, false);
    for (const host::Ref<host::Image>& glow : {spine_effect1, spine_effect2}) {
        Show(glow ? &glow->gameObject() : nullptr, false);
    }
}

// Only gems use the index: Gem with 3 gives "target_gem3". Score and Ice share one block picture,
// and UpdateState tells ice apart by showing img_ice.
std::string TargetItem::IconName(minigame_6::GoalType type, int32_t gemIndex) {
    switch (type) {
        case GoalType::Gem:
            return fmt::format("target_gem{}", gemIndex);
        case GoalType::Firework:
            return "target_type2";
        case GoalType::Drink:
            return "target_type3";
        case GoalType::Bubble:
            return "block_obstacle3";
        case GoalType::Score:
        case GoalType::Ice:
            return "block_10";
    }
    // Catches a value that no case names, so that every path returns an icon.
    return "block_10";
}

void TargetItem::Init(minigame_6::GoalType type, int32_t num, int32_t gemIndex, bool pop) {
    gameObject().SetActive(true);
    // Looks the children up here as well, in case Awake has not yet found the icon.
    if (!img_icon) {
        InitComponent();
    }
    // Only the pop-up form writes scale, position and colour; with pop false the layout stays as
    // it is.
    if (pop) {
        if (img_icon) {
            img_icon->transform().setLocalScale(host::Vector3(kPopIconScale));
        }
        if (txt_num) {
            txt_num->transform().setLocalPosition({0.0f, kPopNumberY, 0.0f});
            txt_num->setColor(kPopNumberColour);
        }
    }
    UpdateState(type, num, gemIndex);
}

void TargetItem::InitForGameOver(minigame_6::GoalType type, int32_t num, int32_t gemIndex) {
    Init(type, num, gemIndex, false);
}

void TargetItem::UpdateState(minigame_6::GoalType type, int32_t num, int32_t gemIndex) {
    // The field GoalType hides the enum of the same name inside the class, so parameters spell out
    // minigame_6::GoalType. Before "::" the lookup skips fields, so GoalType::Ice below still
    // means the enum.
    GoalType = type;
    Num = num;
    GemIndex = gemIndex;
    Show(img_ice.get(), type == GoalType::Ice);
    // Clears a tick left from an earlier goal; Refresh brings it back if num is already 0.
    Show(spine_tick.get(), false);
    const std::string icon = IconName(type, gemIndex);
    // Icon and highlight get the same sprite. Each reply holds its own Ref, as it may come after
    // the counter is gone, and a null sprite leaves the present picture in place.
    for (host::Ref<host::Image> image : {img_icon, img_highlight}) {
        PlayLinks::LoadSprite("tgamepanel", icon, [image](std::shared_ptr<host::Sprite> sprite) {
            if (image && sprite) {
                image->setSprite(sprite);
            }
        });
    }
    Refresh();
}

void TargetItem::Refresh() {
    if (txt_num) {
        txt_num->setText(std::to_string(Num));
        // A count of 2 shows "2"; at 0 or below the number is hidden and the tick takes its place.
        txt_num->gameObject().SetActive(Num > 0);
    }
    // While the tick grows, for 2 * 0.16 = 0.32 s, another Refresh neither restarts it nor repeats
    // the sound.
    if (Num > 0 || isPlayingAnim) {
        return;
    }
    Show(spine_tick.get(), true);
    if (spine_tick) {
        isPlayingAnim = true;
        // Tween callbacks run later, so they hold a Ref to the counter and test it instead of
        // capturing this.
        auto self = host::Ref<TargetItem>(this);
        spine_tick->transform().setLocalScale(host::Vector3(0.0f));
        anim_ = Tween::Sequence()
                    .Append(host::tween::Scale(spine_tick->transform(), 1.0f, 2 * kBeat).SetEase(Ease::OutQuad))
                    .AppendCallback([self] {
                        if (self) {
                            self->isPlayingAnim = false;
                        }
                    });
    }
    PlayLinks::PlaySound("gameover_target_tick", true);
}

void TargetItem::BounceNumber() {
    if (!txt_num) {
        return;
    }
    // Stops a bounce still running, so that two tweens never drive the number's scale at once.
    numberAnim_.Kill();
    numberAnim_ = Tween::Sequence().AppendInterval(kNumberLag).Append(Bounce(txt_num->transform()));
}

void TargetItem::PlayGlows() {
    // The old run must be stopped first, or its closing callback would hide the glows that this
    // run is about to show.
    glowAnim_.Kill();
    Tween seq = Tween::Sequence();
    const std::array<host::Ref<host::Image>, 2> glows{spine_effect1, spine_effect2};
    for (size_t i = 0; i < glows.size(); ++i) {
        if (!glows[i]) {
            continue;
        }
        host::Image& glow = *glows[i];
        glow.gameObject().SetActive(true);
        glow.transform().setLocalScale(host::Vector3(kGlowFrom[i]));
        // The previous fade took alpha towards 0, so it is set back to 1; the rest of the colour
        // is kept.
        host::Color colour = glow.color();
        colour.a = 1.0f;
        glow.setColor(colour);
        // Scale and fade are inserted at time 0, so both glows run side by side, and the callback
        // appended below comes after the full 0.5 s.
        seq.Insert(0.0f, host::tween::Scale(glow.transform(), kGlowTo[i], kGlowSeconds).SetEase(Ease::OutQuad))
            .Insert(0.0f, host::tween::Fade(glow, 0.0f, kGlowSeconds));
    }
    auto self = host::Ref<TargetItem>(this);
    glowAnim_ = seq.AppendCallback([self] {
        if (self) {
            for (const host::Ref<host::Image>& glow : {self->spine_effect1, self->spine_effect2}) {
                Show(glow ? &glow->gameObject() : nullptr, false);
            }
        }
    });
}

void TargetItem::ShowGotTargetAnim() {
    // A call during a running animation is dropped whole, with its glows and number bounce.
    if (isPlayingGoAnim || !img_icon) {
        return;
    }
    isPlayingGoAnim = true;
    PlayGlows();
    auto self = host::Ref<TargetItem>(this);
    host::GameObject* light = img_highlight ? &img_highlight->gameObject() : nullptr;
    Show(light, true);
    Tween seq = Tween::Sequence();
    // Here the highlight pulses, not the icon. It is hidden after two beats, 0.32 s, and the icon
    // then takes one beat to settle at scale 1; without a highlight only that last beat is left.
    if (light) {
        seq.Append(host::tween::Scale(light->transform(), kBig, kBeat).SetEase(Ease::OutQuad))
            .Append(host::tween::Scale(light->transform(), kSmall, kBeat).SetEase(Ease::InQuad));
    }
    anim_ = seq.AppendCallback([self] {
                   if (self) {
                       Show(self->img_highlight ? &self->img_highlight->gameObject() : nullptr, false);
                   }
               })
                .Append(host::tween::Scale(img_icon->transform(), 1.0f, kBeat).SetEase(Ease::OutQuad))
                .AppendCallback([self] {
                    if (self) {
                        self->isPlayingGoAnim = false;
                    }
                });
    BounceNumber();
}

void TargetItem::ShowTargetAnim() {
    if (!img_icon) {
        return;
    }
    // Each call starts the icon's bounce afresh, where ShowGotTargetAnim ignores a call made
    // during its own run.
    anim_.Kill();
    auto self = host::Ref<TargetItem>(this);
    anim_ = Tween::Sequence()
                .Append(host::tween::Scale(img_icon->transform(), kBig, kBeat).SetEase(Ease::OutQuad))
                .Append(host::tween::Scale(img_icon->transform(), kSmall, kBeat).SetEase(Ease::InQuad))
                .AppendCallback([self] {
                    if (self) {
                        self->PlayGlows();
                    }
                })
                .Append(host::tween::Scale(img_icon->transform(), 1.0f, kBeat).SetEase(Ease::OutQuad));
    BounceNumber();
}

}  // namespace minigame_6
