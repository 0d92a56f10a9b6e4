#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "puzzle/play/GamePanelCalls.h"
#include "puzzle/screens/CoinFlyTarget.h"
#include "puzzle/services/MyEventHandler.h"
#include "puzzle/services/UI_Common.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace host {
class Image;
class Slider;
class Text;
namespace clips {
class ClipGraphic;
}
}  // namespace host

namespace minigame_6 {

class PropBtnCtrl;

// The in-game screen: the bar around the board and the host of the board. It lends the game controller its
// anchors at every show, starts games, shows scores, combo, coins and the rotate prop, and plays the board's
// effects and hints for the controller.
class GamePanel : public UI_Common, public GamePanelCalls, public CoinFlyTarget {
public:
    static constexpr double kCoinShownMax = 999999;
    static constexpr int32_t kNewBestLeast = 1000;
    static constexpr int32_t kTestScore = 5000;

    GamePanel() = default;
    // Points the controller at the bar and links the pop-ups of a game's end that nobody linked yet.
    static void InstallLinks();
    UIPanelName GetName() override { return UIPanelName::GamePanel; }
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void Close() override;
    void OnDestroy() override;

    // Starting games.
    void SetMode(GameMode mode, bool afterGuide) override;
    void StartGuide(GameMode mode);
    void InitChallengeLv(int32_t level) override;
    void ShowGoalIntro(bool show, bool scoreGoal, int32_t target) override;
    host::Transform* GoalPopRow() override { return node_goalLayout.get(); }
    host::Transform* GoalPopScore() override;
    host::Transform* ChallengeScoreTarget() override;
    void ShowCompletePop(bool show, bool stopMusic) override;

    // Scores, combo and coins.
    void RefreshScore(int32_t score, int32_t bestScore, bool clearUp) override;
    void NewBestShow();
    void ShowNewBestPop(GameMode mode, Action callback) override;
    void RefreshChallengeScore(int32_t score, int32_t targetScore);
    void RefreshComboClassic(int32_t combo, int32_t placeNum) override;
    void RefreshCoins() override;
    void AddCoin(int32_t num, float duration) override;
    host::Transform* GetCoinTarget() override;

    // The rotate prop.
    void ClickRotate() override;
    void UseRotateSuccess() override;
    void ShowRotateIcon(const std::vector<int32_t>& list);
    void HideRotateIcon() override;
    void RotateIconCtrl(int32_t index, bool show) override;
    void PropNodeCtrl(bool show) override;
    void HighLightProps(bool light) override;
    void CanClickRotate(bool can) override { canClickRotate = can; }

    void ClickPause();
    void ClickCoin();
    void AddScore();

    // Board effects and hints.
    host::GameObject* CellTemplate() override { return cube_item.get(); }
    void PlayStartAnim(Action callback) override;
    void ShakeMapPosition(float strength, float delay) override;
    void PlayBianKuangSpine() override;
    void PlayClearAllAnim(float delay) override;
    bool CheckPuzzleAnswer(int32_t xIndex, int32_t yIndex, int32_t cubeType, bool hasOtherPos) override;
    void AddExtraScore(int32_t xIndex, int32_t yIndex, int32_t cubeType, int32_t score) override;
    void HoldFingerCtrl(bool show, host::Vector3 pos, bool end) override;
    void HoldHightLight(bool show) override;
    host::Transform* GetGuidePos() override;
    host::Transform* GetPropTransform() override;
    void PropAnim4Start() override;
    host::Transform* GetScoreTrans() override;
    void UpdateLogicTxt(std::string_view logic) override;

    static void Describe(host::script::Class<GamePanel>& c);

    GameMode gameMode{};  // no mode until a game starts
    bool isPropRotate = false;
    host::Ref<host::Transform> node_map;
    host::Ref<host::Transform> node_recordPop;
    host::Ref<host::Transform> born_hold;
    host::Ref<host::GameObject> img_hold_highlight;
    std::vector<host::Ref<host::Transform>> list_pos_born;
    host::Ref<host::clips::ClipGraphic> spine_start;
    host::Ref<host::clips::ClipGraphic> spine_clear;
    host::Ref<host::GameObject> node_clear;
    host::Ref<host::GameObject> effect_clear;
    host::Ref<host::clips::ClipGraphic> spine_combo;
    host::Ref<host::clips::ClipGraphic> spine_left;
    host::Ref<host::clips::ClipGraphic> spine_right;
    std::array<host::Ref<host::GameObject>, 4> icon_props{};
    host::Ref<host::GameObject> icon_guide_props;
    host::Ref<PropBtnCtrl> propBtnCtrl;
    host::Ref<host::GameObject> hold_finger;
    host::Vector3 hold_finger_start_pos{0.0f};
    host::tween::Tween seq_hold_finger;
    host::Ref<host::GameObject> item_face;
    host::Ref<host::GameObject> spine_extra;
    host::Ref<host::GameObject> cube_item;
    host::Ref<host::GameObject> node_classic_top;
    host::Ref<host::Text> txt_bestScore;
    host::Ref<host::Text> txt_currentScore;
    host::Ref<host::Image> img_comboFill;
    host::Ref<host::Image> img_comboTip;
    host::Ref<host::Text> txt_comboTip;
    host::Ref<host::GameObject> node_record;
    host::Ref<host::Text> txt_recordScore;
    host::Ref<host::Text> txt_coin_classic;
    host::Ref<host::Transform> pos_guide_born;
    host::Ref<host::GameObject> combo_effect;
    host::Ref<host::GameObject> node_goalPop;
    host::Ref<host::Transform> node_goalLayout;
    host::Ref<host::GameObject> node_goalScore;
    host::Ref<host::Text> txt_goalPopScore;
    host::Ref<host::Slider> node_targetScore;
    host::Ref<host::GameObject> node_completePop;
    host::Ref<host::GameObject> txt_completePop;
    host::Ref<host::Text> txt_targetScore_challenge;
    host::Ref<host::Transform> pos_firework;
    host::Ref<host::GameObject> node_challenge_top;
    host::Ref<host::Text> txt_coin_challenge;
    std::vector<host::Ref<host::Transform>> node_obstacleTrans;
    host::Ref<host::Transform> node_targetParent;
    host::Ref<host::Text> txt_currentScore_challenge;
    host::Ref<host::Text> txt_level;
    host::Ref<host::Text> txt_logic;
    bool canClickRotate = true;
    host::tween::Tween comboSeq;
    int32_t lastCombo = 0;
    host::tween::Tween shakeSeq;

protected:
    void InitComponent() override;

private:
    void FindChildren();
    void Preload();
    void FindAnchors();
    void BindButtons();
    void HandOverAnchors();
    void ShowTopBar(bool classic);
    // Rotate mode ends: unplaced turns undone, marks hidden, the hold hint back.
    void LeaveRotate();
    // A dead end, the revive offer or the game-over sequence is under way.
    bool EndingUnderway();
    // A label counting from the integer it shows to `to`, each step rounded down.
    host::tween::Tween CountLabel(host::Text* label, int32_t to, float duration);
    void ShowCoins(double coins);
    void ExtraScoreAt(host::Vector3 at, int32_t score);
    // A copy of a template on the overlay layer, shown and handed to `build` when the template arrives.
    void Overlay(const std::string& name, std::function<void(GamePanel&, host::GameObject&)> build);
    static void DestroyAtEnd(host::tween::Tween& seq, host::GameObject& object);
    void PlayClip(host::clips::ClipGraphic* clip, const std::string& name, Action onComplete = {});
    void OnSwitchLanguage(const MyEventHandler::Data& data);
    MyEventHandler::GameEventHandler LanguageHandler() { return {this, &GamePanel::OnSwitchLanguage}; }

    host::tween::Tween scoreSeq_;
    host::tween::Tween bestSeq_;
    host::tween::Tween challengeSeq_;
    host::tween::Tween sliderSeq_;
};

}  // namespace minigame_6
