#pragma once

#include "puzzle/screens/SoundSwitchPanel.h"

namespace minigame_6 {

// The in-game pause: the sound switches, a language list, replay, and the end button that keeps the game for
// later, may ask for a rating, and goes back to the home screen or the challenge map.
class PausePop : public SoundSwitchPanel {
public:
    static constexpr int32_t kClassicRateBest = 3000;
    static constexpr int32_t kClassicRateBestTest = 1000;
    static constexpr int32_t kChallengeRateLevel = 20;

    UIPanelName GetName() override { return UIPanelName::PausePop; }
    void Show(const PanelArgs& args) override;

    void ClickClose();
    void ClickReplay();
    void ClickEnd();

    static void Describe(host::script::Class<PausePop>& c);

    bool ad2Replay = false;
    host::Ref<host::GameObject> icon_replay;
    host::Ref<host::GameObject> icon_ads;

protected:
    void InitComponent() override;

private:
    static bool AsksForRating();
};

}  // namespace minigame_6
