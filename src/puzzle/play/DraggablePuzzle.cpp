/*
 * Lets the player drag a jigsaw piece from its tray onto the picture. A press moves the piece to
 * the drag layer and lifts it, each accepted drag pulls it towards the finger, and the release
 * hands it to the board through CheckPuzzleState, which may reply by calling SetPos or
 * MoveToStart. The start position and scale stored by the press are what the finger maths and the
 * way back are measured from. Init has to run before any gesture, because it supplies the board
 * and opens canDrag, which the moves ordered by the board close until they finish.
 */
#include "puzzle/play/DraggablePuzzle.h"

#include "host/clips/ClipGraphic.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/input/Input.h"
#include "host/input/PointerEventData.h"
#include "host/script/Class.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/RectTransform.h"
#include "puzzle/play/PlayLinks.h"

#include <fmt/format.h>

#include <utility>

namespace minigame_6 {

namespace {

constexpr float kInstant = 0.0002f;
constexpr float kLiftScale = 1.4f;
// Used both by the press tween and by FingerTarget; if the two differed, the piece would jump in
// height at the first drag.
constexpr float kLift = 100.0f;
constexpr float kGain = 1.15f;
constexpr float kSmoothTime = 0.01f;
constexpr float kGlowSeconds = 0.16f;
// Counted from the start of the glow: the fade ends at 0.16 s, so the highlight stands at full
// strength for 0.17 s before it is hidden.
constexpr float kGlowHold = 0.33f;
constexpr float kWrongSlotSeconds = 0.05f;
constexpr int32_t kFirstAtlasPictures = 10;
constexpr const char* kSnapClip = "fang";

void SetAlpha(host::Image* image, float alpha) {
    if (image) {
        host::Color c = image->color();
        c.a = alpha;
        image->setColor(c);
    }
}

host::Image* ChildImage(host::Transform& root, std::string_view name) {
    host::Transform* t = root.Find(name);
    return t ? t->gameObject().GetComponent<host::Image>() : nullptr;
}

}  // namespace

void DraggablePuzzle::Describe(host::script::Class<DraggablePuzzle>& c) {
    c.Extends<host::Component>();
    c.Field("PuzzleIndex", &DraggablePuzzle::PuzzleIndex);
    c.Method("MoveToStart", &DraggablePuzzle::MoveToStart);
}

void DraggablePuzzle::InitComponent() {
    img_icon = ChildImage(transform(), "img_icon");
    img_highlight = ChildImage(transform(), "img_highlight");
}

void DraggablePuzzle::Init(int32_t index, JigsawBoardCalls* detailPanel, host::Transform* nodeDrag,
                           int32_t jigsawIndex) {
    jigsawDetailPanel = detailPanel;
    PuzzleIndex = index;
    node_drag = nodeDrag;
    jigsawIndex_ = jigsawIndex;
    // The old picture must not show while the new one loads; the callbacks below switch the icon
    // on again.
    if (img_icon) {
        img_icon->gameObject().SetActive(false);
    }
    auto self = host::Ref<DraggablePuzzle>(this);
    const uint32_t asked = ++pictureAsked_;
    if (index == -1) {
        PlayLinks::LoadSprite("tjigsaw", "img_none", [self, asked](auto sprite) {
            if (self && self->pictureAsked_ == asked && self->img_icon) {
                self->img_icon->setSprite(sprite);
                self->img_icon->SetNativeSize();
                self->img_icon->gameObject().SetActive(true);
            }
        });
    } else {
        // Indices count from 0 and picture names from 1: jigsaw 9, piece 0 is 10_1 in tjigsaw1,
        // while jigsaw 10, piece 0 is 11_1 in tjigsaw2.
        const std::string atlas = fmt::format("tjigsaw{}", jigsawIndex < kFirstAtlasPictures ? 1 : 2);
        PlayLinks::LoadSprite(atlas, fmt::format("{}_{}", jigsawIndex + 1, index + 1), [self, asked](auto sprite) {
            if (!self || self->pictureAsked_ != asked) {
                return;
            }
            for (host::Image* image : {self->img_icon.get(), self->img_highlight.get()}) {
                if (image) {
                    image->setSprite(sprite);
                    image->SetNativeSize();
                    image->raycastTarget = true;
                }
            }
            if (self->img_icon) {
                self->img_icon->gameObject().SetActive(true);
            }
        });
    }
    canDrag = true;
    // The highlight carries the same picture as the icon, so it has to start invisible for the
    // fade in SetPos to read as a glow.
    SetAlpha(img_highlight.get(), 0.0f);
}

bool DraggablePuzzle::Accepts() {
    // Runs again on each drag step, so a second finger or a move ordered by the board stops the
    // piece midway. The null test on the board has to stand before the call through it.
    return transform().childCount() > 0 && gameObject().activeInHierarchy() && host::Input::touchCount() <= 1 &&
           canDrag && PuzzleIndex != -1 && jigsawDetailPanel && !jigsawDetailPanel->IsPuzzleInRightPos(*this);
}

void DraggablePuzzle::OnPointerDown(host::PointerEventData& /*eventData*/) {
    if (!Accepts()) {
        return;
    }
    // The world position is kept on the change of parent. Start position and scale are read
    // afterwards, because localScale is relative to the new parent.
    if (node_drag) {
        transform().SetParent(node_drag.get(), true);
    }
    startPos = transform().position();
    startScale = transform().localScale();
    transform().SetAsLastSibling();
    host::tween::Scale(transform(), kLiftScale, kInstant);
    host::tween::LocalMoveY(transform(), kLift, kInstant).SetRelative();
    jigsawDetailPanel->FingerCtrl(false);
    lifted_ = true;
}

// The finger, the start and the piece are all taken in the drag layer's own space, and the piece is put back by its
// world position: its local position counts from its anchor, which a tray item keeps at the layer's left edge, not
// from the layer's centre. So the piece leaves from where it was picked up and travels 1.15 times the finger's way,
// whatever the layer's place, scale and size.
host::Vector3 DraggablePuzzle::ToLayer(const host::Vector3& world) const {
    return node_drag ? node_drag->InverseTransformPoint(world) : world;
}

host::Vector3 DraggablePuzzle::FingerTarget(const host::PointerEventData& eventData) const {
    const auto* rect = dynamic_cast<const host::RectTransform*>(&transform());
    host::Vector3 world(0.0f);
    if (rect) {
        host::RectTransform::ScreenPointToWorldPointInRectangle(*rect, eventData.position, eventData.pressEventCamera(),
                                                                world);
    }
    const host::Vector3 p = ToLayer(world);
    const host::Vector3 start = ToLayer(startPos);
    // With start (100, 0) and finger (200, 40) the piece aims at x = 100 + 100 * 1.15 = 215 and y
    // = 0 + 40 * 1.15 + 100 = 146.
    return {start.x + (p.x - start.x) * kGain, start.y + (p.y - start.y) * kGain + kLift, 0.0f};
}

void DraggablePuzzle::PlaceInLayer(const host::Vector3& local) {
    // Inverse of ToLayer; with no drag layer both pass world coordinates straight through.
    transform().setPosition(node_drag ? node_drag->TransformPoint(local) : local);
}

void DraggablePuzzle::OnDrag(host::PointerEventData& eventData) {
    if (!Accepts()) {
        return;
    }
    const host::Vector3 target = FingerTarget(eventData);
    const host::Vector3 at = ToLayer(transform().position());
    float vx = 0;
    float vy = 0;
    const float dt = host::Time::deltaTime();
    PlaceInLayer({host::SmoothDamp(at.x, target.x, vx, kSmoothTime, dt),
                  host::SmoothDamp(at.y, target.y, vy, kSmoothTime, dt), 0.0f});
}

void DraggablePuzzle::OnPointerUp(host::PointerEventData& eventData) {
    // A lifted piece is judged where the finger lets go, not where the last frame's smoothing left it.
    if (std::exchange(lifted_, false) && Accepts()) {
        // The flag is cleared even when Accepts refuses, so a later release without a lift cannot
        // move the piece.
        PlaceInLayer(FingerTarget(eventData));
    }
    // Asked even when the final move was refused, for example because of a second touch, so that
    // the board still decides where a lifted piece goes.
    if (jigsawDetailPanel && PuzzleIndex != -1 && !jigsawDetailPanel->IsPuzzleInRightPos(*this)) {
        jigsawDetailPanel->CheckPuzzleState(*this);
    }
}

void DraggablePuzzle::OnPointerClick(host::PointerEventData& /*eventData*/) {
    if (PuzzleIndex == -1 && PlayLinks::Get().showJigsawTipsPop) {
        PlayLinks::Get().showJigsawTipsPop(jigsawIndex_);
    }
}

void DraggablePuzzle::MoveToStart() {
    // Closed until the tween ends, so a quick press cannot store a halfway point as the new start.
    canDrag = false;
    host::tween::Scale(transform(), startScale, kInstant);
    host::tween::Move(transform(), startPos, kInstant).OnComplete([self = host::Ref<DraggablePuzzle>(this)] {
        if (self) {
            self->canDrag = true;
        }
    });
}

void DraggablePuzzle::PlaySnapClip(host::GameObject& effect) {
    auto* clip = effect.GetComponentInChildren<host::clips::ClipGraphic>();
    // An effect drawn without a snap clip of its own simply shows.
    if (clip && clip->data() && clip->data()->Find(kSnapClip)) {
        clip->Play(kSnapClip, false);
    }
}

void DraggablePuzzle::SetPos(host::Vector3 position, host::GameObject* snapEffect, bool right) {
    canDrag = false;
    auto self = host::Ref<DraggablePuzzle>(this);
    if (!right) {
        host::tween::Move(transform(), position, kWrongSlotSeconds).OnComplete([self] {
            if (self) {
                self->canDrag = true;
            }
        });
        return;
    }
    host::tween::Move(transform(), position, kInstant)
        .OnComplete([self, position, effect = host::Ref<host::GameObject>(snapEffect)] {
            if (!self) {
                return;
            }
            PlayLinks::PlaySound("jigsaw_placed_right");
            if (effect) {
                effect->transform().setPosition(position);
                effect->SetActive(true);
                PlaySnapClip(*effect);
            }
            auto seq = host::tween::Tween::Sequence().Append(
                host::tween::Scale(self->transform(), kLiftScale, kGlowSeconds).SetEase(host::tween::Ease::InQuad));
            if (self->img_highlight) {
                self->img_highlight->gameObject().SetActive(true);
                seq.Join(
                    host::tween::Fade(*self->img_highlight, 1.0f, kGlowSeconds).SetEase(host::tween::Ease::InQuad));
            }
            // Lies past the 0.16 s tweens, so the sequence runs on to 0.33 s. canDrag opens again
            // here, yet Accepts still refuses a piece that the board finds in its right place.
            seq.InsertCallback(kGlowHold, [self] {
                if (self) {
                    if (self->img_highlight) {
                        self->img_highlight->gameObject().SetActive(false);
                    }
                    self->canDrag = true;
                }
            });
        });
}

}  // namespace minigame_6
