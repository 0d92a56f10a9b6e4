/*
 * Layout groups and a size fitter arrange plain boxes in a panel, and the tests compare the
 * results with positions worked out by hand. Each test builds a panel, configures a group, adds
 * items and runs a frame, because layout is applied during the frame and not by the setters.
 * Rectangles are then read in the panel's own coordinates, so the panel's place on the canvas does
 * not matter.
 */
#include "WidgetFixture.h"
#include "host/widgets/ContentSizeFitter.h"
#include "host/widgets/GridLayoutGroup.h"
#include "host/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/LayoutRebuilder.h"

#include <gtest/gtest.h>

namespace host::testing {
namespace {

class LayoutTest : public WidgetTest {
protected:
    // A 300 x 400 panel in the middle of the canvas.
    GameObject& Panel() {
        GameObject& panel = Child("Panel");
        Rect(panel).setSizeDelta({300, 400});
        return panel;
    }
    RectTransform& Item(GameObject& parent, glm::vec2 size) {
        // The size set here is what a group works with while it does not control the child's size;
        // a controlling group or a grid replaces it.
        RectTransform& r = Rect(Child("Item", &parent.transform()));
        r.setSizeDelta(size);
        return r;
    }
    // A child's rectangle in its parent's rectangle, measured from the parent's upper-left corner, y downwards.
    static ::host::Rect Placed(const RectTransform& child) {
        // Corner 0 is the lower left, 1 the upper left and 2 the upper right. The child must have
        // a parent rectangle, as it is dereferenced unchecked. World y grows upwards, hence the
        // swapped subtraction for y.
        const auto c = child.GetWorldCorners();
        const auto p = child.parentRect()->GetWorldCorners();
        return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
};

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenWithPaddingAndSpacing) {
    GameObject& panel = Panel();
    auto* group = panel.AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, so the first child starts at (10, 20).
    group->setPadding({10, 10, 20, 20});
    group->setSpacing(5);
    // With forced expansion off, the panel's spare space is not shared out, and the children stay
    // packed at the top left.
    group->setChildForceExpandHeight(false);
    group->setChildForceExpandWidth(false);
    RectTransform& a = Item(panel, {100, 50});
    RectTransform& b = Item(panel, {120, 60});
    RectTransform& c = Item(panel, {100, 70});
    Frames(1);
    EXPECT_EQ(Placed(a), (::host::Rect{10, 20, 100, 50}));
    // 20 of padding, 50 for the first child and 5 of spacing put it at 75; the third follows at 75
    // + 60 + 5 = 140.
    EXPECT_EQ(Placed(b), (::host::Rect{10, 75, 120, 60}));
    EXPECT_EQ(Placed(c), (::host::Rect{10, 140, 100, 70}));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 50 + 5 + 60 + 5 + 70 + 20);
    EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 120 + 10);
    // Centred on both axes, an inactive child leaves no gap.
    group->setChildAlignment(TextAnchor::MiddleCenter);
    b.gameObject().SetActive(false);
    Frames(1);
    // Only one gap of 5 is left with two active children. The sum is 165, so the content starts
    // (400 - 165) / 2 = 117.5 lower, and the first child sits at 137.5.
    const float used = 20 + 50 + 5 + 70 + 20;
    EXPECT_EQ(Placed(a), (::host::Rect{100, (400 - used) / 2 + 20, 100, 50}));
    EXPECT_EQ(Placed(c), (::host::Rect{100, (400 - used) / 2 + 75, 100, 70}));
}

TEST_F(LayoutTest, AHorizontalGroupSharesSpareWidthByFlexibility) {
    GameObject& panel = Panel();
    auto* group = panel.AddComponent<HorizontalLayoutGroup>();
    // The group now sets the sizes itself, so the items' own 10 x 10 no longer counts.
    group->setChildControlWidth(true);
    group->setChildControlHeight(true);
    std::vector<LayoutElement*> elements;
    for (int32_t i = 0; i < 3; ++i) {
        LayoutElement* e = Item(panel, {10, 10}).gameObject().AddComponent<LayoutElement>();
        e->setPreferredWidth(50);
        elements.push_back(e);
    }
    Frames(1);
    const auto& items = panel.transform().children();
    for (int32_t i = 0; i < 3; ++i) {
        // The preferred widths use 150 of 300, and the spare 150 is split evenly: 50 + 50 = 100
        // each.
        EXPECT_EQ(Placed(*static_cast<RectTransform*>(items[static_cast<size_t>(i)])),
                  (::host::Rect{100.0f * static_cast<float>(i), 0, 100, 400}));
    }
    elements[2]->setFlexibleWidth(2);  // forced expansion gives the others 1 each
    Frames(1);
    // The spare 150 is now split 1 : 1 : 2, giving widths of 87.5, 87.5 and 125.
    EXPECT_FLOAT_EQ(Placed(*static_cast<RectTransform*>(items[1])).x, 87.5f);
    EXPECT_FLOAT_EQ(Placed(*static_cast<RectTransform*>(items[2])).width, 125.0f);
    // Narrower than preferred: sizes fall back towards the minimum.
    elements[0]->setMinWidth(30);
    Rect(panel).setSizeDelta({90, 400});
    Frames(1);
    // The minimums sum to 30 and the preferred widths to 150, so a width of 90 lies halfway
    // between. The first item gets half of its own range from 30 to 50, which is 40.
    EXPECT_FLOAT_EQ(Placed(*static_cast<RectTransform*>(items[0])).width, 30 + 20 * (90 - 30) / (150 - 30.0f));
}

TEST_F(LayoutTest, AGridFillsRowsOfAsManyCellsAsFit) {
    GameObject& panel = Panel();
    // Three cells of 100 with two gaps of 10 need 320 and fit; a fourth would need 430.
    Rect(panel).setSizeDelta({330, 400});
    auto* grid = panel.AddComponent<GridLayoutGroup>();
    grid->setSpacing({10, 10});
    std::vector<RectTransform*> items;
    for (int32_t i = 0; i < 5; ++i) {
        // The tiny size shows that the grid imposes its cell size on the items.
        items.push_back(&Item(panel, {1, 1}));
    }
    Frames(1);
    EXPECT_EQ(Placed(*items[2]), (::host::Rect{220, 0, 100, 100}));
    EXPECT_EQ(Placed(*items[3]), (::host::Rect{0, 110, 100, 100}));
    grid->setStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(2);
    Frames(1);
    // Two columns filled from the right: the first item takes the right column at x 110, and the
    // fifth opens the third row there at y 220.
    EXPECT_EQ(Placed(*items[0]), (::host::Rect{110, 0, 100, 100}));
    EXPECT_EQ(Placed(*items[4]), (::host::Rect{110, 220, 100, 100}));
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 3 * 110 - 10);
}

TEST_F(LayoutTest, AFittedGroupGrowsWithItsChildrenAndAStillFrameLaysNothingOut) {
    GameObject& panel = Panel();
    auto* group = panel.AddComponent<VerticalLayoutGroup>();
    group->setSpacing(10);
    auto* fitter = panel.AddComponent<ContentSizeFitter>();
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Item(panel, {100, 40});
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(panel).rect().height, 40);
    Item(panel, {100, 60});
    Frames(1);
    // 40 + 10 of spacing + 60.
    EXPECT_FLOAT_EQ(Rect(panel).rect().height, 110);
    // Taken after the layout has settled and compared as a difference, because the rebuilder is
    // one shared instance whose count already includes earlier work.
    const uint64_t before = LayoutRebuilder::Instance().rebuilds();
    Frames(3);
    EXPECT_EQ(LayoutRebuilder::Instance().rebuilds(), before);
    EXPECT_EQ(LayoutRebuilder::Instance().pending(), 0u);
}

}  // namespace
}  // namespace host::testing
