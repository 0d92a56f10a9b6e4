/*
 * Maps the puzzle's scores, challenge progress, coins, daily offers and one-time marks to keyed
 * preference values, with a getter and its setter building the same key text. A key carries what
 * tells records apart, such as a mode name, a year and month, a level or a day. Defaults are
 * supplied at the read, so a missing key is a normal state and a new month needs no preparation.
 * The time comes from DateChecker through Now, so month and reminder checks follow its corrected
 * clock. DateChecker's roll-over in turn resets the daily values through these setters.
 */
#include "puzzle/services/DataManager.h"

#include "host/core/Math.h"
#include "host/core/Random.h"
#include "host/script/Class.h"
#include "puzzle/services/DateChecker.h"
#include "puzzle/services/ServiceLinks.h"
#include "puzzle/services/StoredValues.h"

#include <fmt/format.h>

namespace minigame_6 {
namespace {

using V = StoredValues;

// Answered when no colour index was ever stored, so that this case differs from a stored index 0.
constexpr int32_t kNoColourSaved = -2;
// The count for a player with nothing stored yet. DateChecker's daily roll-over writes its own
// constant of the same value, so the two must be changed together.
constexpr int32_t kCoinVideosPerDay = 10;
constexpr int32_t kGuideDone = 99;
constexpr double kRateReminderDays = 5;
// These numbers are also part of the achievement keys. Changing one starts a fresh key, and a mark
// already earned under the old number is no longer looked at.
constexpr std::array<int32_t, 4> kAchievementScores{6000, 5000, 3500, 2500};

// The result becomes part of stored keys, so its spelling must stay as it is: with another
// spelling, scores saved earlier would no longer be found.
const char* ModeName(GameMode mode) {
    return mode == GameMode::Challange ? "Challange" : "Classical";
}

// Supplies the last part of the prop count keys. A new prop kind needs its own case, because a
// value without one falls through to "Rotate" and would share that prop's count.
const char* PropName(PropType prop) {
    switch (prop) {
        case PropType::Rotate:
            return "Rotate";
    }
    return "Rotate";
}

std::string ModeKey(const char* prefix, GameMode mode) {
    return std::string(prefix) + ModeName(mode);
}

// A version 4 identifier as 32 lowercase hexadecimal digits.
std::string NewUserId() {
    uint64_t high = host::Random::Unique();
    uint64_t low = host::Random::Unique();
    // The version is the 13th digit, bits 12 to 15 of the high half: a half that ends in abcd ends
    // in 4bcd afterwards.
    high = (high & ~0xF000ull) | 0x4000ull;              // version 4
    // The top two bits become 10, so the 17th digit is 8, 9, a or b. A leading f, for instance,
    // turns into b.
    low = (low & 0x3FFFFFFFFFFFFFFFull) | (1ull << 63);  // variant 10
    // Each half is padded with zeros to 16 digits; without that, a half with leading zeros would
    // shorten the identifier.
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace

void DataManager::Describe(host::script::Class<DataManager>& c) {
    c.Extends<host::Component>();
}

host::DateTime DataManager::Now() {
    return Singleton<DateChecker>::Instance().GetNowTime();
}

// Builds the key from the selected month, not from the clock's, and without zero padding: March
// 2025 gives "MAPDATA_CHALLENGE_2025_3". Both halves of a save and load pair must go through here
// to meet under one key.
std::string DataManager::MonthKey(const char* prefix) const {
    return fmt::format("{}_{}_{}", prefix, SelectedChallengeDate.Year(), SelectedChallengeDate.Month());
}

std::vector<int32_t> DataManager::YEAR_LIST() const {
    std::vector<int32_t> years;
    // The max keeps the list from being empty. A clock set to 2024 still yields 2025, while one in
    // 2027 yields 2025, 2026 and 2027.
    for (int32_t year = kFirstChallengeYear; year <= std::max(kFirstChallengeYear, Now().Year()); ++year) {
        years.push_back(year);
    }
    return years;
}

// --- scores and modes ---

int32_t DataManager::GetBestScore(GameMode mode) const {
    return V::Int(ModeKey("BESTSCORE_", mode));
}
void DataManager::SaveBestScore(GameMode mode, int32_t bestScore) {
    V::SetInt(ModeKey("BESTSCORE_", mode), bestScore);
}
int32_t DataManager::GetCurrentScore(GameMode mode) const {
    return V::Int(ModeKey("CURRENTSCORE_", mode));
}
void DataManager::SaveCurrentScore(GameMode mode, int32_t currentScore) {
    V::SetInt(ModeKey("CURRENTSCORE_", mode), currentScore);
}
int32_t DataManager::GetCurrentPlayerStep(GameMode mode) const {
    return V::Int(ModeKey("CURRENTPLAYERSTEP_", mode));
}
void DataManager::SaveCurrentPlayerStep(GameMode mode, int32_t step) {
    V::SetInt(ModeKey("CURRENTPLAYERSTEP_", mode), step);
}
int32_t DataManager::GetCurrentCubeColorIndex(GameMode mode) const {
    return V::Int(ModeKey("CURRENTCUBECOLOR_", mode), kNoColourSaved);
}
void DataManager::SaveCurrentCubeColorIndex(GameMode mode, int32_t colorIndex) {
    V::SetInt(ModeKey("CURRENTCUBECOLOR_", mode), colorIndex);
}
int32_t DataManager::GetTodayBestScore(GameMode mode) const {
    return V::Int(ModeKey("TODAYBESTSCORE_", mode));
}
void DataManager::SaveTodayBestScore(GameMode mode, int32_t score) {
    V::SetInt(ModeKey("TODAYBESTSCORE_", mode), score);
}
bool DataManager::GetShowOpenBestScoreToday(GameMode gameMode) const {
    return V::Flag(ModeKey("SHOWOPENBESTSCORE_", gameMode));
}
void DataManager::SetShowOpenBestScoreToday(GameMode gameMode, bool showed) {
    V::SetFlag(ModeKey("SHOWOPENBESTSCORE_", gameMode), showed);
}
// Stored the other way round from its name: 0 means not played yet, and SetNotFirstPlayMode writes
// 1.
bool DataManager::GetIsFirstPlayMode(GameMode mode) const {
    return V::Int(ModeKey("FIRST_PLAYMODE_", mode)) == 0;
}
void DataManager::SetNotFirstPlayMode(GameMode mode) {
    V::SetInt(ModeKey("FIRST_PLAYMODE_", mode), 1);
}

// --- challenge months ---

int32_t DataManager::GetCurrentLevel(int32_t year, int32_t month) const {
    // Levels count from 1, so a month never played starts at level 1 without any record.
    return V::Int(fmt::format("GETCURRENTLEVEL_{}_{}", year, month), 1);
}
void DataManager::SetCurrentLevel(int32_t year, int32_t month, int32_t level) {
    V::SetInt(fmt::format("GETCURRENTLEVEL_{}_{}", year, month), level);
}
int32_t DataManager::GetCurrentLevelTryCount(int32_t year, int32_t month, int32_t level) const {
    return V::Int(fmt::format("GETCURRENTLEVELTRYCOUNT_{}_{}_{}", year, month, level));
}
void DataManager::SetCurrentLevelTryCount(int32_t year, int32_t month, int32_t level, int32_t count) {
    V::SetInt(fmt::format("GETCURRENTLEVELTRYCOUNT_{}_{}_{}", year, month, level), count);
}
bool DataManager::GetIsClaimGold(int32_t year, int32_t month) const {
    return V::Flag(fmt::format("ISCLAIMGOLD_{}_{}", year, month));
}
void DataManager::SetIsClaimGold(int32_t year, int32_t month, bool claim) {
    V::SetFlag(fmt::format("ISCLAIMGOLD_{}_{}", year, month), claim);
    // Only a claim touches the badge. Taking the claim back with false, as the full month reset
    // does, leaves a badge already owned in place.
    if (claim) {
        SetBadgeState(true, year, month);
    }
}
bool DataManager::GetBadgeState(int32_t year, int32_t month) const {
    return V::Flag(fmt::format("BADGESTATE_{}_{}", year, month));
}
// The flag comes first here, unlike in SetIsClaimGold, where it comes last. As bool and int32_t
// convert into each other, arguments in the wrong order would still compile.
void DataManager::SetBadgeState(bool isClaim, int32_t year, int32_t month) {
    V::SetFlag(fmt::format("BADGESTATE_{}_{}", year, month), isClaim);
}
std::string DataManager::GetDownloadLevelData(int32_t year, int32_t month, int32_t level) const {
    return V::Text(fmt::format("DOWNLOAD_LEVELDATA_{}_{}_{}", year, month, level));
}
void DataManager::SaveDownloadLevelData(int32_t year, int32_t month, int32_t level, const std::string& data) {
    V::SetText(fmt::format("DOWNLOAD_LEVELDATA_{}_{}_{}", year, month, level), data);
}
int32_t DataManager::GetLocalLevelDataVersion() const {
    return V::Int("CHALLENGE_LEVEL_DATA_VERSION");
}
void DataManager::SetLocalLevelDataVersion(int32_t version) {
    V::SetInt("CHALLENGE_LEVEL_DATA_VERSION", version);
}
int32_t DataManager::IsFirstMonth() const {
    return V::Int("FIRST_MONTH");
}
void DataManager::SetNotFirstMonth() {
    // Counts up instead of setting a mark, so each call adds one more month to what IsFirstMonth
    // returns.
    V::AddInt("FIRST_MONTH", 1);
}
bool DataManager::GetChallengeRedClick() const {
    return V::Flag("CHALLANGEREDCLICK");
}
void DataManager::SetChallengeRedClick(bool click) {
    V::SetFlag("CHALLANGEREDCLICK", click);
}

// Year and month must both match, since the same month of another year is a different challenge.
// The clock is read once so that both comparisons use the same moment.
bool DataManager::IsCurrentMonth() const {
    const host::DateTime now = Now();
    return now.Year() == SelectedChallengeDate.Year() && now.Month() == SelectedChallengeDate.Month();
}

// --- coins, props and daily offers ---

int32_t DataManager::GetCoinNum() const {
    return V::Int("PLAYERCOINNUM");
}

// The balance is read before the coins start to fly and written afterwards from that first
// reading. The flyCoins callback must therefore not change the balance itself, as its change would
// be overwritten. A negative num spends coins without a flight; whether the player can afford it
// is for the caller to check.
float DataManager::ModifyCoinNum(int32_t num, bool showEffect) {
    const int32_t balance = GetCoinNum();
    float duration = 0;
    const ServiceLinks& links = ServiceLinks::Get();
    if (num > 0 && showEffect && links.flyCoins) {
        duration = links.flyCoins(num);
    }
    V::SetInt("PLAYERCOINNUM", host::WrapAdd(balance, num));
    return duration;
}

int32_t DataManager::GetPropCount(PropType prop) const {
    return V::Int(std::string("PropState_") + PropName(prop));
}
void DataManager::SetPropCount(PropType prop, int32_t count) {
    V::SetInt(std::string("PropState_") + PropName(prop), count);
}
void DataManager::AddPropCount(PropType prop, int32_t change) {
    V::AddInt(std::string("PropState_") + PropName(prop), change);
}
int32_t DataManager::GetTodayHaveCoinVideoNum() const {
    return V::Int("TODAYHAVECOINVIDEONUM", kCoinVideosPerDay);
}
void DataManager::SetTodayHaveCoinVideoNum(int32_t num) {
    V::SetInt("TODAYHAVECOINVIDEONUM", num);
}
bool DataManager::GetJigsawPuzzleToday() const {
    // Any number other than 0 counts as already received today; the daily roll-over writes 0 back.
    return V::Int("GET_JIGSAW_PUZZLE_BY_ADS") != 0;
}
void DataManager::SetJigsawPuzzleToday(int32_t num) {
    V::SetInt("GET_JIGSAW_PUZZLE_BY_ADS", num);
}
bool DataManager::GetTodaySign() const {
    return V::Flag("TODAY_SIGN");
}
void DataManager::SetTodaySign(bool sign) {
    V::SetFlag("TODAY_SIGN", sign);
}
int32_t DataManager::Get7SignDay() const {
    // The sign-in days count from 1, so a player without a record stands on the first day.
    return V::Int("SEVENSIGNDAY", 1);
}
void DataManager::Set7SignDay(int32_t day) {
    V::SetInt("SEVENSIGNDAY", day);
}
int32_t DataManager::GetDailySignRewarCount(int32_t day) const {
    // The odd spelling inside the key is part of the stored data. Getter and setter must keep it
    // alike, or the counts saved so far are lost.
    return V::Int(fmt::format("DAILY_SIGN_REWARD_COUINT_{}", day));
}
void DataManager::SetDailySignRewarCount(int32_t day, int32_t count) {
    V::SetInt(fmt::format("DAILY_SIGN_REWARD_COUINT_{}", day), count);
}
bool DataManager::IsSignUnlock() const {
    return V::Flag("DAILYSIGN_UNLOCK");
}
void DataManager::UnlockDailySign() {
    // Written as the number 1 but read through Flag in IsSignUnlock, so this relies on flags and
    // integers sharing one stored form. ACCEPT_PRIVACY is handled the same way.
    V::SetInt("DAILYSIGN_UNLOCK", 1);
}

// --- tutorial, rating, privacy, identity and totals ---

bool DataManager::NeedGuide() const {
    // Any step other than the final one, a missing value included, still asks for the tutorial.
    return V::Int("GUIDE_STEP") != kGuideDone;
}
void DataManager::SetGuideOver() {
    V::SetInt("GUIDE_STEP", kGuideDone);
    V::SetInt("IsFirstPlay", 1);
}

// True once five days have passed since the stored reminder and the player has not rated: a
// reminder on the 1st at 10:00 allows it from the 6th at 10:00. Without a stored date the reminder
// counts as now, so the answer is false until SetRateDate has been called and the days have gone
// by.
bool DataManager::CanRateUs() const {
    const host::DateTime now = Now();
    const host::DateTime reminded = V::Date("PLAYER_RATE_DATE").value_or(now);
    if (V::Int("PLAYER_RATE") != 0) {
        return false;
    }
    return now >= reminded.AddDays(kRateReminderDays);
}
void DataManager::SetRateUs() {
    V::SetInt("PLAYER_RATE", 1);
}
void DataManager::SetRateDate() {
    V::SetDate("PLAYER_RATE_DATE", Now());
}
bool DataManager::IsAcceptPrivacy() const {
    return V::Flag("ACCEPT_PRIVACY");
}
void DataManager::SetAcceotPrivacy() {
    V::SetInt("ACCEPT_PRIVACY", 1);
}

// The first call creates the identifier and stores it before returning, so later calls answer the
// same one. This is why a getter is not const.
std::string DataManager::GetUserID() {
    std::string id = V::Text("USER_ID");
    if (id.empty()) {
        id = NewUserId();
        V::SetText("USER_ID", id);
    }
    return id;
}

// Marks each threshold the score reaches, not just the highest: 4000 marks 3500 and 2500. A mark
// is never taken back by a lower score, and one already set is not written again.
void DataManager::SetAchievement(int32_t score) {
    for (int32_t threshold : kAchievementScores) {
        const std::string key = fmt::format("CLASSIC_SCORE_ACHIEVEMENT_{}", threshold);
        if (score >= threshold && V::Int(key) == 0) {
            V::SetInt(key, 1);
        }
    }
}

// Adds to two running totals and stores no average. It must be called once per finished game,
// because the second total grows by 1 each time: games with 3 and 5 clears leave 8 and 2.
void DataManager::SetAverageClearCount(int32_t count) {
    V::AddInt("TOTAL_CLEAR_ALL_COUNT", count);
    V::AddInt("TOTAL_CLASSIC_GAMES_COUNT", 1);
}

}  // namespace minigame_6
