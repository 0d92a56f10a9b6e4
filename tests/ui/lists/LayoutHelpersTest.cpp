/*
 * Exercises a set of small layout and input helpers one at a time, each on objects built inside
 * its own test. A test sets the fields of a component, lets it act by enabling it, calling it or
 * running frames, and then reads the resulting rectangles, texts or active flags. Some helpers act
 * on the spot and others need a frame or more, so the Frames calls are part of what is checked.
 * Screen size, selection and keyboard are shared state that these tests change.
 */
#include "ListsFixture.h"
#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "ui/lists/EnPreferredLayout.h"
#include "ui/lists/IndependentControl.h"
#include "ui/lists/SizeFitTTF.h"
#include "ui/lists/TextPlacementFitter.h"
#include "ui/lists/ToggleSlider.h"
#include "ui/lists/UIHeightFitnessForIPhoneX.h"
#include "ui/lists/UIInputFieldFilterEmoji.h"
#include "ui/lists/UIInputOnFocus.h"
#include "ui/lists/UIPosFitnessForIPhoneX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui::testing {
namespace {

using host::GameObject;
using host::RectTransform;

class LayoutHelpersTest : public ListsTest {
protected:
    // The screen size outlives a test, so the reference size is put back even when an assertion
    // has cut the test short.
    void TearDown() override {
        host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
        ListsTest::TearDown();
    }
};

// The height comes to 10 + 50 + 5 + 50 + 5 + 50 + 10 = 180. A box of 100 grows to that; one of 200
// shrinks to it only with is_reduce set.
TEST_F(LayoutHelpersTest, AColumnStacksWithItsGapsAndGrowsOrShrinksAsAsked) {
    struct Case {
        float initial;
        bool reduce;
        float height;
    };
    for (const Case c : {Case{100, false, 180}, Case{200, false, 200}, Case{200, true, 180}}) {
        GameObject& box = Child("Column");
        Rect(box).setSizeDelta({100, c.initial});
        std::vector<RectTransform*> elts;
        for (int i = 0; i < 3; ++i) {
            elts.push_back(&Rect(Child("Elt", &box.transform())));
            elts.back()->setSizeDelta({100, 50});
        }
        // The layout is added while the box is inactive, so enabling it below finds the children
        // and spacings complete.
        box.SetActive(false);
        auto* layout = box.AddComponent<EnPreferredLayout>();
        for (RectTransform* e : elts) {
            layout->childElts.emplace_back(e);
        }
        // Each value is the gap before the child with the same index. The second child sits at
        // -(10 + 50 + 5) = -65 and the third at -(65 + 50 + 5) = -120.
        layout->childSpacing = {0, 5, 5};
        layout->layoutType = 1;
        layout->upper = layout->lower = 10;
        layout->align = true;
        layout->is_reduce = c.reduce;
        box.SetActive(true);
        Frames(3);
        EXPECT_FLOAT_EQ(elts[1]->anchoredPosition().y, -65);
        EXPECT_FLOAT_EQ(elts[2]->anchoredPosition().y, -120);
        EXPECT_FLOAT_EQ(Rect(box).rect().height, c.height) << c.initial << " " << c.reduce;
        EXPECT_TRUE(layout->Settled());

        elts[0]->gameObject().SetActive(false);  // the second becomes the first: no gap
        layout->SetDirty();
        Frames(1);
        // The first visible child starts at the upper margin of 10, and its own gap of 5 is
        // dropped.
        EXPECT_FLOAT_EQ(elts[1]->anchoredPosition().y, -10);
        // Positions are right after one frame, but the layout counts as settled only after three.
        EXPECT_FALSE(layout->Settled());
        Frames(2);
        EXPECT_TRUE(layout->Settled());
        host::World::Instance().Destroy(&box);
        Frames(1);
    }
}

// The comparison is strict: 2400/1080 is 2.22 and gets the 66 pixels, while 2160/1080 is exactly 2
// and gets none. The bar grows from 100 to 166 and moves from 0 to -66. No frame runs before the
// checks, so both components act as they are added and the screen size has to be set first.
TEST_F(LayoutHelpersTest, OnlyScreensTallerThanTwoToOneGetTheOffset) {
    struct Case {
        int32_t width, height;
        float fitted;
    };
    for (const Case c : {Case{1080, 2400, 166}, Case{1080, 2160, 100}}) {
        host::Screen::SetSize(c.width, c.height);
        GameObject& bar = Child("Bar");
        Rect(bar).setSizeDelta({300, 100});
        Rect(bar).setAnchoredPosition({0, 0});
        bar.AddComponent<UIHeightFitnessForIPhoneX>();
        bar.AddComponent<UIPosFitnessForIPhoneX>();
        EXPECT_FLOAT_EQ(Rect(bar).sizeDelta().y, c.fitted) << c.height;
        EXPECT_FLOAT_EQ(Rect(bar).anchoredPosition().y, 100 - c.fitted) << c.height;
        host::World::Instance().Destroy(&bar);
        Frames(1);
    }
}

// The filter looks at one UTF-16 unit at a time. A character beyond the 16-bit range arrives as
// two surrogates, each replaced by its own ballot box, so one typed face becomes two boxes in the
// text. Clearing the patterns lets characters through unchanged.
TEST_F(LayoutHelpersTest, EmojiBecomeBallotBoxesUnitByUnit) {
    GameObject& field = Box("Field", kScreenCentre, {400, 80});
    auto* filter = field.AddComponent<UIInputFieldFilterEmoji>();
    EXPECT_EQ(filter->MyOnValidateInput("", 0, 0x2714), UIInputFieldFilterEmoji::kBallotBox);
    EXPECT_EQ(filter->MyOnValidateInput("", 0, 0x27B1), 0x27B1);
    EXPECT_EQ(filter->MyOnValidateInput("", 0, 'a'), 'a');
    Frames(1);
    // Typed text goes to the field that has the focus, so it is tapped first.
    fingers.Tap(kScreenCentre);
    host::Input::TextTyped("a\xF0\x9F\x98\x80");  // U+1F600: two surrogates
    Frames(2);
    EXPECT_EQ(filter->text(), "a\xE2\x98\x90\xE2\x98\x90");
    filter->ClearPatterns("");
    EXPECT_EQ(filter->MyOnValidateInput("", 0, 0x2714), 0x2714);
}

TEST_F(LayoutHelpersTest, TextsTakeTheirPreferredWidthAndStayWithinTheirBounds) {
    GameObject& label = Box("Label", kScreenCentre, {100, 40});
    // Removed at once and not at the end of the frame, because the text component is added to the
    // same object in the next step.
    host::World::Instance().DestroyImmediate(label.GetComponent<host::Image>());
    auto* fit = label.AddComponent<SizeFitTTF>();
    fit->setText("A caption wider than its rect");
    const float w = fit->preferredWidth();
    ASSERT_GT(w, 100);
    struct Case {
        float maxWidth, width, scale;
    };
    // The rectangle takes the preferred width w in both cases, and the limit works through the
    // scale: with MaxWidth at w/2 the scale is 0.5, so the text appears w/2 wide. A limit above w
    // leaves the scale at 1. The text set is the same as before, so the fit has to be made again
    // even without a change.
    for (const Case c : {Case{w / 2, w, 0.5f}, Case{w * 2, w, 1.0f}}) {
        fit->MaxWidth = c.maxWidth;
        fit->setText("A caption wider than its rect");
        EXPECT_FLOAT_EQ(Rect(label).sizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(Rect(label).sizeDelta().y, 40);
        EXPECT_FLOAT_EQ(Rect(label).localScale().x, c.scale) << c.maxWidth;
    }
    fit->setText("");
    EXPECT_FLOAT_EQ(Rect(label).localScale().x, fit->MaxScale);

    GameObject& placed = Box("Placed", kScreenCentre, {100, 40});
    host::World::Instance().DestroyImmediate(placed.GetComponent<host::Image>());
    placed.SetActive(false);
    auto* fitter = placed.AddComponent<TextPlacementFitter>();
    fitter->setText("A caption wider than its rect");
    fitter->m_PlacementSetting = {0, 0.5f};  // the left edge stays
    // The rectangle is 100 wide, so its left edge lies 50 before the centre. For that edge to
    // stay, the centre has to move right by half of the added width.
    const float left = Rect(placed).anchoredPosition().x - 50;
    placed.SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(placed).sizeDelta().x, fitter->preferredWidth());
    EXPECT_FLOAT_EQ(Rect(placed).anchoredPosition().x - fitter->preferredWidth() / 2, left);
}

// The lift is the distance from the field to the line, centre to centre: 400 - 100 = 300. The
// field is a child of the panel, so moving the panel brings it up. Hiding the keyboard restores
// the old position and also drops the selection.
TEST_F(LayoutHelpersTest, AFieldBelowTheLineLiftsItsPanelWhileTheKeyboardShows) {
    GameObject& panel = Box("Panel", kScreenCentre, {750, 1334});
    GameObject& line = Box("Line", {375, 400}, {750, 10});
    GameObject& field = Box("Field", {375, 100}, {300, 60}, &panel.transform());
    auto* focus = field.AddComponent<UIInputOnFocus>();
    focus->rectOffParent = &Rect(line);
    focus->targetTransform = &Rect(panel);
    Frames(1);
    const glm::vec2 origin = Rect(panel).anchoredPosition();

    host::EventSystem::Instance().SetSelectedGameObject(&field);
    EXPECT_NE(std::find(lines().begin(), lines().end(), "OnFocus"), lines().end());
    host::Input::setKeyboardVisible(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(panel).anchoredPosition().y, origin.y + 300) << "the field comes up to the line";
    host::Input::setKeyboardVisible(false);
    Frames(1);
    EXPECT_EQ(Rect(panel).anchoredPosition(), origin);
    EXPECT_EQ(host::EventSystem::Instance().currentSelectedGameObject(), nullptr);
}

// The value is the index of the toggle to show. With three toggles, 3 is still accepted and hides
// them all, while 4 and -1 lie outside the range and leave the state as it was.
TEST_F(LayoutHelpersTest, TheToggleShowsItsValueAndIgnoresOthers) {
    GameObject& root = Child("Toggle");
    auto* toggle = root.AddComponent<ToggleSlider>();
    std::vector<GameObject*> toggles;
    for (int i = 0; i < 3; ++i) {
        toggles.push_back(&Child("T", &root.transform()));
        toggle->listToggles.emplace_back(&toggles.back()->transform());
    }
    toggle->SetValue(1);
    EXPECT_EQ(std::vector<bool>({toggles[0]->activeSelf(), toggles[1]->activeSelf(), toggles[2]->activeSelf()}),
              std::vector<bool>({false, true, false}));
    toggle->SetValue(4);
    toggle->SetValue(-1);
    EXPECT_TRUE(toggles[1]->activeSelf());
    toggle->SetValue(3);
    EXPECT_FALSE(toggles[0]->activeSelf() || toggles[1]->activeSelf() || toggles[2]->activeSelf());
}

// A new panel hides the one before it, and destroying the newer brings the older back. Each change
// is given a frame to take effect.
TEST_F(LayoutHelpersTest, OnlyTheNewestIndependentPanelShows) {
    GameObject& a = Child("A");
    a.AddComponent<IndependentControl>();
    Frames(1);
    GameObject& b = Child("B");
    b.AddComponent<IndependentControl>();
    Frames(1);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    host::World::Instance().Destroy(&b);
    Frames(1);
    EXPECT_TRUE(a.activeSelf());
    host::World::Instance().Destroy(&a);
    Frames(1);
}

}  // namespace
}  // namespace ui::testing
