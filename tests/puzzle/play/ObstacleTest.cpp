/*
 * Checks the obstacles that take part in line clears: ice, which saves its cell from one clear,
 * and the firework box, which fills a cell until its hits are used up. Both count as filled cells,
 * so a drop on [7, 0] can complete the bottom line around them.
 */
#include "PlayFixture.h"

#include "puzzle/play/ObstacleBox.h"

namespace minigame_6::testing {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

Cells BottomLine(int32_t toX) {
    Cells cells;
    for (int32_t x = 0; x <= toX; ++x) {
        cells.emplace_back(x, 0);
    }
    return cells;
}

class ObstacleTest : public PlayTest {
protected:
    // A firework box on board cell [x, y] with its count images.
    ObstacleFirework& Firework(int32_t x, int32_t y, int32_t hits) {
        host::GameObject& box = Rect("firework", &canvas->transform(), {0, 0}, {84, 84});
        for (int32_t i = 1; i <= ObstacleFirework::MAX_FIREWORK_COUNT; ++i) {
            Rect("img_" + std::to_string(i), &box.transform(), {0, 0}, {40, 40}).AddComponent<host::Image>();
        }
        auto* firework = box.AddComponent<ObstacleFirework>();
        // Init takes the cells of the running game, so StartClassic has to come before this
        // helper.
        firework->Init(x, y, Game().mapCubes, hits);
        return *firework;
    }
    bool CountShown(ObstacleBox& box, int32_t n) {
        return box.transform().Find("img_" + std::to_string(n))->gameObject().activeSelf();
    }
};

TEST_F(ObstacleTest, AnIcedCellSurvivesOneClearAndEmptiesAtTheNext) {
    StartClassic({0, 0, -1});
    Fill(BottomLine(6));
    Game().CreateIceInMap(3, 0);
    DropOn(0, 7, 0);
    // The ice took the first clear, so the cell keeps the colour 1 it got from Fill while its
    // neighbour is emptied.
    EXPECT_FALSE(CellAt(3, 0).IsEmpty());
    EXPECT_EQ(CellAt(3, 0).ColorIndex, 1);
    EXPECT_TRUE(CellAt(2, 0).IsEmpty());
    // x = 3 is left out because that cell is still filled.
    Fill({{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}});
    DropOn(1, 7, 0);
    EXPECT_TRUE(CellAt(3, 0).IsEmpty());
}

TEST_F(ObstacleTest, BreakingIceBurstsOnItsCellAndTheBurstGoes) {
    Template("Prefab/Spine/Spine_ObatacleOrBoom", {});
    StartClassic({0, -1, -1});
    Fill(BottomLine(6));
    Game().CreateIceInMap(3, 0);
    DropOn(0, 7, 0);
    ASSERT_EQ(EffectsNamed("Prefab/Spine/Spine_ObatacleOrBoom"), 1);
    EXPECT_EQ(std::ranges::count(sounds, "ice"), 1);
    Seconds(0.55f);
    EXPECT_EQ(EffectsNamed("Prefab/Spine/Spine_ObatacleOrBoom"), 0);
}

TEST_F(ObstacleTest, ABoxLosesOneHitPerSecondAndFreesItsCellAtTheLast) {
    StartClassic({0, 0, 0});
    auto& box = Firework(6, 0, 2);
    EXPECT_FALSE(CellAt(6, 0).IsEmpty());
    EXPECT_FALSE(Game().CheckCanPlace(6, 0, 0));
    // The box already fills [6, 0], so the cells 0 to 5 and the drop on x = 7 make the line
    // complete.
    Fill(BottomLine(5));
    DropOn(0, 7, 0);
    EXPECT_EQ(box.BreakNum, 1);
    EXPECT_EQ(CellAt(6, 0).FireworkNum, 1);
    EXPECT_FALSE(CellAt(6, 0).IsEmpty());

    // A second clear within the second is lost.
    Fill(BottomLine(5));
    DropOn(1, 7, 0);
    EXPECT_EQ(CellAt(6, 0).FireworkNum, 1);

    // The box takes its next hit only after a second has passed, hence the wait before the third
    // clear.
    Seconds(1.1f);
    Fill(BottomLine(5));
    DropOn(2, 7, 0);
    EXPECT_EQ(CellAt(6, 0).FireworkNum, 0);
    EXPECT_TRUE(CellAt(6, 0).IsEmpty());
    EXPECT_EQ(std::ranges::count(sounds, "woodbox_broke"), 1);
}

TEST_F(ObstacleTest, ABoxShowsTheHitsItReallyHas) {
    StartClassic();
    // Pairs of the hits asked for and the hits the box then has: below 1 becomes 1, and 7 is cut
    // to 3.
    const std::vector<std::pair<int32_t, int32_t>> cases{{-1, 1}, {0, 1}, {2, 2}, {3, 3}, {7, 3}};
    int32_t x = 0;
    for (auto [given, hits] : cases) {
        // Each box gets its own cell along y = 7, so none is set on a cell that is already taken.
        auto& box = Firework(x++, 7, given);
        EXPECT_EQ(box.BreakNum, hits) << given;
        EXPECT_TRUE(CountShown(box, hits)) << given;
    }
}

}  // namespace
}  // namespace minigame_6::testing
