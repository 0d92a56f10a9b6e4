#pragma once

#include <cstdint>
#include <string>

namespace minigame_6 {

// Panel ids. A panel's template is "UIPanel/" + its enumerator name; ids below `kFirstPopup` are screens, the
// others pop-ups, each on its own layer.
class UIEnum {
public:
    enum class UIPanelName : int32_t {
        None = 0,
        GamePanel = 1,
        MainPanel = 2,
        JigsawPanel = 3,
        BadgePanel = 4,
        NewChallengeLevelPanel = 5,
        LoadingPanel = 6,
        JigsawDetailPanel = 7,
        PausePop = 101,
        GameOverPop = 102,
        ChallengeGameOverPop = 103,
        BadgeDetailPop = 104,
        AttentionPop = 105,
        TipsPop = 106,
        GuidPop = 107,
        PropPop = 108,
        RatePop = 109,
        QuitPop = 110,
        PrivacyPop = 111,
        RevivePop = 112,
        DailySignPop = 113,
        GetCoinPop = 114,
        SettingPop = 116,
        BoxBonusPop = 117,
        JigsawInfoPop = 118,
        JigsawTipsPop = 119,
        JigsawCompletedPop = 120,
    };

    static constexpr int32_t kFirstPopup = 100;

    // The enumerator's name; the number itself for a value without one.
    static std::string NameOf(UIPanelName id);
    static bool IsPopup(UIPanelName id) { return static_cast<int32_t>(id) >= kFirstPopup; }
};

using UIPanelName = UIEnum::UIPanelName;

}  // namespace minigame_6
