// The save and level texts: byte-for-byte round trips of the documented examples, the resumes of games
// saved with an empty board, and damaged texts, which must drop the save rather than hand out half a record.

#include "support/HostFixture.h"

#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/ChallengeLevelText.h"
#include "puzzle/services/ChallengeSave.h"
#include "puzzle/services/ClassicSave.h"

#include <gtest/gtest.h>

namespace minigame_6 {
namespace {

// Load uses this check to refuse pieces whose id is not in the catalogue. Ids 17 and 18 serve as
// such in the damage cases.
const IsPieceId kCatalogue = &BlockHelpers::IsCatalogueId;

class SaveTextTest : public vossel::testing::HostTest {};

// The arguments follow the order of the saved text, while the record holds ice third. Piece(29, 8,
// 1, 2, 3) fills it as 29, 8, 3, 1, 2 and is written as 29_8_1_2_3.
BlockData Piece(int32_t id, int32_t colour, int32_t gemPos = 0, int32_t gem = 0, int32_t ice = 0) {
    return {id, colour, ice, gemPos, gem};
}

// An empty slot is written as nothing between its commas. A piece with id 0 is still written out,
// as the challenge round trip shows.
const BlockData kEmptySlot{};

TEST_F(SaveTextTest, ClassicBoardAndSlotsRoundTrip) {
    const std::vector<LevelCube> filled{{{0, 0}, 3, -1}, {{7, 5}, 1, -1}};
    const std::string board = ClassicSave::EncodeBoard(filled);
    // Each cell ends with an equals sign, the last one included, and the third number of the cube
    // is left out of the classic text.
    EXPECT_EQ(board, "0,0_3=7,5_1=");
    const std::vector<BlockData> slots{Piece(12, 3), kEmptySlot, Piece(5, 7), kEmptySlot};
    const std::string slotText = ClassicSave::EncodeSlots(slots);
    // Four slots give three commas, so the trailing comma stands for an empty last slot and keeps
    // the count at four.
    EXPECT_EQ(slotText, "12_3,,5_7,");

    const ClassicGame game = ClassicSave::Load(board, slotText, kCatalogue);
    ASSERT_TRUE(game.board && game.slots);
    MapGrid expected = EmptyMapGrid();
    expected[0][0] = 3;
    expected[7][5] = 1;
    EXPECT_EQ(*game.board, expected);
    EXPECT_EQ(*game.slots, slots);
    EXPECT_EQ(ClassicSave::EncodeSlots(*game.slots), slotText);
}

TEST_F(SaveTextTest, ClassicBoardSavedEmptyResumesOnlyWithAPieceWaiting) {
    EXPECT_EQ(ClassicSave::EncodeBoard({}), "");
    EXPECT_EQ(ClassicSave::Load("", "", kCatalogue), ClassicGame{});

    // An empty board text is ambiguous, and the slots decide: with piece 5 waiting it means a
    // cleared board, while four empty slots below give no board at all.
    const ClassicGame waiting = ClassicSave::Load("", ",,5_7,", kCatalogue);
    EXPECT_EQ(waiting.board, EmptyMapGrid());
    ASSERT_TRUE(waiting.slots);
    EXPECT_EQ(waiting.slots->size(), 4u);

    const ClassicGame idle = ClassicSave::Load("", ",,,", kCatalogue);
    EXPECT_FALSE(idle.board);
    EXPECT_EQ(idle.slots, std::vector<BlockData>(4));
}

TEST_F(SaveTextTest, ChallengeSaveRoundTrips) {
    const std::vector<LevelGoal> goals{{GoalType::Gem, 10, 2}, {GoalType::Ice, 5, -1}};
    // A third goal number of -1 is left out, so the ice goal is just 4_5. In the board text
    // further down, the third number is written even when it is -1.
    EXPECT_EQ(ChallengeSave::EncodeGoals(goals), "0_10_2=4_5");
    EXPECT_EQ(ChallengeSave::EncodeGoals(std::vector<LevelGoal>{{GoalType::Score, 3000, -1}}), "3_3000");
    const std::vector<LevelCube> cubes{{{1, 2}, 4, -1}, {{6, 0}, 2, 3}};
    const std::vector<BlockData> slots{Piece(29, 8, 1, 2, 3), kEmptySlot, kEmptySlot, Piece(0, 1, 0, -1, -1)};
    const std::vector<BoardPos> ice{{1, 1}, {6, 6}};
    const std::vector<ObstacleData> boxes{{{2, 3}, 2, 0}};
    // The two lists left as empty strings must load as absent, not as empty lists. The box text
    // omits the final 0, which loading puts back.
    const ChallengeSaveTexts texts{ChallengeSave::EncodeGoals(goals),
                                   ChallengeSave::EncodeBoard(cubes),
                                   ChallengeSave::EncodeSlots(slots),
                                   ChallengeSave::EncodeCells(ice),
                                   "",
                                   ChallengeSave::EncodeBoxes(boxes),
                                   ""};
    EXPECT_EQ(texts.map, "1,2_4_-1=6,0_2_3");
    EXPECT_EQ(texts.slots, "29_8_1_2_3,,,0_1_0_-1_-1");
    EXPECT_EQ(texts.ice, "1,1#6,6#");
    EXPECT_EQ(texts.firework, "2,3_2#");

    const ChallengeGame game = ChallengeSave::Load(texts, kCatalogue);
    EXPECT_EQ(game.level, (LevelData{0, goals, cubes, std::nullopt}));
    EXPECT_EQ(game.slots, slots);
    EXPECT_EQ(game.obstacles, (ObstacleDataChallenge{ice, std::nullopt, boxes, std::nullopt}));
}

TEST_F(SaveTextTest, ChallengeRunSavedWithEmptyBoardResumesWithItsGoals) {
    // With a goal present, the empty map text gives an empty list of cubes. Without goals, as in
    // the second load, even a valid map text is ignored and the level stays at its default.
    const ChallengeGame game = ChallengeSave::Load({"4_5", "", "2_1_0_0_-1,,,", "3,3#", "", "", ""}, kCatalogue);
    EXPECT_EQ(game.level,
              (LevelData{0, std::vector<LevelGoal>{{GoalType::Ice, 5, -1}}, std::vector<LevelCube>{}, std::nullopt}));
    EXPECT_TRUE(game.slots);
    EXPECT_EQ(game.obstacles.IceList, (std::vector<BoardPos>{{3, 3}}));

    const ChallengeGame none = ChallengeSave::Load({"", "1,1_2_-1", "", "", "", "", ""}, kCatalogue);
    EXPECT_EQ(none.level, LevelData{});
}

TEST_F(SaveTextTest, DamagedSavesAreDroppedWhole) {
    struct Case {
        const char* board;
        const char* slots;
    };
    // In turn: a colour that is no number, a column off the board, an id outside the catalogue, an
    // id that is no number, and a wrong separator. One bad part drops the board and the slots
    // together.
    for (const Case& c : std::vector<Case>{{"0,0_x=", "12_3,,,"},
                                           {"0,9_1=", "12_3,,,"},
                                           {"0,0_1=", "18_3,,,"},
                                           {"0,0_1=", "a_3,,,"},
                                           {"0;0_1=", ""}}) {
        SCOPED_TRACE(std::string(c.board) + " / " + c.slots);
        ExpectError("dropping the saved classic game");
        EXPECT_EQ(ClassicSave::Load(c.board, c.slots, kCatalogue), ClassicGame{});
    }
    // An unknown goal type and a goal without its count come first. The other cases keep the valid
    // goal 4_5, so that the damage lies only in the map, slot, ice or firework text, the last
    // being a box without its number.
    for (const ChallengeSaveTexts& texts : std::vector<ChallengeSaveTexts>{{"9_5", "", "", "", "", "", ""},
                                                                           {"4", "", "", "", "", "", ""},
                                                                           {"4_5", "1,8_2_-1", "", "", "", "", ""},
                                                                           {"4_5", "", "17_1_0_0_0", "", "", "", ""},
                                                                           {"4_5", "", "", "1,1#x#", "", "", ""},
                                                                           {"4_5", "", "", "", "", "2,3#", ""}}) {
        SCOPED_TRACE(texts.goals + " " + texts.map + " " + texts.slots + " " + texts.ice + " " + texts.firework);
        // The expected error is announced before the load that reports it.
        ExpectError("dropping the saved challenge game");
        const ChallengeGame game = ChallengeSave::Load(texts, kCatalogue);
        EXPECT_EQ(game.level, LevelData{});
        EXPECT_FALSE(game.slots);
        EXPECT_EQ(game.obstacles, ObstacleDataChallenge{});
    }
}

TEST_F(SaveTextTest, StartMapsReadCodesAndRefuseDamage) {
    // The first number is the first index of the grid, so 3,4_12 lands in [3][4]. Codes may have
    // two digits, and no equals sign is needed at the end.
    const auto grid = ClassicSave::ReadStartMap("0,0_1=3,4_12=7,7_5");
    ASSERT_TRUE(grid);
    EXPECT_EQ((*grid)[3][4], 12);
    EXPECT_EQ((*grid)[7][7], 5);
    EXPECT_EQ((*grid)[1][1], kEmptyCell);
    ExpectError("classic start map is damaged");
    // Row 8 is off the board, and this one bad cell refuses the whole map, including the good cell
    // before it.
    EXPECT_FALSE(ClassicSave::ReadStartMap("0,0_1=8,0_2"));
    EXPECT_FALSE(ClassicSave::ReadStartMap(""));
}

LevelData Parsed(std::vector<LevelGoal> goals, std::vector<LevelCube> cubes,
                 std::optional<std::vector<LevelObstacle>> obstacles) {
    return {LevelData::kParsed, std::move(goals), std::move(cubes), std::move(obstacles)};
}

TEST_F(SaveTextTest, LevelTextsParseAsTheGrammarSays) {
    // A malformed text gives the default record, while an empty one carries kNoText, so callers
    // can tell the two apart.
    const LevelData malformed{};
    const LevelData noText{LevelData::kNoText, std::nullopt, std::nullopt, std::nullopt};
    // The parts are goals, cubes and obstacles, split by hashes. A score goal displaces the
    // others: 4_5=3_2000=1_3 keeps only the 2000. A part with a single entry and no equals sign
    // gives no entries. The obstacle 1_0, which has no comma in its position, is skipped, and a
    // trailing line break is accepted.
    const std::vector<std::pair<std::string, LevelData>> cases{
        {"0_10_2=4_5#3,4_2_1=5,4_6_-1#1,1_0=6,6_0",
         Parsed({{GoalType::Gem, 10, 2}, {GoalType::Ice, 5, -1}}, {{{3, 4}, 2, 1}, {{5, 4}, 6, -1}},
                std::vector<LevelObstacle>{{{1, 1}, Obstacle::Ice, -1}, {{6, 6}, Obstacle::Ice, -1}})},
        {"4_5=3_2000=1_3##", Parsed({{GoalType::Score, 2000, -1}}, {}, std::nullopt)},
        {"0_10#3,4_2_-1#1,1_0", Parsed({{GoalType::Gem, 10, -1}}, {}, std::nullopt)},
        {"4_1##1_0=2,3_1",
         Parsed({{GoalType::Ice, 1, -1}}, {}, std::vector<LevelObstacle>{{{2, 3}, Obstacle::Firework, -1}})},
        {"4_1##2,3_2_4=1,1_3\r\n",
         Parsed({{GoalType::Ice, 1, -1}}, {},
                std::vector<LevelObstacle>{{{2, 3}, Obstacle::Drink, 4}, {{1, 1}, Obstacle::Bubble, -1}})},
        {"0_10#", malformed},
        {"", noText},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ChallengeLevelText::Parse(text), expected);
    }
}

TEST_F(SaveTextTest, LevelTextsBreakingTheGrammarGiveNoLists) {
    // The bad cubes and obstacles are paired with a good entry, because a lone entry is not read
    // as a list and its damage would go unseen. The rest break the goals: none at all, no count, a
    // letter for the type, or an unknown type.
    for (const char* text : {"#1,1_2_-1=2,2_1_-1#", "4#1,1_2_-1=2,2_1_-1#", "x_5##", "4_5#1,1_2=2,2_1_-1#",
                             "4_5#1,8_2_-1=2,2_1_-1#", "4_5##1,1_7=2,2_0", "4_5##9,9_0=2,2_0", "7_5##"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ChallengeLevelText::Parse(text), LevelData{});
    }
}

}  // namespace
}  // namespace minigame_6
