#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "puzzle/services/LevelData.h"

#include <cstdint>
#include <string>

namespace minigame_6 {

// One goal counter of a challenge level: the goal's icon and the items still to collect, a tick once done.
// The goal bar, the goal pop-up and the challenge result each show their own.
class TargetItem : public host::Component {
public:
    static constexpr float kPopIconScale = 1.25f;
    static constexpr float kPopNumberY = -77.6f;

    void Awake() override { InitComponent(); }
    void InitComponent();
    // Shows the counter; the pop-up form has a larger icon and its number below.
    void Init(GoalType type, int32_t num, int32_t gemIndex, bool pop);
    void InitForGameOver(GoalType type, int32_t num, int32_t gemIndex);
    void UpdateState(GoalType type, int32_t num, int32_t gemIndex);
    void Refresh();
    void GetOne() { Num -= 1; }
    void ShowGotTargetAnim();
    void ShowTargetAnim();
    static std::string IconName(GoalType type, int32_t gemIndex);

    minigame_6::GoalType GoalType = minigame_6::GoalType::Gem;
    int32_t Num = 0;
    int32_t GemIndex = -1;
    host::Ref<host::Text> txt_num;
    host::Ref<host::Image> img_icon;
    host::Ref<host::Image> img_highlight;
    host::Ref<host::GameObject> img_ice;
    host::Ref<host::GameObject> spine_tick;
    // The two glows that flare when an item or a goal reaches the counter.
    host::Ref<host::Image> spine_effect1;
    host::Ref<host::Image> spine_effect2;
    bool isPlayingAnim = false;
    bool isPlayingGoAnim = false;

private:
    void BounceNumber();
    void PlayGlows();
    host::tween::Tween anim_;
    host::tween::Tween glowAnim_;
    host::tween::Tween numberAnim_;
};

}  // namespace minigame_6
