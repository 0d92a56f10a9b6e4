/*
 * Tests a scroll list that shows many rows through a small pool of reused copies. A test registers
 * a template under a key, describes the rows one by one with a first and a last flag, then scrolls
 * by finger or by call and checks which copy sits on which row. Rows lie 200 pixels apart, 180 of
 * cell after 20 of gap, in a view 1000 pixels high, and most expected numbers come from that sum.
 * Lua callbacks record fills, ranges, stops and page changes in globals that the tests read back.
 */
#include "ListsFixture.h"
#include "host/widgets/RectMask2D.h"
#include "ui/lists/RecurWrapScroll.h"
#include "ui/lists/RecurWrapScrollItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ui::testing {
namespace {

using host::GameObject;
using host::RectTransform;

constexpr glm::vec2 kView{300, 1000};
constexpr float kItem = 180;
constexpr float kGap = 20;

// With anchors and pivot at the top centre, anchoredPosition.y is the distance from the parent's
// top edge, negative downwards. The position checks rely on this when they compare it with
// -SPos.y.
void HangFromTop(RectTransform& rect) {
    rect.setAnchorMin({0.5f, 1});
    rect.setAnchorMax({0.5f, 1});
    rect.setPivot({0.5f, 1});
}

// A 300 x 1000 vertical list in the middle of the screen with a 180 pixel cell template and 20 pixel gaps.
class RecurWrapScrollTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        view = &Box("View", kScreenCentre, kView);
        view->AddComponent<host::RectMask2D>();
        content = &Rect(Child("Content", &view->transform()));
        HangFromTop(*content);
        content->setSizeDelta({kView.x, 0});
        list = view->AddComponent<RecurWrapScroll>();
        list->viewport = &Rect(*view);
        list->content = content;
        list->vertical = true;
        list->fSpacing = kGap;
        cell = MakeTemplate("Cell", kItem);
        Frames(1);
    }
    GameObject* MakeTemplate(const char* name, float height) {
        GameObject& t = Box(name, kScreenCentre, {kView.x, height});
        HangFromTop(Rect(t));
        t.AddComponent<RecurWrapScrollItem>();
        // The template itself stays hidden; what the list shows are copies of it.
        t.SetActive(false);
        return &t;
    }
    void Describe(int32_t rows, const char* key = "cell") {
        for (int32_t i = 0; i < rows; ++i) {
            // The first flag starts a new description and the last one completes it, so calling
            // this again replaces the old rows. A single row carries both flags.
            list->AddListElt(key, i == 0, i == rows - 1);
        }
    }
    // Every shown copy sits at its row's start.
    void ExpectCopiesOnTheirRows() const {
        for (int32_t i = 0; i < list->RecurCount(); ++i) {
            RecurWrapScrollItem* copy = list->RecurItem(i);
            // A listparam of -1 marks a copy without a row and must not be used as an index.
            if (copy->gameObject().activeSelf() && copy->listparam >= 0) {
                const auto& row = list->Rows()[static_cast<size_t>(copy->listparam)];
                EXPECT_FLOAT_EQ(static_cast<RectTransform&>(copy->transform()).anchoredPosition().y, -row.SPos.y);
            }
        }
    }
    std::set<int32_t> ShownRows() const {
        std::set<int32_t> rows;
        for (int32_t i = 0; i < list->RecurCount(); ++i) {
            if (list->RecurItem(i)->gameObject().activeSelf()) {
                // An active copy without a row would put its -1 into the set, so a comparison with
                // the exact rows catches that as well.
                rows.insert(list->RecurItem(i)->listparam);
            }
        }
        return rows;
    }
    float offset() const { return content->anchoredPosition().y; }

    GameObject* view = nullptr;
    RectTransform* content = nullptr;
    RecurWrapScroll* list = nullptr;
    GameObject* cell = nullptr;
};

TEST_F(RecurWrapScrollTest, AViewportPoolHasSevenCopiesNamedAfterTheTemplate) {
    list->AddRecurElt(*cell, "cell", true, 0);
    // The last argument, 0, does not set the count: a template that fits the view gets as many
    // copies as the view needs.
    ASSERT_EQ(list->RecurCount(), 7);  // 1000 / 200 + 2
    EXPECT_EQ(content->childCount(), 7);
    EXPECT_EQ(list->RecurItem(0)->gameObject().name(), "Cell_1");
    EXPECT_EQ(list->RecurItem(6)->gameObject().name(), "Cell_7");
    EXPECT_TRUE(list->RecurItem(1)->fitView);
    EXPECT_EQ(list->RecurItem(7), nullptr);
    EXPECT_EQ(list->RecurItem(-1), nullptr);

    GameObject* other = MakeTemplate("Item", 100);
    list->AddRecurElt(*other, "item", false, 3);
    list->AddRecurElt(*other, "item", false, 5);
    // The second call for the same key raises its pool from 3 to 5 instead of adding 5 more: 7 + 5
    // = 12.
    EXPECT_EQ(list->RecurCount(), 12);
    EXPECT_EQ(list->RecurItem(11)->gameObject().name(), "Item_5");
}

TEST_F(RecurWrapScrollTest, RowsStartAfterTheirGapAndTheContentHoldsThemAll) {
    list->fTopOffset = 10;
    list->fBottomOffset = 30;
    list->AddRecurElt(*cell, "cell", true, 0);
    Describe(3);
    const auto& rows = list->Rows();
    EXPECT_FLOAT_EQ(rows[0].SPos.y, 10 + kGap);
    EXPECT_FLOAT_EQ(rows[1].SPos.y, 10 + kGap + kItem + kGap);
    // The last row's end includes the bottom offset: it starts at 430, its cell ends at 610, and
    // 30 more make 640. That is also the content's height, and being below 1000 it needs no
    // scrolling.
    EXPECT_FLOAT_EQ(rows[2].EPos.y, 10 + 3 * (kItem + kGap) + 30);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 10 + 3 * (kItem + kGap) + 30);
    EXPECT_FALSE(list->NeedScroll());
    EXPECT_EQ(ShownRows(), (std::set<int32_t>{0, 1, 2}));
}

TEST_F(RecurWrapScrollTest, ScrollingALongListReusesTheSevenCopies) {
    lua->DoString(R"(
        local list = GameObject.Find("View"):GetComponent(typeof(RecurWrapScroll))
        ranges, fills = "", 0
        list:SetMaxIndexChangeFunc(function(last, first) ranges = ranges .. first .. "-" .. last .. " " end)
        list:AddRecurElt(GameObject.Find("Cell"), "cell", true, 0)
        for i = 0, list.RecurCount - 1 do
            list:RecurItem(i):SetUpdateFunc(function(go, row, key)
                assert(key == "cell" and go.name:find("Cell_"))
                fills = fills + 1
            end)
        end
        for i = 0, 99 do list:AddListElt("cell", i == 0, i == 99) end
        count = list.ScrollCount
    )",
                  "=test");
    auto globals = lua->GetTable("_G");
    EXPECT_EQ(globals.Get<int>("count"), 100);
    // The view spans 0 to 1000, and 1000 / 200 = 5 still counts as touched, so rows 0 to 5 are in
    // range. The seventh copy is spare.
    EXPECT_EQ(ShownRows(), (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
    // Six fills for six rows: describing 100 rows fills no row twice.
    EXPECT_EQ(globals.Get<int>("fills"), 6);

    for (int i = 0; i < 5; ++i) {
        fingers.Drag(kScreenCentre - glm::vec2(0, 300), kScreenCentre + glm::vec2(0, 300), 6);
        fingers.Up(kScreenCentre + glm::vec2(0, 300));
        Frames(10);
        EXPECT_EQ(content->childCount(), 7);
        ExpectCopiesOnTheirRows();
    }
    Frames(200);
    // Five drags of 600 pixels make 3000; the rest is the list coasting on after the releases.
    EXPECT_GT(offset(), 3000);
    EXPECT_EQ(content->childCount(), 7);
    ExpectCopiesOnTheirRows();
    // The first row in range follows from the offset alone: at 3100, for example, 3100 / 200 =
    // 15.5 gives row 15.
    const auto first = static_cast<int32_t>(std::floor(offset() / (kItem + kGap)));
    EXPECT_EQ(list->MinIndex(), first);
    for (int32_t row = list->MinIndex(); row <= list->MaxIndex(); ++row) {
        EXPECT_TRUE(ShownRows().count(row)) << row;
    }
    EXPECT_EQ(globals.Get<std::string>("ranges").substr(0, 4), "0-5 ");
}

TEST_F(RecurWrapScrollTest, AStoppedListSnapsTheRowUnderTheLineInHalfASecond) {
    list->fAlignAfterStop = 100;
    lua->DoString(R"(
        reached = ""
        local list = GameObject.Find("View"):GetComponent(typeof(RecurWrapScroll))
        list:SetTargetIndexReachFunc(function(row) reached = reached .. row .. " " end)
    )",
                  "=test");
    list->AddRecurElt(*cell, "cell", true, 0);
    Describe(100);
    // Vertical positions run from 1 at the top to 0 at the end, so an offset of 530 is 1 - 530 /
    // 19000. The line lies 100 pixels below the view's top, at 630, and row 3 covers 620 to 800.
    list->ScrollToPosition({0, 1 - 530.0f / list->NormalizedArea().y}, 0, true);  // the line at 630: row 3
    fingers.Tap(kScreenCentre);
    auto globals = lua->GetTable("_G");
    // The callback is told the row as the snap begins, not when it ends.
    ASSERT_EQ(globals.Get<std::string>("reached"), "3 ");
    EXPECT_TRUE(list->Targeting());
    int frames = 0;
    // The cap makes a snap that never ends fail the test instead of hanging it.
    while (list->Targeting() && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);
    const auto& row = list->Rows()[3];
    // The middle of the row comes to the line: (620 + 800) / 2 = 710, so the offset settles at
    // 610.
    EXPECT_NEAR(offset() + 100, (row.SPos.y + row.EPos.y) / 2, 1e-2f);
    Frames(5);
    EXPECT_EQ(globals.Get<std::string>("reached"), "3 ");  // the snap's own end raises no second stop
}

TEST_F(RecurWrapScrollTest, TheLineInAGapFindsNoRow) {
    list->fAlignAfterStop = 10;  // inside the gap before row 0
    list->AddRecurElt(*cell, "cell", true, 0);
    Describe(100);
    list->endScrollAction = [] { FAIL() << "the list never calls its end action"; };
    // The tap stops the list at offset 0, where the line at 10 falls before row 0's start at 20.
    // With no row under it, no snap begins.
    fingers.Tap(kScreenCentre);
    EXPECT_FALSE(list->Targeting());
}

TEST_F(RecurWrapScrollTest, ADescribedAgainShorterListComesBackIntoView) {
    list->AddRecurElt(*cell, "cell", true, 0);
    Describe(100);
    list->ScrollToIndex(60, 0, false);
    EXPECT_GT(offset(), 10000);
    // Three rows take 600 pixels, less than the view, so the old offset of 12020 would show
    // nothing. The list has to return to the start by itself.
    Describe(3);
    EXPECT_FALSE(list->NeedScroll());
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_EQ(ShownRows(), (std::set<int32_t>{0, 1, 2}));
    ExpectCopiesOnTheirRows();
    list->ScrollToIndex(1, 0, false);  // nothing to scroll: the start, not a NaN
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_FLOAT_EQ(list->normalizedPosition().y, 1);
}

TEST_F(RecurWrapScrollTest, ScrollToIndexBringsARowToTheTopAsFarAsTheEndAllows) {
    list->AddRecurElt(*cell, "cell", true, 0);
    Describe(100);
    // A fraction aims inside the row: row 2 starts at 420 and half of its 180 pixels is 90, which
    // gives 510.
    list->ScrollToIndex(2.5f, 0, false);
    EXPECT_NEAR(offset(), kGap + 2 * (kItem + kGap) + 90, 1e-2f);
    list->ScrollToIndex(99, 0, false);
    // Row 99 starts at 19820, but the offset cannot pass 20000 - 1000 = 19000, so the row appears
    // lower in the view.
    EXPECT_NEAR(offset(), 20000 - kView.y, 1e-2f);
    list->ScrollToIndex(100, 0, false);  // out of range: nothing
    list->ScrollToIndex(-1, 0, false);
    EXPECT_NEAR(offset(), 20000 - kView.y, 1e-2f);
    // The view's end at 20000 would be row 100 by division; the range is cut to the last row.
    EXPECT_EQ(list->MaxIndex(), 99);
}

TEST_F(RecurWrapScrollTest, TwoTemplatesKeepTheirOwnCopies) {
    GameObject* banner = MakeTemplate("Banner", 80);
    // Copies are numbered in the order in which the templates were registered: 0 and 1 are cells,
    // 2 is the banner.
    list->AddRecurElt(*cell, "cell", false, 2);
    list->AddRecurElt(*banner, "banner", false, 1);
    list->AddListElt("banner", true, false);
    list->AddListElt("banner", false, false);
    list->AddListElt("cell", false, true);
    EXPECT_EQ(list->RecurItem(2)->listparam, 0);   // the banner's one copy
    EXPECT_EQ(list->RecurItem(0)->listparam, 2);   // a cell copy on the cell row
    // A free cell copy is not borrowed for a banner row, because copies serve rows with their own
    // key.
    EXPECT_EQ(list->RecurItem(1)->listparam, -1);  // the second banner row stays empty
}

TEST_F(RecurWrapScrollTest, TheMonitorFiresOnceAndMayStartAnother) {
    list->AddRecurElt(*cell, "cell", true, 0);
    Describe(100);
    lua->DoString(R"(
        local list = GameObject.Find("View"):GetComponent(typeof(RecurWrapScroll))
        fired = ""
        list:StartReachIndexChangeMonitor(function()
            fired = fired .. "first "
            list:StartReachIndexChangeMonitor(function() fired = fired .. "second " end, 200, 1)
        end, 4, 1)
    )",
                  "=test");
    // Row 3 starts at 620, which puts the middle of the view at 1120, beyond row 5's start at
    // 1020.
    list->ScrollToIndex(3, 0, false);  // the middle line at 630 + 500, past row 5's start
    auto globals = lua->GetTable("_G");
    EXPECT_EQ(globals.Get<std::string>("fired"), "first ");
    // The callback has registered a new monitor while it ran. Further scrolling must not raise the
    // first one again.
    list->ScrollToIndex(50, 0, false);
    list->ScrollToIndex(99, 0, false);  // a monitor past the last row waits for the list's end
    EXPECT_EQ(globals.Get<std::string>("fired"), "first ");
}

TEST_F(RecurWrapScrollTest, AnUnknownKeyFailsToTheCaller) {
    EXPECT_THROW(list->AddListElt("missing", true, true), host::Error);
    list->AddRecurElt(*cell, "cell", true, 0);
    Describe(3);
    // Clearing empties the pools but keeps the three described rows. Their key then has no copies
    // behind it, and so the scroll below fails as an unknown key does.
    list->Clear();
    EXPECT_EQ(list->RecurCount(), 0);
    EXPECT_EQ(list->ScrollCount(), 3);
    EXPECT_EQ(content->childCount(), 7);  // the copies stay with the scripts
    EXPECT_THROW(list->ScrollToIndex(1, 0, false), host::Error);
}

TEST_F(RecurWrapScrollTest, CustomRowsAndARefitAfterTheViewportGrew) {
    list->AddRecurElt(*cell, "cell", true, 0);
    list->AddListEltCustom("cell", {kView.x, 480}, true, false);
    list->AddListElt("cell", false, true);
    EXPECT_FLOAT_EQ(list->Rows()[0].SPos.y, kGap);
    // The custom size replaces the template's height for this row: 20 + 480 + 20 = 520. The pool
    // keeps its seven copies, counted from the template's own size.
    EXPECT_FLOAT_EQ(list->Rows()[1].SPos.y, kGap + 480 + kGap);
    EXPECT_EQ(list->RecurCount(), 7);
    Rect(*view).setSizeDelta({kView.x, 1200});
    // Resizing the view does not by itself add a copy in this test; the pool is counted again
    // here.
    list->ResetNormalArea(true);
    EXPECT_EQ(list->RecurCount(), 8);                                // 1200 / 200 + 2
    EXPECT_EQ(list->RecurItem(7)->gameObject().name(), "Cell_2_8");  // named after the copy it was made from
}

TEST_F(RecurWrapScrollTest, AReverseListCountsFromTheFarEnd) {
    list->reverse = true;
    list->AddRecurElt(*cell, "cell", true, 0);
    Describe(20);
    // Reversed rows are measured from the other end, so their starts are negative and grow
    // downwards in value: -20, then -220.
    EXPECT_FLOAT_EQ(list->Rows()[0].SPos.y, -kGap);
    EXPECT_FLOAT_EQ(list->Rows()[1].SPos.y, -(kGap + kItem + kGap));
    list->ScrollToIndex(0, 0, false);  // row 0 at the far end: the list's end, short of the first gap
    // Twenty rows take 4000 pixels, which leaves 3000 to scroll. The position is therefore 20 /
    // 3000, just above 0.
    EXPECT_NEAR(list->normalizedPosition().y, kGap / list->NormalizedArea().y, 1e-6f);
}

TEST_F(RecurWrapScrollTest, PagesAreToldWhenTheTruncatedPageChanges) {
    list->AddRecurElt(*cell, "cell", true, 0);
    Describe(100);
    lua->DoString(R"(
        local list = GameObject.Find("View"):GetComponent(typeof(RecurWrapScroll))
        pages = {}
        list:SetPageChangeFunc(function(q) pages[#pages + 1] = q; heard = #pages; last = q end)
    )",
                  "=test");
    // The page position is the offset divided by the view's height plus one half: 420 / 1000 +
    // 0.5. It truncates to 0, so nothing is reported.
    list->ScrollToIndex(2, 0, false);  // offset 420: page position 0.92
    list->ScrollToIndex(3, 0, false);  // offset 620: 1.12
    auto globals = lua->GetTable("_G");
    EXPECT_EQ(globals.Get<int>("heard"), 1);
    // The callback gets the position with its fraction, 1.12, not the truncated page number.
    EXPECT_NEAR(globals.Get<float>("last"), 620.0f / 1000 + 0.5f, 1e-4f);
}

// A strip of 100 pixel tiles in a 300 pixel wide view, below the column: the horizontal forms of the range, the
// placement and the pull directions.
TEST_F(RecurWrapScrollTest, AHorizontalListRunsFromTheLeft) {
    // The column reaches 500 pixels from the centre and the strip begins at 530, so the fingers
    // below touch the strip alone.
    const glm::vec2 centre = kScreenCentre + glm::vec2(0, 580);
    const auto fromLeft = [](RectTransform& r) {
        r.setAnchorMin({0, 0.5f});
        r.setAnchorMax({0, 0.5f});
        r.setPivot({0, 0.5f});
    };
    GameObject& strip = Box("Strip", centre, {300, 100});
    strip.AddComponent<host::RectMask2D>();
    RectTransform& row = Rect(Child("Row", &strip.transform()));
    fromLeft(row);
    auto* across = strip.AddComponent<RecurWrapScroll>();
    across->viewport = &Rect(strip);
    across->content = &row;
    std::vector<std::string> heard;
    across->upLeftHintAction = [&] { heard.push_back("hint left"); };
    across->downRightHintAction = [&] { heard.push_back("hint right"); };
    across->upLeftReleaseAction = [&] { heard.push_back("release left"); };
    GameObject& tile = Box("Tile", centre, {100, 100});
    fromLeft(Rect(tile));
    tile.AddComponent<RecurWrapScrollItem>();
    tile.SetActive(false);
    Frames(1);

    across->AddRecurElt(tile, "tile", true, 0);
    ASSERT_EQ(across->RecurCount(), 5);  // 300 / 100 + 2
    for (int32_t i = 0; i < 20; ++i) {
        across->AddListElt("tile", i == 0, i == 19);
    }
    EXPECT_FLOAT_EQ(row.sizeDelta().x, 2000);
    EXPECT_FLOAT_EQ(across->NormalizedArea().x, 1700);
    EXPECT_EQ(across->MinIndex(), 0);
    // The tiles have no gap, so the view's end at 300 / 100 = 3 gives the last row in range.
    EXPECT_EQ(across->MaxIndex(), 3);

    fingers.Drag(centre, centre - glm::vec2(250, 0), 25);
    const float scrolled = -row.anchoredPosition().x;
    // The exact travel is left open. Between 200 and 300 the view begins in tile 2, which is what
    // the checks below need.
    ASSERT_GT(scrolled, 200);
    ASSERT_LT(scrolled, 300);
    // Horizontal positions grow from 0 at the left end, unlike the vertical ones, which start from
    // 1 at the top.
    EXPECT_NEAR(across->normalizedPosition().x, scrolled / 1700, 1e-5f);
    EXPECT_EQ(across->MinIndex(), 2);
    EXPECT_EQ(across->MaxIndex(), static_cast<int32_t>((scrolled + 300) / 100));
    for (int32_t i = 0; i < across->RecurCount(); ++i) {
        RecurWrapScrollItem* copy = across->RecurItem(i);
        // Copies outside the range may still hold an old row, so they are left out. At a travel of
        // 240, for example, the range is 2 to 5.
        if (copy->listparam >= across->MinIndex() && copy->listparam <= across->MaxIndex()) {
            EXPECT_TRUE(copy->gameObject().activeSelf());
            EXPECT_FLOAT_EQ(static_cast<RectTransform&>(copy->transform()).anchoredPosition().x,
                            across->Rows()[static_cast<size_t>(copy->listparam)].SPos.x);
        }
    }
    fingers.Up(centre - glm::vec2(250, 0));
    Frames(200);

    across->ScrollToPosition({0, 0}, 0, false);
    fingers.Drag(centre, centre + glm::vec2(150, 0), 15);  // pulled right at the left end
    EXPECT_LT(across->normalizedPosition().x, 0);
    fingers.Up(centre + glm::vec2(150, 0));
    // The earlier drag to the left stayed inside the list and raised no hint. The pull past the
    // left end raises one while the finger is down and one at the release.
    EXPECT_EQ(heard, (std::vector<std::string>{"hint left", "release left"}));
    // Half a second is enough for the strip to spring back to its left end.
    Frames(30);
    EXPECT_FLOAT_EQ(row.anchoredPosition().x, 0);
}

}  // namespace
}  // namespace ui::testing
