/*
 * Drags, flings and taps a scroll view with its scroll bar and reads back position, offset, thumb
 * and callbacks. The fixture wires one view, one column and one slider together, and the callbacks
 * append words to a shared list, so a test can check which events came and in what order. Finger
 * movement goes through the interaction fixture and passes frame by frame, whereas springing back
 * and gliding need further frames. The view and its thumb drive each other, and tests cover both
 * directions.
 */
#include "ListsFixture.h"
#include "host/input/Input.h"
#include "host/widgets/RectMask2D.h"
#include "ui/lists/FocusScroll.h"
#include "ui/lists/LiteScroll.h"
#include "ui/lists/LiteScrollItem.h"
#include "ui/lists/LiteScrollSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui::testing {
namespace {

using host::GameObject;
using host::RectTransform;

constexpr glm::vec2 kView{300, 400};
constexpr float kContentLength = 1000;  // 600 pixels to scroll

// With anchors and pivot at the top middle, the anchored y is 0 at the top of the list and grows
// as the column is pushed up.
void HangColumn(RectTransform& column) {
    column.setAnchorMin({0.5f, 1});
    column.setAnchorMax({0.5f, 1});
    column.setPivot({0.5f, 1});
    column.setSizeDelta({kView.x, kContentLength});
}

// A 300 x 400 vertical view in the middle of the screen over a 1000 pixel column that hangs from its top, with a
// scroll bar whose 400 pixel track runs down its right side.
class LiteScrollTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        view = &Box("View", kScreenCentre, kView);
        view->AddComponent<host::RectMask2D>();
        GameObject& column = Child("Content", &view->transform());
        content = &Rect(column);
        content->setAnchorMin({0.5f, 1});
        content->setAnchorMax({0.5f, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({kView.x, kContentLength});

        GameObject& track = Box("Track", kScreenCentre + glm::vec2(170, 0), {20, kView.y});
        GameObject& thumb = Box("Thumb", kScreenCentre, {20, 40}, &track.transform());
        slider = track.AddComponent<LiteScrollSlider>();
        slider->slidingArea = &Rect(track);
        slider->slidingBar = &Rect(thumb);

        // The scroll view gets its rectangles, slider and callbacks before the first frame runs,
        // which leaves it at rest at the top.
        scroll = view->AddComponent<LiteScroll>();
        scroll->viewport = &Rect(*view);
        scroll->content = content;
        scroll->vertical = true;
        scroll->sliderBar = slider;
        scroll->endScrollAction = [this] { heard.push_back("stop"); };
        scroll->upLeftHintAction = [this] { heard.push_back("hint up"); };
        scroll->downRightHintAction = [this] { heard.push_back("hint down"); };
        scroll->upLeftReleaseAction = [this] { heard.push_back("release up"); };
        scroll->downRightReleaseAction = [this] { heard.push_back("release down"); };
        Frames(1);
    }
    // 1 at the top and 0 at the bottom, beyond either when overscrolled. It runs against offset():
    // the offset is (1 - position) * 600, so 0.5 means 300 pixels.
    float position() const { return scroll->normalizedPosition().y; }
    float offset() const { return content->anchoredPosition().y; }
    // 0 at the top of the track and negative further down.
    float thumbY() const { return slider->slidingBar->anchoredPosition().y; }
    // Frames until the view reports its rest, at most `limit`.
    int FramesToStop(int limit) {
        // Looks at the last word in the list after each frame. A "stop" left over from before
        // would end the wait on the first frame, so clear the list where one may be there; -1
        // means the limit ran out.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (!heard.empty() && heard.back() == "stop") {
                return i;
            }
        }
        return -1;
    }

    GameObject* view = nullptr;
    RectTransform* content = nullptr;
    LiteScroll* scroll = nullptr;
    LiteScrollSlider* slider = nullptr;
    std::vector<std::string> heard;
};

TEST_F(LiteScrollTest, StartsAtTheTopWithAThumbOfTheVisibleShare) {
    EXPECT_TRUE(scroll->NeedScroll());
    EXPECT_FLOAT_EQ(scroll->NormalizedArea().y, 600);
    EXPECT_FLOAT_EQ(position(), 1);
    EXPECT_TRUE(slider->NeedSliding());
    // The thumb takes the visible share of the track, with one pixel added to the content length:
    // 400 * 400 / 1001 is about 159.8, which leaves about 240.2 of travel.
    EXPECT_NEAR(slider->slidingBar->sizeDelta().y, kView.y * kView.y / (kContentLength + 1), 1e-3f);
    EXPECT_FLOAT_EQ(thumbY(), 0);
}

// Dragging down at the top pulls the column below its edge, so the offset turns negative. The hint
// comes once although the drag goes on past its threshold, and the release word comes as the
// finger lifts, before any spring-back frame.
TEST_F(LiteScrollTest, PullingPastTheTopStretchesHintsOnceAndSpringsBackIn0_2Seconds) {
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(0, 150), 15);
    const float pulled = -offset();
    EXPECT_GT(pulled, 40);
    EXPECT_LT(pulled, 150);  // the rubber band gives less than the finger moved
    EXPECT_GT(position(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"hint up"}));
    EXPECT_LT(slider->slidingBar->sizeDelta().y, kView.y * kView.y / (kContentLength + 1));  // shortened thumb

    fingers.Up(kScreenCentre - glm::vec2(0, 150));
    EXPECT_EQ(heard, (std::vector<std::string>{"hint up", "release up"}));
    const int frames = FramesToStop(30);
    // 0.2 seconds are 12 frames at 60 a second; the range leaves room for the frames at both ends.
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 14);  // 0.2 s
    EXPECT_FLOAT_EQ(position(), 1);
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_NEAR(slider->slidingBar->sizeDelta().y, kView.y * kView.y / (kContentLength + 1), 1e-3f);
}

// A pull of 40 pixels stays below the hint threshold, so neither a hint nor a release is told, but
// the spring back still ends in a stop.
TEST_F(LiteScrollTest, AShortPullGivesNoHintAndTheBottomPullsTheOtherWay) {
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(0, 40), 4);
    fingers.Up(kScreenCentre - glm::vec2(0, 40));
    Frames(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"stop"}));

    heard.clear();
    // A duration of 0 jumps to the bottom directly, with no frame between this and the drag.
    scroll->ScrollToPosition({0, 0}, 0, false);
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(0, 200), 20);
    fingers.Up(kScreenCentre + glm::vec2(0, 200));
    Frames(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"hint down", "release down", "stop"}));
    EXPECT_FLOAT_EQ(position(), 0);
}

// The finger moves 20 pixels per step and lifts without a pause, which leaves the view with speed.
// At most 150 frames make up 2.5 seconds, and one more is allowed for the report. At rest the
// thumb stands at (p - 1) times its travel, so a position of 0.5 puts it near -120.
TEST_F(LiteScrollTest, AFlungViewGlidesForAtMost2_5SecondsWithTheThumbFollowing) {
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(0, 60), 3);
    const float released = offset();
    fingers.Up(kScreenCentre + glm::vec2(0, 60));
    EXPECT_TRUE(scroll->Decelerating());
    const int frames = FramesToStop(400);
    ASSERT_GT(frames, 0);
    EXPECT_LE(frames, 151);              // 2.5 s
    EXPECT_GT(offset(), released + 20);  // went on after the finger lifted
    EXPECT_LE(offset(), 600);
    const float p = position();
    EXPECT_GE(p, 0);
    EXPECT_NEAR(thumbY(), (p - 1) * (kView.y - slider->slidingBar->sizeDelta().y), 0.5f);
}

TEST_F(LiteScrollTest, AFingerFollowsPixelForPixelInsideTheBounds) {
    scroll->ScrollToPosition({0, 0.5f}, 0, false);
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(0, 100), 10);
    EXPECT_NEAR(offset(), 300 + 100, 1e-3f);
    fingers.Up(kScreenCentre + glm::vec2(0, 100));
}

// The tap lands two frames into a spring back of about twelve. It must neither leave the view held
// nor freeze it outside its bounds: the return goes on and still ends with a stop.
TEST_F(LiteScrollTest, ATapWhileOverscrolledSpringsBackAndTheViewReportsItsRest) {
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(0, 150), 15);
    fingers.Up(kScreenCentre - glm::vec2(0, 150));
    Frames(2);  // springing back
    fingers.Tap(kScreenCentre);
    EXPECT_FALSE(scroll->Holding());
    heard.clear();
    EXPECT_GT(FramesToStop(30), 0);
    EXPECT_FLOAT_EQ(position(), 1);

    heard.clear();
    fingers.Tap(kScreenCentre);  // at rest inside the bounds: a tap is a stop at once
    EXPECT_EQ(heard, (std::vector<std::string>{"stop"}));
}

// A thumb that still counted as held would not follow the view, so the jump to the bottom shows
// that it was released: it has to stand at the far end of its travel.
TEST_F(LiteScrollTest, ATappedThumbLetsGoAndFollowsTheListAgain) {
    fingers.Tap(RectTransform::WorldToScreenPoint(nullptr, slider->slidingBar->position()));
    EXPECT_FALSE(slider->Holding());
    scroll->ScrollToPosition({0, 0}, 0, false);
    Frames(1);
    EXPECT_NEAR(thumbY(), -(kView.y - slider->slidingBar->sizeDelta().y), 1e-3f);
}

TEST_F(LiteScrollTest, DraggingTheThumbMovesTheView) {
    // The canvas is an overlay, so the conversion to screen coordinates is done with a null
    // camera.
    const glm::vec2 thumb = RectTransform::WorldToScreenPoint(nullptr, slider->slidingBar->position());
    fingers.Drag(thumb, thumb - glm::vec2(0, 110), 11);
    const float travel = kView.y - slider->slidingBar->sizeDelta().y;
    EXPECT_NEAR(thumbY(), -110, 1e-3f);
    // Moving 110 of about 240.2 pixels of travel takes the view from 1 to about 0.542.
    EXPECT_NEAR(position(), 1 - 110 / travel, 1e-4f);
    fingers.Up(thumb - glm::vec2(0, 110));
}

// A column 300 pixels down out of 600 reads as position 0.5 and is not sent back to the top. The
// scroll to the bottom covers the other 300 pixels in 0.5 seconds, so its first frame must end
// just past 300; starting from the top would give a far smaller offset.
TEST_F(LiteScrollTest, AContentPlacedByItsTemplateKeepsItsPlaceAndTheFirstMoveStartsThere) {
    GameObject& other = Box("Other", kScreenCentre, kView);
    GameObject& column = Child("Column", &other.transform());
    RectTransform& rect = Rect(column);
    rect.setAnchorMin({0.5f, 1});
    rect.setAnchorMax({0.5f, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({kView.x, kContentLength});
    rect.setAnchoredPosition({0, 300});
    auto* placed = other.AddComponent<LiteScroll>();
    placed->viewport = &Rect(other);
    placed->content = &rect;
    placed->vertical = true;
    Frames(1);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(placed->normalizedPosition().y, 0.5f);
    placed->ScrollToPosition({0, 0}, 0.5f, false);
    Frames(1);
    EXPECT_GT(rect.anchoredPosition().y, 300);
    EXPECT_LT(rect.anchoredPosition().y, 360);
}

TEST_F(LiteScrollTest, AShortContentDoesNotScrollAndAShrinkableOneSpringsBack) {
    // 200 pixels fit into the view of 400, so there is nothing to scroll, the drag moves nothing
    // and the scroll bar is hidden.
    content->setSizeDelta({kView.x, 200});
    scroll->Init(false);
    EXPECT_FALSE(scroll->NeedScroll());
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(0, 100), 10);
    EXPECT_FLOAT_EQ(offset(), 0);
    fingers.Up(kScreenCentre + glm::vec2(0, 100));
    EXPECT_FALSE(slider->slidingArea->gameObject().activeSelf());

    // With shrinkable set, a short content still counts as scrollable, so it can be pulled a
    // little and springs back.
    scroll->shrinkable = true;
    Frames(4);  // the countdown of the last initialisation has run out
    scroll->SetDirty(true);
    scroll->SetDirty(false);
    EXPECT_TRUE(scroll->NeedScroll());
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(0, 100), 10);
    EXPECT_LT(offset(), 0);  // one pixel of area: the band barely gives
    fingers.Up(kScreenCentre - glm::vec2(0, 100));
    Frames(20);
    EXPECT_FLOAT_EQ(offset(), 0);
}

// The locked end takes the whole pull, so neither hint nor release is heard. The fling still has
// to run out and report one stop, which fits into 200 frames because a glide lasts at most 150.
TEST_F(LiteScrollTest, BoundsLockPinsTheEnds) {
    scroll->boundsLock = true;
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(0, 150), 15);
    EXPECT_FLOAT_EQ(position(), 1);
    fingers.Up(kScreenCentre - glm::vec2(0, 150));
    EXPECT_GT(FramesToStop(200), 0);  // the glide runs out against the pinned end
    EXPECT_EQ(heard, (std::vector<std::string>{"stop"}));
    EXPECT_FLOAT_EQ(position(), 1);
}

// A press in mid-glide holds the column where it is. No stop is reported while the finger stays
// down, so a listener must not expect one for every interrupted glide.
TEST_F(LiteScrollTest, ADownPressStopsAGlideWithoutAStop) {
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(0, 60), 3);
    fingers.Up(kScreenCentre + glm::vec2(0, 60));
    Frames(5);
    fingers.Down(kScreenCentre);
    const float held = offset();
    Frames(10);
    EXPECT_FLOAT_EQ(offset(), held);
    EXPECT_TRUE(heard.empty());
    fingers.Up(kScreenCentre);
}

// The length is 5 + 450 + 20 + 7 = 482: the margins, the three items and two gaps. The child
// without a LiteScrollItem adds neither length nor a gap. The second item starts at -115 and the
// third at -275.
TEST_F(LiteScrollTest, AlignedItemsAreLaidOutWithGapsAndMargins) {
    for (int i = 0; i < 3; ++i) {
        GameObject& item = Child("Item", &content->transform());
        Rect(item).setAnchorMin({0.5f, 1});
        Rect(item).setAnchorMax({0.5f, 1});
        Rect(item).setPivot({0.5f, 1});
        Rect(item).setSizeDelta({100, 100 + 50 * i});
        item.AddComponent<LiteScrollItem>();
    }
    Child("Unmarked", &content->transform());
    scroll->align = true;
    scroll->fSpacing = 10;
    scroll->fTopOffset = 5;
    scroll->fBottomOffset = 7;
    scroll->Init(false);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 5 + 100 + 150 + 200 + 2 * 10 + 7);
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 0);
    const auto children = content->children();
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(children[1])->anchoredPosition().y, -(5 + 100 + 10));
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(children[2])->anchoredPosition().y, -(5 + 100 + 150 + 20));
}

// The middle line lies 200 pixels below the top of the view. The item there keeps its full scale
// and place; the one 100 pixels lower has a scale of 0.9 and a shift of 3 pixels.
TEST_F(LiteScrollTest, AFocusViewShrinksAndShiftsItemsAwayFromTheMiddle) {
    GameObject& other = Box("Focus", kScreenCentre, kView);
    RectTransform& column = Rect(Child("Column", &other.transform()));
    HangColumn(column);
    std::vector<RectTransform*> items;
    for (float y : {-200.0f, -300.0f}) {  // on the middle line, and 100 pixels below it
        items.push_back(&Rect(Child("Item", &column.transform())));
        items.back()->setAnchorMin({0.5f, 1});
        items.back()->setAnchorMax({0.5f, 1});
        items.back()->setLocalPosition({0, y, 0});
    }
    other.SetActive(false);
    auto* focus = other.AddComponent<FocusScroll>();
    focus->viewport = &Rect(other);
    focus->content = &column;
    focus->vertical = true;
    other.SetActive(true);
    Frames(2);
    // Were the shifted place taken as a new starting point, the second item would end up farther
    // right than 3 pixels.
    focus->Init(false);  // a second initialisation records nothing twice
    Frames(1);
    EXPECT_FLOAT_EQ(items[0]->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(items[0]->localPosition().x, 0.0f);
    EXPECT_NEAR(items[1]->localScale().x, 0.9f, 1e-5f);
    EXPECT_NEAR(items[1]->localPosition().x, 0.1f * kView.x * 0.1f, 1e-4f);  // 1% of the width, to the right
    EXPECT_FLOAT_EQ(items[1]->localPosition().y, -300.0f);
}

// Position 0.25 is an offset of 450, and the manual move of -30 brings it to 420. The table of
// globals is fetched before the last frames but read after them, so it shows the final count: the
// three moves in a row lead to a single stop.
TEST_F(LiteScrollTest, ScriptsDriveTheViewAndItsCallbacks) {
    lua->DoString(R"(
        local view = GameObject.Find("View"):GetComponent(typeof(LiteScroll))
        stops = 0
        view.EndScrollAction = function() stops = stops + 1 end
        view.Spacing = 4
        view.decelerationRate = 0.3
        spacing = view.Spacing
        area = view.NormalizedArea.y
        view:ScrollToPosition(Vector2.New(0, 0.5), 0, false)
        view.normalizedPosition = Vector2.New(0, 0.25)
        view:moveScrollManually(Vector2.New(0, -30))
        vertical = view.vertical
    )",
                  "=test");
    auto globals = lua->GetTable("_G");
    EXPECT_FLOAT_EQ(globals.Get<float>("spacing"), 4);
    EXPECT_FLOAT_EQ(globals.Get<float>("area"), 600);
    EXPECT_TRUE(globals.Get<bool>("vertical"));
    EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.3f);
    EXPECT_NEAR(offset(), 450 - 30, 1e-3f);
    Frames(20);
    EXPECT_EQ(globals.Get<int>("stops"), 1);
}

}  // namespace
}  // namespace ui::testing
