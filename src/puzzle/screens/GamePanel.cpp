/*
 * Runs the in-game screen: it finds the scene's nodes once at set-up, hands the piece and map
 * anchors to the game controller on each Show, and starts a game or the tutorial through SetMode
 * and StartGuide. Game rules stay in the controller singleton reached through Game(); this panel
 * keeps the current mode, the rotate state, the last combo shown and the running label tweens.
 * Score and combo refreshes turn numbers into counting labels, bars and banners, with each new
 * count replacing the one still running. The rotate prop is a mode that ClickRotate switches on
 * and off, and a prop is spent in UseRotateSuccess. InstallLinks connects play code to this panel
 * and to the pop-ups, and Describe exposes part of it to scripts.
 */
#include "puzzle/screens/GamePanel.h"

#include "host/assets/BuiltinAssets.h"
#include "host/clips/ClipGraphic.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/PlayServices.h"
#include "puzzle/screens/ChallengeGameOverPop.h"
#include "puzzle/screens/PropBtnCtrl.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/ServiceLinks.h"
#include "puzzle/services/UIManager.h"
#include "puzzle/services/Utils.h"

#include <fmt/format.h>
#include <cmath>

namespace minigame_6 {

namespace {

using host::tween::Ease;
using host::tween::Tween;

// Tray slots take indexes 0 to 2 and the hold slot follows at index 3, both in list_pos_born and
// in icon_props.
constexpr int32_t kTraySlots = 3;
constexpr float kBlinkSeconds = 0.33f;
constexpr float kBlinkAlpha = 0.5f;
constexpr float kCountSeconds = 0.3f;
constexpr float kClearAllBannerDelay = 1.3f;
constexpr const char* kSounds = "Sounds";

Minigame6GameManager& Game() {
    return Minigame6GameManager::Instance();
}

// Reads back the number a label is showing, so a count can go on from there. Text that doesn't
// start with a number, or a number too large for an int, makes std::stoi throw and gives 0, as
// does a missing label.
int32_t ShownInt(const host::Text* label) {
    if (!label) {
        return 0;
    }
    try {
        return std::stoi(label->text());
    } catch (const std::exception&) {
        return 0;
    }
}

void SetLabel(host::Text* label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}

std::string CoinText(double coins) {
    return Utils::NumberSpFormat(coins, GamePanel::kCoinShownMax);
}

}  // namespace

// --- Set-up ---

void GamePanel::InstallLinks() {
    InstallPlayServiceLinks();
    // The locator asks UIManager on every call and stores no panel pointer, so callers have to
    // allow for the lookup finding no panel.
    GamePanelCalls::Locator() = []() -> GamePanelCalls* {
        return UIManager::Instance().GetUI<GamePanel>(UIPanelName::GamePanel);
    };
    PlayLinks links = PlayLinks::Get();
    if (!links.showGameOverPop) {
        // The result's own set-up reads what the game ended with from its show arguments.
        links.showGameOverPop = [](GameMode mode, int32_t reviveNum, int32_t score, int32_t bestScore) {
            // This panel is closed before the result is shown. The arguments go by position: mode
            // as an integer, revive number, score, best score.
            UIManager::Instance().CloseUI(UIPanelName::GamePanel);
            UIManager::Instance().ShowUI(UIPanelName::GameOverPop, std::vector<PanelArg>{static_cast<int32_t>(mode),
                                                                                         reviveNum, score, bestScore});
        };
    }
    if (!links.showJigsawTipsPop) {
        links.showJigsawTipsPop = [](int32_t picture) {
            UIManager::Instance().ShowUI(UIPanelName::JigsawTipsPop, std::vector<PanelArg>{picture});
        };
    }
    PlayLinks::Install(std::move(links));
    ChallengeGameOverPop::InstallLink();
}

// The children come first because the tween, the labels and the buttons below rely on the nodes
// found. The two Find methods append to their lists, so a second run would double the entries.
void GamePanel::InitComponent() {
    FindChildren();
    FindAnchors();
    BindButtons();
    if (img_comboTip) {
        // One round takes about 0.99 seconds: fade to half, wait, fade back, 0.33 each. It loops
        // without end whether or not the image is visible; RefreshComboClassic decides that by
        // switching the object on and off.
        Tween::Sequence()
            .Append(host::tween::Fade(*img_comboTip, kBlinkAlpha, kBlinkSeconds))
            .AppendInterval(kBlinkSeconds)
            .Append(host::tween::Fade(*img_comboTip, 1.0f, kBlinkSeconds))
            .SetLoops(-1)
            .SetTarget(img_comboTip.get());
    }
    SetActive(txt_logic.get(), UIManager::Instance().isTest);
    SetActive(item_face.get(), false);
    SetActive(spine_extra.get(), false);
    // OnDestroy unregisters this same handler. The two calls have to stay paired, or the event
    // would keep a handler for a destroyed panel.
    MyEventHandler::Register("SwitchLanguage", LanguageHandler());
    Preload();
}

void GamePanel::Preload() {
    // The effects of a game are asked for in the middle of play; loaded now, their first use costs no frame.
    auto& assets = ResourceManager::Instance();
    // The callbacks are empty because only the loading matters here; the code that shows an effect
    // asks for it again by the same name.
    for (const char* name : {"Prefab/Spine/Spine_Break", "Prefab/Combo", "Prefab/MultupleBreak", "Prefab/AddScore",
                             "Prefab/Prebreak_Row_8", "Prefab/Prebreak_Column_8", "Prefab/Spine_OutOfMoves",
                             "Prefab/NewBest", "Prefab/Spine/Spine_Star"}) {
        assets.Load(name, [](const std::shared_ptr<host::Asset>&) {});
    }
    for (const char* atlas : {"tgamepanel", "tmultiple", "tcombo"}) {
        assets.LoadSprite(atlas, "", [](const std::shared_ptr<host::Sprite>&) {});
    }
}

void GamePanel::FindChildren() {
    host::Transform* map = findChild("node_map");
    node_map = findChild(map, "node_cubes");
    node_recordPop = findChild("node_recordPop");
    spine_start = getChild<host::clips::ClipGraphic>(map, "spine_start");
    spine_clear = getChild<host::clips::ClipGraphic>(map, "spine_clear");
    node_clear = findObject(map, "node_clear");
    effect_clear = findObject(map, "effect_deco");
    spine_combo = getChild<host::clips::ClipGraphic>(map, "spine_combo");
    spine_left = getChild<host::clips::ClipGraphic>("spine_left");
    spine_right = getChild<host::clips::ClipGraphic>("spine_right");
    hold_finger = findObject("hold_finger");
    if (hold_finger) {
        // The resting position is taken at set-up, before the finger is hidden and before play can
        // move it.
        hold_finger_start_pos = hold_finger->transform().localPosition();
        hold_finger->SetActive(false);
    }
    item_face = findObject("item_face");
    spine_extra = findObject("spine_extra");
    cube_item = findObject("cube_item");

    node_classic_top = findObject("node_classic_top");
    host::Transform* classic = findChild("node_classic_top");
    txt_bestScore = getChild<host::Text>(classic, "node_record/txt_score");
    txt_currentScore = getChild<host::Text>(classic, "txt_score");
    img_comboFill = getChild<host::Image>(classic, "node_progress/img_fill");
    img_comboTip = getChild<host::Image>(classic, "node_progress/img_filltip");
    txt_comboTip = getChild<host::Text>(classic, "node_progress/txt_combo");
    combo_effect = findObject(classic, "node_progress/spine_effect");
    txt_coin_classic = getChild<host::Text>(classic, "node_coins/txt_count");
    // This node is looked up from the panel and is the pop-up that ShowNewBestPop opens. The node
    // of the same name inside the classic bar holds the permanent best-score label.
    node_record = findObject("node_record");
    txt_recordScore = getChild<host::Text>("node_record/img_bg/txt_score");

    node_goalPop = findObject("node_goal");
    node_goalLayout = findChild("node_goal/img_bg/node_layout");
    node_goalScore = findObject("node_goal/img_bg/node_score");
    txt_goalPopScore = getChild<host::Text>("node_goal/img_bg/node_score/txt_score");
    node_completePop = findObject("node_complete");
    txt_completePop = findObject("node_complete/txt_complete");
    pos_firework = findChild("pos_firework");

    node_challenge_top = findObject("node_challenge_top");
    host::Transform* challenge = findChild("node_challenge_top");
    node_targetScore = getChild<host::Slider>(challenge, "node_score");
    txt_targetScore_challenge = getChild<host::Text>(challenge, "node_score/node_fill/txt_target");
    txt_currentScore_challenge = getChild<host::Text>(challenge, "node_score/node_fill/img_score/txt_score");
    txt_coin_challenge = getChild<host::Text>(challenge, "node_coin/txt_count");
    node_targetParent = findChild(challenge, "node_layout");
    txt_level = getChild<host::Text>(challenge, "txt_level");
    txt_logic = getChild<host::Text>("txt_logic");
    if (host::Transform* obstacles = findChild("node_obstacles")) {
        // Layers are stored in child order, so the index the controller sees depends on how the
        // scene orders them.
        for (host::Transform* layer : obstacles->children()) {
            node_obstacleTrans.emplace_back(layer);
        }
    }
}

void GamePanel::FindAnchors() {
    host::Transform* block = findChild("node_bottom/node_block");
    host::Transform* hold = findChild("node_bottom/node_hold");
    for (int32_t i = 1; i <= kTraySlots; ++i) {
        // Scene names count from 1 while the lists count from 0: pos_1 becomes index 0 and pos_3
        // becomes index 2.
        const std::string slot = fmt::format("pos_{}", i);
        list_pos_born.emplace_back(findChild(block, slot + "/img_block"));
        icon_props[static_cast<size_t>(i - 1)] = findObject(block, slot + "/img_prop");
    }
    born_hold = findChild(hold, "pos_1/img_block");
    // The hold anchor has to be appended after the three tray anchors, which puts it at index 3
    // and lines it up with its icon in icon_props.
    list_pos_born.emplace_back(born_hold.get());
    icon_props[kTraySlots] = findObject(hold, "img_prop");
    img_hold_highlight = findObject(hold, "img_highlight");
    SetActive(img_hold_highlight.get(), false);
    icon_guide_props = findObject(block, "pos_guide/img_prop");
    pos_guide_born = findChild(block, "pos_guide/img_block");
    propBtnCtrl = getChild<PropBtnCtrl>("node_bottom/node_prop");
    // The hold area's own piece is marked, which tells it apart from the tray pieces that carry
    // the same component.
    if (auto* holdDraggable = born_hold ? born_hold->gameObject().GetComponent<DraggableBlock>() : nullptr) {
        holdDraggable->IsHoldPos = true;
    }
    // Every piece, the tutorial's too, knows the hold area it may be dropped into.
    auto* holdRect = dynamic_cast<host::RectTransform*>(hold);
    std::vector<host::Transform*> holders(list_pos_born.size());
    for (size_t i = 0; i < list_pos_born.size(); ++i) {
        holders[i] = list_pos_born[i].get();
    }
    // The tutorial's holder joins this local list only. It stays out of list_pos_born, so the
    // controller doesn't receive it as a slot.
    holders.push_back(pos_guide_born.get());
    for (host::Transform* holder : holders) {
        if (auto* draggable = holder ? holder->gameObject().GetComponent<DraggableBlock>() : nullptr) {
            draggable->holdTransform = holdRect;
        }
    }
}

void GamePanel::BindButtons() {
    AddClick(findChild("btn_setting"), [this] { ClickPause(); });
    // Of the two coin displays, the one in the challenge bar is made clickable here.
    AddClick(findChild("node_challenge_top/node_coin"), [this] { ClickCoin(); });
}

void GamePanel::OnSwitchLanguage(const MyEventHandler::Data&) {}

void GamePanel::OnDestroy() {
    MyEventHandler::Unregister("SwitchLanguage", LanguageHandler());
    UI_Common::OnDestroy();
}

// --- Showing and closing ---

void GamePanel::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    if (!DataManager::Instance().IsAcceptPrivacy()) {
        UIManager::Instance().ShowUI(UIPanelName::PrivacyPop);
    }
    isPropRotate = false;
    HandOverAnchors();
    SetActive(node_goalPop.get(), false);
    SetActive(node_record.get(), false);
}

// Passes on what FindChildren and FindAnchors collected, replacing the controller's earlier
// values. Two fields are treated with more care: FireworkPoint is kept if this scene has no such
// node, and StarTransform is set only when it is still empty.
void GamePanel::HandOverAnchors() {
    auto& game = Game();
    game.CubeBornPos = list_pos_born;
    game.MapTransform = node_map;
    game.ObstacleTrans = node_obstacleTrans;
    game.TargetParent = node_targetParent;
    game.ShowTransform = node_recordPop;
    if (pos_firework) {
        game.FireworkPoint = pos_firework.get();
    }
    // Cleared stars fly to the score, unless the scene gave the controller a target of its own.
    if (!game.StarTransform && txt_currentScore) {
        game.StarTransform = &txt_currentScore->transform();
    }
}

void GamePanel::Close() {
    UI_Common::Close();
    HoldFingerCtrl(false, host::Vector3(0.0f), true);
}

// A default close request doesn't close the panel; it takes the same path as the pause button,
// including the cases where that does nothing.
void GamePanel::DefaultClose() {
    ClickPause();
}

// Both checks come before the click sound, so a tap that is turned away stays silent. During the
// tutorial, when the step index is above 0, pausing is refused.
void GamePanel::ClickPause() {
    auto& game = Game();
    if (game.GuideStepIndex > 0) {
        return;
    }
    // From a dead end or a win until the revive is taken or the result shows, the game's own timers decide.
    if (EndingUnderway()) {
        return;
    }
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::PausePop);
}

// Tells whether the game is over or about to be. Outside the Playing and GameOver states the
// answer is false; while playing, the board is tested piece by piece.
bool GamePanel::EndingUnderway() {
    auto& game = Game();
    if (game.GameSate == GameState::GameOver) {
        return true;
    }
    if (game.GameSate != GameState::Playing) {
        return false;
    }
    // The controller's own test of a dead end: tray pieces, none of which fits, and no hold move left.
    int32_t pieces = 0;
    bool trayPiece = false;
    for (int32_t slot = 0; slot <= Minigame6GameManager::kHoldSlot; ++slot) {
        const DraggableBlock* block = game.SlotEmpty(slot) ? nullptr : game.Block(slot);
        if (!block) {
            continue;
        }
        // One piece that fits, in the tray or in the hold slot, is enough to keep the game going,
        // so the loop can stop at once.
        if (game.CheckCanPlace(block->CubeType)) {
            return false;
        }
        pieces += 1;
        trayPiece = trayPiece || slot < Minigame6GameManager::kHoldSlot;
    }
    // With one unplaceable tray piece and an empty hold, pieces is 1 and the player can still move
    // it to hold, so this is no dead end. With two such pieces and an empty hold, pieces is 2 and
    // the result is true. A lone hold piece, or no piece at all, leaves trayPiece false and gives
    // false.
    const bool holdHint = pieces <= 1 && game.SlotEmpty(Minigame6GameManager::kHoldSlot);
    return trayPiece && !holdHint;
}

void GamePanel::ClickCoin() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::GetCoinPop);
}

// --- Starting games ---

void GamePanel::ShowTopBar(bool classic) {
    SetActive(node_classic_top.get(), classic);
    SetActive(node_challenge_top.get(), !classic);
}

// Sets the panel up for the mode and then starts the game, so the bars and labels are in place
// before the controller begins. The mode is stored first because RefreshScore and GetCoinTarget
// choose by it.
void GamePanel::SetMode(GameMode mode, bool afterGuide) {
    gameMode = mode;
    isPropRotate = false;
    SetActive(spine_combo.get(), false);
    RefreshCoins();
    PropNodeCtrl(true);
    auto& data = DataManager::Instance();
    if (mode == GameMode::Challange) {
        ShowTopBar(false);
        // A challenge game is started as an ordinary one, whatever the caller passed.
        afterGuide = false;
    } else if (mode == GameMode::Classical) {
        ShowTopBar(true);
        SetLabel(txt_bestScore.get(), std::to_string(data.GetBestScore(mode)));
        SetLabel(txt_currentScore.get(), std::to_string(data.GetCurrentScore(GameMode::Classical)));
        if (afterGuide) {
            // Straight after the tutorial the classic game opens with "Combo x2" and a full bar,
            // and the tutorial's piece holder is hidden. An ordinary start shows the idle bar
            // instead.
            RefreshComboClassic(2, 0);
            SetActive(pos_guide_born ? pos_guide_born->parent() : nullptr, false);
        } else {
            RefreshComboClassic(-1, 3);
        }
    } else {
        // For a mode that is neither of the two, the controller is not started, though the mode,
        // coins and prop button have already been refreshed.
        return;
    }
    Game().StartGame(mode, afterGuide);
}

// The tutorial uses the classic bar with both scores shown as 0, and these labels don't read the
// stored scores. The stored count of rotate props is set to 0 and the prop button closed before
// the controller starts its steps.
void GamePanel::StartGuide(GameMode mode) {
    gameMode = mode;
    DataManager::Instance().SetPropCount(PropType::Rotate, 0);
    ShowTopBar(true);
    SetLabel(txt_bestScore.get(), "0");
    SetLabel(txt_currentScore.get(), "0");
    if (propBtnCtrl) {
        propBtnCtrl->Close();
    }
    Game().StartGuide(static_cast<int32_t>(mode));
    RefreshCoins();
    RefreshComboClassic(-1, 3);
}

void GamePanel::InitChallengeLv(int32_t level) {
    Game().InitChallengeLevel(level);
}

// --- Scores ---

Tween GamePanel::CountLabel(host::Text* label, int32_t to, float duration) {
    host::Ref<host::Text> ref(label);
    return ScrollValue(
        [ref](float value) {
            if (ref) {
                ref->setText(std::to_string(static_cast<int32_t>(std::floor(value))));
            }
        },
        static_cast<float>(ShownInt(label)), static_cast<float>(to), duration, {}, Ease::OutQuad);
}

// Applies to the classical mode only; challenge scores go through RefreshChallengeScore. The old
// tweens are killed first, as two counts writing to one label would make it flicker between
// values.
void GamePanel::RefreshScore(int32_t score, int32_t bestScore, bool clearUp) {
    if (gameMode != GameMode::Classical) {
        return;
    }
    scoreSeq_.Kill();
    scoreSeq_ = CountLabel(txt_currentScore.get(), score, kCountSeconds);
    bestSeq_.Kill();
    if (ShownInt(txt_bestScore.get()) < bestScore) {
        bestSeq_ = CountLabel(txt_bestScore.get(), score, kCountSeconds);
    } else {
        SetLabel(txt_bestScore.get(), std::to_string(bestScore));
    }
    // The banner needs the stored best to be still below bestScore, so this call has to come
    // before the new best is saved. It also needs the score to equal the best, to reach
    // kNewBestLeast, and no banner to have been shown in this game so far.
    const bool newBest = score == bestScore && bestScore >= kNewBestLeast &&
                         DataManager::Instance().GetBestScore(gameMode) < bestScore && !Game().isShowNewBest;
    if (!newBest) {
        return;
    }
    // After a cleared board the banner waits 1.3 seconds; otherwise it comes at once.
    if (clearUp) {
        Tween::Sequence()
            .AppendInterval(kClearAllBannerDelay)
            .AppendCallback(host::Bind(this, &GamePanel::NewBestShow));
    } else {
        NewBestShow();
    }
}

void GamePanel::NewBestShow() {
    auto& game = Game();
    // Tested again here because a delayed call may arrive after another refresh has already shown
    // the banner. The flag is set before the overlay is requested, so later calls are turned away
    // from that moment.
    if (game.isShowNewBest) {
        return;
    }
    game.isShowNewBest = true;
    Overlay("Prefab/NewBest", [](GamePanel&, host::GameObject& banner) {
        host::Transform& t = banner.transform();
        t.setLocalPosition({-800.0f, 94.0f, 0.0f});
        AudioManager::Instance().PlaySound("popup", kSounds);
        Tween seq = Tween::Sequence();
        // The banner slides in from the left, rests for a second, draws back by 20 and leaves to
        // the right. That is 0.16 + 1.0 + 0.16 + 0.33, or 1.65 seconds, after which the object is
        // destroyed.
        seq.Append(host::tween::LocalMoveX(t, 0.0f, 0.16f).SetEase(Ease::OutQuad))
            .AppendInterval(1.0f)
            .Append(host::tween::LocalMoveX(t, -20.0f, 0.16f).SetEase(Ease::OutQuad))
            .Append(host::tween::LocalMoveX(t, 800.0f, 0.33f).SetEase(Ease::InQuad));
        DestroyAtEnd(seq, banner);
    });
}

// Shows the record, then flies its number to the best-score label in the top bar. For the
// classical mode the callback runs on both paths: at once if a label is missing, otherwise after
// about 1.5 seconds. Other modes return without calling it.
void GamePanel::ShowNewBestPop(GameMode mode, Action callback) {
    if (mode != GameMode::Classical) {
        return;
    }
    SetActive(node_record.get(), true);
    SetLabel(txt_recordScore.get(), std::to_string(DataManager::Instance().GetBestScore(GameMode::Classical)));
    host::Transform* label = txt_recordScore ? &txt_recordScore->transform() : nullptr;
    if (!label || !txt_bestScore) {
        SetActive(node_record.get(), false);
        if (callback) {
            callback();
        }
        return;
    }
    const host::Vector3 target = txt_bestScore->transform().position();
    Tween::Sequence()
        .AppendInterval(1.0f)
        .Append(host::tween::Move(*label, label->position() + host::Vector3(1.0f, -1.0f, 0.0f), 0.2f))
        .Append(host::tween::Move(*label, target, 0.3f))
        .AppendCallback(host::Bind(this,
                                   [callback](GamePanel& self) {
                                       self.SetActive(self.node_record.get(), false);
                                       if (self.txt_recordScore) {
                                           // The flight moved the label itself, so it goes back to
                                           // its local origin for the next showing.
                                           self.txt_recordScore->transform().setLocalPosition(host::Vector3(0.0f));
                                       }
                                       if (callback) {
                                           callback();
                                       }
                                   }))
        .SetTarget(this);
}

void GamePanel::RefreshChallengeScore(int32_t score, int32_t targetScore) {
    // The display stops at the target: a score of 120 against a target of 100 shows 100 and a full
    // slider.
    const int32_t end = std::min(score, targetScore);
    if (node_targetScore) {
        // The range is set before the slider's current value is read as the start of the scroll.
        node_targetScore->setMaxValue(static_cast<float>(targetScore));
        host::Ref<host::Slider> slider = node_targetScore;
        sliderSeq_.Kill();
        sliderSeq_ = ScrollValue(
            [slider](float value) {
                if (slider) {
                    slider->setValue(value);
                }
            },
            node_targetScore->value(), static_cast<float>(end), kCountSeconds);
    }
    SetLabel(txt_targetScore_challenge.get(), std::to_string(targetScore));
    challengeSeq_.Kill();
    challengeSeq_ = CountLabel(txt_currentScore_challenge.get(), end, kCountSeconds);
}

// A combo of 0 or less resets the bar. The value -1 also hides combo_effect, while 0 leaves it on.
// For a positive combo, placeNum from 0 to 2 picks the bar's width and picture, and any other
// value leaves bar and caption text as they are.
void GamePanel::RefreshComboClassic(int32_t combo, int32_t placeNum) {
    constexpr float kFillHeight = 44.0f;
    constexpr float kFillWidths[] = {408.0f, 269.28f, 134.64f};
    static const host::Color kIdleCaption{0.455f, 0.58f, 0.902f, 1.0f};
    SetActive(spine_combo.get(), combo > 0);
    SetActive(combo_effect.get(), combo >= 0);
    auto* fill = img_comboFill ? dynamic_cast<host::RectTransform*>(&img_comboFill->transform()) : nullptr;
    if (combo <= 0) {
        // Forgetting the last combo lets the next one, even x1, play its clip and bounce again.
        lastCombo = 0;
        if (fill) {
            fill->setSizeDelta({0.0f, kFillHeight});
        }
        SetLabel(txt_comboTip.get(), "Combo");
        if (txt_comboTip) {
            txt_comboTip->setColor(kIdleCaption);
        }
        SetActive(img_comboTip.get(), false);
        return;
    }
    if (txt_comboTip) {
        txt_comboTip->setColor(host::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    if (placeNum >= 0 && placeNum <= 2) {
        if (fill) {
            // Each placement shortens the bar: 0 gives the full 408, 1 gives 269.28 and 2 gives
            // 134.64. The pictures count from 1, so placeNum 2 loads img_combo3 and also turns on
            // the blinking tip.
            fill->setSizeDelta({kFillWidths[placeNum], kFillHeight});
        }
        host::Ref<host::Image> image = img_comboFill;
        LoadSprite("tgamepanel", fmt::format("img_combo{}", placeNum + 1), [image](const auto& sprite) {
            if (image && sprite) {
                image->setSprite(sprite);
            }
        });
        SetActive(img_comboTip.get(), placeNum == 2);
        SetLabel(txt_comboTip.get(), fmt::format("Combo x{}", combo));
    }
    // The clip and the caption's bounce are for a rising combo only. Going from x2 to x3 plays
    // them; a refresh that stays at x3 just updates the bar.
    if (combo <= lastCombo) {
        return;
    }
    PlayClip(spine_combo.get(), combo > 1 ? "combo2" : "combo1");
    lastCombo = combo;
    // An earlier bounce has to stop before the scale is set to 0, or it would go on writing its
    // own scale.
    comboSeq.Kill();
    if (txt_comboTip) {
        host::Transform& caption = txt_comboTip->transform();
        caption.setLocalScale(host::Vector3(0.0f));
        comboSeq = Tween::Sequence()
                       .Append(host::tween::Scale(caption, 1.2f, 0.16f).SetEase(Ease::OutQuad))
                       .Append(host::tween::Scale(caption, 1.0f, 0.16f).SetEase(Ease::InQuad));
    }
}

// --- Coins ---

void GamePanel::ShowCoins(double coins) {
    const std::string text = CoinText(coins);
    SetLabel(txt_coin_classic.get(), text);
    SetLabel(txt_coin_challenge.get(), text);
}

void GamePanel::RefreshCoins() {
    ShowCoins(DataManager::Instance().GetCoinNum());
}

// Gives the parent of the coin label in the current mode's bar, or null when that label is
// missing.
host::Transform* GamePanel::GetCoinTarget() {
    host::Text* label = gameMode == GameMode::Classical ? txt_coin_classic.get() : txt_coin_challenge.get();
    return label ? label->transform().parent() : nullptr;
}

// Animates the labels only, from the stored balance up to that balance plus num; the stored amount
// isn't changed here.
void GamePanel::AddCoin(int32_t num, float duration) {
    const auto start = static_cast<float>(DataManager::Instance().GetCoinNum());
    ScrollValue([this](float value) { ShowCoins(value); }, start, start + static_cast<float>(num), duration);
}

void GamePanel::AddScore() {
    Game().score += kTestScore;
}

// --- The rotate prop ---

void GamePanel::ClickRotate() {
    if (!canClickRotate) {
        return;
    }
    AudioManager::Instance().BtnClick();
    auto& game = Game();
    if (isPropRotate) {
        LeaveRotate();
        return;
    }
    if (DataManager::Instance().GetPropCount(PropType::Rotate) != 0) {
        HoldFingerCtrl(false, host::Vector3(0.0f), false);
        isPropRotate = true;
        std::vector<int32_t> list;
        // The controller fills the list with slot indexes, which then decide the icons shown. The
        // tutorial's holder has no slot, so it is marked with -1.
        game.EnterRotateState(list);
        if (game.GuideStepIndex == 3) {
            // In tutorial step 3 the button is locked as soon as the mode starts, so a second tap
            // can't switch it off.
            canClickRotate = false;
            game.ClickRotateInStep3();
            list.push_back(-1);
        }
        ShowRotateIcon(list);
        if (propBtnCtrl) {
            propBtnCtrl->SetUseState(true);
        }
        return;
    }
    UIManager::Instance().ShowUI(UIPanelName::PropPop, std::nullopt, [] {
        // The shop's own offer runs once it is shown; it is reached by its panel id.
        if (auto* shop = UIManager::Instance().GetUI(UIPanelName::PropPop)) {
            if (host::GameObject* object = shop->GetGameObject()) {
                object->SendMessage("BuyProp");
            }
        }
    });
}

void GamePanel::LeaveRotate() {
    isPropRotate = false;
    Game().ExitRotateState();
    HideRotateIcon();
    HoldFingerCtrl(true, host::Vector3(0.0f), false);
}

void GamePanel::UseRotateSuccess() {
    // The mode ends also while the button takes no taps (the tutorial's last step holds them).
    if (isPropRotate) {
        AudioManager::Instance().BtnClick();
        LeaveRotate();
    }
    // One prop is spent here even if the mode was already off. The button is shown again only
    // after the count has changed.
    DataManager::Instance().AddPropCount(PropType::Rotate, -1);
    PropNodeCtrl(true);
}

// Sets every icon, so those from an earlier list go out. For {0, 2}, slots 0 and 2 light up, slots
// 1 and 3 stay dark, and so does the tutorial's icon, as -1 is absent.
void GamePanel::ShowRotateIcon(const std::vector<int32_t>& list) {
    for (int32_t i = 0; i < static_cast<int32_t>(icon_props.size()); ++i) {
        SetActive(icon_props[static_cast<size_t>(i)].get(), std::ranges::find(list, i) != list.end());
    }
    SetActive(icon_guide_props.get(), std::ranges::find(list, -1) != list.end());
}

void GamePanel::HideRotateIcon() {
    for (auto& icon : icon_props) {
        SetActive(icon.get(), false);
    }
    SetActive(icon_guide_props.get(), false);
    if (propBtnCtrl) {
        propBtnCtrl->SetUseState(false);
    }
}

// The tutorial's icon follows show on every call. An index outside the slots, such as -1,
// therefore changes that icon alone.
void GamePanel::RotateIconCtrl(int32_t index, bool show) {
    if (index >= 0 && index < static_cast<int32_t>(icon_props.size())) {
        SetActive(icon_props[static_cast<size_t>(index)].get(), show);
    }
    SetActive(icon_guide_props.get(), show);
}

void GamePanel::PropNodeCtrl(bool show) {
    if (!propBtnCtrl) {
        return;
    }
    if (show) {
        propBtnCtrl->Show(std::nullopt);
    } else {
        propBtnCtrl->Close();
    }
}

void GamePanel::HighLightProps(bool light) {
    if (propBtnCtrl) {
        propBtnCtrl->HighLight(light);
    }
}

// Scripts find these members by the quoted names, so a rename in C++ must leave the strings alone.
// SetMode and StartGuide take the mode as a plain integer and convert it without a range check;
// SetMode starts no game for a value it doesn't know.
void GamePanel::Describe(host::script::Class<GamePanel>& c) {
    c.Extends<UI_Common>();
    c.Field("isPropRotate", &GamePanel::isPropRotate);
    c.Field("canClickRotate", &GamePanel::canClickRotate);
    c.Field("lastCombo", &GamePanel::lastCombo);
    c.Method("SetMode",
             [](GamePanel& p, int32_t mode, bool afterGuide) { p.SetMode(static_cast<GameMode>(mode), afterGuide); });
    c.Method("StartGuide", [](GamePanel& p, int32_t mode) { p.StartGuide(static_cast<GameMode>(mode)); });
    c.Method("InitChallengeLv", &GamePanel::InitChallengeLv);
    c.Method("RefreshCoins", &GamePanel::RefreshCoins);
    c.Method("AddCoin", &GamePanel::AddCoin);
    c.Method("ClickRotate", &GamePanel::ClickRotate);
    c.Method("ClickPause", &GamePanel::ClickPause);
    c.Method("ClickCoin", &GamePanel::ClickCoin);
    c.Method("AddScore", &GamePanel::AddScore);
    c.Method("CanClickRotate", &GamePanel::CanClickRotate);
    c.Method("PropNodeCtrl", &GamePanel::PropNodeCtrl);
    c.Method("HighLightProps", &GamePanel::HighLightProps);
}

}  // namespace minigame_6
