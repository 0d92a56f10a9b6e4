/*
 * Plays a staged pop-up: three nodes and a tip text grow from nothing one after another, with an
 * arrow switched on as the first and second nodes reach full size. Show restarts the sequence
 * through PlayAnim, which holds canClick false until its last callback, so a click on the panel
 * closes it only once everything has appeared.
 */
#include "puzzle/screens/JigsawInfoPop.h"

#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"

namespace minigame_6 {
namespace {

using host::tween::Ease;
using host::tween::Tween;

constexpr float kGrow = 0.33f;
constexpr float kSettle = 0.16f;
constexpr float kOvershoot = 1.1f;

// A plain interval stands in for a missing object, so the steps after it keep their timing.
Tween GrowIn(host::GameObject* o) {
    return o ? host::tween::Scale(o->transform(), kOvershoot, kGrow).SetEase(Ease::OutQuad)
             : Tween::Sequence().AppendInterval(kGrow);
}
Tween SettleIn(host::GameObject* o) {
    return o ? host::tween::Scale(o->transform(), 1.0f, kSettle).SetEase(Ease::InQuad)
             : Tween::Sequence().AppendInterval(kSettle);
}

}  // namespace

void JigsawInfoPop::Describe(host::script::Class<JigsawInfoPop>& c) {
    c.Extends<UI_Common>();
    c.Field("canClick", &JigsawInfoPop::canClick);
    c.Method("ClickClose", &JigsawInfoPop::ClickClose);
}

void JigsawInfoPop::InitComponent() {
    node_1 = findObject("node_1");
    node_2 = findObject("node_2");
    node_3 = findObject("node_3");
    img_arrow1 = findObject("img_arrow_1");
    img_arrow2 = findObject("img_arrow_2");
    txt_tips = findObject("txt_tips");
    AddClick(&transform(), [this] { ClickClose(); });
}

void JigsawInfoPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    TakeBackKey();
    PlayAnim();
}

void JigsawInfoPop::PlayAnim() {
    canClick = false;
    for (host::GameObject* o : {node_1.get(), node_2.get(), node_3.get(), txt_tips.get()}) {
        if (o) {
            o->transform().setLocalScale(host::Vector3(0.0f));
        }
    }
    SetActive(img_arrow1.get(), false);
    SetActive(img_arrow2.get(), false);
    // A sequence left over from an earlier Show would go on scaling the same nodes and could set
    // canClick too soon.
    animSeq.Kill();
    auto self = host::Ref<JigsawInfoPop>(this);
    auto show = [self](host::Ref<host::GameObject> arrow) {
        return [self, arrow] {
            if (self && arrow) {
                arrow->SetActive(true);
            }
        };
    };
    animSeq = Tween::Sequence();
    // Each Join runs the next grow alongside the settle appended just before it, and the following
    // step waits for the longer of the two: 4 x 0.33 + 0.16 = 1.48 in all.
    animSeq.Append(GrowIn(node_1.get()))
        .AppendCallback(show(img_arrow1))
        .Append(SettleIn(node_1.get()))
        .Join(GrowIn(node_2.get()))
        .AppendCallback(show(img_arrow2))
        .Append(SettleIn(node_2.get()))
        .Join(GrowIn(node_3.get()))
        .Append(SettleIn(node_3.get()))
        .Join(GrowIn(txt_tips.get()))
        .Append(SettleIn(txt_tips.get()))
        .AppendCallback([self] {
            if (self) {
                self->canClick = true;
            }
        })
        .SetTarget(this);
}

void JigsawInfoPop::ClickClose() {
    if (canClick) {
        Close();
    }
}

}  // namespace minigame_6
