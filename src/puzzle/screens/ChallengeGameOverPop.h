#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/CoinFlyTarget.h"
#include "puzzle/services/LevelData.h"
#include "puzzle/services/UI_Common.h"

#include <vector>

namespace host::script {
template <typename T>
class Class;
}
namespace host::clips {
class ClipGraphic;
}

namespace minigame_6 {

// The end of a challenge level: its goals as they stood, won or failed, the level's coins with the
// multiplier needle, and the way on to the next level, a replay, the monthly map or the home screen.
class ChallengeGameOverPop : public UI_Common, public CoinFlyTarget {
public:
    static constexpr const char* kClassName = "ChallengeGameOverPop";
    static void Describe(host::script::Class<ChallengeGameOverPop>& c);
    static constexpr int32_t kMonthLevels = 100;

    ChallengeGameOverPop() { UseHooks(host::kUpdate | host::kLateUpdate); }
    // Lets the game controller open this pop-up at the end of a level.
    static void InstallLink();
    UIPanelName GetName() override { return UIPanelName::ChallengeGameOverPop; }
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void Close() override;
    void Update() override;
    void LateUpdate() override;

    void Init(const std::vector<LevelGoal>& list, bool win);
    int32_t CaculateCoinNum() const;
    void StartAnim();
    void StartPoint();
    void RefreshMultipleData(int32_t mul);
    void ClickNext(bool ads);
    void ClickVideo();
    void ClickReplay(bool ads);
    void Replay();
    void ClickBack();
    void ClickCoins();
    host::Transform* GetCoinTarget() override;
    void AddCoin(int32_t num, float duration) override;

    float LEFT_X = -203.0f;
    float RIGHT_X = 200.0f;
    bool isWin = false;
    bool isScoreTarget = false;
    int32_t getCoins = 0;
    int32_t multipleCoins = 0;
    bool isClicked = false;
    bool isCurrentMonth = true;
    int32_t currentLevel = 1;
    std::vector<LevelGoal> targetList;

protected:
    void InitComponent() override;

private:
    // Pays and moves on: to the next level (then sending `nextEvent`, when given), or to the map when the month
    // is done or its next level is missing.
    void PayAndGoOn(int32_t coins, const char* nextEvent);
    // A back button pressed by the player: ignored once a paying button has been pressed.
    void PressBack();
    void FillGoals(host::Transform* parent);
    // The win title's entrance: its clip, the sparkles, the sound and the title texts popping in.
    void PlayWinTitle();
    host::tween::Tween& Keep(host::tween::Tween tween);

    host::Ref<host::GameObject> spine_light, node_success, node_fail, img_point, node_multiple, item_target;
    host::Ref<host::GameObject> txt_wintitle, txt_titleFail, node_scoreWin, node_scoreFail, node_preMonth;
    host::Ref<host::GameObject> node_preCoin, btn_continue, btn_ads, btn_replay, btn_preBack, btn_preBack1;
    host::Ref<host::GameObject> btn_preNext, btn_preReplay;
    host::Ref<host::Transform> node_targetWin, node_targetFail, node_coins;
    host::Ref<host::Text> txt_coin, txt_multiCoin, txt_winDes, txt_failDes, txt_coins;
    host::Ref<host::Slider> slider_win, slider_fail;
    host::Ref<host::clips::ClipGraphic> spine_title, effect_win1, effect_win2;
    host::tween::Tween needle_;
    std::vector<host::tween::Tween> tweens_;
};

}  // namespace minigame_6
