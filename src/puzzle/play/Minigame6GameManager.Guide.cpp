/*
 * Runs the tutorial on the manager's own board and tray. StartGuide resets the counters and sets
 * up step 1; each placed piece then leads to AfterGuidePlacement, which moves GuideStepIndex on
 * and starts the next step after a delay. That index is the shared switch: above zero it marks the
 * tutorial as running, and the finger code tests it before acting. Step 3 teaches the rotate prop,
 * so it has a second finger and its own click handlers. After the last step the index returns to 0
 * and the panel goes to classical mode.
 */
#include "puzzle/play/Minigame6GameManager.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/tween/TransformTweens.h"
#include "puzzle/play/BlockSprites.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/DataManager.h"

namespace minigame_6 {

namespace {

constexpr float kStep2Delay = 0.8f;
constexpr float kStepDelay = 1.3f;
constexpr float kPropFingerDelay = 1.83f;
constexpr float kWiggleStep = 0.16f;
constexpr float kWigglePause = 0.5f;
constexpr float kWiggleAngle = 10.0f;
constexpr int32_t kTurnedType = 11;

// slot picks the piece inside blocks, and anchor is the board cell to which the piece's offsets
// are added: with anchor (3, 4), offset (1, 0) means cell (4, 4). The pointers refer to tables in
// BlockHelpers, so a set-up owns nothing.
struct GuideSetUp {
    const BlockHelpers::GuideMap* map;
    const std::array<BlockData, 3>* blocks;
    int32_t slot;
    BoardPos anchor;
};

GuideSetUp SetUpOf(int32_t step) {
    switch (step) {
        case 1:
            return {&BlockHelpers::GuideMap1, &BlockHelpers::GuideBlocks1, 2, {3, 4}};
        case 2:
            return {&BlockHelpers::GuideMap2, &BlockHelpers::GuideBlocks2, 1, {3, 3}};
        default:
            return {&BlockHelpers::GuideMap3, &BlockHelpers::GuideBlocks3, 1, {3, 3}};
    }
}

}  // namespace

void Minigame6GameManager::StartGuide(int32_t gameMode) {
    GameMode = static_cast<::minigame_6::GameMode>(gameMode);
    GameSate = GameState::Playing;
    // Has to come before GuideStep, which already calls the panel and builds its cells from the
    // panel's template.
    FindPanel();
    score = 0;
    bestScore = 0;
    InRotate = false;
    reviveNum = 1;
    // Set before GuideStep so that CreateCube, seeing an index above 0, logs no recreate event for
    // tutorial pieces.
    GuideStepIndex = 1;
    GuideStep(1);
    CreateFinger();
}

void Minigame6GameManager::GuideStep(int32_t step) {
    if (step < 1 || step > GUIDE_STEP_MAX) {
        return;
    }
    const GuideSetUp setUp = SetUpOf(step);
    if (step == 3) {
        Panel().PropNodeCtrl(true);
        Panel().PropAnim4Start();
    }
    // Slots and board are emptied first because CreateCube and CreateMapCube only add cells under
    // their parents and remove none.
    for (int32_t slot = 0; slot < static_cast<int32_t>(CubeBornPos.size()); ++slot) {
        EmptySlot(slot);
    }
    DestroyAllChildren(MapTransform.get());
    if (MapTransform) {
        MapTransform->DetachChildren();
    }
    CreateMapCube(*setUp.map, nullptr, true);
    CreateCube(std::vector<BlockData>(setUp.blocks->begin(), setUp.blocks->end()), true, true, false);
    const BlockData& piece = (*setUp.blocks)[static_cast<size_t>(setUp.slot)];
    if (step == 3) {
        if (DraggableBlock* block = Block(setUp.slot)) {
            // CreateCube has just set this flag from the board for the unturned shape; the step
            // overrides it, so this must stay after that call.
            block->SetCanPlace(false);
        }
        Later(kPropFingerDelay, [this] { CreatePropFinger(); });
        // No target is lit yet: ClickCubeRotateInStep3 lights it in response to the turning of the
        // piece.
        return;
    }
    for (const Cell& c : BlockHelpers::CubeType.at(piece.Id)) {
        if (CubeItem* cell = MapCube(setUp.anchor.x + c.x, setUp.anchor.y + c.y)) {
            LightTarget(*cell, piece.ColorIndex);
        }
    }
    // Step 1 gets its finger from the load callback in CreateFinger, so only step 2 has to show it
    // here.
    if (step == 2) {
        ShowGuideFinger(true);
    }
}

void Minigame6GameManager::CreateFinger() {
    auto self = host::Ref<Minigame6GameManager>(this);
    PlayLinks::Load("Prefab/Finger", [self](host::GameObject& original) {
        if (!self || !self->ShowTransform) {
            return;
        }
        self->node_finger = host::World::Instance().Instantiate(original, self->ShowTransform.get());
        self->ShowGuideFinger(true);
    });
}

void Minigame6GameManager::ShowGuideFinger(bool show) {
    if (!node_finger || GuideStepIndex <= 0) {
        return;
    }
    // The old loop goes first, or two endless sequences would pull at the same finger.
    fingerSeq.Kill();
    node_finger->SetActive(show);
    if (!show) {
        return;
    }
    if (host::Transform* guide = Panel().GetGuidePos()) {
        node_finger->transform().setPosition(guide->position());
    }
    host::Transform& finger = node_finger->transform();
    finger.setLocalEulerAngles(host::Vector3(0.0f));
    // The rise is measured in world units so that the finger ends 0.2 above cell (4, 4): a cell at
    // 1.5 and a finger at -2.0 give 3.7, and -2.0 + 3.7 = 1.7. Without that cell the rise is 0.
    const float rise = MapCube(4, 4) ? MapCube(4, 4)->transform().position().y - finger.position().y + 0.2f : 0.0f;
    // Read after the finger was moved to the guide position, so that each round ends where it
    // began.
    const float startY = finger.localPosition().y;
    fingerSeq =
        host::tween::Tween::Sequence()
            .Append(host::tween::LocalRotate(finger, {0.0f, 0.0f, 10.0f}, 0.16f))
            .Append(host::tween::MoveY(finger, finger.position().y + rise, 1.0f).SetEase(host::tween::Ease::OutQuad))
            .AppendInterval(0.33f)
            .Append(host::tween::LocalRotate(finger, host::Vector3(0.0f), 0.16f))
            .Append(host::tween::LocalMoveY(finger, startY, 0.16f))
            .AppendInterval(0.33f)
            .SetLoops(-1);
}

void Minigame6GameManager::CreatePropFinger() {
    auto self = host::Ref<Minigame6GameManager>(this);
    PlayLinks::Load("Prefab/Finger", [self](host::GameObject& original) {
        // The load may finish after the player has completed the step; the index has then moved on
        // and no finger is made.
        if (!self || !self->ShowTransform || self->GuideStepIndex != GUIDE_STEP_MAX) {
            return;
        }
        if (self->prop_finger) {
            host::World::Instance().Destroy(self->prop_finger.get());
        }
        self->prop_finger = host::World::Instance().Instantiate(original, self->ShowTransform.get());
        self->prop_finger->SetActive(true);
        // Rotate mode may have started before the finger arrived: then it points at the piece to turn.
        self->PointPropFinger(self->InRotate ? self->Panel().GetGuidePos() : self->Panel().GetPropTransform());
    });
}

void Minigame6GameManager::PointPropFinger(host::Transform* at) {
    if (!prop_finger || !at) {
        return;
    }
    host::Transform& finger = prop_finger->transform();
    finger.setPosition(at->position());
    finger.setLocalEulerAngles(host::Vector3(0.0f));
    if (propFingerSeq_.IsActive()) {
        return;  // the wiggle goes on where the finger now points
    }
    const host::Vector3 tilted(0.0f, 0.0f, kWiggleAngle);
    // One round is four turns of 0.16 s and a pause of 0.5 s, 1.14 s in all.
    propFingerSeq_ = host::tween::Tween::Sequence()
                         .Append(host::tween::LocalRotate(finger, tilted, kWiggleStep))
                         .Append(host::tween::LocalRotate(finger, host::Vector3(0.0f), kWiggleStep))
                         .Append(host::tween::LocalRotate(finger, tilted, kWiggleStep))
                         .Append(host::tween::LocalRotate(finger, host::Vector3(0.0f), kWiggleStep))
                         .AppendInterval(kWigglePause)
                         .SetLoops(-1)
                         .SetTarget(prop_finger.get());
}

void Minigame6GameManager::ClickRotateInStep3() {
    PlayLinks::LogClientEvent("tutorial_step3_1");
    PointPropFinger(Panel().GetGuidePos());
}

// True lights the cells of shape 11 around (3, 3) in the colour of slot 1's piece and shows the
// drag finger; false hides the cells and that finger. The prop finger is put away in both cases.
void Minigame6GameManager::ClickCubeRotateInStep3(bool right) {
    if (prop_finger) {
        prop_finger->SetActive(false);
    }
    for (const Cell& c : BlockHelpers::CubeType.at(kTurnedType)) {
        CubeItem* cell = MapCube(3 + c.x, 3 + c.y);
        if (!cell) {
            continue;
        }
        if (right) {
            LightTarget(*cell, BlockHelpers::GuideBlocks3[1].ColorIndex);
        } else {
            cell->Hide();
        }
    }
    ShowGuideFinger(right);
}

void Minigame6GameManager::AfterGuidePlacement() {
    if (GuideStepIndex < GUIDE_STEP_MAX) {
        PlayLinks::LogClientEvent("tutorial_step" + std::to_string(GuideStepIndex));
    }
    // From here on the index names the step to come. After a placement in step 1, tutorial_step1
    // is logged, the index becomes 2 and GuideStep(2) runs 0.8 s later; later steps wait 1.3 s.
    GuideStepIndex += 1;
    if (GuideStepIndex <= GUIDE_STEP_MAX) {
        const int32_t step = GuideStepIndex;
        if (step == GUIDE_STEP_MAX) {
            Panel().CanClickRotate(false);  // until the step's gift of props lands on the button
        }
        Later(step == 2 ? kStep2Delay : kStepDelay, [this, step] { GuideStep(step); });
        return;
    }
    if (InRotate) {
        Panel().HideRotateIcon();
        ExitRotateState();
    }
    PlayLinks::LogClientEvent("tutorial_step3_2");
    Panel().UseRotateSuccess();
    auto self = host::Ref<Minigame6GameManager>(this);
    // Later runs its action only while the manager still exists, which is why self is used without
    // a test.
    Later(kStepDelay, [self] {
        self->ClearGame(true);
        if (self->node_finger) {
            self->node_finger->SetActive(false);
        }
        if (self->prop_finger) {
            host::World::Instance().Destroy(self->prop_finger.get());
        }
        // From 0 on, ShowGuideFinger does nothing and PlaceCubeOnMap takes the normal
        // AfterPlacement path again.
        self->GuideStepIndex = 0;
        DataManager::Instance().SetGuideOver();
        self->Panel().CanClickRotate(true);
        self->Panel().SetMode(Mode::Classical, true);
    });
}

}  // namespace minigame_6
