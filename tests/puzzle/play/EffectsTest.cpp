/*
 * Checks what a clear shows over the board: the combo badge, the points text, the praise for two
 * lines and the flying star. The fixture registers templates under the names the game asks for,
 * since the fake loader answers only for those and no effect would appear otherwise. Tests count
 * the effects under ShowTransform right after the drop and again once their time is over.
 */
#include "PlayFixture.h"

namespace minigame_6::testing {
namespace {

class EffectsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Template("Prefab/Combo", {"img_combo", "node_num/", "node_num/img_bg1", "node_num/img_bg2", "node_num/img_num1",
                                  "node_num/img_num2", "node_num/img_num3"});
        Template("Prefab/MultupleBreak", {"img"});
        Template("Prefab/AddScore", {}, {"txt"});
    }

    // Works for the line at any height y, not just y = 0: it fills x = 0 to 6, and the drop on [7,
    // y] completes the line. The slot must hold a single cell.
    void ClearBottomLineWith(int32_t slot, int32_t y) {
        std::vector<std::pair<int32_t, int32_t>> line;
        for (int32_t x = 0; x < 7; ++x) {
            line.emplace_back(x, y);
        }
        Fill(line);
        DropOn(slot, 7, y);
    }
};

TEST_F(EffectsTest, AComboClearShowsTheBadgeAndItsPointsTextThenBothGo) {
    StartClassic({0, 0, -1});
    ClearBottomLineWith(0, 0);
    EXPECT_EQ(EffectsNamed("Prefab/Combo"), 0) << "the first clear is no combo";
    EXPECT_EQ(EffectsNamed("Prefab/AddScore"), 1);
    ClearBottomLineWith(1, 1);
    ASSERT_EQ(EffectsNamed("Prefab/Combo"), 1);
    EXPECT_EQ(std::ranges::count(sounds, "combo2"), 1);
    Frames(2);
    const host::Text* text = nullptr;
    // The text of the first clear may still be shown, so the loop runs to the end and keeps the
    // last text it finds.
    for (host::Transform* child : Game().ShowTransform->children()) {
        if (auto* t = child->gameObject().GetComponentInChildren<host::Text>()) {
            text = t;
        }
    }
    ASSERT_NE(text, nullptr);
    // 16 as in the first clear, and 10 more for the combo.
    EXPECT_EQ(text->text(), "+26");
    Seconds(2.0f);
    EXPECT_EQ(EffectsNamed("Prefab/Combo"), 0);
    EXPECT_EQ(EffectsNamed("Prefab/AddScore"), 0);
    EXPECT_EQ(Game().score, 16 + 26);
}

TEST_F(EffectsTest, TwoLinesAtOnceArePraisedWithTheirWordAndSound) {
    StartClassic({0, -1, -1});
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (int32_t i = 0; i < 7; ++i) {
        cells.emplace_back(i, 7);  // the horizontal line y = 7 but its corner
        cells.emplace_back(7, i);  // the vertical line x = 7 but its corner
    }
    Fill(cells);
    DropOn(0, 7, 7);
    EXPECT_EQ(EffectsNamed("Prefab/MultupleBreak"), 1);
    EXPECT_EQ(Sent("classic_trigger_good"), 1);
    Seconds(1.5f);
    EXPECT_EQ(std::ranges::count(sounds, "Multiple_2"), 1);
    EXPECT_EQ(EffectsNamed("Prefab/MultupleBreak"), 0);
    // 1 for the placed cell, 5 for its lying in completed lines, given once though it is in two,
    // and 10 for each line.
    EXPECT_EQ(Game().score, 1 + 5 + 20);
}

TEST_F(EffectsTest, AClearedStarSparksThenFliesToItsTargetAndGoes) {
    Template("Prefab/Spine/Spine_Star", {});
    Template("Prefab/Star", {});
    host::GameObject& target = Rect("star_target", &canvas->transform(), {200, 500}, {10, 10});
    Game().StarTransform = &target.transform();
    StartClassic({0, -1, -1});
    Fill({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    // The third argument puts the star on the cell, which is why Fill leaves out x = 0.
    CellAt(0, 0).SetOccupy(3, nullptr, true, false);
    DropOn(0, 7, 0);
    EXPECT_EQ(std::ranges::count(sounds, "lightening"), 1);
    EXPECT_EQ(EffectsNamed("Prefab/Spine/Spine_Star"), 1);
    EXPECT_FALSE(CellAt(0, 0).HaveStar());
    Seconds(0.45f);
    EXPECT_EQ(EffectsNamed("Prefab/Spine/Spine_Star"), 0);
    ASSERT_EQ(EffectsNamed("Prefab/Star"), 1);
    Seconds(0.9f);
    EXPECT_EQ(EffectsNamed("Prefab/Star"), 0) << "the star goes once it has arrived";
}

}  // namespace
}  // namespace minigame_6::testing
