/*
 * Decides when a game is lost, plays the ending, and saves, clears or restarts the game.
 * CheckGameOver leads to ShowGameOver, which may offer a revive, and a refusal goes on to
 * PlayGameOverAnim and the result popup. GameSate becomes GameOver only when the loss is final,
 * and the methods test it so that a game does not end twice. Pending points are settled before the
 * score is compared, reported, stored or reset. When a game is left, saving has to come before
 * ClearGame, which wipes the live board and slots.
 */
#include "puzzle/play/Minigame6GameManager.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/tween/TransformTweens.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/ObstacleIce.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"

#include <fmt/format.h>

#include <algorithm>

namespace minigame_6 {

namespace {

constexpr float kReviveOfferDelay = 0.33f;
constexpr float kOutOfMovesDelay = 0.8f;
constexpr float kResultDelay = 2.0f;
constexpr float kReviveCellStep = 0.016f;
constexpr int32_t kReviveDraws = 12;
// Slots 0 to 2 form the tray. The fourth slot is handled apart, and a piece there does not make
// the tray count as filled.
constexpr int32_t kTraySlots = 3;
constexpr int32_t kSlotCount = 4;

// These words become part of the keys in the finished-game event, so changing one changes the
// reported key.
const char* GoalTypeName(GoalType type) {
    switch (type) {
        case GoalType::Gem:
            return "Gem";
        case GoalType::Firework:
            return "Firework";
        case GoalType::Drink:
            return "Drink";
        case GoalType::Score:
            return "Score";
        case GoalType::Ice:
            return "Ice";
        case GoalType::Bubble:
            return "Bubble";
    }
    return "";
}

}  // namespace

void Minigame6GameManager::CheckGameOver(bool onlyHold) {
    if (GameSate == GameState::GameOver) {
        return;
    }
    std::vector<DraggableBlock*> pieces;
    bool trayEmpty = true;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        DraggableBlock* block = SlotEmpty(slot) ? nullptr : Block(slot);
        if (block) {
            pieces.push_back(block);
            // Only a piece in slots 0 to 2 turns this false. With one piece in slot 3 alone it
            // stays true, and the game goes on even if that piece fits nowhere.
            trayEmpty = trayEmpty && slot >= kTraySlots;
        }
    }
    DraggableBlock* hintPiece = Block(0);
    bool anyFits = false;
    int32_t unplaceable = 0;
    for (DraggableBlock* piece : pieces) {
        if (CheckCanPlace(piece->CubeType)) {
            piece->SetCanPlace(true);
            anyFits = true;
        } else {
            unplaceable += 1;
            piece->SetCanPlace(false);
            // Ends up as the last piece that does not fit, which is where the finger hint points.
            hintPiece = piece;
        }
    }
    Panel().HighLightProps(unplaceable > 0);
    // One piece that fits is enough to keep playing. Past this point at least one piece exists and
    // none of them fits.
    if (anyFits || trayEmpty) {
        return;
    }
    // Exactly one piece is stuck here and the hold slot is free, so the player is shown that it
    // can be put there instead of losing. With two stuck pieces the free slot does not prevent the
    // ending.
    if (unplaceable <= 1 && SlotEmpty(kHoldSlot)) {
        Panel().HoldFingerCtrl(true, hintPiece ? hintPiece->transform().position() : host::Vector3(0.0f), false);
        return;
    }
    // With onlyHold the check updates pieces, props and the hint, but never ends the game.
    if (onlyHold) {
        return;
    }
    if (IsPuzzle) {
        PlayLinks::LogClientEvent(
            GameEvent("classic_not_solve_puzzle", "challenge_not_solve_puzzle"),
            WithGameId({{"count", std::to_string(puzzleCount)}, {"step", std::to_string(3 - unplaceable)}}));
    }
    ShowGameOver();
}

void Minigame6GameManager::ShowGameOver() {
    Panel().HoldFingerCtrl(false, host::Vector3(0.0f), true);
    if (GameSate == GameState::GameOver) {
        return;
    }
    // Points still counting up belong to this game.
    SettlePendingScore();
    // Compared after settling, so points still on their way count towards the record. A new
    // classic best skips the revive offer and goes straight to the ending.
    const bool newBest = GameMode == Mode::Classical && score > DataManager::Instance().GetBestScore(Mode::Classical);
    if (newBest || reviveNum <= 0) {
        PlayGameOverAnim();
        return;
    }
    reviveNum -= 1;
    auto self = host::Ref<Minigame6GameManager>(this);
    Later(kReviveOfferDelay, [self] {
        auto declined = [self] {
            // The answer may come long after the question. The manager is tested, and an ending
            // that has already started is not played again.
            if (self && self->GameSate != GameState::GameOver) {
                self->PlayGameOverAnim();
            }
        };
        // Without a revive popup installed, the offer counts as declined, so the game still
        // reaches its ending.
        if (PlayLinks::Get().showRevivePop) {
            PlayLinks::Get().showRevivePop(declined);
        } else {
            declined();
        }
    });
}

void Minigame6GameManager::PlayGameOverAnim() {
    // The game is over from here on: no drops, no second ending, no save of the lost board.
    GameSate = GameState::GameOver;
    if (GameMode == Mode::Challange) {
        DecideLevel(false);
    }
    // Settled again, because a declined offer arrives here well after ShowGameOver did so. The
    // score reported below must be complete.
    SettlePendingScore();
    const double seconds = (DateChecker::Instance().GetNowTime() - gameStartTime).TotalSeconds();
    const std::string time = fmt::format("{}s", seconds);
    if (IsScoreMode()) {
        PlayLinks::LogClientEvent(GameEvent("classic_game_finished", "challenge_game_finished"),
                                  WithGameId({{"score", std::to_string(score)}, {"time", time}}));
        if (isTutorialGame) {
            PlayLinks::LogClientEvent("tutorial_classic_finish",
                                      WithGameId({{"userid", DataManager::Instance().GetUserID()}}));
        }
    } else {
        PlayLinks::EventData data = WithGameId({{"time", time}});
        for (size_t i = 0; i < GoalList.size(); ++i) {
            // Goals are numbered from 1 and carry their type: a first goal of gems gives the key
            // "target_1:Gem" with its Num as the value.
            data[fmt::format("target_{}:{}", i + 1, GoalTypeName(GoalList[i].GoalType))] =
                std::to_string(GoalList[i].Num);
        }
        PlayLinks::LogClientEvent("challenge_game_finished", data);
    }
    auto self = host::Ref<Minigame6GameManager>(this);
    Later(kOutOfMovesDelay, [self] {
        PlayLinks::PlaySound("out of moves");
        PlayLinks::Load("Prefab/Spine_OutOfMoves", [self](host::GameObject& original) {
            if (!self || !self->ShowTransform) {
                return;
            }
            host::GameObject* banner = host::World::Instance().Instantiate(original, self->ShowTransform.get());
            if (host::Transform* text = banner->transform().Find("txt_content")) {
                text->setLocalPosition({-900.0f, 0.0f, 0.0f});
                // The text slides in, drifts across the centre and leaves to the right in 0.2 +
                // 1.0 + 0.3 = 1.5 seconds, the same time after which the banner is destroyed.
                host::tween::Tween::Sequence()
                    .Append(host::tween::LocalMoveX(*text, -20.0f, 0.2f))
                    .Append(host::tween::LocalMoveX(*text, 20.0f, 1.0f))
                    .Append(host::tween::LocalMoveX(*text, 1000.0f, 0.3f));
            }
            host::World::Instance().Destroy(banner, 1.5f);
        });
    });
    PlayRowWave(RowsWithEmptyCells(), true);
    // Runs 0.8 + 2.0 = 2.8 seconds after the ending starts, leaving the 1.5 second banner room to
    // finish.
    Later(kOutOfMovesDelay + kResultDelay, [this] {
        Panel().HoldFingerCtrl(false, host::Vector3(0.0f), true);
        if (GameMode == Mode::Challange) {
            ShowChallengeGameOverPop(false);
            return;
        }
        // The count is handed over before it is reset, so the next classic game starts from zero.
        DataManager::Instance().SetAverageClearCount(cleanUpCount);
        cleanUpCount = 0;
        if (PlayLinks::Get().showGameOverPop) {
            PlayLinks::Get().showGameOverPop(GameMode, 0, score, bestScore);
        }
    });
}

void Minigame6GameManager::ReviveShow() {
    auto seq = host::tween::Tween::Sequence();
    // Colour returns from the highest y downwards, one cell every 0.016 seconds. Skipped cells add
    // no interval, so 50 coloured cells take 0.8 seconds wherever the gaps are.
    for (int32_t y = ROW - 1; y >= 0; --y) {
        for (int32_t x = 0; x < ROW; ++x) {
            CubeItem* cell = MapCube(x, y);
            if (!cell || cell->isEmpty || cell->FireworkNum > 0 || cell->DrinkNum > 0) {
                continue;
            }
            seq.AppendCallback([cell = host::Ref<CubeItem>(cell)] {
                if (cell) {
                    cell->SetGray(false);
                }
            });
            seq.AppendInterval(kReviveCellStep);
        }
    }
    Track(seq);
}

void Minigame6GameManager::PropResetBlocks() {
    PlayLinks::PlaySound("sound_revive");
    RemovePrompBlockTwinkle();
    RemovePromptBlockVibrate();
    // All four slots are emptied, the hold slot included, although only the three tray slots are
    // filled again.
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        EmptySlot(slot);
    }
    std::vector<int32_t> found;
    // Up to 12 draws look for types that fit the present board. The same type may be kept more
    // than once, and each is tested alone, not together with the others.
    for (int32_t draw = 0; draw < kReviveDraws && found.size() < kTraySlots; ++draw) {
        const int32_t type = random_->Range(0, 2);
        if (CheckCanPlace(type)) {
            found.push_back(type);
        }
    }
    for (int32_t slot = 0; slot < kTraySlots; ++slot) {
        // Slots left over after the draws get type 0: if only type 1 was found, the tray becomes
        // 1, 0, 0.
        CreateCube(slot, slot < static_cast<int32_t>(found.size()) ? found[slot] : 0, -1, false, true);
    }
}

// Refills the tray with type 0 and leaves the hold slot as it was. GameSate needs no reset, since
// it turns to GameOver only once the revive offer has been declined.
void Minigame6GameManager::ContinueGame() {
    ReviveShow();
    for (int32_t slot = 0; slot < kTraySlots; ++slot) {
        EmptySlot(slot);
        CreateCube(slot, 0, -1, false, true);
    }
    reviveNum -= 1;
}

void Minigame6GameManager::ClearGame(bool afterGuide) {
    if (InRotate) {
        Panel().HideRotateIcon();
        ExitRotateState();
    }
    // Hides the finger hint, which may still point at a piece that is about to be removed.
    Panel().HoldFingerCtrl(false, host::Vector3(0.0f), true);
    // Points still counting up are scored before the game's timers end.
    SettlePendingScore();
    for (auto& timer : timers_) {
        timer.Kill();
    }
    timers_.clear();
    bestScore = 0;
    color = 0;
    // After the guide, the score, combo and placeNum carry on into the real game and are stored as
    // classic progress. In the other case they return to their starting values.
    if (afterGuide) {
        auto& data = DataManager::Instance();
        data.SaveCurrentScore(Mode::Classical, score);
        data.SaveCurrentPlayerStep(Mode::Classical, playerStep);
        data.SaveCurrentCubeColorIndex(Mode::Classical, sameColorIndex);
    } else {
        combo = -1;
        score = 0;
        placeNum = UNCOMBONUM;
    }
    isShowNewBest = false;
    GuideStepIndex = 0;
    refreshCubeTimes = 0;
    promtCountDown = 0;
    needCheckPrompt = false;
    // The references to cells are dropped before the children of MapTransform are destroyed, so
    // nothing here keeps pointing at removed cells.
    mapCubes = {};
    preShowCube.reset();
    // Valid indices end at ROW - 1, so this pair matches no cell.
    preShowIndex = {ROW, ROW};
    breakRowList.clear();
    breakColumnList.clear();
    GoalList.clear();
    GoalItems.clear();
    removePrompTwinkle = nullptr;
    RemovePromptBlockVibrate();
    DestroyAllChildren(MapTransform.get());
    DestroyAllChildren(TargetParent.get());
    for (int32_t slot = 0; slot < static_cast<int32_t>(CubeBornPos.size()); ++slot) {
        EmptySlot(slot);
    }
    for (auto& layer : ObstacleTrans) {
        DestroyAllChildren(layer.get());
    }
}

// Counts as built when no guide is running, the first cell exists and at least one slot holds a
// piece. SaveGame relies on this so that an unfinished board does not replace a good record.
bool Minigame6GameManager::GameBuilt() const {
    if (GuideStepIndex > 0 || !MapCube(0, 0)) {
        return false;
    }
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (!SlotEmpty(slot)) {
            return true;
        }
    }
    return false;
}

void Minigame6GameManager::SaveGame() {
    if (InRotate) {
        // Unpaid turns are not kept.
        Panel().HideRotateIcon();
        ExitRotateState();
    }
    // Comes before the early return, so pending points reach the score even when nothing is
    // written.
    SettlePendingScore();
    if (!GameBuilt() || (GameMode == Mode::Challange && levelDecided)) {
        return;  // a tutorial, or a game not yet built: the records stay as they are
    }
    auto& data = DataManager::Instance();
    std::vector<BlockData> slots;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        const DraggableBlock* block = SlotEmpty(slot) ? nullptr : Block(slot);
        // Empty slots still add a default entry, so the position in the list remains the slot
        // number.
        slots.push_back(block ? BlockData{block->CubeType, block->ColorIndex, block->IceIndex, block->GemPosIndex,
                                          block->GemIdIndex}
                              : BlockData{});
    }
    if (GameMode == Mode::Challange) {
        data.SaveGoalAndMapData(GoalList, Grid());
        data.SaveBlockDataChallenge(slots);
        data.SaveObstacleChallenge(BoardObstacles());
        return;
    }
    data.SaveClassicMapData(Grid());
    data.SaveBlockDataClassic(slots);
    data.SaveCurrentScore(GameMode, score);
    data.SaveCurrentPlayerStep(GameMode, playerStep);
    data.SaveCurrentCubeColorIndex(GameMode, sameColorIndex);
}

// In classic mode colourMode is written as the stored colour index. Challenge mode keeps no such
// value here and ignores it.
void Minigame6GameManager::ClearSave(int32_t colourMode) {
    auto& data = DataManager::Instance();
    if (GameMode == Mode::Challange) {
        data.SaveGoalAndMapData(std::nullopt, std::nullopt);
        data.SaveObstacleChallenge(std::nullopt);
        data.SaveBlockDataChallenge(std::nullopt);
        return;
    }
    data.SaveClassicMapData(std::nullopt);
    data.SaveBlockDataClassic(std::nullopt);
    data.SaveCurrentScore(GameMode, 0);
    data.SaveCurrentPlayerStep(GameMode, 0);
    data.SaveCurrentCubeColorIndex(GameMode, colourMode);
}

void Minigame6GameManager::EndGame(bool clearData) {
    if (InRotate) {
        Panel().HideRotateIcon();
        ExitRotateState();
    }
    // Read before ClearGame sets GuideStepIndex to zero. Leaving a tutorial must not wipe the
    // records of a real game.
    const bool wasTutorial = GuideStepIndex > 0;
    GameSate = GameState::GameOver;
    if (clearData) {
        if (!wasTutorial) {
            ClearSave(-2);
        }
    } else {
        // Works although the state is already GameOver, because SaveGame does not look at it.
        // SaveOnQuit is the one that does.
        SaveGame();
    }
    ClearGame(false);
}

void Minigame6GameManager::ReplayGame() {
    // Both the stored records and the live state are cleared before SetMode is called, so the new
    // game does not start on top of the old one.
    ClearSave(-1);
    ClearGame(false);
    Panel().SetMode(GameMode, false);
    if (GameMode == Mode::Challange) {
        const auto& date = DataManager::Instance().SelectedChallengeDate;
        Panel().InitChallengeLv(DataManager::Instance().GetCurrentLevel(date.Year(), date.Month()));
    }
}

void Minigame6GameManager::SaveOnQuit() {
    // A finished game is not written back on quitting. While a revive offer is open the state is
    // not yet GameOver, so that board is still saved.
    if (!gamePanel_ || GameSate == GameState::GameOver) {
        return;
    }
    SaveGame();
}

}  // namespace minigame_6
