/*
 * Drives the classic dealer over fixed and searched boards and checks which kind of set comes out.
 * Deal empties the label log, installs the board and asks for one tray, so the last label names
 * the final choice. The dealer's own fields, such as lastIsClear, clearAllCount and lastCubeList,
 * carry over between deals of one test, which is why some tests set them by hand. FindBoard
 * supplies boards where the wanted set exists, and ClearAllFinds rules out those the clear-all
 * search could take.
 */
#include "DealFixture.h"
#include "SelfPlay.h"

#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/PuzzleSearch.h"
#include "puzzle/rules/ShapeTable.h"

#include <algorithm>
#include <functional>

namespace minigame_6 {
namespace {

using testing::BoardFromCells;

// Every other cell occupied: no line is full and only the single cell fits anywhere.
constexpr uint64_t kCheckerboard = 0xAA55AA55AA55AA55ull;

bool Contains(std::span<const int32_t> pool, int32_t id) {
    return std::find(pool.begin(), pool.end(), id) != pool.end();
}

// The first seeded random board that satisfies the predicate.
uint64_t FindBoard(const std::function<bool(uint64_t)>& wanted) {
    // The seed is fixed and local, so a predicate gets the same board on each run. Nothing limits
    // the loop: a predicate that no drawn board meets never returns.
    SeededRandom random(99);
    for (;;) {
        const int32_t density = random.Range(20, 75);
        uint64_t b = 0;
        for (int32_t bit = 0; bit < 64; ++bit) {
            b |= random.Range(0, 100) < density ? uint64_t{1} << bit : 0;
        }
        b = board::ClearFullLines(b).board;
        if (wanted(b)) {
            return b;
        }
    }
}

class ClassicDealer : public testing::DealFixture {
protected:
    std::vector<int32_t> Deal(uint64_t b, int32_t step) {
        // Without this, labels.back() could report an earlier deal or a label logged during
        // ClearAllFinds.
        labels.clear();
        SetBoard(b);
        DealContext ctx = Context();
        return dealer.GetCreateCubeInClassicMode(ctx, step, state.mapCubes);
    }
    bool ClearAllFinds(uint64_t b) {
        // A separate generator leaves the fixture's caches alone. The call still overwrites
        // state.mapCubes, which Deal sets again.
        ChallengeGenerator probe;
        state.mapCubes = testing::GridOf(b);
        DealContext ctx = Context();
        return probe.GetCreateCubeIds_F(ctx, true, true).has_value();
    }
};

TEST_F(ClassicDealer, EmptyBoardDealsAStartPair) {
    // Both flags start raised so that the checks can tell a reset from an untouched field: a start
    // deal lowers IsPuzzle and leaves lastIsClear alone.
    dealer.lastIsClear = true;
    state.IsPuzzle = true;
    for (int32_t i = 0; i < 20; ++i) {
        const auto deal = Deal(0, 0);
        ASSERT_EQ(deal.size(), 3u);
        const bool isPair = std::any_of(BlockHelpers::START_RANDOM_DIC.begin(), BlockHelpers::START_RANDOM_DIC.end(),
                                        [&](const auto& p) { return p.first == deal[0] && p.second == deal[1]; });
        EXPECT_TRUE(isPair);
        EXPECT_TRUE(Contains(BlockHelpers::SIMPLE_REGULARITY_POOL, deal[2]));
    }
    EXPECT_TRUE(labels.empty());
    EXPECT_FALSE(state.IsPuzzle);
    EXPECT_TRUE(dealer.lastIsClear);
}

TEST_F(ClassicDealer, NearlyEmptyBoardsGetTheSimpleSetAndFullerOnesAHoleFill) {
    const auto simple = Deal(BoardFromCells({{0, 0}, {2, 2}, {4, 4}, {6, 6}}), 10);
    EXPECT_EQ(labels.back(), "Simple");
    EXPECT_TRUE(Contains(BlockHelpers::SIMPLE_REGULARITY_POOL, simple[0]));
    EXPECT_TRUE(Contains(BlockHelpers::SIMPLE_REGULARITY_POOL, simple[1]));
    EXPECT_TRUE(Contains(BlockHelpers::SIMPLE_IRREGULAR_POOL, simple[2]));

    const uint64_t nine = BoardFromCells({{0, 0}, {2, 2}, {4, 4}, {6, 6}, {1, 5}, {5, 1}, {3, 7}, {7, 3}, {6, 0}});
    ASSERT_FALSE(ClearAllFinds(nine));
    EXPECT_EQ(Deal(nine, 10).size(), 3u);
    EXPECT_EQ(labels.back(), "Fill");
}

TEST_F(ClassicDealer, ClearAllIsRetriedOnOneDealInFiveAndAtMostTenTimesAGame) {
    const uint64_t twoRows =
        BoardFromCells({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    // Both rows miss x = 5 to 7, six cells that piece 28, a 3 x 3 square, covers from [5, 0].
    const auto first = Deal(twoRows, 5);
    EXPECT_EQ(labels.back(), "ClearAll");
    EXPECT_EQ(labels.front(), "F");
    EXPECT_EQ(first[0], 28);
    EXPECT_TRUE(dealer.lastIsClear);
    EXPECT_EQ(dealer.clearAllCount, 1);

    int32_t retried = 0;
    constexpr int32_t kTrials = 1000;
    for (int32_t i = 0; i < kTrials; ++i) {
        // Putting both fields back makes the trials independent. About 200 of 1000 should retry,
        // and the bounds of 150 and 250 lie nearly four standard deviations (12.6 each) away.
        dealer.lastIsClear = true;
        dealer.clearAllCount = 1;
        Deal(twoRows, 5);
        retried += labels.back() == "ClearAll" ? 1 : 0;
    }
    EXPECT_GT(retried, kTrials * 15 / 100);
    EXPECT_LT(retried, kTrials * 25 / 100);

    // Init has to zero clearAllCount, or ten more clears would not end at exactly 10. With
    // lastIsClear down there is no one-in-five draw, so only the limit can refuse the eleventh.
    dealer.Init(now);
    for (int32_t i = 0; i < 10; ++i) {
        dealer.lastIsClear = false;
        Deal(twoRows, 5);
        EXPECT_EQ(labels.back(), "ClearAll");
    }
    dealer.lastIsClear = false;
    Deal(twoRows, 5);
    EXPECT_NE(labels.back(), "ClearAll");
    EXPECT_EQ(dealer.clearAllCount, 10);
    EXPECT_FALSE(dealer.lastIsClear);
}

TEST_F(ClassicDealer, LateGameDealsPuzzlesWithTheirAnswer) {
    const uint64_t b = FindBoard([&](uint64_t c) { return FindPuzzleSet(c).has_value() && !ClearAllFinds(c); });
    const auto deal = Deal(b, 81);
    EXPECT_EQ(labels.back(), "Puzzle");
    EXPECT_TRUE(state.IsPuzzle);
    EXPECT_TRUE(state.IsPazzleAllRight);
    const PuzzleSet expected = *FindPuzzleSet(b);
    ASSERT_EQ(state.PuzzleAnswer.size(), 2u);
    EXPECT_EQ(state.PuzzleAnswer[0], (PuzzleStep{expected.blocker, expected.blockerPos}));
    EXPECT_EQ(state.PuzzleAnswer[1], (PuzzleStep{expected.key, expected.keyPos}));
    // The tray order is not fixed, so both sides are sorted first.
    std::vector<int32_t> sorted = deal;
    std::vector<int32_t> ids{expected.locked, expected.blocker, expected.key};
    std::sort(sorted.begin(), sorted.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(sorted, ids);

    // The answer is only forced when the key cannot go first.
    int32_t cleared = 0;
    uint64_t keyFirst =
        AlgorithmsUtils1::UpdateMapDataAfterPlaced(b, expected.keyPos.x, expected.keyPos.y, expected.key, cleared);
    const bool blockerStillFits =
        AlgorithmsUtils1::CheckCanPlace(keyFirst, expected.blockerPos.x, expected.blockerPos.y, expected.blocker);
    keyFirst = AlgorithmsUtils1::UpdateMapDataAfterPlaced(keyFirst, expected.blockerPos.x, expected.blockerPos.y,
                                                          expected.blocker, cleared);
    // If key, blocker and locked piece also go down in that order, nothing is forced. When the
    // blocker no longer fits, the && skips the board computed for it above.
    EXPECT_EQ(state.IsForceOrder, !(blockerStillFits && AlgorithmsUtils1::CheckCanPlace(keyFirst, expected.locked)));

    // A later deal of another kind clears the puzzle flag.
    Deal(BoardFromCells({{0, 0}, {2, 2}}), 3);
    EXPECT_FALSE(state.IsPuzzle);
}

TEST_F(ClassicDealer, EndSetsComeAfterFourMinutesOnAboutOneDealInTen) {
    const uint64_t b = FindBoard([&](uint64_t c) { return FindEndSet(c).has_value() && !ClearAllFinds(c); });
    dealer.Init(now);
    now += std::chrono::minutes(4);  // exactly four minutes is not longer than the limit
    int32_t ends = 0;
    // At one End in ten, 200 deals without any would happen less than once in a billion runs, so
    // zero means the limit has not been passed.
    for (int32_t i = 0; i < 200; ++i) {
        Deal(b, 90);
        ends += labels.back() == "End" ? 1 : 0;
    }
    EXPECT_EQ(ends, 0);
    now += std::chrono::seconds(1);
    constexpr int32_t kTrials = 1000;
    // About 100 are expected. ends is still 0 here, so the bounds of 60 and 140 judge this loop
    // alone.
    for (int32_t i = 0; i < kTrials; ++i) {
        const auto deal = Deal(b, 90);
        if (labels.back() == "End") {
            ++ends;
            const EndSet end = *FindEndSet(b);
            EXPECT_TRUE(std::find(deal.begin(), deal.end(), end.locked) != deal.end());
        }
    }
    EXPECT_GT(ends, kTrials * 6 / 100);
    EXPECT_LT(ends, kTrials * 14 / 100);
}

// A draw that finds nothing to fit is topped up, so even the hard and simple sets deal pieces.
TEST_F(ClassicDealer, DrawsThatFindNothingAreToppedUp) {
    // The free cells are isolated, so only piece 0 fits, and with four gaps in each line three of
    // them complete nothing.
    const auto hard = Deal(kCheckerboard, 81);
    EXPECT_EQ(labels.back(), "Hard");
    EXPECT_EQ(hard, (std::vector<int32_t>{0, 0, 0}));

    const auto fill = Deal(kCheckerboard, 10);
    EXPECT_EQ(labels.back(), "Fill");
    EXPECT_EQ(fill, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(ClassicDealer, RepeatedHoleFillIsReplacedBySimpleSet) {
    const uint64_t b = FindBoard([&](uint64_t c) {
        // The cheaper conditions come first, so the two searches run only on boards that already
        // fill with three pieces. Ruling out clear-all and puzzle sets leaves the hole fill as the
        // expected answer.
        AlgorithmsUtils1 probe;
        probe.mapData = c;
        std::vector<int32_t> list;
        probe.GetCreateCubeIds_FillRect(list);
        return board::Count(c) > 8 && list.size() == 3 && !AlgorithmsUtils1::CheckCubeAllSame(list) &&
               !ClearAllFinds(c) && !FindPuzzleSet(c);
    });
    const auto first = Deal(b, 10);
    EXPECT_EQ(labels.back(), "Fill");
    ASSERT_TRUE(dealer.lastCubeList.has_value());
    EXPECT_EQ(*dealer.lastCubeList, first);
    // The same board gives the same fill, which now matches lastCubeList. The simple set that
    // replaces it is not remembered.
    Deal(b, 10);
    EXPECT_EQ(labels, (std::vector<std::string>{"Fill", "Simple"}));
    EXPECT_EQ(*dealer.lastCubeList, first);
}

TEST(ClassicDealerRules, TrayOrderAndSameSetChecks) {
    const std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> queues{{{33, 33, 5}, {33, 5, 33}},
                                                                                    {{5, 33, 33}, {33, 5, 33}},
                                                                                    {{33, 5, 33}, {33, 5, 33}},
                                                                                    {{33, 33, 33}, {33, 33, 33}}};
    for (auto [in, out] : queues) {
        EXPECT_EQ(AlgorithmsUtils1::BetterQueue(in), out);
    }

    // Different ids can count as the same: 3, 4 and 6 pass together, while a 7 in second or third
    // place breaks the match.
    EXPECT_TRUE(AlgorithmsUtils1::CheckCubeAllSame({3, 4, 6}));
    EXPECT_TRUE(AlgorithmsUtils1::CheckCubeAllSame({22, 23, 22}));
    EXPECT_FALSE(AlgorithmsUtils1::CheckCubeAllSame({3, 4, 7}));
    EXPECT_FALSE(AlgorithmsUtils1::CheckCubeAllSame({3, 7, 4}));

    AlgorithmsUtils1 dealer;
    EXPECT_FALSE(dealer.IsSameAsLast({1, 2, 3}));
    // Order is ignored but repeats count, so {1, 2, 2} and {1, 1, 2} differ although they hold the
    // same ids.
    dealer.lastCubeList = std::vector<int32_t>{3, 1, 2};
    EXPECT_TRUE(dealer.IsSameAsLast({1, 2, 3}));
    dealer.lastCubeList = std::vector<int32_t>{1, 2, 2};
    EXPECT_FALSE(dealer.IsSameAsLast({1, 1, 2}));
    EXPECT_FALSE(dealer.IsSameAsLast({1, 2}));
}

}  // namespace
}  // namespace minigame_6
