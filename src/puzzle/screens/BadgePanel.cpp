/*
 * Builds a scrolling wall of badges from three model objects in the scene: a year header, a row
 * and a single badge. The wall is generated once during setup, and each Show then only refreshes
 * the ownership look of the items kept in allBadgeLists. Leaving goes to the monthly map, and the
 * handling of the back key is shared with the other challenge screens through
 * NewChallengeLevelPanel.
 */
#include "puzzle/screens/BadgePanel.h"

#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/BadgeItem.h"
#include "puzzle/screens/ChallengeCalendar.h"
#include "puzzle/screens/NewChallengeLevelPanel.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/UIManager.h"

#include <algorithm>

namespace minigame_6 {

namespace {

constexpr int32_t kMonths = 12;

// The models are switched off during setup, so a copy has to be switched on before it can be seen.
host::GameObject* CopyUnder(const host::GameObject& model, host::Transform* parent) {
    host::GameObject* copy = host::World::Instance().Instantiate(model, parent);
    if (copy) {
        copy->SetActive(true);
    }
    return copy;
}

}  // namespace

void BadgePanel::InitComponent() {
    item_top = findObject("node_main/Viewport/item_top");
    item_badges = findObject("node_main/Viewport/item_badges");
    if (item_badges) {
        // The badge model sits inside the row model, so it can be looked up only once the row is
        // found.
        item_badge = findObject(&item_badges->transform(), "node_layout/item_badge");
    }
    for (host::GameObject* model : {item_top.get(), item_badges.get(), item_badge.get()}) {
        SetActive(model, false);
    }
    // Cleared first, so that a second setup would not append each year's months twice.
    BADGE_CONFIG.clear();
    for (int32_t year : DataManager::Instance().YEAR_LIST()) {
        std::vector<int32_t>& months = BADGE_CONFIG[year];
        for (int32_t month = 1; month <= kMonths; ++month) {
            months.push_back(month);
        }
    }
    AddClick(findChild("node_top/btn_back"), [this] { ClickBack(); });
    // Must come last: the generator needs the models and the month lists prepared above.
    GenerateAllBadges(findChild("node_main/Viewport/Content"));
}

void BadgePanel::GenerateAllBadges(host::Transform* content) {
    if (!content || !item_top || !item_badges || !item_badge) {
        return;
    }
    const int32_t perRow = BadgesPerRow(UIManager::Instance().IS_PAD_DEVICE);
    for (const auto& [year, months] : BADGE_CONFIG) {
        if (host::GameObject* header = CopyUnder(*item_top, content)) {
            header->setName("year_" + std::to_string(year));
            if (auto* text = getChild<host::Text>(&header->transform(), "txt_year")) {
                text->setText(std::to_string(year));
            }
        }
        const auto count = static_cast<int32_t>(months.size());
        // Each row takes a slice of the months: with 3 per row, row 3 covers indices 9 to 11,
        // months 10 to 12. The min below cuts a last row short when the count is no multiple of
        // perRow.
        for (int32_t row = 0; row < BadgeRows(count, perRow); ++row) {
            // Not made with CopyUnder, so that the row stays off until its badges are in place; a
            // row without a layout is never switched on.
            host::GameObject* line = host::World::Instance().Instantiate(*item_badges, content);
            host::Transform* layout = line ? findChild(&line->transform(), "node_layout") : nullptr;
            if (!layout) {
                continue;
            }
            // The copy of the row brings its own model badge along: only the badges made below are kept.
            clearChildren(layout);
            for (int32_t i = row * perRow; i < std::min(count, (row + 1) * perRow); ++i) {
                host::GameObject* copy = host::World::Instance().Instantiate(*item_badge, layout);
                auto* item = copy ? copy->GetComponent<BadgeItem>() : nullptr;
                if (!item) {
                    continue;
                }
                const int32_t month = months[static_cast<size_t>(i)];
                copy->setName("badge_" + std::to_string(year) + "_" + std::to_string(month));
                // Gives the item its month before the copy is switched on, so it does not appear
                // with month 0.
                item->SetInfo(year, month);
                copy->SetActive(true);
                allBadgeLists.emplace_back(item);
            }
            line->SetActive(true);
        }
    }
}

void BadgePanel::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    // A badge may have been won since the wall was built, so ownership is read anew at each
    // opening.
    for (const auto& item : allBadgeLists) {
        if (item) {
            item->UpdateUI();
        }
    }
}

void BadgePanel::ClickBack() {
    AudioManager::Instance().BtnClick();
    GoBack();
}

void BadgePanel::GoBack() {
    // The map is asked for before this panel closes, so the wall is not taken away first.
    UIManager::Instance().ShowUI(UIPanelName::NewChallengeLevelPanel, std::vector<PanelArg>{false});
    Close();
}

void BadgePanel::DefaultClose() {
    NewChallengeLevelPanel::BackOnChallengeScreens();
}

void BadgePanel::Update() {
    NewChallengeLevelPanel::PollBack(*this);
}

void BadgePanel::Describe(host::script::Class<BadgePanel>& c) {
    c.Extends<UI_Common>();
    c.Method("ClickBack", &BadgePanel::ClickBack);
    c.Method("GenerateAllBadges", &BadgePanel::GenerateAllBadges);
}

}  // namespace minigame_6
