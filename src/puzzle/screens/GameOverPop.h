#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "puzzle/rules/DealContext.h"
#include "puzzle/screens/CoinFlyTarget.h"
#include "puzzle/services/UI_Common.h"

#include <functional>

namespace host {
class RectTransform;
class Text;
namespace clips {
class ClipGraphic;
}
}  // namespace host

namespace minigame_6 {

// The end of a classic game: the score counts up, a new best is celebrated, the score's coins are paid plain
// or multiplied by a swinging needle, the reward box's bar fills, and the player goes on to a new game or
// back home (by the back key, which pays nothing). Every way out starts the music again.
class GameOverPop : public UI_Common, public CoinFlyTarget {
public:
    static constexpr float kBarWidth = 429.0f;
    static constexpr float kBarHeight = 31.0f;

    GameOverPop();
    UIPanelName GetName() override { return UIPanelName::GameOverPop; }
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void Update() override;
    void LateUpdate() override;

    void Init(GameMode mode, int32_t reviveNum, int32_t currentScore, int32_t bestScore);
    int32_t CaculateCoinNum() const { return CoinsForScore(score); }
    // The plain reward of a final score.
    static int32_t CoinsForScore(int32_t score);
    // The needle's multiplier at a position of its track.
    static int32_t MultiplierAt(float x);
    void StartPlayAnim(bool win);
    void StartPoint();
    void RefreshMultipleData(int32_t mul);
    void ClickReplay();
    void ClickVideo();
    void ReplayGame(int32_t coin);
    void CheckBoxState(std::function<void()> callback);
    void ClickCoins();
    host::Transform* GetCoinTarget() override;
    void AddCoin(int32_t num, float duration) override;

    static void Describe(host::script::Class<GameOverPop>& c);

    float LEFT_X = 0;
    float RIGHT_X = 0;
    host::Ref<host::GameObject> node_best;
    host::Ref<host::clips::ClipGraphic> spine_best;
    host::Ref<host::GameObject> spine_light;
    host::Ref<host::GameObject> txt_gameover;
    host::Ref<host::GameObject> txt_title_win;
    host::Ref<host::Text> txt_score;
    host::Ref<host::Text> txt_score_content;
    host::Ref<host::Text> txt_bestscore;
    host::Ref<host::Text> txt_continue;
    host::Ref<host::Text> txt_coin;
    host::Ref<host::Text> txt_multicoin;
    host::Ref<host::Text> txt_multiple;
    host::Ref<host::Transform> img_point;
    host::Ref<host::GameObject> node_record;
    GameMode gameMode = GameMode::Classical;
    host::Ref<host::GameObject> node_score;
    host::Ref<host::GameObject> node_multiple;
    host::Ref<host::GameObject> btn_continue;
    host::Ref<host::GameObject> btn_ads;
    host::Ref<host::GameObject> node_progress;
    host::Ref<host::RectTransform> img_bar;
    int32_t score = 0;
    int32_t getCoins = 0;
    int32_t multipleCoins = 0;
    float boxProgress = 0;
    bool canClick = false;
    bool collected = false;
    host::Ref<host::GameObject> node_coins;
    host::Ref<host::Text> txt_coins;

protected:
    void InitComponent() override;

private:
    void Sweep(float to);
    // The first way out taken once the entrance has ended: stops the needle and clicks; false before that.
    bool TakeExit();
    void SetBarWidth(float width);
    host::tween::Tween WinSteps();
    host::tween::Tween RecordSteps();
    void ShowBalance(float coins);

    host::tween::Tween needleSweep_;
};

}  // namespace minigame_6
