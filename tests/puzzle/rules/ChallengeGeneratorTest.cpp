/*
 * Tests how ChallengeGenerator chooses pieces, from the weight tables through the weighted draws
 * to whole deals of three. The weight tests call static functions on a bare ControllerState, while
 * the deal tests go through a fixture and read from the recorded labels which deals were tried.
 * State, board and labels carry over between calls within a test, so the level, score or refill
 * count has to be set before the deal that depends on it.
 */
#include "DealFixture.h"

#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/PuzzleSearch.h"

#include <algorithm>
#include <set>

namespace minigame_6 {
namespace {

using testing::BoardFromCells;

// The bits alternate within each byte and from one byte to the next, so no two free cells share a
// side.
constexpr uint64_t kCheckerboard = 0xAA55AA55AA55AA55ull;

class ChallengeDeal : public testing::DealFixture {
protected:
    ChallengeDeal() {
        state.GameMode = GameMode::Challange;
        // Level 20 gives the weights 40, 20, 20 and 20, so all four generators can come up, and it
        // lies below the level at which single cells are allowed.
        state.currentLevel = 20;
    }
    // Labels are cleared first so that they describe this deal alone. The counter goes up before
    // the deal: a test that sets it to 2 gets its next deal with 3.
    std::vector<int32_t> Refill(uint64_t b) {
        labels.clear();
        SetBoard(b);
        ++state.refreshCubeTimes;
        DealContext ctx = Context();
        return generator.GetCreateCubeIs(ctx);
    }
};

TEST(ChallengeWeights, GeneratorWeightsGrowWithTheLevel) {
    ControllerState game;
    // The levels sit on both sides of the steps. The two middle weights equal the level, the first
    // falls from 40 to 10, and the last dips to 10 at level 80 and is 20 again at 81.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> table{
        {1, {40, 1, 1, 20}},    {20, {40, 20, 20, 20}}, {21, {30, 21, 21, 20}},   {41, {20, 41, 41, 20}},
        {80, {10, 80, 80, 10}}, {81, {10, 81, 81, 20}}, {100, {10, 100, 100, 20}}};
    for (const auto& [level, weights] : table) {
        game.currentLevel = level;
        EXPECT_EQ(ChallengeGenerator::GetWeightListForRule(game), weights) << level;
    }
    // The weights are laid end to end: rolls 0 to 39 give index 0, 40 to 59 index 1, 60 to 79
    // index 2 and 80 to 99 index 3. A roll equal to the total of 100 is past the end and gives -1.
    const std::array<int32_t, 4> w{40, 20, 20, 20};
    EXPECT_EQ(ChallengeGenerator::PickWeighted(w, 0), 0);
    EXPECT_EQ(ChallengeGenerator::PickWeighted(w, 39), 0);
    EXPECT_EQ(ChallengeGenerator::PickWeighted(w, 40), 1);
    EXPECT_EQ(ChallengeGenerator::PickWeighted(w, 99), 3);
    EXPECT_EQ(ChallengeGenerator::PickWeighted(w, 100), -1);
}

TEST(ChallengeWeights, SizePoolWeightsFollowLevelOrScore) {
    ControllerState game;
    game.GameMode = GameMode::Challange;
    // The weights rise up to level 61, and level 81 goes back to those of level 41.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> levels{
        {20, {100, 80, 70}}, {21, {100, 85, 75}}, {41, {100, 90, 80}}, {61, {100, 95, 85}}, {81, {100, 90, 80}}};
    for (const auto& [level, weights] : levels) {
        game.currentLevel = level;
        EXPECT_EQ(ChallengeGenerator::GetWeightList(game), weights) << level;
    }
    game.GameMode = GameMode::Classical;
    // The limit is inclusive: at 1000 points the last pool is the only one with a weight, and at
    // 1001 two others join it.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> scores{{1000, {0, 0, 0, 0, 0, 100}},
                                                                       {1001, {0, 10, 10, 0, 0, 200}},
                                                                       {2500, {20, 30, 60, 30, 0, 30}},
                                                                       {3001, {40, 40, 70}},
                                                                       {5001, {40, 40, 50}}};
    for (const auto& [score, weights] : scores) {
        game.score = score;
        EXPECT_EQ(ChallengeGenerator::GetWeightList(game), weights) << score;
    }
}

TEST(ChallengeWeights, PoolDrawsAndShuffle) {
    GeneratorFactory generators(3);
    std::vector<int32_t> weights{0, 0, 0, 0, 0, 100};
    // Only one pool has a weight, so the draw is certain whatever the seed. The draw sets that
    // weight to zero in the caller's list, and a list of zeros falls back to the small pool.
    // Comparing data() shows that the table itself is returned, not an equal copy.
    EXPECT_EQ(ChallengeGenerator::GetRandomCubeType(weights, generators).data(), BlockHelpers::StartGameCubes.data());
    EXPECT_EQ(weights, (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ChallengeGenerator::GetRandomCubeType(weights, generators).data(), BlockHelpers::SmallCubes.data());

    ControllerState classic;
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t id = ChallengeGenerator::GetRandomCubeId(classic, generators);
        EXPECT_TRUE(std::find(BlockHelpers::StartGameCubes.begin(), BlockHelpers::StartGameCubes.end(), id) !=
                    BlockHelpers::StartGameCubes.end());
    }

    std::vector<char> two{'a', 'b'};
    EXPECT_EQ(ChallengeGenerator::Shuffle(two, generators), (std::vector<char>{'b', 'a'}));
    std::vector<char> one{'a'};
    EXPECT_EQ(ChallengeGenerator::Shuffle(one, generators), (std::vector<char>{'a'}));
    // With three elements the order is left open: sorting first checks only that none is lost or
    // doubled.
    std::vector<int32_t> three{1, 2, 3};
    ChallengeGenerator::Shuffle(three, generators);
    std::sort(three.begin(), three.end());
    EXPECT_EQ(three, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ChallengeDeal, FirstTwoRefillsFillHoles) {
    const uint64_t b = BoardFromCells({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {5, 5}, {6, 5}, {7, 7}, {3, 3}, {2, 6}});
    Refill(0);
    EXPECT_EQ(labels, (std::vector<std::string>{"D"}));  // deal A on an empty board is deal D
    Refill(b);
    EXPECT_EQ(labels.front(), "A");
    // The next refill counts as the third, where the choice by weight begins. A generator with
    // weight 20 of 100 stays out of 200 refills with a chance of 0.8 to the power 200, about
    // 4e-20.
    state.refreshCubeTimes = 2;
    std::set<std::string> seen;
    for (int32_t i = 0; i < 200; ++i) {
        Refill(b);
        // The first label names the deal that was chosen; a fallback adds its own label after it.
        seen.insert(labels.front());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C", "D"}));
}

TEST_F(ChallengeDeal, NeverReportsAPuzzleAndFallsBackToD) {
    state.refreshCubeTimes = 10;
    state.IsPuzzle = true;  // left over from a classic deal
    for (int32_t i = 0; i < 50; ++i) {
        const auto deal = Refill(BoardFromCells({{0, 0}, {2, 2}, {4, 4}}));
        // The flag is set by hand only once, so the first deal has to clear it and the later ones
        // must not set it again.
        EXPECT_FALSE(state.IsPuzzle);
        ASSERT_EQ(deal.size(), 3u);
        if (labels.front() == "B" || labels.front() == "C") {
            EXPECT_EQ(labels.size(), 2u);  // no puzzle on this board: deal D follows
            EXPECT_EQ(labels.back(), "D");
        }
    }
}

TEST_F(ChallengeDeal, FittingPicksSkipTheSingleCellBelowLevel200) {
    // Four cells stay free, (0,0), (3,3), (7,7) and (5,1), and no two of them touch, so piece 0 is
    // the only one that fits. Skipping it leaves nothing to pick, hence -1 below level 200.
    const uint64_t singlesOnly = ~BoardFromCells({{0, 0}, {3, 3}, {7, 7}}) & ~board::Bit(5, 1);
    SetBoard(singlesOnly);
    EXPECT_EQ(ChallengeGenerator::GetRandomCanPlaceCubeId(state, random), -1);
    state.currentLevel = 200;
    EXPECT_EQ(ChallengeGenerator::GetRandomCanPlaceCubeId(state, random), 0);
    state.currentLevel = 20;
    // On an empty board other pieces fit, so here the skip shows as piece 0 never being drawn.
    SetBoard(0);
    for (int32_t i = 0; i < 200; ++i) {
        EXPECT_NE(ChallengeGenerator::GetRandomCanPlaceCubeId(state, random), 0);
    }
}

// Where only single cells are free, the basic deals still deal pieces; the game-over check follows.
TEST_F(ChallengeDeal, BasicDealsAlwaysDealCataloguePieces) {
    for (uint64_t b : {uint64_t{0}, kCheckerboard, ~BoardFromCells({{0, 0}, {3, 3}})}) {
        SetBoard(b);
        DealContext ctx = Context();
        const auto d = generator.GetCreateCubeIds_D(ctx);
        ASSERT_EQ(d.size(), 3u);
        // The list starts with one piece, so the top-up has to add exactly two.
        std::vector<int32_t> topped{28};
        generator.AddCubeList(ctx, topped);
        ASSERT_EQ(topped.size(), 3u);
        for (int32_t id : {d[0], d[1], d[2], topped[1], topped[2]}) {
            EXPECT_TRUE(BlockHelpers::IsCatalogueId(id)) << id;
        }
        // Only the empty board can promise room for each piece; on the crowded boards a dealt
        // piece may not fit.
        if (b == 0) {
            for (int32_t id : d) {
                EXPECT_TRUE(AlgorithmsUtils1::CheckCanPlace(0, id));
            }
        }
    }
    EXPECT_EQ(labels.back(), "D");
}

TEST_F(ChallengeDeal, TopUpTakesEachWeightedPoolOnce) {
    // The fixture starts in challenge mode, where the level sets the weights; the score counts
    // only after this switch.
    state.GameMode = GameMode::Classical;
    state.score = 0;  // only the start-game pool has a weight
    SetBoard(0);
    DealContext ctx = Context();
    std::vector<int32_t> list{1};
    generator.AddCubeList(ctx, list);
    ASSERT_EQ(list.size(), 3u);
    // The first draw uses up the only weight, and drawing again from the same list would give the
    // small pool. Both added pieces must therefore come from a single draw, without repeating a
    // member.
    EXPECT_NE(list[1], list[2]);  // two distinct members of the one pool drawn
    for (int32_t id : {list[1], list[2]}) {
        EXPECT_TRUE(std::find(BlockHelpers::StartGameCubes.begin(), BlockHelpers::StartGameCubes.end(), id) !=
                    BlockHelpers::StartGameCubes.end());
    }
}

}  // namespace
}  // namespace minigame_6
