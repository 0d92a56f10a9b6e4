#pragma once

#include "puzzle/services/UIInterface.h"

#include <cstdint>
#include <string>

namespace minigame_6 {

class UI_Common;

// Where the challenge months' art lives: the badges in colour and grey in the atlas "tbadge", and one map
// template a month. A year drawn without art of its own takes the first challenge year's art of that month.
struct BadgeArt {
    static constexpr const char* kAtlas = "tbadge";

    // "{year}_{month}", with "_gray" for the not-owned look.
    static std::string SpriteName(int32_t year, int32_t month, bool gray);
    // Calls back with the month's badge (or its stand-in), bound to `owner`.
    static void Load(UI_Common& owner, int32_t year, int32_t month, bool gray, SpriteCallback callback);
    // "Prefab/MonthMap/MonthMap_{year}_{month}" when it ships, else the stand-in month's.
    static std::string MapTemplate(int32_t year, int32_t month);
};

}  // namespace minigame_6
