/*
 * Drives three list controls frame by frame: a snapping page view, a pager that recycles two page
 * objects, and a scroll rect that hands cross-axis drags to another object. The tests build a
 * small scene, feed it drag events or simulated fingers, let frames pass, then read page indices,
 * positions and strings recorded by callbacks. A frame stands for a sixtieth of a second, so
 * speeds appear as pixels per second divided by 60 and durations as frame counts. The pager
 * reports through Lua functions that append to global strings, which show both the arguments and
 * the order of the calls.
 */
#include "ListsFixture.h"
#include "host/widgets/Button.h"
#include "host/widgets/RectMask2D.h"
#include "ui/lists/DragDispatcherScroll.h"
#include "ui/lists/PageView.h"
#include "ui/lists/RecurPageScroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui::testing {
namespace {

using host::GameObject;
using host::RectTransform;

// A horizontal page view of three 300 x 300 pages in the middle of the screen.
class PageViewTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        GameObject& view = Box("Pages", kScreenCentre, {300, 300});
        view.AddComponent<host::RectMask2D>();
        content = &Rect(Child("Content", &view.transform()));
        pager = view.AddComponent<PageView>();
        pager->viewport = &Rect(view);
        pager->content = content;
        pager->scrollType = PageView::WrapScrollType::Horizontal;
        // Added in this order, the pages come to rest at content x 0, -300 and -600.
        for (int i = 0; i < 3; ++i) {
            pages.push_back(&Box(("Page" + std::to_string(i)).c_str(), kScreenCentre, {300, 300}));
            pager->AddListItem(Rect(*pages.back()));
        }
        Frames(10);
    }
    // Drag events one frame apart, each moving `step` pixels, then the release with the same step.
    void Flick(float step, int events) {
        // One event object serves the whole gesture, so the release carries the same delta as the
        // drags: 1001/60 pixels in one frame is 1001 pixels a second.
        host::PointerEventData e;
        e.delta = {step, 0};
        pager->OnBeginDrag(e);
        for (int i = 0; i < events; ++i) {
            Frames(1);
            pager->OnDrag(e);
        }
        Frames(1);
        pager->OnEndDrag(e);
        Frames(20);
    }
    float x() const { return content->anchoredPosition().x; }

    RectTransform* content = nullptr;
    PageView* pager = nullptr;
    std::vector<GameObject*> pages;
};

TEST_F(PageViewTest, AFlickTurnsAt1000PixelsASecondAndNotAt999) {
    EXPECT_EQ(pager->PageCount(), 3);
    // Four drags of 16.65 pixels move the content about 67 pixels, well short of half a page, so
    // without a flick page 0 stays the nearest.
    Flick(-999.0f / 60, 4);
    EXPECT_EQ(pager->PageIndex(), 0);
    EXPECT_FLOAT_EQ(x(), 0);
    // The distance is almost the same as before, so this turn comes from the release speed and not
    // from how far the page was pulled.
    Flick(-1001.0f / 60, 4);
    EXPECT_EQ(pager->PageIndex(), 1);
    EXPECT_FLOAT_EQ(x(), -300);
    Flick(1001.0f / 60, 2);
    Flick(1001.0f / 60, 2);  // the first page has no previous one: the nearest page
    EXPECT_EQ(pager->PageIndex(), 0);
    EXPECT_FALSE(pager->Scrolling());
}

TEST_F(PageViewTest, ASlowReleaseSnapsToTheNearestPageWithTheMouse) {
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(200, 0), 40);
    // The finger rests before it lifts, so the release has no speed. The content has moved about
    // 200 of 300 pixels, past the half at 150, which makes page 1 the nearest.
    Frames(40);
    fingers.Up(kScreenCentre - glm::vec2(200, 0));
    Frames(20);
    EXPECT_EQ(pager->PageIndex(), 1);
    EXPECT_FLOAT_EQ(x(), -300);
}

TEST_F(PageViewTest, RemovingAPageAfterAWrapKeepsTheCurrentOne) {
    pager->enableWrap = true;
    // The list order becomes Page2, Page0, Page1, while the pages keep the numbers they were added
    // with.
    Flick(1001.0f / 60, 4);  // wraps: the last page comes to the front
    EXPECT_EQ(pager->PageIndex(), 2);
    // Page2 drops from number 2 to 1 because a lower page is gone. The name check shows that the
    // current object is still the same.
    pager->RemoveListItem(Rect(*pages[0]));
    Frames(20);
    EXPECT_EQ(pager->PageCount(), 2);
    EXPECT_EQ(pager->PageIndex(), 1);
    EXPECT_EQ(pager->m_listElts[static_cast<size_t>(pager->CurrentIndex())]->gameObject().name(), "Page2");
    pager->RemoveListItem(Rect(*pages[2]));  // the current last page: the new last page is current
    Frames(20);
    EXPECT_EQ(pager->m_listElts[static_cast<size_t>(pager->CurrentIndex())]->gameObject().name(), "Page1");
    GameObject& stranger = Box("Stranger", kScreenCentre, {10, 10});
    // An object that was never added leaves the list as it is, so the count stays 1.
    pager->RemoveListItem(Rect(stranger));
    EXPECT_EQ(pager->PageCount(), 1);
}

TEST_F(PageViewTest, ADragPastEveryPageKeepsTheCurrentPageInTheList) {
    pager->enableWrap = true;
    pager->ScrollToIndex(2, 0.1);
    Frames(20);
    // The sums below start from exactly -600, so the test stops here if the scroll has not
    // finished.
    ASSERT_FLOAT_EQ(x(), -600);
    host::PointerEventData e;
    e.delta = {101, 0};
    pager->OnBeginDrag(e);
    for (int i = 0; i < 6; ++i) {  // 606 pixels right: the last page, current, wraps to the front
        Frames(1);
        pager->OnDrag(e);
    }
    // The drag alone would give -600 + 606 = 6. The wrap takes one page width off again: 6 - 300 =
    // -294.
    EXPECT_FLOAT_EQ(x(), -294);
    // CurrentIndex is the place in the list and PageIndex the page's own number; after a wrap they
    // differ.
    EXPECT_EQ(pager->CurrentIndex(), 0);
    EXPECT_EQ(pager->PageIndex(), 2);
    Frames(1);
    pager->OnEndDrag(e);  // a flick towards a previous page that the list no longer has: the nearest page
    Frames(20);
    // From -294 the nearest stop is -300, the second place in the order Page2, Page0, Page1, and
    // that place holds page 0.
    EXPECT_EQ(pager->PageIndex(), 0);
    EXPECT_FLOAT_EQ(x(), -300);
}

// A 700 x 400 pager with two page objects and its two buttons.
class RecurPageScrollTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        GameObject& root = Box("Pager", kScreenCentre, {700, 400});
        front = &Rect(Box("Front", kScreenCentre, {700, 400}, &root.transform()));
        back = &Rect(Box("Back", kScreenCentre, {700, 400}, &root.transform()));
        // The buttons are created without the root as their parent, so switching the root off
        // below does not switch them off.
        prev = Box("Prev", kScreenCentre + glm::vec2(-300, -300), {88, 88}).AddComponent<host::Button>();
        next = Box("Next", kScreenCentre + glm::vec2(300, -300), {88, 88}).AddComponent<host::Button>();
        root.SetActive(false);  // it wakes with its buttons set
        pager = root.AddComponent<RecurPageScroll>();
        pager->frontPage = front;
        pager->backPage = back;
        pager->btnPrev = prev;
        pager->btnNext = next;
        root.SetActive(true);
        Frames(1);
        lua->DoString(R"(
            filled, synced = "", ""
            local pager = GameObject.Find("Pager"):GetComponent(typeof(RecurPageScroll))
            pager:InitPageScroll(function(go, n) filled = filled .. go.name .. n .. " " end, 5,
                                 function(n) synced = synced .. n .. " " end)
        )",
                      "=test");
    }
    std::string filled() const { return lua->GetTable("_G").Get<std::string>("filled"); }
    std::string synced() const { return lua->GetTable("_G").Get<std::string>("synced"); }

    RectTransform* front = nullptr;
    RectTransform* back = nullptr;
    host::Button* prev = nullptr;
    host::Button* next = nullptr;
    RecurPageScroll* pager = nullptr;
};

TEST_F(RecurPageScrollTest, A640PixelDragTurnsIn0_25Seconds) {
    // Initialising fills page 1 into the front object and already prepares page 2 in the back one.
    EXPECT_EQ(filled(), "Front1 Back2 ");
    fingers.Drag(kScreenCentre + glm::vec2(320, 0), kScreenCentre - glm::vec2(320, 0), 16);
    EXPECT_FLOAT_EQ(front->localPosition().x, -640);
    fingers.Up(kScreenCentre - glm::vec2(320, 0));
    // A quarter of a second is 15 frames: after 13 the turn still runs, after 16 it is over. The
    // index changes when the turn ends, not at the release.
    Frames(13);
    EXPECT_EQ(pager->PageIndex(), 1);
    Frames(3);
    EXPECT_EQ(pager->PageIndex(), 2);
    EXPECT_EQ(synced(), "2 ");
    EXPECT_FLOAT_EQ(pager->frontPage->localPosition().x, 0);
    EXPECT_EQ(pager->frontPage.get(), back);  // the pages swapped roles
    EXPECT_TRUE(prev->gameObject().activeSelf());
}

TEST_F(RecurPageScrollTest, APullBeforeTheFirstPageAsksForPage0AndSnapsBack) {
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(300, 0), 10);
    // Pages count from 1, yet the pull asks for page 0, so a page handler has to cope with a
    // number below the first page.
    EXPECT_EQ(filled(), "Front1 Back2 Back0 ");
    EXPECT_FLOAT_EQ(back->localPosition().x, 700);  // the back page stays out of sight
    fingers.Up(kScreenCentre + glm::vec2(300, 0));
    Frames(20);
    EXPECT_EQ(pager->PageIndex(), 1);
    EXPECT_FLOAT_EQ(front->localPosition().x, 0);
    EXPECT_TRUE(pager->EnableDrag());
}

TEST_F(RecurPageScrollTest, ButtonsTurnOnceAtATimeAndAFailingHandlerFinishesTheTurn) {
    fingers.Tap(kScreenCentre + glm::vec2(300, -300));
    // This call and the second tap are dropped, not queued: the index ends at 2 and the sync
    // callback has run once.
    pager->ScrollPage(1);  // during the turn: ignored
    fingers.Tap(kScreenCentre + glm::vec2(300, -300));
    Frames(30);
    EXPECT_EQ(pager->PageIndex(), 2);
    EXPECT_EQ(synced(), "2 ");

    ExpectError("broken page");
    lua->DoString(R"(
        GameObject.Find("Pager"):GetComponent(typeof(RecurPageScroll)).pageHandler =
            function() error("broken page") end
    )",
                  "=test");
    // The handler raises its error during this turn. The index must still reach 3 and dragging
    // must come back, or one broken page would leave the pager locked.
    pager->ScrollPage(1);
    Frames(30);
    EXPECT_EQ(pager->PageIndex(), 3);
    EXPECT_TRUE(pager->EnableDrag());
}

TEST_F(RecurPageScrollTest, JumpsFillTheFrontAtOnceAndOnePageDoesNothing) {
    // Page 5 is in place without a frame passing. The front object is filled directly and the back
    // one gets no fill.
    pager->ScrollToPage(5, false);
    EXPECT_EQ(pager->PageIndex(), 5);
    EXPECT_EQ(filled(), "Front1 Back2 Front5 ");
    EXPECT_EQ(synced(), "5 ");
    EXPECT_FALSE(next->gameObject().activeSelf());
    // Page 6 lies past the five pages and changes nothing.
    pager->ScrollToPage(6, false);
    EXPECT_EQ(pager->PageIndex(), 5);

    GameObject& lone = Box("Lone", kScreenCentre, {700, 400});
    auto* single = lone.AddComponent<RecurPageScroll>();
    single->frontPage = front;
    single->backPage = back;
    lua->DoString(R"(
        GameObject.Find("Lone"):GetComponent(typeof(RecurPageScroll)):InitPageScroll(function() end, 1, nil)
    )",
                  "=test");
    // With a single page there is nothing to turn to, so dragging is off. This pager also has no
    // buttons and a nil sync callback.
    EXPECT_FALSE(single->EnableDrag());
}

// Records the drag events that reach an object.
class DragRecorder : public host::Component,
                     public host::BeginDragHandler,
                     public host::DragHandler,
                     public host::EndDragHandler {
public:
    // The three handlers append to one string, so a single comparison checks both the number and
    // the order of the events.
    void OnBeginDrag(host::PointerEventData&) override { heard += "begin "; }
    void OnDrag(host::PointerEventData&) override { heard += "drag "; }
    void OnEndDrag(host::PointerEventData&) override { heard += "end "; }
    std::string heard;
};

TEST_F(ListsTest, ADispatcherKeepsDragsAlongItsAxisAndForwardsTheRest) {
    GameObject& view = Box("Dispatcher", kScreenCentre, {300, 300});
    RectTransform& row = Rect(Child("Row", &view.transform()));
    row.setSizeDelta({900, 300});
    auto* scroll = view.AddComponent<DragDispatcherScroll>();
    scroll->content = &row;
    scroll->vertical = false;
    GameObject& receiver = Child("Receiver");
    auto* recorder = receiver.AddComponent<DragRecorder>();
    scroll->setDragReceiver(&receiver);
    Frames(1);

    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(-30, 30), 1);  // a tie goes to the scroll rect
    // The drag began at -30, so moving on to -100 shifts the row by -100 + 30 = -70.
    fingers.Move(kScreenCentre + glm::vec2(-100, 30));
    EXPECT_FLOAT_EQ(row.anchoredPosition().x, -70);  // from where the drag began
    fingers.Up(kScreenCentre + glm::vec2(-100, 30));
    EXPECT_EQ(recorder->heard, "");

    // A second passes so that motion left over from the first drag does not blur the comparison
    // with x.
    Frames(60);
    const float x = row.anchoredPosition().x;
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(-20, 30), 1);
    // The drag began with 30 up against 20 left, so it belongs to the receiver. It stays there
    // although this move makes the whole path mostly horizontal.
    fingers.Move(kScreenCentre + glm::vec2(-100, 30));
    fingers.Up(kScreenCentre + glm::vec2(-100, 30));
    EXPECT_EQ(recorder->heard, "begin drag drag end ");
    EXPECT_NEAR(row.anchoredPosition().x, x, 0.5f);
}

TEST_F(ListsTest, ACopyOfADispatcherForwardsToTheCopyOfItsReceiver) {
    GameObject& holder = Box("Holder", kScreenCentre, {300, 300});
    auto* scroll =
        Box("Dispatcher", kScreenCentre, {300, 300}, &holder.transform()).AddComponent<DragDispatcherScroll>();
    scroll->setDragReceiver(&Child("Receiver", &holder.transform()));
    // Dispatcher and receiver both lie under the holder, so the copy has its own pair. The copied
    // reference has to point to the new receiver, or drags on the copy would reach the original
    // object.
    GameObject* copy = host::World::Instance().Instantiate(holder);
    Frames(1);
    auto* copied = copy->transform().Find("Dispatcher")->gameObject().GetComponent<DragDispatcherScroll>();
    ASSERT_NE(copied->dragReceiver(), nullptr);
    EXPECT_EQ(copied->dragReceiver(), &copy->transform().Find("Receiver")->gameObject());
}

}  // namespace
}  // namespace ui::testing
