/*
 * Tests an endless carousel, horizontal and vertical, together with the parts that pass drags on
 * to it: a list nested in a page and clickable pages. A test moves it by finger or by a scroll
 * call, lets frames run, then compares the current item, its index and the position of the
 * content, which rests at one page size per index. While a scroll is running, further scroll calls
 * are ignored, so tests wait for it to finish before going on. Lua functions are used where the
 * script side matters, such as overloads, callbacks and errors.
 */
#include "ListsFixture.h"
#include "host/widgets/RectMask2D.h"
#include "ui/lists/ClickPointer.h"
#include "ui/lists/LiteScroll.h"
#include "ui/lists/WrapScroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui::testing {
namespace {

using host::GameObject;
using host::RectTransform;
using Animate = WrapScroll::WrapScrollAnimateType;

// Puts the origin of a rect at its left edge, halfway up. The content and the pages share it, so
// page n is in view when the content stands at -n * width.
void HangFromLeft(RectTransform& rect) {
    rect.setAnchorMin({0, 0.5f});
    rect.setAnchorMax({0, 0.5f});
    rect.setPivot({0, 0.5f});
}

// A horizontal carousel of five pages, each filling its 400 x 300 viewport in the middle of the screen.
class WrapScrollTest : public ListsTest {
protected:
    // Kept apart from the set-up so that a derived fixture can ask for another width and number of
    // pages. The pages get the size of the viewport, hence one page is exactly one step.
    void Build(float width, int32_t count) {
        pageWidth = width;
        view = &Box("Carousel", kScreenCentre, {width, 300});
        view->AddComponent<host::RectMask2D>();
        content = &Rect(Child("Content", &view->transform()));
        HangFromLeft(*content);
        content->setSizeDelta({width, 300});
        carousel = view->AddComponent<WrapScroll>();
        carousel->viewport = &Rect(*view);
        carousel->content = content;
        carousel->scrollType = WrapScroll::WrapScrollType::Horizontal;
        for (int32_t i = 0; i < count; ++i) {
            GameObject& page = Box(("Page" + std::to_string(i)).c_str(), kScreenCentre, {width, 300});
            HangFromLeft(Rect(page));
            // `pages` keeps the order of creation. It is the way to a page after the carousel has
            // hidden it or dropped it from its own list.
            pages.push_back(&page);
            carousel->AddListItem(page.transform());
        }
        // Called once all items are in. The frame after it lets the carousel start before a script
        // looks it up.
        carousel->ArrangeItems();
        Frames(1);
        // The listener is installed last, so `changed` starts empty and holds only what a test
        // causes.
        lua->DoString(R"(
            changed = ""
            GameObject.Find("Carousel"):GetComponent(typeof(WrapScroll)):SetItemsChangeListener(
                function(go) changed = changed .. go.name .. " " end)
        )",
                      "=test");
    }
    void SetUp() override {
        ListsTest::SetUp();
        Build(400, 5);
    }
    std::string current() const { return carousel->CurrentItem()->gameObject().name(); }
    std::string changed() const { return lua->GetTable("_G").Get<std::string>("changed"); }
    // A slow drag of `dx` pixels, resting before the finger lifts, then time to settle. The first step is the
    // drag threshold, so that the content follows the whole way.
    void SlowDrag(float dx) {
        const float sign = dx < 0 ? -1.0f : 1.0f;
        fingers.Down(kScreenCentre);
        // Step 0 covers the 10 pixels of the threshold and thirty equal steps cover the rest. For
        // dx = -124 the finger goes to -10 and then 3.8 pixels a step until it reaches -124.
        for (int i = 0; i <= 30; ++i) {
            fingers.Move(kScreenCentre + glm::vec2(10 * sign + (dx - 10 * sign) * static_cast<float>(i) / 30, 0));
        }
        // The pause takes the speed out of the release, so that distance alone decides whether the
        // page turns.
        Frames(5);
        fingers.Up(kScreenCentre + glm::vec2(dx, 0));
        Frames(60);
    }

    GameObject* view = nullptr;
    RectTransform* content = nullptr;
    WrapScroll* carousel = nullptr;
    std::vector<GameObject*> pages;
    float pageWidth = 0;
};

TEST_F(WrapScrollTest, AThirdOfTheWidthTurnsAndLessSnapsBack) {
    // 0.31 of 400 is 124 pixels and turns; 0.29 is 116 and does not. The two drags enclose the
    // limit closely from both sides.
    SlowDrag(-0.31f * pageWidth);
    EXPECT_EQ(current(), "Page1");
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -pageWidth);
    EXPECT_FALSE(carousel->Scrolling());
    EXPECT_FALSE(pages[0]->activeSelf());  // only the current page stays shown
    // Starts from Page1, so snapping back means returning to -400 and not to 0.
    SlowDrag(-0.29f * pageWidth);
    EXPECT_EQ(current(), "Page1");
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -pageWidth);
    EXPECT_EQ(changed(), "Page1 Page1 ");  // told of the snap back too
}

TEST_F(WrapScrollTest, TheRowWrapsWithoutEndBothWays) {
    std::vector<std::string> seen;
    // Six turns over five pages pass the end once: Page4 is followed by Page0. The way back then
    // passes the start, from Page0 to Page4.
    for (int i = 0; i < 6; ++i) {
        SlowDrag(-0.4f * pageWidth);
        seen.push_back(current());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Page1", "Page2", "Page3", "Page4", "Page0", "Page1"}));
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        SlowDrag(0.4f * pageWidth);
        seen.push_back(current());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Page0", "Page4", "Page3"}));
    EXPECT_TRUE(pages[3]->activeSelf());
    // However the row wrapped, the current index must still lead to the current item in the list.
    EXPECT_EQ(carousel->m_listElts[static_cast<size_t>(carousel->CurrentIndex())]->gameObject().name(), "Page3");
}

TEST_F(WrapScrollTest, TwoPixelsReleasedAbove400PixelsASecondTurn) {
    // The drag starts 30 pixels out, and one quick step comes back to 2 pixels from the press.
    fingers.Down(kScreenCentre);
    fingers.Move(kScreenCentre - glm::vec2(30, 0));
    // One step of 28 pixels; if it takes a sixtieth of a second that is 1680 pixels a second, far
    // above the limit. The step goes to the right, yet the next page comes: the side is given by
    // where the finger ends relative to the press, not by the last movement.
    fingers.Move(kScreenCentre - glm::vec2(2, 0));
    fingers.Up(kScreenCentre - glm::vec2(2, 0));
    Frames(60);
    EXPECT_EQ(current(), "Page1");

    // The same two pixels reached slowly snap back.
    fingers.Down(kScreenCentre);
    fingers.Move(kScreenCentre - glm::vec2(30, 0));
    // Seven steps of 4 pixels lead from 30 to 30 - 28 = 2. At the same rate that is 240 pixels a
    // second, below the limit, so neither speed nor distance turns the page.
    for (int i = 1; i <= 7; ++i) {
        fingers.Move(kScreenCentre - glm::vec2(30 - 4 * i, 0));
    }
    fingers.Up(kScreenCentre - glm::vec2(2, 0));
    Frames(60);
    EXPECT_EQ(current(), "Page1");
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -pageWidth);
}

TEST_F(WrapScrollTest, EveryAnimationTellsTheMiddleAndTheEndOnce) {
    const char* kinds[] = {"Golf", "LinearLeft", "LinerRight"};
    // Runs 1, 2, 3 along with the kinds, so each animation starts where the last one ended and
    // moves on by one page.
    int target = 1;
    for (const char* kind : kinds) {
        // The index and the name of the kind are pasted into the Lua text between the raw strings.
        // The counters are reset in the same script, so a callback that came late or twice would
        // show up under the right kind.
        lua->DoString(std::string(R"(
            mids, ends = 0, 0
            local carousel = GameObject.Find("Carousel"):GetComponent(typeof(WrapScroll))
            carousel:ScrollToIndex()") +
                          std::to_string(target) + ", false, WrapScroll.WrapScrollAnimateType." + kind + R"(, 1,
                function() mids = mids + 1 end, function() ends = ends + 1 end)
        )",
                      "=test");
        // The animation is given one second; 90 frames leave half as much again, in which a second
        // call of either function would be noticed.
        Frames(90);
        auto globals = lua->GetTable("_G");
        EXPECT_EQ(globals.Get<int>("mids"), 1) << kind;
        EXPECT_EQ(globals.Get<int>("ends"), 1) << kind;
        EXPECT_EQ(carousel->CurrentIndex(), target) << kind;
        EXPECT_FALSE(carousel->Scrolling()) << kind;
        EXPECT_FALSE(carousel->Dragging()) << kind;  // the animation's own step leaves the flag down
        ++target;
    }
}

TEST_F(WrapScrollTest, ErrorsOfTheScriptsDoNotLockTheCarousel) {
    // Announces the error beforehand, so that the fixture accepts it when the listener raises it.
    ExpectError("boom");
    lua->DoString(R"(
        local carousel = GameObject.Find("Carousel"):GetComponent(typeof(WrapScroll))
        carousel:SetItemsChangeListener(function() error("boom") end)
        carousel:ScrollToIndex(2, true)
    )",
                  "=test");
    // The listener fails in the middle of the change. The carousel must still finish it: a
    // scrolling flag left up would make it ignore each later scroll call.
    EXPECT_FALSE(carousel->Scrolling());
    EXPECT_EQ(current(), "Page2");
}

TEST_F(WrapScrollTest, IndexesAreClampedAndCallsDuringAScrollIgnored) {
    // Five pages, so 7 is clamped to 4.
    carousel->ScrollToIndex(7, false, Animate::None, 2, {}, {}, 0, 0);
    // Ignored, because the scroll begun on the line before is still under way. Otherwise Page1
    // would become current.
    carousel->ScrollToIndex(1, false, Animate::None, 2, {}, {}, 0, 0);
    Frames(60);
    EXPECT_EQ(current(), "Page4");
    // The view is not an item of its own carousel. The flag chooses the answer for such a rect: -1
    // for not found, or 0 as a usable index.
    EXPECT_EQ(carousel->EltIndex(&Rect(*view), false), -1);
    EXPECT_EQ(carousel->EltIndex(&Rect(*view), true), 0);
    // The item outlives its place in the list. `CurrentItem` still gives Page4, and since it can
    // no longer be found, `CurrentIndex` falls back to 0.
    carousel->RemoveItem(carousel->CurrentIndex());
    EXPECT_EQ(current(), "Page4");  // kept as current though removed
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    // An index outside the list removes nothing, so one removal from five leaves four.
    carousel->RemoveItem(9);
    EXPECT_EQ(carousel->m_listElts.size(), 4u);
}

TEST_F(WrapScrollTest, ScriptsReachItemsByObjectByNameAndByIndex) {
    // Each method is called with different kinds of argument: an item by name, by transform or by
    // index. The removals take Page0, then Page4, then the first of what is left, which is Page1
    // and also the current item; Page2 and Page3 remain.
    lua->DoString(R"(
        local carousel = GameObject.Find("Carousel"):GetComponent(typeof(WrapScroll))
        carousel:ScrollToItem("Page3", true)
        atName = carousel:EltIndex(nil, true)
        carousel:ScrollToItem(GameObject.Find("Page1").transform, true)
        atObject = carousel:EltIndex(nil)
        carousel:RemoveItem("Page0")
        carousel:RemoveItem(GameObject.Find("Page4").transform)
        carousel:RemoveItem(0)
        carousel:ReserveItem("Page2", true)
        left = carousel.m_listElts.Count
    )",
                  "=test");
    auto globals = lua->GetTable("_G");
    // Passing nil for the item asks about the current one: 3 after the scroll to Page3 and 1 after
    // the scroll to Page1.
    EXPECT_EQ(globals.Get<int>("atName"), 3);
    EXPECT_EQ(globals.Get<int>("atObject"), 1);
    EXPECT_EQ(globals.Get<int>("left"), 2);
    EXPECT_EQ(carousel->m_listElts[0]->gameObject().name(), "Page2");
    // Page2 was not in view, so it would be hidden by default. `ReserveItem` with true leaves it
    // in the list and shows it.
    EXPECT_TRUE(pages[2]->activeSelf());
}

TEST_F(WrapScrollTest, AVerticalListInsideHandsSidewaysDragsToTheCarousel) {
    GameObject& listView = Box("List", kScreenCentre, {300, 250}, &pages[0]->transform());
    RectTransform& column = Rect(Child("Column", &listView.transform()));
    // The column hangs from its top edge, so its anchored y is 0 at the top and grows as the
    // finger moves up.
    column.setAnchorMin({0.5f, 1});
    column.setAnchorMax({0.5f, 1});
    column.setPivot({0.5f, 1});
    column.setSizeDelta({300, 1000});
    auto* list = listView.AddComponent<LiteScroll>();
    list->viewport = &Rect(listView);
    list->content = &column;
    list->vertical = true;
    // Receives the drags that the list does not take itself because they run across its own
    // direction.
    list->event_fallback = carousel;
    Frames(1);

    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(-180, -20), 12);  // 15 : 1.7 a step
    EXPECT_FLOAT_EQ(column.anchoredPosition().y, 0);
    EXPECT_LT(content->anchoredPosition().x, -100);
    // 180 pixels is more than a third of the 400 pixel page, so the carousel finishes the turn as
    // if the finger had dragged it directly.
    fingers.Up(kScreenCentre + glm::vec2(-180, -20));
    Frames(60);
    EXPECT_EQ(current(), "Page1");

    SlowDrag(0.4f * pageWidth);                                           // back to the list's page
    // The mirror case, mostly upward. The column has 1000 - 250 = 750 pixels to travel, so 150
    // stays well inside, and the carousel must not move at all, not even by the 20 pixels
    // sideways.
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(20, 150), 10);  // 2 : 15 a step
    EXPECT_GT(column.anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    fingers.Up(kScreenCentre + glm::vec2(20, 150));
    Frames(60);
    EXPECT_EQ(current(), "Page0");
}

// A vertical carousel of three 300 x 200 pages, each hanging from the top of the content.
class VerticalWrapScrollTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        GameObject& view = Box("Column", kScreenCentre, {300, 200});
        content = &Rect(Child("Content", &view.transform()));
        HangFromTop(*content);
        content->setSizeDelta({300, 200});
        // `scrollType` is left at its default here, which scrolls along y. The content then rests
        // at +200 * index, because later pages lie below and it has to move up to show them.
        carousel = view.AddComponent<WrapScroll>();
        carousel->viewport = &Rect(view);
        carousel->content = content;
        for (int32_t i = 0; i < 3; ++i) {
            GameObject& page = Box(("Page" + std::to_string(i)).c_str(), kScreenCentre, {300, 200});
            HangFromTop(Rect(page));
            pages.push_back(&page);
            carousel->AddListItem(page.transform());
        }
        carousel->ArrangeItems();
        Frames(1);
    }
    static void HangFromTop(RectTransform& rect) {
        rect.setAnchorMin({0.5f, 1});
        rect.setAnchorMax({0.5f, 1});
        rect.setPivot({0.5f, 1});
    }
    float y() const { return content->localPosition().y; }

    RectTransform* content = nullptr;
    WrapScroll* carousel = nullptr;
    std::vector<GameObject*> pages;
};

TEST_F(VerticalWrapScrollTest, AnAnimationJumpsWithoutItsFunctionsAndAnUnknownOneDoesNothing) {
    // In a vertical carousel the same call that animates in a horizontal one jumps to the page at
    // once, 2 * 200 = 400, and calls neither function, not even in the frames after.
    lua->DoString(R"(
        mids, ends = 0, 0
        GameObject.Find("Column"):GetComponent(typeof(WrapScroll)):ScrollToIndex(2, false,
            WrapScroll.WrapScrollAnimateType.Golf, 1, function() mids = mids + 1 end, function() ends = ends + 1 end)
    )",
                  "=test");
    EXPECT_EQ(carousel->CurrentIndex(), 2);
    EXPECT_FLOAT_EQ(y(), 400);
    EXPECT_FALSE(carousel->Scrolling());
    Frames(90);
    auto globals = lua->GetTable("_G");
    EXPECT_EQ(globals.Get<int>("mids") + globals.Get<int>("ends"), 0);

    // A kind the carousel does not know must leave index, position and scrolling flag as they
    // were. A flag raised without a running animation would block later scrolls.
    carousel->ScrollToIndex(0, false, static_cast<Animate>(4), 1, {}, {}, 0, 0);
    EXPECT_EQ(carousel->CurrentIndex(), 2);
    EXPECT_FLOAT_EQ(y(), 400);
    EXPECT_FALSE(carousel->Scrolling());
}

TEST_F(VerticalWrapScrollTest, ASnapBackTakesTheWholeDurationAndTheLastWrapsToTheFirst) {
    // Jumps to page 1 at y = 200, yet the 2 seconds passed along are kept and set the length of
    // the later snap back.
    carousel->ScrollToIndex(1, true, Animate::None, 2, {}, {}, 0, 0);
    host::PointerEventData e;
    e.position = kScreenCentre;
    e.delta = {0, 30};
    // The handlers are called directly with one event and no frame in between, so the finger has
    // no speed at the release. 30 pixels is under a third of 200, so the content goes from 230
    // back to 200.
    carousel->OnBeginDrag(e);
    carousel->OnDrag(e);
    EXPECT_FLOAT_EQ(y(), 230);
    carousel->OnEndDrag(e);
    // 100 frames are about 1.7 seconds and 130 about 2.2, on either side of the two seconds.
    Frames(100);
    EXPECT_TRUE(carousel->Scrolling()) << "a still release snaps back over the 2 seconds it was given";
    Frames(30);
    EXPECT_FALSE(carousel->Scrolling());
    EXPECT_FLOAT_EQ(y(), 200);

    carousel->ScrollToIndex(2, true, Animate::None, 2, {}, {}, 0, 0);
    // From the last page to the first the way is one step down and not two back. The last item is
    // placed above the first, the content starts at -200 and runs to 0.
    carousel->ScrollToIndex(0, false, Animate::None, 0.2f, {}, {}, 0, 0);
    EXPECT_FLOAT_EQ(y(), -200) << "the last item goes above the first for the way down";
    Frames(30);
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(y(), 0);
    for (int i = 0; i < 3; ++i) {
        // After the wrap the items are back in their plain order: page i at -200 * i, including
        // the last one, which had been above the first.
        EXPECT_FLOAT_EQ(Rect(*pages[static_cast<size_t>(i)]).localPosition().y, -200.0f * static_cast<float>(i));
    }
}

class ClickPointerTest : public WrapScrollTest {
protected:
    void SetUp() override {
        // Calls the base fixture directly and skips the set-up of `WrapScrollTest`, which would
        // build a first carousel of five pages under the same names.
        ListsTest::SetUp();
        Build(200, 3);
        for (GameObject* page : pages) {
            auto* click = page->AddComponent<ClickPointer>();
            click->onClick.AddListener([this] { ++taps; });
            clicks.push_back(click);
        }
        Frames(1);
    }
    int taps = 0;
    std::vector<ClickPointer*> clicks;
};

TEST_F(ClickPointerTest, LeavingTheBoxHandsTheDragOverWithoutATap) {
    // Only with a carousel set does a page give its drag away; the test after this one leaves it
    // out.
    for (ClickPointer* click : clicks) {
        click->SetWrapScroll(carousel);
    }
    const glm::vec2 press = kScreenCentre + glm::vec2(60, 0);
    fingers.Down(press);
    // The finger ends 60 pixels left of the centre, still over the 200 pixel page. What counts is
    // the way from the press: 120 pixels against a half width of 100.
    fingers.Move(press - glm::vec2(120, 0));
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -50);  // -(120 - 100 + 30)
    EXPECT_TRUE(carousel->HighLighting());
    fingers.Up(press - glm::vec2(120, 0));
    Frames(60);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(current(), "Page0");  // 50 pixels, the finger at rest: the carousel snaps back
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);

    // Shows that handing a drag over does not leave the page deaf: the next tap counts again.
    fingers.Tap(kScreenCentre);
    Frames(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(ClickPointerTest, WithoutACarouselEveryReleaseIsATap) {
    // 150 pixels from the centre is beyond the page's edge at 100, but with nobody to hand the
    // drag to, the release still counts.
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(150, 0), 5);
    fingers.Up(kScreenCentre - glm::vec2(150, 0));
    Frames(2);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace ui::testing
