/*
 * Breaks the cells of the rows and columns held in breakRowList and breakColumnList, works out the
 * points and starts the matching sounds, shakes and texts. CheckBreakBlock drives this. In classic
 * mode its points do not reach the score at once: they wait in pending_, each entry paired with a
 * tween, until the text on screen has played out. Either that tween or SettlePendingScore moves an
 * entry into score, whichever comes first, and the entry leaves the list before it is scored.
 * Until then score lags behind what the player has earned, and PendingScore gives the difference.
 */
#include "puzzle/play/Minigame6GameManager.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/tween/TransformTweens.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/DataManager.h"

#include <algorithm>

namespace minigame_6 {

namespace {

constexpr int32_t kLinePoints = 10;
constexpr int32_t kClearAllBonus = 500;
constexpr int32_t kClearAllPeak = 17;
constexpr float kPuzzleInterval = 0.16f;
constexpr float kExtraScoreWait = 0.16f;
// MultipleBreakShow waits out a constant of the same name and value before showing its praise.
// Change both together, or the score text and the praise drift apart.
constexpr float kComboWordSeconds = 0.566667f;
constexpr float kClearAllTextSeconds = 0.78f;
constexpr float kShakeDelay = 0.2f;
constexpr float kClearScreenWait = 0.33f;

}  // namespace

// A position without a cell counts as clear, so only an existing cell with isEmpty unset makes
// this false.
bool Minigame6GameManager::CheckClearMap() const {
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            if (const CubeItem* cell = MapCube(x, y); cell && !cell->isEmpty) {
                return false;
            }
        }
    }
    return true;
}

bool Minigame6GameManager::CheckBreakBlock(int32_t colorIndex, int32_t addScore, host::Vector3 actPos,
                                           bool isPuzzleRight, bool addExtraScore) {
    const float px = std::clamp(actPos.x, -1.2f, 1.2f);
    const float py = actPos.y;
    const float pz = actPos.z;
    const bool challenge = GameMode == Mode::Challange;
    const bool scoreLevel = challenge && IsScoreMode();
    // With no full line, only a challenge level in score mode shows addScore and reports true. The
    // other modes return false here and leave addScore unused.
    if (breakRowList.empty() && breakColumnList.empty()) {
        if (scoreLevel) {
            AddChallengeScoreShow({px, py, pz}, addScore, false, false, false);
            return true;
        }
        return false;
    }
    // Delays only the break effects. The cells themselves are broken at once, whatever the
    // interval.
    const float interval = isPuzzleRight ? kPuzzleInterval : 0.0f;
    std::vector<CubeItem*> broken;
    std::vector<CubeItem*> gemCells;
    // A cell where a broken row and column cross is reached twice. The broken list lets it through
    // once, so BreakCube runs once for it and its gem is collected once.
    auto breakLine = [&](auto cellAt) {
        for (int32_t i = 0; i < ROW; ++i) {
            CubeItem* cell = cellAt(i);
            if (!cell || cell->isEmpty || std::ranges::find(broken, cell) != broken.end()) {
                continue;
            }
            // A gem is noted before BreakCube runs on its cell, and only when no ice is left on it
            // (IceNum below 1). A gem under ice stays in the cell.
            if (challenge && cell->IceNum < 1 && cell->gemIndex != -1) {
                gemCells.push_back(cell);
            }
            broken.push_back(cell);
            cell->BreakCube(colorIndex);
        }
    };
    for (int32_t r : breakRowList) {
        if (const CubeItem* a = MapCube(r, 3); a && MapCube(r, 4)) {
            // The effect sits halfway between cells 3 and 4 of the line. The position is worked
            // out now and captured by value, so the delayed call does not depend on the cells.
            const host::Vector3 at(a->transform().position().x,
                                   (a->transform().position().y + MapCube(r, 4)->transform().position().y) / 2, 0.0f);
            Later(interval, [this, at, colorIndex] { ShowBreakSpine(at, colorIndex, false, true); });
        }
        breakLine([this, r](int32_t i) { return MapCube(r, i); });
    }
    for (int32_t c : breakColumnList) {
        if (const CubeItem* a = MapCube(3, c); a && MapCube(4, c)) {
            const host::Vector3 at((a->transform().position().x + MapCube(4, c)->transform().position().x) / 2,
                                   a->transform().position().y, a->transform().position().z);
            Later(interval, [this, at, colorIndex] { ShowBreakSpine(at, colorIndex, false, false); });
        }
        breakLine([this, c](int32_t i) { return MapCube(i, c); });
    }
    for (size_t k = 0; k < gemCells.size(); ++k) {
        GetGoalOne(gemCells[k]->transform().position(), GoalType::Gem, gemCells[k]->gemIndex, 1,
                   static_cast<int32_t>(k));
        // Cleared once the gem has been handed to the goal, so a later break of this cell cannot
        // count it again.
        gemCells[k]->gemIndex = -1;
    }
    const auto lines = static_cast<int32_t>(breakRowList.size() + breakColumnList.size());
    // The board is tested after the break loops, never before. The bonus also needs cubeCountInMap
    // to have reached 17, so emptying a sparsely filled board earns nothing extra, and it is not
    // given during the guide.
    const bool clearAll = cubeCountInMap >= kClearAllPeak && CheckClearMap() && GuideStepIndex < 1;
    const float delay2 = addExtraScore ? kExtraScoreWait : 0.0f;
    int32_t linePoints = 0;
    host::Vector3 effect(px, py, pz);
    // placeNum above UNCOMBONUM means the combo has lapsed and each line is worth a flat 10.
    // Otherwise the combo raises the value of each line: combo 2 with 3 lines gives (10 * 2 + 10)
    // * 3 = 90, while combo 0 gives the same 10 per line as a lapsed one.
    if (placeNum > UNCOMBONUM) {
        linePoints = kLinePoints * lines;
        PlayLinks::PlaySound("disappear");
    } else {
        comboCount += 1;
        // The badge's allowed area depends on the combo: combo 1 may sit between -1.2 and 0.7,
        // combo 2 to 9 between -1.1 and 0.4, and from 10 on the left limit moves in to -0.9.
        const float low = combo > 9 ? -0.9f : (combo == 1 ? -1.2f : -1.1f);
        const float high = combo == 1 ? 0.7f : 0.4f;
        const float bottom = lines >= 2 ? -0.7f : -1.0f;
        effect = {std::clamp(px, low, high), std::clamp(py, bottom, 2.2f), pz};
        if (!clearAll) {
            ComboShow(effect, combo, delay2);
        }
        PlayLinks::LogClientEvent(GameEvent("classic_trigger_combo", "challenge_trigger_combo"),
                                  WithGameId({{"count", std::to_string(comboCount)}}));
        linePoints = (kLinePoints * combo + kLinePoints) * lines;
        if (challenge && !IsScoreMode()) {
            PlayLinks::PlaySound("disappear");
        }
    }
    // Reset only after the combo test above has read it.
    placeNum = 0;
    float delay = 0;
    // A single line without a combo gets the light vibration and no shake. Anything bigger shakes
    // the board, and the clear-all animation then starts 0.2 seconds later.
    if (lines < 2 && combo < 1) {
        PlayLinks::Vibrate(false);
    } else {
        PlayLinks::Vibrate(true);
        ScreenVibrateShow(combo, 0);
        delay = kShakeDelay;
    }
    int32_t total = linePoints + addScore;
    if (clearAll) {
        cleanUpCount += 1;
        cubeCountInMap = 0;
        ShowClearScreen(delay);
        PlayLinks::LogClientEvent(GameEvent("classic_trigger_clear", "challenge_trigger_clear"),
                                  WithGameId({{"boost_count", std::to_string(cleanUpCount)}}));
        total += kClearAllBonus;
    }
    if (BlockHelpers::MultipleScore.contains(lines)) {
        multiClearCount[lines] += 1;
        effect.x = std::clamp(effect.x, -1.2f, 1.2f);
        if (!clearAll) {
            MultipleBreakShow(effect, lines, combo > 0, delay2, false);
        }
        if (GuideStepIndex <= 0) {
            const std::string& word = BlockHelpers::MultipleName.at(lines);
            PlayLinks::LogClientEvent(GameEvent("classic_trigger_", "challenge_trigger_") + word,
                                      WithGameId({{"count", std::to_string(multiClearCount[lines])}}));
        }
    }
    if (total > 0) {
        if (scoreLevel) {
            AddChallengeScoreShow(effect, total, combo > 0, lines > 1, clearAll);
        } else if (!challenge) {
            AddScoreShow({std::clamp(effect.x, -1.3f, 1.3f), effect.y, pz}, total, delay2, lines > 1, combo > 0,
                         clearAll);
        }
    }
    // Also true in challenge levels without score mode, where the total is worked out but no score
    // text is shown.
    return total > 0;
}

void Minigame6GameManager::AddScoreShow(host::Vector3 position, int32_t addSocre, float delay, bool showMultiText,
                                        bool showCombo, bool showClearnUp) {
    // With a combo the score text waits until the combo word has had its time: a delay of 0.16
    // becomes 0.726667 seconds.
    const float start = showCombo ? delay + kComboWordSeconds : delay;
    if (!showClearnUp) {
        ScoreText(position, addSocre, start, showMultiText, showCombo);
    }
    // The sum repeats the tween lengths in ScoreText (grow, settle, hold, fade), so the points
    // land as the text disappears: 0.72 seconds with a combo, 0.78 without. Change the two
    // together.
    const float text = showClearnUp ? kClearAllTextSeconds : (showCombo ? 0.1f : 0.16f) + 0.16f + 0.36f + 0.1f;
    PendPoints(start + text, addSocre, showClearnUp);
}

void Minigame6GameManager::PendPoints(float seconds, int32_t points, bool clearAll) {
    // The callback finds its entry by id, not by position or iterator, because other entries may
    // be added or removed while it waits. If the entry has already been settled, the callback does
    // nothing.
    const int32_t id = ++pendingId_;
    auto& tween = Later(seconds, [this, id] {
        const auto it = std::ranges::find(pending_, id, &PendingPoints::id);
        if (it != pending_.end()) {
            // Copied before erase, which invalidates the iterator. Erasing before scoring keeps
            // PendingScore from counting points that are already in score.
            const PendingPoints pending = *it;
            pending_.erase(it);
            ScorePoints(pending.points, pending.clearAll);
        }
    });
    pending_.push_back({id, tween, points, clearAll});
}

void Minigame6GameManager::ScorePoints(int32_t points, bool clearAll) {
    score += points;
    bestScore = std::max(bestScore, score);
    // Challenge mode hands over to the goal check here. Only classic mode records the achievement
    // and refreshes the panel.
    if (GameMode == Mode::Challange) {
        GetGoalScore();
        return;
    }
    DataManager::Instance().SetAchievement(score);
    Panel().RefreshScore(score, bestScore, clearAll);
}

int32_t Minigame6GameManager::PendingScore() const {
    int32_t sum = 0;
    for (const PendingPoints& p : pending_) {
        sum += p.points;
    }
    return sum;
}

void Minigame6GameManager::SettlePendingScore() {
    // The list is swapped out first, so pending_ is already empty while the entries are scored.
    // Killing each tween stops it from firing later for points that have been paid.
    auto pending = std::exchange(pending_, {});
    for (PendingPoints& p : pending) {
        p.tween.Kill();
        ScorePoints(p.points, p.clearAll);
    }
}

void Minigame6GameManager::ScreenVibrateShow(int32_t tempCombo, float delay) {
    if (!PlayLinks::VibrationOn()) {
        return;
    }
    // Combos below 1 shake like combo 1 and those above 6 like combo 6, so the strength stays
    // between 0.05 and 0.10. Combo 4 gives 0.05 + 3 * 0.01 = 0.08.
    const int32_t c = std::clamp(tempCombo, 1, 6);
    Panel().ShakeMapPosition(0.05f + static_cast<float>(c - 1) * 0.01f, delay);
}

void Minigame6GameManager::ShowClearScreen(float delay) {
    // When the first goal is a score the bonus will reach, the state becomes GameOver before the
    // bonus lands. CheckGameOver then returns early and cannot declare a loss during the
    // animation.
    if (TargetScore > 0 && !GoalList.empty() && GoalList.front().GoalType == GoalType::Score &&
        score + kClearAllBonus >= TargetScore) {
        GameSate = GameState::GameOver;
    }
    Panel().PlayClearAllAnim(delay);
    const int32_t id = ++pendingId_;
    // Follows the same id scheme as PendPoints, so SettlePendingScore can bring the bonus forward.
    // Unlike ScorePoints, this callback refreshes the panel in challenge mode too. With a shake it
    // runs after 0.2 + 0.33 = 0.53 seconds.
    auto& tween = Later(delay + kClearScreenWait, [this, id] {
        const auto it = std::ranges::find(pending_, id, &PendingPoints::id);
        if (it == pending_.end()) {
            return;
        }
        pending_.erase(it);
        score += kClearAllBonus;
        bestScore = std::max(bestScore, score);
        Panel().RefreshScore(score, bestScore, true);
        if (GameMode == Mode::Challange) {
            GetGoalScore();
        } else {
            DataManager::Instance().SetAchievement(score);
        }
    });
    pending_.push_back({id, tween, kClearAllBonus, true});
}

}  // namespace minigame_6
