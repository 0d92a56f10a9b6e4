/*
 * Turns a panel id into text by scanning a fixed table from the top. UIManager appends that text
 * to its folder to get a template path, so the spelling decides which template loads as well as
 * what the log shows.
 */
#include "puzzle/services/UIEnum.h"

#include <array>
#include <string>
#include <utility>

namespace minigame_6 {

namespace {

using enum UIEnum::UIPanelName;

// The ids jump from 7 to 101 and skip 115, so each name is stored beside its value and not found
// by position.
constexpr std::array kNames{
    std::pair{None, "None"},
    std::pair{GamePanel, "GamePanel"},
    std::pair{MainPanel, "MainPanel"},
    std::pair{JigsawPanel, "JigsawPanel"},
    std::pair{BadgePanel, "BadgePanel"},
    std::pair{NewChallengeLevelPanel, "NewChallengeLevelPanel"},
    std::pair{LoadingPanel, "LoadingPanel"},
    std::pair{JigsawDetailPanel, "JigsawDetailPanel"},
    std::pair{PausePop, "PausePop"},
    std::pair{GameOverPop, "GameOverPop"},
    std::pair{ChallengeGameOverPop, "ChallengeGameOverPop"},
    std::pair{BadgeDetailPop, "BadgeDetailPop"},
    std::pair{AttentionPop, "AttentionPop"},
    std::pair{TipsPop, "TipsPop"},
    std::pair{GuidPop, "GuidPop"},
    std::pair{PropPop, "PropPop"},
    std::pair{RatePop, "RatePop"},
    std::pair{QuitPop, "QuitPop"},
    std::pair{PrivacyPop, "PrivacyPop"},
    std::pair{RevivePop, "RevivePop"},
    std::pair{DailySignPop, "DailySignPop"},
    std::pair{GetCoinPop, "GetCoinPop"},
    std::pair{SettingPop, "SettingPop"},
    std::pair{BoxBonusPop, "BoxBonusPop"},
    std::pair{JigsawInfoPop, "JigsawInfoPop"},
    std::pair{JigsawTipsPop, "JigsawTipsPop"},
    std::pair{JigsawCompletedPop, "JigsawCompletedPop"},
};

}  // namespace

std::string UIEnum::NameOf(UIPanelName id) {
    for (const auto& [value, name] : kNames) {
        if (value == id) {
            return name;
        }
    }
    // Id 115 has no entry, for example, and comes out as "115".
    return std::to_string(static_cast<int32_t>(id));
}

}  // namespace minigame_6
