// The player data store over the preferences: keys as stored (misspellings included), defaults of a fresh
// store, coins, jigsaw lists, the saves of the selected month and the special-map chance.

#include "ServicesFixture.h"

#include "host/core/Random.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>

namespace minigame_6 {
namespace {

class DataManagerTest : public testing::ServicesTest {
protected:
    // The instance is a singleton, so tests reach the same object as the game code. They check its
    // effects through Store(), the preferences beneath it.
    DataManager& data() { return Singleton<DataManager>::Instance(); }
};

TEST_F(DataManagerTest, FreshStoreDefaults) {
    DataManager& d = data();
    EXPECT_EQ(d.GetCurrentLevel(2025, 6), 1);
    // A colour index that was never saved reads as -2, not 0 or -1.
    EXPECT_EQ(d.GetCurrentCubeColorIndex(GameMode::Classical), -2);
    EXPECT_EQ(d.GetTodayHaveCoinVideoNum(), 10);
    EXPECT_EQ(d.Get7SignDay(), 1);
    EXPECT_TRUE(d.NeedGuide());
    EXPECT_FALSE(d.CanRateUs());
    EXPECT_TRUE(d.GetIsFirstPlayMode(GameMode::Challange));
    for (bool flag : {d.GetIsClaimGold(2025, 6), d.GetBadgeState(2025, 6), d.GetChallengeRedClick(), d.GetTodaySign(),
                      d.IsSignUnlock(), d.IsJigsawPartUnlock(), d.IsAcceptPrivacy(), d.GetJigsawPuzzleToday(),
                      d.GetShowOpenBestScoreToday(GameMode::Classical), d.GetJigsawCompleted(0)}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(d.GetCoinNum(), 0);
    EXPECT_FALSE(d.GetClassicMapData());
    EXPECT_FALSE(d.GetBlockDataClassic());
    // With nothing saved, these two return a default-built value, whereas the classic getters
    // above return an empty optional.
    EXPECT_EQ(d.GetGoalAndMapData(), LevelData{});
    EXPECT_EQ(d.GetObstacleChallenge(), ObstacleDataChallenge{});
}

// Calls each setter once and then reads the raw keys. The key spellings are part of the players'
// saved data, so correcting one would orphan what is already stored.
TEST_F(DataManagerTest, SettersWriteTheStoredKeys) {
    DataManager& d = data();
    d.SaveBestScore(GameMode::Classical, 1);
    d.SaveCurrentScore(GameMode::Challange, 2);
    d.SaveCurrentPlayerStep(GameMode::Classical, 3);
    d.SaveCurrentCubeColorIndex(GameMode::Classical, 4);
    d.SaveTodayBestScore(GameMode::Classical, 5);
    d.SetShowOpenBestScoreToday(GameMode::Classical, true);
    // The stored 1 means the mode has been played, although the key reads the other way round; a
    // fresh store counts as a first play.
    d.SetNotFirstPlayMode(GameMode::Challange);
    d.SetCurrentLevel(2025, 7, 6);
    d.SetCurrentLevelTryCount(2025, 7, 3, 7);
    // One call fills two rows of the table, ISCLAIMGOLD and BADGESTATE. It uses a different month
    // from the level calls, so mixed-up keys would show.
    d.SetIsClaimGold(2026, 1, true);
    d.SaveDownloadLevelData(2025, 7, 9, "text");
    d.SetLocalLevelDataVersion(8);
    d.SetNotFirstMonth();
    d.SetChallengeRedClick(true);
    // Adding to a prop that was never stored starts from 0, hence 9 in the table.
    d.AddPropCount(PropType::Rotate, 9);
    d.SetTodayHaveCoinVideoNum(3);
    d.SetJigsawPuzzleToday(2);
    d.SetTodaySign(true);
    d.Set7SignDay(4);
    d.SetDailySignRewarCount(2, 11);
    d.UnlockDailySign();
    d.UnlockJigsawPart();
    d.SetCurrentJigsawBoxIndex(12);
    d.SetCurrentJigsawProgress(13);
    d.SetCurrentJigsawIndex(14);
    d.SetGuideOver();
    d.SetRateUs();
    d.SetAcceotPrivacy();
    // The table's last two rows belong together: a clear total of 4 beside a game count of 1.
    d.SetAverageClearCount(4);
    // Numbers differ wherever the setter allows it, so a value written under a neighbour's key is
    // noticed. Flags can only show 1.
    const std::vector<std::pair<const char*, int32_t>> ints{
        {"BESTSCORE_Classical", 1},
        {"CURRENTSCORE_Challange", 2},
        {"CURRENTPLAYERSTEP_Classical", 3},
        {"CURRENTCUBECOLOR_Classical", 4},
        {"TODAYBESTSCORE_Classical", 5},
        {"SHOWOPENBESTSCORE_Classical", 1},
        {"FIRST_PLAYMODE_Challange", 1},
        {"GETCURRENTLEVEL_2025_7", 6},
        {"GETCURRENTLEVELTRYCOUNT_2025_7_3", 7},
        {"ISCLAIMGOLD_2026_1", 1},
        {"BADGESTATE_2026_1", 1},
        {"CHALLENGE_LEVEL_DATA_VERSION", 8},
        {"FIRST_MONTH", 1},
        {"CHALLANGEREDCLICK", 1},
        {"PropState_Rotate", 9},
        {"TODAYHAVECOINVIDEONUM", 3},
        {"GET_JIGSAW_PUZZLE_BY_ADS", 2},
        {"TODAY_SIGN", 1},
        {"SEVENSIGNDAY", 4},
        {"DAILY_SIGN_REWARD_COUINT_2", 11},
        {"DAILYSIGN_UNLOCK", 1},
        {"JIGSAW_PART_UNLOCK", 1},
        {"CURRENT_JIGSAW_BOX_INDEX", 12},
        {"CURRENT_JIGSAW_PROGRESS", 13},
        {"CURRENT_JIGSAW_INDEX", 14},
        {"GUIDE_STEP", 99},
        {"IsFirstPlay", 1},
        {"PLAYER_RATE", 1},
        {"ACCEPT_PRIVACY", 1},
        {"TOTAL_CLEAR_ALL_COUNT", 4},
        {"TOTAL_CLASSIC_GAMES_COUNT", 1},
    };
    for (const auto& [key, value] : ints) {
        // The fallback -99 appears nowhere in the table, so a key that was not written fails
        // instead of passing by its default.
        EXPECT_EQ(Store().GetInt(key, -99), value) << key;
    }
    EXPECT_EQ(Store().GetString("DOWNLOAD_LEVELDATA_2025_7_9"), "text");
    // The stored value is 2 here and still reads as true, unlike the sign flag in the next test,
    // which needs exactly 1.
    EXPECT_TRUE(d.GetJigsawPuzzleToday());
    EXPECT_FALSE(d.NeedGuide());
}

TEST_F(DataManagerTest, FlagsReadOnlyOneAsTrueAndPropsAddWithoutBounds) {
    Store().SetInt("TODAY_SIGN", 2);
    Store().SetInt("PLAYER_RATE", 2);
    EXPECT_FALSE(data().GetTodaySign());
    EXPECT_FALSE(data().CanRateUs());  // any non-zero rating counts
    // Neither the setter nor the adder clamps: 1 - 3 is stored as -2.
    data().SetPropCount(PropType::Rotate, 1);
    data().AddPropCount(PropType::Rotate, -3);
    EXPECT_EQ(data().GetPropCount(PropType::Rotate), -2);
    // Unbounded means the int wraps, as every stored count does, rather than overflowing.
    data().SetPropCount(PropType::Rotate, std::numeric_limits<int32_t>::max());
    data().AddPropCount(PropType::Rotate, 1);
    EXPECT_EQ(data().GetPropCount(PropType::Rotate), std::numeric_limits<int32_t>::min());
    Store().SetInt("PLAYERCOINNUM", std::numeric_limits<int32_t>::max());
    // Coins wrap like props: the largest int plus 2 lands one above the smallest.
    data().ModifyCoinNum(2, false);
    EXPECT_EQ(data().GetCoinNum(), std::numeric_limits<int32_t>::min() + 1);
}

// The badge is written when gold is claimed and is not taken back with it, so the two flags can
// differ afterwards.
TEST_F(DataManagerTest, ClaimingGoldOwnsTheBadgeButUnclaimingKeepsIt) {
    data().SetIsClaimGold(2025, 6, true);
    EXPECT_TRUE(data().GetBadgeState(2025, 6));
    data().SetIsClaimGold(2025, 6, false);
    EXPECT_FALSE(data().GetIsClaimGold(2025, 6));
    EXPECT_TRUE(data().GetBadgeState(2025, 6));
}

TEST_F(DataManagerTest, CoinGainsFlyOnlyWhenAskedAndTheBalanceFollows) {
    // With false the balance rises without a flight, which is why flown holds just the 100 of the
    // next call.
    data().ModifyCoinNum(300, false);
    // The return value is the length of the flight, so a caller can wait for it. The balance is
    // already 400 when the call returns.
    EXPECT_FLOAT_EQ(data().ModifyCoinNum(100, true), flightSeconds);
    EXPECT_EQ(flown, std::vector<int32_t>{100});
    EXPECT_EQ(data().GetCoinNum(), 400);
    // Spending does not fly even when asked to: it returns 0 and leaves flown at one entry.
    EXPECT_EQ(data().ModifyCoinNum(-200, true), 0.0f);
    EXPECT_EQ(data().GetCoinNum(), 200);
    EXPECT_EQ(flown.size(), 1u);
    flightSeconds = 0;  // no coin panel visible
    // A flight of no length still pays out: 200 + 50 = 250.
    EXPECT_EQ(data().ModifyCoinNum(50, true), 0.0f);
    EXPECT_EQ(data().GetCoinNum(), 250);
}

TEST_F(DataManagerTest, UserIdIsMadeOnceAsLowercaseHex) {
    const std::string id = data().GetUserID();
    // The shape of a random UUID without its dashes: 32 hex digits, of which the thirteenth is the
    // version, 4.
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(id[12], '4');
    // The second call must return the stored id. A fresh one each time would give the player a new
    // identity on every request.
    EXPECT_EQ(data().GetUserID(), id);
    EXPECT_EQ(Store().GetString("USER_ID"), id);
}

TEST_F(DataManagerTest, BoxTargetsAndPieceCounts) {
    // Box 0 needs a single point. From box 9 on, the target grows by 5000 a box: 50000, 55000,
    // 60000, 65000.
    for (const auto& [box, target] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 1}, {1, 15000}, {9, 50000}, {10, 55000}, {11, 60000}, {12, 65000}}) {
        data().SetCurrentJigsawBoxIndex(box);
        EXPECT_EQ(data().GetBoxTargetScore(), target) << box;
    }
    // Indexes outside the pictures are accepted: -1 gives 6 pieces, and 40 gives the same 14 as
    // picture 17.
    EXPECT_EQ(data().GetJigsawPuzzleCount(-1), 6);
    EXPECT_EQ(data().GetJigsawPuzzleCount(17), 14);
    EXPECT_EQ(data().GetJigsawPuzzleCount(40), 14);
    // 17 is the last picture, so the collection is complete once the current index has moved past
    // it to 18.
    data().SetCurrentJigsawIndex(17);
    EXPECT_FALSE(data().GetAllJigsawPuzzle());
    data().SetCurrentJigsawIndex(18);
    EXPECT_TRUE(data().GetAllJigsawPuzzle());
}

TEST_F(DataManagerTest, JigsawListsKeepTheirTexts) {
    data().SetJigsawCompleted(3);
    // Completing a picture twice stores it twice; the getter only asks whether the index is there.
    data().SetJigsawCompleted(3);
    data().SetJigsawCompleted(11);
    EXPECT_EQ(Store().GetString("JIGSAW_COMPLETED_INDEX"), "3,3,11");
    EXPECT_TRUE(data().GetJigsawCompleted(11));
    // The list holds 11 but not 1, so entries must be compared whole. A plain text search would
    // find the 1 inside 11.
    EXPECT_FALSE(data().GetJigsawCompleted(1));

    // SaveOwnJigsawPuzzle takes no picture and writes under the current index, so this must be set
    // first. The getter and the placed pieces name their picture themselves.
    data().SetCurrentJigsawIndex(2);
    data().SaveOwnJigsawPuzzle(std::vector<int32_t>{0, 3, 5});
    // This list ends in a comma and the completed list above does not. Both forms have to read
    // back without an extra entry.
    EXPECT_EQ(Store().GetString("OWN_JIGSAW_PUZZLE_2"), "0,3,5,");
    EXPECT_EQ(data().GetOwnJigsawPuzzle(2), (std::vector<int32_t>{0, 3, 5}));
    data().SavePuzzlePlacedInfo(2, {{2, 2}, {0, 5}});
    EXPECT_EQ(Store().GetString("SAVE_PLACED_PUZZLE_INFO_2"), "2_2,0_5,");
    EXPECT_EQ(data().GetPuzzlePlacedInfo(2), (PlacedPieces{{2, 2}, {0, 5}}));
    EXPECT_TRUE(data().GetJigsawRedDotState());  // three owned, two placed
    // With the third piece placed, owned and placed are both three and the dot goes out.
    data().SavePuzzlePlacedInfo(2, {{2, 2}, {0, 5}, {3, 3}});
    EXPECT_FALSE(data().GetJigsawRedDotState());

    data().SaveOwnJigsawPuzzle(std::vector<int32_t>{});
    // The fallback "x" tells an empty stored text from a missing key: saving no pieces blanks the
    // entry and keeps it.
    EXPECT_EQ(Store().GetString("OWN_JIGSAW_PUZZLE_2", "x"), "");
    EXPECT_TRUE(data().GetOwnJigsawPuzzle(2).empty());
}

TEST_F(DataManagerTest, AchievementsMarkEveryThresholdReached) {
    // One point short of 3500, so 2500 is marked and the next key is not even created.
    data().SetAchievement(3499);
    EXPECT_EQ(Store().GetInt("CLASSIC_SCORE_ACHIEVEMENT_2500"), 1);
    EXPECT_FALSE(Store().HasKey("CLASSIC_SCORE_ACHIEVEMENT_3500"));
    // The threshold itself counts, and one high score marks all the steps passed on the way, not
    // just the top one.
    data().SetAchievement(6000);
    for (const char* key :
         {"CLASSIC_SCORE_ACHIEVEMENT_3500", "CLASSIC_SCORE_ACHIEVEMENT_5000", "CLASSIC_SCORE_ACHIEVEMENT_6000"}) {
        EXPECT_EQ(Store().GetInt(key), 1) << key;
    }
}

TEST_F(DataManagerTest, RatingReminderWaitsFiveDays) {
    // Stores the fixture's clock, 18 June 2025 at 10:00. The wait is five full days to the second,
    // not five calendar dates: 09:59:59 on the 23rd is still too early.
    data().SetRateDate();
    EXPECT_EQ(Store().GetString("PLAYER_RATE_DATE"), "06/18/2025 10:00:00");
    SetNow(host::DateTime(2025, 6, 23, 9, 59, 59));
    EXPECT_FALSE(data().CanRateUs());
    SetNow(host::DateTime(2025, 6, 23, 10, 0, 0));
    EXPECT_TRUE(data().CanRateUs());
    Store().SetString("PLAYER_RATE_DATE", "not a date");  // counts as absent: the reminder is now
    EXPECT_FALSE(data().CanRateUs());
}

TEST_F(DataManagerTest, ChallengeYearsRunToTheClocksYear) {
    EXPECT_EQ(data().YEAR_LIST(), std::vector<int32_t>{2025});
    SetNow(host::DateTime(2027, 2, 1));
    // Both ends are included, and the list grows with the clock without any stored state.
    EXPECT_EQ(data().YEAR_LIST(), (std::vector<int32_t>{2025, 2026, 2027}));
}

TEST_F(DataManagerTest, SavesRoundTripUnderTheSelectedMonth) {
    DataManager& d = data();
    // The day plays no part in the keys, which end in 2025_7. Challenge saves follow this date, so
    // it must be set before any of them is written or read.
    d.SelectedChallengeDate = host::DateTime(2025, 7, 3);
    CubeGrid board{};
    // Of a cube's five values, the last two reach the text, colour and then gem; -1 is no gem.
    board[0][0] = {false, false, false, 3, -1};
    board[7][5] = {false, false, false, 1, 2};
    d.SaveClassicMapData(board);
    // Four block slots, joined by commas. An empty slot leaves an empty field, so "12_3,,5_7," is
    // four fields, and reading must keep the blanks for blocks to return to their own slots.
    d.SaveBlockDataClassic(std::vector<BlockData>{{12, 3, 0, 0, 0}, {}, {5, 7, 0, 0, 0}, {}});
    // The classic board drops the gem: the cube at 7,5 with colour 1 and gem 2 is written as
    // 7,5_1. The challenge board below keeps it as 7,5_1_2.
    EXPECT_EQ(Store().GetString("MAPDATA_CLASSIC"), "0,0_3=7,5_1=");
    EXPECT_EQ(Store().GetString("BLOCKDATA_CLASSIC"), "12_3,,5_7,");
    ASSERT_TRUE(d.GetClassicMapData());
    EXPECT_EQ((*d.GetClassicMapData())[7][5], 1);
    EXPECT_EQ(d.GetBlockDataClassic()->size(), 4u);

    // The goal kind is stored as its number, 0 for Gem and 4 for Ice. A gem index of -1 is left
    // out, so ice becomes 4_5 with two fields.
    const std::vector<LevelGoal> goals{{GoalType::Gem, 10, 2}, {GoalType::Ice, 5, -1}};
    d.SaveGoalAndMapData(goals, board);
    // The text order differs from the member order: the third member goes last, so 29, 8, 3, 1, 2
    // is stored as 29_8_1_2_3.
    d.SaveBlockDataChallenge(std::vector<BlockData>{{29, 8, 3, 1, 2}, {}, {}, {}});
    // The layers are ice, bubble, firework and drink, each under its own key. Each entry ends in
    // #, and an empty layer is stored as an empty text.
    d.SaveObstacleChallenge(ObstacleLayers{{{1, 1}}, {}, {{{2, 3}, 2, 0}}, {}});
    const std::vector<std::pair<const char*, const char*>> texts{
        {"GOALDATA_CHALLENGE_2025_7", "0_10_2=4_5"},    {"MAPDATA_CHALLENGE_2025_7", "0,0_3_-1=7,5_1_2"},
        {"BLOCKDATACHALLENGE_2025_7", "29_8_1_2_3,,,"}, {"OBSTACLE_ICE_CHALLENGE_2025_7", "1,1#"},
        {"OBSTACLE_BUBBLE_CHALLENGE_2025_7", ""},       {"OBSTACLE_FIREWORK_CHALLENGE_2025_7", "2,3_2#"},
        {"OBSTACLE_DRINK_CHALLENGE_2025_7", ""}};
    for (const auto& [key, text] : texts) {
        EXPECT_EQ(Store().GetString(key, "absent"), text) << key;
    }
    EXPECT_EQ(d.GetGoalAndMapData().GoalList, goals);
    EXPECT_EQ(d.GetBlockDataChallenge()->front(), (BlockData{29, 8, 3, 1, 2}));
    EXPECT_EQ(d.GetObstacleChallenge().FireworkList, (std::vector<ObstacleData>{{{2, 3}, 2, 0}}));

    // Nothing was saved for August, so the default comes back and July's save stays untouched.
    d.SelectedChallengeDate = host::DateTime(2025, 8, 1);
    EXPECT_EQ(d.GetGoalAndMapData(), LevelData{});

    // Another day of July, which reaches the same keys as the 3rd did.
    d.SelectedChallengeDate = host::DateTime(2025, 7, 1);
    // Passing nothing clears a save by blanking its texts. The keys remain, as the fallback
    // "absent" in the loop below proves.
    d.SaveGoalAndMapData(std::nullopt, std::nullopt);
    d.SaveObstacleChallenge(std::nullopt);
    d.SaveBlockDataChallenge(std::nullopt);
    for (const auto& [key, text] : texts) {
        EXPECT_EQ(Store().GetString(key, "absent"), "") << key;
    }
}

TEST_F(DataManagerTest, LevelTextsAndTheirTestModeCopies) {
    DataManager& d = data();
    d.SelectedChallengeDate = host::DateTime(2025, 6, 1);
    // Stops one short of LEVEL_MAX, because a month only counts as present once its last level has
    // been stored.
    for (int32_t level = 1; level < DataManager::LEVEL_MAX; ++level) {
        d.SaveDownloadLevelData(2025, 6, level, "4_5##");
    }
    EXPECT_FALSE(d.HasChallengeData());
    // The trailing line break must not disturb the parse: kind 3 is Score, so the goal reads as
    // 900 points.
    d.SaveDownloadLevelData(2025, 6, DataManager::LEVEL_MAX, "3_900##\n");
    EXPECT_TRUE(d.HasChallengeData());
    EXPECT_EQ(d.GetChallengeLevelData(2025, 6, 100).GoalList, (std::vector<LevelGoal>{{GoalType::Score, 900, -1}}));
    // A level without a text still returns a LevelData; its ColorIndex of kNoText is what tells it
    // apart from a parsed one.
    EXPECT_EQ(d.GetChallengeLevelData(2025, 5, 1).ColorIndex, LevelData::kNoText);

    SetTestMode(true);
    // In test mode the level file wins over the saved text: level 7 was stored as 4_5 but now
    // reads as two fireworks. Line breaks between the sections, with or without a carriage return,
    // are skipped.
    Write("levels/ChallengeLevel/Level_7.txt", "1_2#\r\n#\n");
    EXPECT_EQ(d.GetChallengeLevelData(2025, 6, 7).GoalList, (std::vector<LevelGoal>{{GoalType::Firework, 2, -1}}));
    EXPECT_TRUE(d.HasChallengeLevelData(2025, 5, 3) == false);
    // Announced before the call that logs it. Level 8 does have a saved text, but test mode does
    // not fall back to it.
    ExpectError("the shipped text ChallengeLevel/Level_8 is missing");
    EXPECT_FALSE(d.HasChallengeLevelData(2025, 6, 8));
}

TEST_F(DataManagerTest, SpecialMapChanceClimbsByQuartersAndMapsDoNotRepeatUntilAllAreUsed) {
    DataManager& d = data();
    for (int32_t map = 1; map <= DataManager::CLASSIC_MAP_COUNT; ++map) {
        // Each map carries its own number as the colour at 0,0, so the loaded grid shows which
        // file it came from.
        Write("levels/ClassicMap/Map_" + std::to_string(map) + ".txt", "0,0_" + std::to_string(map) + "=\n1,1_3\n");
    }
    // A fixed seed makes the draws below the same on every run.
    host::Random::SeedEngine(5);
    // A fresh store starts with a chance of 0, so the first draw must miss, and the miss raises
    // the chance to 25.
    EXPECT_EQ(d.GetSelectedMapIndex(), -1);
    EXPECT_EQ(Store().GetInt("CLASSIC_SPECIAL_MAP_PROBABILITY"), 25);

    std::set<int32_t> seen;
    for (int32_t game = 0; game < DataManager::CLASSIC_MAP_COUNT; ++game) {
        int32_t index = -1;
        std::vector<int32_t> chances;
        // A miss returns -1 and adds 25, so the loop must end: from 0 the chances run 0, 25, 50,
        // 75, 100, at most five draws. The first game starts at 25 and needs four at most.
        while (index == -1) {
            chances.push_back(Store().GetInt("CLASSIC_SPECIAL_MAP_PROBABILITY"));
            index = d.GetSelectedMapIndex();
        }
        ASSERT_LE(chances.size(), 5u);
        for (size_t i = 0; i < chances.size(); ++i) {
            EXPECT_EQ(chances[i], chances.front() + 25 * static_cast<int32_t>(i));
        }
        EXPECT_TRUE(seen.insert(index).second) << "map " << index << " repeated";
        const auto grid = d.GetClassicSpecialMap(index);
        ASSERT_TRUE(grid);
        EXPECT_EQ((*grid)[0][0], index);
        // A hit starts the climb again from 0.
        EXPECT_EQ(Store().GetInt("CLASSIC_SPECIAL_MAP_PROBABILITY"), 0);
    }
    EXPECT_EQ(seen.size(), 12u);
    // A chance of 100 makes the draw certain, now that all twelve maps have been used.
    Store().SetInt("CLASSIC_SPECIAL_MAP_PROBABILITY", 100);
    const int32_t after = d.GetSelectedMapIndex();
    EXPECT_GE(after, 1);
    // The list starts over, and the map just drawn is not on it.
    EXPECT_EQ(Store().GetString("CLASSIC_SELECTED_MAP"), "");

    // Eleven of twelve maps are taken, leaving 12 as the one possible draw.
    Store().SetString("CLASSIC_SELECTED_MAP", "1,2,3,4,5,6,7,8,9,10,11");
    EXPECT_EQ(d.GetSelectedMapIndex(), 12);
    Store().SetString("CLASSIC_SELECTED_MAP", "4,11");
    Store().SetInt("CLASSIC_SPECIAL_MAP_PROBABILITY", 50);
    // Map 4 is already listed: the list stays as it is, with no second 4, but the chance still
    // falls from 50 to 0.
    d.AddSelectedMapIndex(4);
    EXPECT_EQ(Store().GetString("CLASSIC_SELECTED_MAP"), "4,11");
    EXPECT_EQ(Store().GetInt("CLASSIC_SPECIAL_MAP_PROBABILITY"), 0);
    d.AddSelectedMapIndex(2);
    EXPECT_EQ(Store().GetString("CLASSIC_SELECTED_MAP"), "4,11,2");
}

// The twelve start maps the game ships: pictures of colours and starred cells that leave every line open.
TEST_F(DataManagerTest, TheShippedStartMapsLoadWithStarsAndNoFullLine) {
    host::BuiltinAssets::Instance().SetRoot(VOSSEL_CONTENT_DIR);
    // Added to a colour to mark a starred cell: 23 is colour 3 with a star. Codes from 9 to 20
    // therefore fit neither range and fail below.
    constexpr int32_t kStarred = 20;
    for (int32_t map = 1; map <= DataManager::CLASSIC_MAP_COUNT; ++map) {
        SCOPED_TRACE(map);
        const auto grid = data().GetClassicSpecialMap(map);
        ASSERT_TRUE(grid);
        int32_t filled = 0;
        int32_t stars = 0;
        std::array<int32_t, kBoardSize> rows{};
        std::array<int32_t, kBoardSize> columns{};
        for (int32_t x = 0; x < kBoardSize; ++x) {
            for (int32_t y = 0; y < kBoardSize; ++y) {
                const int32_t code = (*grid)[x][y];
                if (code == kEmptyCell) {
                    continue;
                }
                EXPECT_TRUE((code >= 1 && code <= 8) || (code > kStarred && code <= kStarred + 8)) << code;
                ++filled;
                stars += code > kStarred ? 1 : 0;
                ++rows[y];
                ++columns[x];
            }
        }
        EXPECT_GE(filled, 12);
        EXPECT_GE(stars, 1);
        // If the fullest line has fewer than kBoardSize cells filled, every other line does too,
        // so no map starts with a completed row or column.
        EXPECT_LT(*std::max_element(rows.begin(), rows.end()), kBoardSize);
        EXPECT_LT(*std::max_element(columns.begin(), columns.end()), kBoardSize);
    }
}

}  // namespace
}  // namespace minigame_6
