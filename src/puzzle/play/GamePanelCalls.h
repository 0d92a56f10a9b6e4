#pragma once

#include "host/core/Math.h"
#include "puzzle/rules/DealContext.h"

#include <functional>
#include <string_view>

namespace host {
class GameObject;
class Transform;
}  // namespace host

namespace minigame_6 {

// What the game controller asks of the in-game bar, by the bar's own operation names. The bar implements
// these; the controller reaches the bar only through them. Every call has a quiet default so that a bar
// that is not shown yet, or a test scene without one, answers "nothing there".
class GamePanelCalls {
public:
    using Action = std::function<void()>;
    virtual ~GamePanelCalls() = default;

    // The template of one cell (board cells and piece cells); it carries a CubeItem.
    virtual host::GameObject* CellTemplate() { return nullptr; }

    // Start of a game.
    virtual void PlayStartAnim(Action callback) { callback(); }
    virtual void ShowNewBestPop(GameMode /*mode*/, Action callback) { callback(); }
    virtual void SetMode(GameMode /*mode*/, bool /*afterGuide*/) {}
    virtual void InitChallengeLv(int32_t /*level*/) {}
    virtual void UpdateLogicTxt(std::string_view /*content*/) {}
    virtual void RefreshCoins() {}

    // Challenge levels: the goal pop-up of the introduction (a score target or the goal row), the score
    // bar and the level-complete banner.
    virtual void ShowGoalIntro(bool /*show*/, bool /*scoreGoal*/, int32_t /*target*/) {}
    // The pop-up's goal row, where the introduction shows the goals before they fly to the bar.
    virtual host::Transform* GoalPopRow() { return nullptr; }
    // The pop-up's score target, which flies to the bar's target label on a score level.
    virtual host::Transform* GoalPopScore() { return nullptr; }
    virtual host::Transform* ChallengeScoreTarget() { return nullptr; }
    virtual void RefreshChallengeScore(int32_t /*score*/, int32_t /*target*/) {}
    virtual void ShowCompletePop(bool /*show*/, bool /*stopMusic*/) {}

    // Scores and combos.
    virtual void RefreshScore(int32_t /*score*/, int32_t /*bestScore*/, bool /*clearAll*/) {}
    // The classic score label, where a score level's points fly.
    virtual host::Transform* GetScoreTrans() { return nullptr; }
    virtual void RefreshComboClassic(int32_t /*combo*/, int32_t /*placeNum*/) {}
    virtual void AddExtraScore(int32_t /*x*/, int32_t /*y*/, int32_t /*cubeType*/, int32_t /*perCell*/) {}
    virtual bool CheckPuzzleAnswer(int32_t /*x*/, int32_t /*y*/, int32_t /*cubeType*/, bool /*hasOtherPos*/) {
        return false;
    }

    // Board effects.
    virtual void PlayClearAllAnim(float /*delay*/) {}
    virtual void ShakeMapPosition(float /*strength*/, float /*delay*/) {}
    virtual void PlayBianKuangSpine() {}

    // Tray, hold slot and the rotate prop.
    virtual void RotateIconCtrl(int32_t /*index*/, bool /*show*/) {}
    virtual void HideRotateIcon() {}
    virtual void HighLightProps(bool /*light*/) {}
    virtual void HoldFingerCtrl(bool /*show*/, host::Vector3 /*position*/, bool /*end*/) {}
    virtual void HoldHightLight(bool /*light*/) {}
    virtual void UseRotateSuccess() {}
    virtual void ClickRotate() {}
    // Whether the rotate button takes taps (the tutorial holds them while its gift of props is on its way).
    virtual void CanClickRotate(bool /*can*/) {}

    // Tutorial.
    virtual host::Transform* GetGuidePos() { return nullptr; }
    virtual host::Transform* GetPropTransform() { return nullptr; }
    virtual void PropNodeCtrl(bool /*show*/) {}
    virtual void PropAnim4Start() {}

    // Where the controller finds the bar at game start (the panel manager's GamePanel). Unset: no bar.
    static std::function<GamePanelCalls*()>& Locator() {
        static std::function<GamePanelCalls*()> locate;
        return locate;
    }
    static GamePanelCalls* Find() { return Locator() ? Locator()() : nullptr; }
};

}  // namespace minigame_6
