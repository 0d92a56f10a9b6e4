/*
 * Builds the scale animations that pop-ups share, with timings kept in one place. The coin tip
 * keeps its sequence in the caller's variable, while the pulse hands its endless one back to the
 * caller.
 */
#include "puzzle/screens/PopupParts.h"

#include "host/graph/GameObject.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Image.h"
#include "puzzle/services/UI_Common.h"

namespace minigame_6 {

namespace {
constexpr float kTipGrowScale = 1.15f;
constexpr float kTipGrowSeconds = 0.33f;
constexpr float kTipSettleSeconds = 0.16f;
constexpr float kTipHoldSeconds = 1.0f;
constexpr float kPulseGrowSeconds = 0.5f;
constexpr float kPulseHoldSeconds = 0.16f;
constexpr float kPulseSettleSeconds = 0.16f;
}  // namespace

void PlayPopupEntrance(UI_Common& panel, float maskAlpha) {
    panel.AppearAnim(panel.findChild("node_info"), panel.getChild<host::Image>("img_mask"), 1.0f, maskAlpha);
}

void PlayCoinTip(host::GameObject* node_tips, host::tween::Tween& tipsSeq) {
    // Killed first, even without a node, so that an old run can neither fight over the scale nor
    // hide the new tip early.
    tipsSeq.Kill();
    if (!node_tips) {
        return;
    }
    host::Transform& tip = node_tips->transform();
    tip.setLocalScale(glm::vec3(0.0f));
    node_tips->SetActive(true);
    // The hiding callback runs about 1.49 seconds later (0.33 + 0.16 + 1.0), when the node may be
    // gone, hence the checked reference.
    host::Ref<host::GameObject> shown(node_tips);
    tipsSeq = host::tween::Tween::Sequence();
    tipsSeq.Append(host::tween::Scale(tip, kTipGrowScale, kTipGrowSeconds).SetEase(host::tween::Ease::OutQuad))
        .Append(host::tween::Scale(tip, 1.0f, kTipSettleSeconds).SetEase(host::tween::Ease::InQuad))
        .AppendInterval(kTipHoldSeconds)
        .AppendCallback([shown] {
            if (shown) {
                shown->SetActive(false);
            }
        })
        .SetTarget(&tip);
}

}  // namespace minigame_6

namespace minigame_6 {

host::tween::Tween PlayTipsPulse(host::Transform& tips) {
    tips.setLocalScale(glm::vec3(1.0f));
    return host::tween::Tween::Sequence()
        .Append(host::tween::Scale(tips, kTipGrowScale, kPulseGrowSeconds).SetEase(host::tween::Ease::OutQuad))
        .AppendInterval(kPulseHoldSeconds)
        .Append(host::tween::Scale(tips, 1.0f, kPulseSettleSeconds).SetEase(host::tween::Ease::InQuad))
        .SetLoops(-1)
        .SetTarget(&tips);
}

}  // namespace minigame_6
