// The challenge parts of the in-game bar: the goal pop-up of a level's introduction and the complete banner.

#include "puzzle/screens/GamePanel.h"
#include "host/graph/GameObject.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "puzzle/services/AudioManager.h"

namespace minigame_6 {
namespace {

using host::tween::Ease;
using host::tween::Tween;

// Length of each half of the goal card's bounce: stretch, then settle.
constexpr float kBounce = 0.16f;
constexpr float kPopSquash = 0.8f;
constexpr float kPopStretch = 1.1f;
constexpr float kBannerGrow = 0.6f;
constexpr float kBannerSettle = 0.2f;
constexpr float kBannerScale = 1.5f;
constexpr host::Vector3 kScoreRest{0.0f, -31.0f, 0.0f};

}  // namespace

// Either the item layout or the score widgets are shown, chosen by scoreGoal. Hiding needs only
// the first call, because the children go with their parent.
void GamePanel::ShowGoalIntro(bool show, bool scoreGoal, int32_t target) {
    SetActive(node_goalPop.get(), show);
    if (!show) {
        return;
    }
    SetActive(node_goalLayout ? &node_goalLayout->gameObject() : nullptr, !scoreGoal);
    SetActive(node_goalScore.get(), scoreGoal);
    SetActive(node_targetScore ? &node_targetScore->gameObject() : nullptr, scoreGoal);
    if (node_goalScore) {
        // GoalPopScore hands this transform to callers, who can move it, so each showing puts it
        // back at its rest position.
        node_goalScore->transform().setLocalPosition(kScoreRest);
    }
    if (txt_goalPopScore) {
        txt_goalPopScore->setText(std::to_string(target));
    }
    host::Transform* card = node_goalPop ? node_goalPop->transform().Find("img_bg") : nullptr;
    if (!card) {
        return;
    }
    // Only the height bounces: 0.8 to 1.1 to 1 in 0.32 seconds, with the width kept at 1.
    card->setLocalScale({1.0f, kPopSquash, 1.0f});
    Tween::Sequence()
        .Append(host::tween::Scale(*card, host::Vector3(1.0f, kPopStretch, 1.0f), kBounce).SetEase(Ease::OutQuad))
        .Append(host::tween::Scale(*card, host::Vector3(1.0f), kBounce).SetEase(Ease::InQuad));
}

host::Transform* GamePanel::GoalPopScore() {
    return node_goalScore ? &node_goalScore->transform() : nullptr;
}

host::Transform* GamePanel::ChallengeScoreTarget() {
    return txt_targetScore_challenge ? &txt_targetScore_challenge->transform() : nullptr;
}

// The music stops only when the banner is shown and its text exists; hiding it leaves the music as
// it is.
void GamePanel::ShowCompletePop(bool show, bool stopMusic) {
    SetActive(node_completePop.get(), show);
    if (!show || !txt_completePop) {
        return;
    }
    if (stopMusic) {
        AudioManager::Instance().StopMusic(true);
    }
    host::Transform& text = txt_completePop->transform();
    // Starts from nothing on each showing, so a repeated banner grows again: to 1.5 in 0.6
    // seconds, then back to 1 in 0.2.
    text.setLocalScale(host::Vector3(0.0f));
    Tween::Sequence()
        .Append(host::tween::Scale(text, kBannerScale, kBannerGrow))
        .Append(host::tween::Scale(text, 1.0f, kBannerSettle));
}

}  // namespace minigame_6
