/*
 * Names a month's badge sprite and map template, and falls back to the same month of one fixed
 * year when the wanted art is absent. Sprites are looked up after the atlas has arrived, while a
 * map template is checked by its path before one is chosen.
 */
#include "puzzle/screens/BadgeArt.h"

#include "host/graph/Object.h"
#include "host/graph/Template.h"
#include "host/render/SpriteAtlas.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/UI_Common.h"

#include <fmt/format.h>

namespace minigame_6 {

namespace {

constexpr int32_t kArtYear = DataManager::kFirstChallengeYear;

std::string MapPath(int32_t year, int32_t month) {
    return fmt::format("Prefab/MonthMap/MonthMap_{}_{}", year, month);
}

}  // namespace

std::string BadgeArt::SpriteName(int32_t year, int32_t month, bool gray) {
    return fmt::format("{}_{}{}", year, month, gray ? "_gray" : "");
}

void BadgeArt::Load(UI_Common& owner, int32_t year, int32_t month, bool gray, SpriteCallback callback) {
    ResourceManager::Instance().Load<host::SpriteAtlas>(
        kAtlas, host::Bind(&owner, [year, month, gray, callback = std::move(callback)](
                                       UI_Common&, const std::shared_ptr<host::SpriteAtlas>& atlas) {
            // Without an atlas the callback does not run at all, so a caller must set up a usable
            // state before it asks.
            if (!atlas || !callback) {
                return;
            }
            std::shared_ptr<host::Sprite> sprite = atlas->GetSprite(SpriteName(year, month, gray));
            if (!sprite) {
                sprite = atlas->GetSprite(SpriteName(kArtYear, month, gray));
            }
            // The sprite is still null when the fixed year lacks it too, so callers test it before
            // use.
            callback(sprite);
        }));
}

std::string BadgeArt::MapTemplate(int32_t year, int32_t month) {
    const std::string own = MapPath(year, month);
    return ResourceManager::Contains(own, typeid(host::Template)) ? own : MapPath(kArtYear, month);
}

}  // namespace minigame_6
