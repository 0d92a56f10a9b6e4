#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

#include <map>
#include <vector>

namespace minigame_6 {

class BadgeItem;

// The badge wall: every configured year under its header, its months in rows of three (four on a tablet),
// each badge in colour once owned. It opens over the monthly map and goes back to it.
class BadgePanel : public UI_Common {
public:
    BadgePanel() { UseHooks(host::kUpdate); }
    UIPanelName GetName() override { return UIPanelName::BadgePanel; }
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void Update() override;

    void GenerateAllBadges(host::Transform* content);
    void ClickBack();
    // Back to the monthly map without a sound: the back key's way.
    void GoBack();
    static void Describe(host::script::Class<BadgePanel>& c);

    host::Ref<host::GameObject> item_top;
    host::Ref<host::GameObject> item_badges;
    host::Ref<host::GameObject> item_badge;
    std::vector<host::Ref<BadgeItem>> allBadgeLists;
    // The months shown for each year: every month of every challenge year, filled when the wall is built.
    std::map<int32_t, std::vector<int32_t>> BADGE_CONFIG;

protected:
    void InitComponent() override;
};

}  // namespace minigame_6
