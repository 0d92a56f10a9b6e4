/*
 * Covers five small components, each with one test that builds its own little scene on the shared
 * fixture. Geometry is chosen so that a rule shows at its limit: a release on the edge of a box, a
 * scroll past either end, a parent with other proportions than the design. Callbacks write to
 * local variables of the test, so they may only run while that test does.
 */
#include "ListsFixture.h"
#include "ui/lists/AnimKeyEventer.h"
#include "ui/lists/ClickPointerRaw.h"
#include "ui/lists/LiteScroll.h"
#include "ui/lists/RectRatioFitter.h"
#include "ui/lists/ScriptEvents.h"
#include "ui/lists/TileBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui::testing {
namespace {

using host::GameObject;
using host::RectTransform;

// The box is 200 pixels wide, so its edge lies 100 pixels from the centre. A release at 99 counts
// and one at exactly 100 does not, which leaves one tap from the two rounds.
TEST_F(ListsTest, ATapIsAReleaseStrictlyInsideTheBox) {
    GameObject& key = Box("Key", kScreenCentre, {200, 100});
    auto* click = key.AddComponent<ClickPointerRaw>();
    int taps = 0;
    click->onClick.AddListener([&] { ++taps; });
    Frames(1);
    // The finger rests before it lifts, so the release position decides.
    for (float dx : {99.0f, 100.0f}) {
        fingers.Down(kScreenCentre);
        fingers.Move(kScreenCentre + glm::vec2(dx, 0));
        Frames(2);
        fingers.Up(kScreenCentre + glm::vec2(dx, 0));
    }
    EXPECT_EQ(taps, 1);
}

// The content is 900 wide in a 300 view, so its anchored x runs from 0 at the left end to -600 at
// the right end. Pulling beyond an end and letting go calls that end's action, and the content
// returns to the end.
TEST_F(ListsTest, AHorizontalViewPullsLeftAndRight) {
    GameObject& view = Box("Row", kScreenCentre, {300, 200});
    RectTransform& row = Rect(Child("Content", &view.transform()));
    row.setAnchorMin({0, 0.5f});
    row.setAnchorMax({0, 0.5f});
    row.setPivot({0, 0.5f});
    row.setSizeDelta({900, 200});
    auto* scroll = view.AddComponent<LiteScroll>();
    scroll->viewport = &Rect(view);
    scroll->content = &row;
    std::string heard;
    scroll->upLeftReleaseAction = [&] { heard += "left "; };
    scroll->downRightReleaseAction = [&] { heard += "right "; };
    Frames(1);
    // The content already stands at its left end, so moving it right pushes the normalized
    // position below zero.
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(150, 0), 15);  // past the left end
    EXPECT_LT(scroll->normalizedPosition().x, 0.0f);
    fingers.Up(kScreenCentre + glm::vec2(150, 0));
    Frames(20);
    EXPECT_FLOAT_EQ(row.anchoredPosition().x, 0);
    // With a duration of 0 the position is set within the call: it is read on the next line
    // without a frame in between.
    scroll->ScrollToPosition({1, 0}, 0, false);
    EXPECT_FLOAT_EQ(row.anchoredPosition().x, -600);
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(150, 0), 15);  // past the right end
    fingers.Up(kScreenCentre - glm::vec2(150, 0));
    Frames(20);
    EXPECT_EQ(heard, "left right ");
    EXPECT_FLOAT_EQ(row.anchoredPosition().x, -600);
}

TEST_F(ListsTest, TheDesignRectCoversItsParent) {
    GameObject& parent = Child("Screen");
    Rect(parent).setSizeDelta({1080, 2340});
    GameObject& design = Child("Design", &parent.transform());
    design.AddComponent<RectRatioFitter>();
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(design).sizeDelta().x, 750);
    EXPECT_NEAR(Rect(design).localScale().x, 2340.0f / 1334.0f, 1e-5f);
}

TEST_F(ListsTest, ATileMovesItsCornersUnderTheDecorationsAndLeaves) {
    GameObject& board = Child("Board");
    // The decorations are not inside the tile or its row but beside the row, under the board, so
    // the tile has to look further up to find them.
    GameObject& decorations = Child("node_decos_bg", &board.transform());
    Child("existing", &decorations.transform());
    GameObject& row = Child("Row", &board.transform());
    GameObject& tile = Child("Tile", &row.transform());
    for (int i = 1; i <= 4; ++i) {
        Child(("img_corner" + std::to_string(i)).c_str(), &tile.transform());
    }
    tile.AddComponent<TileBlock>();
    Frames(2);
    // One child was there and four corners join it. Asserted, because the next line reads child 0.
    ASSERT_EQ(decorations.transform().childCount(), 5);
    // The corner moved last stands first, ahead of the child that was already there.
    EXPECT_EQ(decorations.transform().GetChild(0)->gameObject().name(), "img_corner4");
    EXPECT_EQ(tile.transform().childCount(), 0);
    // Once the corners are gone the component has nothing left to do and removes itself, while the
    // tile object remains.
    EXPECT_EQ(tile.GetComponent<TileBlock>(), nullptr);
}

TEST_F(ListsTest, KeyFramesReachTheScriptsAsNamedEvents) {
    std::vector<std::string> sent;
    // Name and argument are joined, so the event for key frame 7 is recorded as "OnKeyFrame7".
    SetScriptEventSender([&](const std::string& name, int32_t arg) { sent.push_back(name + std::to_string(arg)); });
    auto* keys = Child("Clip").AddComponent<AnimKeyEventer>();
    keys->OnKeyFrame(7);
    // Also needed for the tests that follow: the sender refers to the local `sent`, which ends
    // with this one.
    SetScriptEventSender(nullptr);
    keys->OnKeyFrame(8);  // without a sender the event is dropped
    EXPECT_EQ(sent, (std::vector<std::string>{"OnKeyFrame7"}));
}

}  // namespace
}  // namespace ui::testing
