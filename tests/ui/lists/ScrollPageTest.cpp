/*
 * Checks paging on top of a horizontal scroll rect, from three sides: finger drags, calls from
 * code and calls from Lua. The content is 900 pixels wide in a 300 pixel view, so 600 pixels of
 * travel map to the normalized range 0 to 1 and the pages rest at 0, 0.5 and 1. A drag of d pixels
 * thus moves the position by about d / 600, which is how the drag lengths below relate to the
 * nearest page. `changes` records what the pager announces; page moves asked for by code are
 * expected to leave it empty.
 */
#include "ListsFixture.h"
#include "host/core/Time.h"
#include "host/script/Function.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/ScrollRect.h"
#include "ui/lists/ScrollPage.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ui::testing {
namespace {

using host::GameObject;

// A 300 x 300 horizontal view in the middle of the screen over a row of three 300 x 300 pages.
class ScrollPageTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        GameObject& view = Box("View", kScreenCentre, {300, 300});
        view.AddComponent<host::RectMask2D>();
        scroll = view.AddComponent<host::ScrollRect>();
        scroll->vertical = false;
        GameObject& row = Child("Content", &view.transform());
        host::RectTransform& content = Rect(row);
        // Anchors and pivot sit at the left edge, so an anchored x of 0 shows the first page and
        // scrolling right makes x negative.
        content.setAnchorMin({0, 0.5f});
        content.setAnchorMax({0, 0.5f});
        content.setPivot({0, 0.5f});
        content.setSizeDelta({900, 300});
        content.setAnchoredPosition({0, 0});
        scroll->content = &content;
        for (int32_t i = 0; i < 3; ++i) {
            // Page i is centred 300 * i pixels right of the screen centre, which fills the content
            // from left to right without gaps.
            pageObjects.push_back(&Box("Page", kScreenCentre + glm::vec2(300 * i, 0), {300, 300}, &row.transform()));
        }
        // Added to the same object after the scroll rect has its content. The frame at the end of
        // the set-up lets the pager work out its pages before a test begins.
        pager = view.AddComponent<ScrollPage>();
        pager->OnPageChanged = [this](int32_t count, int32_t index) { changes.emplace_back(count, index); };
        Frames(1);
    }
    float position() const { return scroll->horizontalNormalizedPosition(); }
    // The way to a page is smoothed over several frames; this wait is long enough for the position
    // to come within the tolerances used below.
    void Settle() { Frames(180); }

    host::ScrollRect* scroll = nullptr;
    ScrollPage* pager = nullptr;
    std::vector<GameObject*> pageObjects;
    std::vector<std::pair<int32_t, int32_t>> changes;
};

TEST_F(ScrollPageTest, PagesFollowTheActiveChildren) {
    EXPECT_EQ(pager->pages, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    // With two pages left they spread over the whole range, 0 and 1, and the gap at 0.5 goes. The
    // pager picks this up by itself in the following frames.
    pageObjects[1]->SetActive(false);
    Frames(3);
    EXPECT_EQ(pager->pages, (std::vector<float>{0.0f, 1.0f}));
    for (GameObject* page : pageObjects) {
        page->SetActive(false);
    }
    Frames(3);
    EXPECT_EQ(pager->pages, (std::vector<float>{0.0f, 1.0f}));  // nothing active: the old pages stay
}

TEST_F(ScrollPageTest, ADragEndingNearAnotherPageGoesThereAndTellsOnce) {
    // 200 of 600 pixels is about 0.33, closer to page 1 at 0.5 than to page 0.
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(200, 0), 10);
    Frames(20);  // the finger rests before it lifts
    fingers.Up(kScreenCentre - glm::vec2(200, 0));
    Settle();
    EXPECT_EQ(pager->currentPageIndex, 1);
    EXPECT_NEAR(position(), 0.5f, 1e-3f);
    // The pair is the number of pages and the new index. A single entry shows that settling does
    // not announce the page again.
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
}

TEST_F(ScrollPageTest, ASlowShortDragSnapsBackAndAFlingTurnsOnePage) {
    // 60 pixels is about 0.1, clearly nearer page 0, and the rest of 40 frames takes the speed out
    // of the release. Returning to the same page is not a change, so nothing is announced.
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(60, 0), 6);
    Frames(40);
    fingers.Up(kScreenCentre - glm::vec2(60, 0));
    Settle();
    EXPECT_EQ(pager->currentPageIndex, 0);
    EXPECT_NEAR(position(), 0.0f, 1e-3f);
    EXPECT_TRUE(changes.empty());

    // 120 pixels is about 0.2, below the midpoint of 0.25. There is no pause before the release,
    // so the speed turns the page, and by one page only.
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(120, 0), 6);  // nearer page 0, but flung
    fingers.Up(kScreenCentre - glm::vec2(120, 0));
    Settle();
    EXPECT_EQ(pager->currentPageIndex, 1);
    EXPECT_NEAR(position(), 0.5f, 1e-3f);
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
}

TEST_F(ScrollPageTest, ATapIsNoSwipeAndKeepsThePageChosenByCode) {
    // The target is page 1 while the content still stands near page 0. If a tap were handled as
    // the end of a drag, the nearest page would be 0 and the choice made by code would be lost.
    EXPECT_EQ(pager->MoveNext(), 1);
    fingers.Tap(kScreenCentre);  // the content has not reached page 1 yet
    Settle();
    EXPECT_EQ(pager->currentPageIndex, 1);
    EXPECT_NEAR(position(), 0.5f, 1e-3f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollPageTest, StepsStayInsideThePagesAndLocateJumpsAtTheEndOfTheFrame) {
    // Steps past either end return the end page: 0 stays 0 and, with three pages, 2 stays 2.
    EXPECT_EQ(pager->MovePrevious(), 0);
    EXPECT_EQ(pager->MoveNext(), 1);
    EXPECT_EQ(pager->MoveNext(), 2);
    EXPECT_EQ(pager->MoveNext(), 2);
    // The target changes at once, while the position follows only as frames run; none has run
    // since the calls.
    EXPECT_FLOAT_EQ(pager->targetNormalizedPosition, 1.0f);
    EXPECT_LT(position(), 0.01f);  // stepping does not jump
    Settle();
    EXPECT_NEAR(position(), 1.0f, 1e-3f);

    // An index beyond the last page is clamped, 7 to 2. The second call in the same frame replaces
    // the first, so a single frame later the content is at page 0 and not on its way there.
    EXPECT_EQ(pager->LocatePage(7), 2);
    EXPECT_EQ(pager->LocatePage(0), 0);
    Frames(1);
    EXPECT_NEAR(position(), 0.0f, 1e-4f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollPageTest, WithoutPagesTheLookupFailsToTheCaller) {
    for (GameObject* page : pageObjects) {
        page->SetActive(false);
    }
    // A pager that has never seen an active page has no list to fall back on, unlike the one from
    // the set-up, which keeps its old pages. It sits on another object, so its scroll rect is
    // assigned by hand.
    ScrollPage& fresh = *Child("Other").AddComponent<ScrollPage>();
    fresh.scrollRect = scroll;
    EXPECT_THROW(fresh.LocatePage(0), host::Error);
    EXPECT_THROW(fresh.MoveNext(), host::Error);
}

TEST_F(ScrollPageTest, ScriptsPageAndHearOfChanges) {
    // Assigning the Lua function replaces the recorder from the set-up. Both page calls hand their
    // resulting index back to the script.
    lua->DoString(R"(
        local pager = GameObject.Find("View"):GetComponent(typeof(ScrollPage))
        heard = ""
        pager.OnPageChanged = function(count, index) heard = heard .. count .. ":" .. index .. " " end
        pager.smooting = 8
        next = pager:MoveNext()
        located = pager:LocatePage(2)
    )",
                  "=test");
    auto globals = lua->GetTable("_G");
    EXPECT_EQ(globals.Get<int>("next"), 1);
    EXPECT_EQ(globals.Get<int>("located"), 2);
    EXPECT_FLOAT_EQ(pager->smooting, 8.0f);
    // Lets the jump to page 2 take effect before the drag starts from there.
    Frames(1);
    // 200 pixels back from position 1 gives about 0.67, nearest to page 1. The announcement is
    // checked right after the release, without waiting for the content to settle, and the two
    // scripted moves are not in it.
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(200, 0), 10);
    Frames(20);
    fingers.Up(kScreenCentre + glm::vec2(200, 0));
    EXPECT_EQ(globals.Get<std::string>("heard"), "3:1 ");
}

}  // namespace
}  // namespace ui::testing
