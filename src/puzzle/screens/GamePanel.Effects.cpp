/*
 * Plays the in-game panel's effects: clips, shakes, banners, the hint finger and the marks put on
 * board cells. Most are tween sequences that hide their widget at the end, or work on a copy under
 * node_recordPop that DestroyAtEnd removes. PlayClip is the common way to start a clip and makes
 * sure a waiting callback also runs when there is nothing to play. The shake and the finger keep
 * their sequence in a member, so a new call replaces the running one. CheckPuzzleAnswer also
 * changes the shared game state: it uses up the stored answer and records the first mistake.
 */
#include "puzzle/screens/GamePanel.h"

#include "host/clips/ClipGraphic.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/PieceShapes.h"
#include "puzzle/screens/PropBtnCtrl.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "ui/effects/UITextureLine.h"

#include <algorithm>
#include <array>

namespace minigame_6 {

namespace {

using host::tween::Ease;
using host::tween::Tween;

constexpr const char* kSounds = "Sounds";
constexpr const char* kOnce = "animation";
constexpr float kStep = 0.16f;
// Compared with a squared length, so vectors shorter than 0.00001 count as zero.
constexpr float kZeroSquared = 1e-10f;
constexpr int32_t kPropGift = 3;

// One move of the shake: an offset from where the previous move ended, and its length in seconds.
struct ShakeStep {
    float x;
    float y;
    float seconds;
};
// The offsets do not cancel out. At strength 1 they add up to (73.8, -83.6), which is why a last
// move home has to follow.
constexpr std::array<ShakeStep, 4> kShake{{
    {-27.2f, 18.4f, 1.0f / 15.0f},
    {74.0f, -72.0f, 1.0f / 15.0f},
    {-87.0f, 76.0f, 1.0f / 30.0f},
    {114.0f, -106.0f, 1.0f / 30.0f},
}};
constexpr float kShakeHomeSeconds = 1.0f / 30.0f;

Minigame6GameManager& Game() {
    return Minigame6GameManager::Instance();
}

// HoldFingerCtrl uses the zero vector to mean that no position is given or remembered.
bool IsZero(const host::Vector3& v) {
    return glm::dot(v, v) < kZeroSquared;
}

// The scene position of board cell [x, y], when the board has it.
std::optional<host::Vector3> CellPosition(int32_t x, int32_t y) {
    const CubeItem* cell = Game().MapCube(x, y);
    if (!cell) {
        return std::nullopt;
    }
    return cell->transform().position();
}

}  // namespace

// Plays a clip once. With no clip, or when Play refuses the name, onComplete runs immediately, so
// a flow that waits for the clip cannot get stuck.
void GamePanel::PlayClip(host::clips::ClipGraphic* clip, const std::string& name, Action onComplete) {
    if (!clip) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    clip->gameObject().SetActive(true);
    // Drops the handler of an earlier play, so that it is not called for the clip started below.
    clip->player().onComplete = nullptr;
    if (!clip->Play(name, false, 0)) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    if (onComplete) {
        // One completion a play: the handler forgets itself before it runs.
        clip->player().onComplete = [ref = host::Ref<host::clips::ClipGraphic>(clip), name,
                                     done = std::move(onComplete)](const std::string& finished) {
            // Ignores the end of any other animation on the same clip.
            if (finished != name || !ref) {
                return;
            }
            // done lives inside the handler that the next statement clears, so it is copied to a
            // local first.
            Action run = done;
            // Cleared before run, not after: run may start the same clip again, and clearing later
            // would wipe out the new handler.
            ref->player().onComplete = nullptr;
            run();
        };
    }
}

void GamePanel::PlayStartAnim(Action callback) {
    AudioManager::Instance().PlaySound("begin", kSounds);
    // The closure holds its own reference to the clip and tests it when the clip ends, so it does
    // not need the panel.
    host::Ref<host::clips::ClipGraphic> start = spine_start;
    PlayClip(spine_start.get(), kOnce, [start, callback = std::move(callback)] {
        if (start) {
            start->gameObject().SetActive(false);
        }
        if (callback) {
            callback();
        }
    });
}

void GamePanel::ShakeMapPosition(float strength, float delay) {
    // Ends a shake still in progress, so two sequences never move the panel together.
    shakeSeq.Kill(true);
    host::Transform& bar = transform();
    Tween seq = Tween::Sequence();
    seq.AppendInterval(delay);
    // Strength scales the distances but not the times: at 0.5 the first move is (-13.6, 9.2).
    for (const ShakeStep& step : kShake) {
        seq.Append(
            host::tween::LocalMove(bar, {step.x * strength, step.y * strength, 0.0f}, step.seconds).SetRelative());
    }
    // The only absolute move. It returns to local zero, so the panel's rest position has to be its
    // local origin.
    seq.Append(host::tween::LocalMove(bar, host::Vector3(0.0f), kShakeHomeSeconds)).SetTarget(this);
    shakeSeq = seq;
}

void GamePanel::PlayBianKuangSpine() {
    PlayClip(spine_left.get(), "biankuang");
    PlayClip(spine_right.get(), "biankuang");
}

// With no delay the banner appears at 0.16 seconds, pops for 0.32, holds for 1.16 and is hidden at
// 1.64; effect_clear stays on for three more seconds. Without a banner the pop drops out and the
// rest comes 0.32 seconds earlier.
void GamePanel::PlayClearAllAnim(float delay) {
    Tween seq = Tween::Sequence();
    seq.AppendInterval(delay + kStep).AppendCallback(host::Bind(this, [](GamePanel& self) {
        self.PlayBianKuangSpine();
        AudioManager::Instance().PlaySound("unbelievable", kSounds);
        self.PlayClip(self.spine_clear.get(), kOnce);
        self.SetActive(self.node_clear.get(), true);
        self.SetActive(self.effect_clear.get(), true);
        if (self.node_clear) {
            // Set as the banner is shown, so the growth to 1.8 begins at 0.8 each time.
            self.node_clear->transform().setLocalScale(host::Vector3(0.8f));
        }
    }));
    if (node_clear) {
        host::Transform& banner = node_clear->transform();
        seq.Append(host::tween::Scale(banner, 1.8f, kStep).SetEase(Ease::OutQuad))
            .Append(host::tween::Scale(banner, 1.0f, kStep).SetEase(Ease::InQuad));
    }
    seq.AppendInterval(1.16f)
        .AppendCallback(host::Bind(this,
                                   [](GamePanel& self) {
                                       self.SetActive(self.spine_clear.get(), false);
                                       self.SetActive(self.node_clear.get(), false);
                                   }))
        .AppendInterval(3.0f)
        .AppendCallback(host::Bind(this, [](GamePanel& self) { self.SetActive(self.effect_clear.get(), false); }))
        .SetTarget(this);
}

// Checks a placed piece against the stored answer and marks its cells on a match. True means that
// the piece matched and hasOtherPos was set. Once IsPazzleAllRight is cleared, later calls return
// at the first test.
bool GamePanel::CheckPuzzleAnswer(int32_t xIndex, int32_t yIndex, int32_t cubeType, bool hasOtherPos) {
    auto& game = Game();
    if (!game.IsScoreMode() || game.PuzzleAnswer.empty() || !game.IsPazzleAllRight) {
        return false;
    }
    const PuzzleStep placed{cubeType, {xIndex, yIndex}};
    auto& answer = game.PuzzleAnswer;
    // In forced order the next entry is taken whatever was placed; otherwise an exactly equal
    // entry is searched for, and finding none is a mistake.
    auto picked = game.IsForceOrder ? answer.begin() : std::ranges::find(answer, placed);
    if (picked == answer.end()) {
        game.IsPazzleAllRight = false;
        return false;
    }
    // Copied because erase invalidates the iterator, and the comparison below still needs the
    // entry.
    const PuzzleStep entry = *picked;
    answer.erase(picked);
    if (!hasOtherPos) {
        return false;
    }
    // Can fail only in forced order. If the next entry is type 4 at (2, 3) and type 4 is placed at
    // (2, 4), the entry is already used up and the answer counts as wrong.
    if (!(entry == placed)) {
        game.IsPazzleAllRight = false;
        return false;
    }
    const BlockHelpers::Offsets* shape = ShapeOf(cubeType);
    // Without a shape or the widgets there is nothing to draw, but the placement still counts as
    // right.
    if (!shape || !item_face || !node_recordPop) {
        return true;
    }
    for (const Cell& offset : *shape) {
        const auto at = CellPosition(xIndex + offset.x, yIndex + offset.y);
        if (!at) {
            continue;
        }
        host::GameObject* face = host::World::Instance().Instantiate(*item_face, node_recordPop.get());
        host::Transform& t = face->transform();
        t.setLocalScale(host::Vector3(0.5f));
        t.setPosition(*at);
        auto* graphic = face->GetComponent<host::Graphic>();
        if (graphic) {
            SetAlpha(graphic, 0.0f);
        }
        // Shown only after scale, position and alpha are set. The mark then fades in as it grows,
        // holds for half a second and fades out, 0.98 seconds in all.
        face->SetActive(true);
        Tween seq = Tween::Sequence();
        seq.Append(host::tween::Scale(t, 1.1f, kStep).SetEase(Ease::OutQuad));
        if (graphic) {
            seq.Join(host::tween::Fade(*graphic, 1.0f, kStep).SetEase(Ease::OutQuad));
        }
        seq.Append(host::tween::Scale(t, 1.2f, kStep).SetEase(Ease::InQuad)).AppendInterval(0.5f);
        if (graphic) {
            seq.Append(host::tween::Fade(*graphic, 0.0f, kStep).SetEase(Ease::InQuad));
        }
        DestroyAtEnd(seq, *face);
    }
    return true;
}

void GamePanel::AddExtraScore(int32_t xIndex, int32_t yIndex, int32_t cubeType, int32_t score) {
    Tween::Sequence()
        .AppendInterval(kStep)
        .AppendCallback(host::Bind(this,
                                   [xIndex, yIndex, cubeType, score](GamePanel& self) {
                                       const BlockHelpers::Offsets* shape = ShapeOf(cubeType);
                                       // Tested here, after the delay, because ExtraScoreAt
                                       // dereferences both widgets unchecked.
                                       if (!shape || !self.spine_extra || !self.node_recordPop) {
                                           return;
                                       }
                                       for (const Cell& offset : *shape) {
                                           if (const auto at = CellPosition(xIndex + offset.x, yIndex + offset.y)) {
                                               // Each cell shows the full score, not a share: a
                                               // piece of four cells makes four labels with the
                                               // same number.
                                               self.ExtraScoreAt(*at, score);
                                           }
                                       }
                                   }))
        .SetTarget(this);
}

void GamePanel::ExtraScoreAt(host::Vector3 at, int32_t score) {
    host::GameObject* copy = host::World::Instance().Instantiate(*spine_extra, node_recordPop.get());
    host::Transform& t = copy->transform();
    t.setLocalScale(host::Vector3(1.0f));
    t.setPosition(at);
    // The nudge is in local units, so it is added after the scene position has been set.
    t.setLocalPosition(t.localPosition() + host::Vector3(-4.0f, -5.0f, 0.0f));
    t.SetAsFirstSibling();
    host::Transform* label = t.Find("txt_score");
    auto* text = label ? label->gameObject().GetComponent<host::Text>() : nullptr;
    auto* outline = label ? label->gameObject().GetComponent<ui::UITextureLine>() : nullptr;
    if (text) {
        text->setText(std::to_string(score));
        label->setLocalScale(host::Vector3(0.8f));
        SetAlpha(text, 0.0f);
    }
    if (outline) {
        outline->setEnabled(false);
    }
    copy->SetActive(true);
    PlayClip(copy->GetComponent<host::clips::ClipGraphic>(), kOnce);
    host::Ref<ui::UITextureLine> line(outline);
    // Makes a callback that switches the outline on or off, testing the reference when it runs.
    // The outline is on only while the text is fully visible, 0.3 seconds between the two fades.
    auto setOutline = [line](bool on) {
        return [line, on] {
            if (line) {
                line->setEnabled(on);
            }
        };
    };
    Tween seq = Tween::Sequence();
    if (text) {
        seq.Append(host::tween::Fade(*text, 1.0f, kStep).SetEase(Ease::OutQuad));
    }
    seq.AppendCallback(setOutline(true)).AppendInterval(0.3f).AppendCallback(setOutline(false));
    if (text) {
        seq.Append(host::tween::Fade(*text, 0.0f, kStep).SetEase(Ease::InQuad));
    }
    DestroyAtEnd(seq, *copy);
}

// Shows the finger and loops its drag hint, or hides it. A zero pos reuses the start remembered
// from an earlier call; end forgets that start, but only on a call that hides the finger.
void GamePanel::HoldFingerCtrl(bool show, host::Vector3 pos, bool end) {
    if (!hold_finger) {
        return;
    }
    auto& game = Game();
    if (!show || game.InRotate || game.GameSate != GameState::Playing) {
        if (end) {
            hold_finger_start_pos = host::Vector3(0.0f);
        }
        seq_hold_finger.Kill();
        hold_finger->SetActive(false);
        return;
    }
    host::Transform& finger = hold_finger->transform();
    if (IsZero(pos)) {
        finger.setLocalPosition(hold_finger_start_pos);
    } else {
        const host::Vector3 local = transform().InverseTransformPoint(pos);
        host::Vector2 size(0.0f);
        if (auto* rect = dynamic_cast<host::RectTransform*>(&finger)) {
            size = {rect->rect().width, rect->rect().height};
        }
        // Shifts the finger right and down by a quarter of its size: at 100 by 80 that is +25 and
        // -20.
        finger.setLocalPosition({local.x + size.x / 4, local.y - size.y / 4, local.z});
        hold_finger_start_pos = finger.localPosition();
    }
    // No position given and none remembered, so there is nowhere to show the finger.
    if (IsZero(hold_finger_start_pos)) {
        return;
    }
    finger.SetAsLastSibling();
    hold_finger->SetActive(true);
    const float startX = finger.position().x;
    // Without born_hold the distance is 0, and the finger only tilts on the spot.
    const float dx = born_hold ? born_hold->position().x - startX : 0.0f;
    // A loop killed halfway can leave the finger tilted, so it is set upright before the new one
    // starts.
    finger.setLocalEulerAngles(host::Vector3(0.0f));
    seq_hold_finger.Kill();
    // One round takes 1.64 seconds: tilt, drag to the x of born_hold, pause, straighten, return.
    // It repeats until the sequence is killed.
    seq_hold_finger = Tween::Sequence()
                          .Append(host::tween::LocalRotate(finger, {0.0f, 0.0f, 20.0f}, kStep))
                          .Append(host::tween::MoveX(finger, startX + dx, 0.66f).SetEase(Ease::OutQuad))
                          .AppendInterval(0.33f)
                          .Append(host::tween::LocalRotate(finger, host::Vector3(0.0f), kStep))
                          .Append(host::tween::MoveX(finger, startX, 0.33f))
                          .SetLoops(-1)
                          .SetTarget(&finger);
}

void GamePanel::HoldHightLight(bool show) {
    SetActive(img_hold_highlight.get(), show);
}

// More than a getter: it also switches on the parent of the guide position.
host::Transform* GamePanel::GetGuidePos() {
    if (!pos_guide_born) {
        return nullptr;
    }
    SetActive(pos_guide_born->parent(), true);
    return pos_guide_born.get();
}

host::Transform* GamePanel::GetPropTransform() {
    return propBtnCtrl ? &propBtnCtrl->transform() : nullptr;
}

// Shows the gift, flies it to the prop button and then grants three rotate props. The grant comes
// with the last callback, after 1.82 seconds.
void GamePanel::PropAnim4Start() {
    Overlay("Prefab/propItem", [](GamePanel& self, host::GameObject& gift) {
        host::Transform& t = gift.transform();
        t.setLocalScale(host::Vector3(0.0f));
        const host::Transform* button = self.GetPropTransform();
        // Without a button the gift shrinks close to where it already is.
        const host::Vector3 to = button ? button->position() : t.position();
        Tween seq = Tween::Sequence();
        seq.AppendInterval(0.33f)
            .Append(host::tween::Scale(t, 1.1f, kStep))
            .AppendInterval(1.0f)
            .Append(host::tween::MoveY(t, to.y, 0.33f).SetEase(Ease::Linear))
            .Join(host::tween::Scale(t, 0.3f, 0.33f))
            .Join(host::tween::MoveX(t, to.x - 0.2f, 0.33f).SetEase(Ease::OutQuad));
        DestroyAtEnd(seq, gift);
        // Bound to the panel and not to the gift, which the step before has already destroyed.
        seq.AppendCallback(host::Bind(&self, [](GamePanel& panel) {
            DataManager::Instance().AddPropCount(PropType::Rotate, kPropGift);
            panel.PropNodeCtrl(true);
            panel.canClickRotate = true;
        }));
    });
}

// Loads an original by name and lets build animate a copy of it. The copy is already active when
// build gets it, and build has to arrange for its removal, as PropAnim4Start does with
// DestroyAtEnd.
void GamePanel::Overlay(const std::string& name, std::function<void(GamePanel&, host::GameObject&)> build) {
    PlayLinks::Load(name, host::Bind(this, [build = std::move(build)](GamePanel& self, host::GameObject& original) {
                        // Tested when the original arrives, not when it is requested; without a
                        // parent for the copy, build is not run.
                        if (!self.node_recordPop) {
                            return;
                        }
                        host::GameObject* copy =
                            host::World::Instance().Instantiate(original, self.node_recordPop.get());
                        copy->SetActive(true);
                        build(self, *copy);
                    }));
}

// Adds the removal after the steps appended so far, so it is called once the visible steps are in
// place. The reference is tested when it runs, since the object may be gone by then.
void GamePanel::DestroyAtEnd(Tween& seq, host::GameObject& object) {
    seq.AppendCallback([object = host::Ref<host::GameObject>(&object)] {
        if (object) {
            host::World::Instance().Destroy(object.get());
        }
    });
}

host::Transform* GamePanel::GetScoreTrans() {
    return txt_currentScore ? &txt_currentScore->transform() : nullptr;
}

void GamePanel::UpdateLogicTxt(std::string_view logic) {
    if (txt_logic) {
        // The view is copied into a string, so the label does not depend on the caller's buffer.
        txt_logic->setText(std::string(logic));
    }
}

}  // namespace minigame_6
