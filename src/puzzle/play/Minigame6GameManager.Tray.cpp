/*
 * Handles what happens to pieces in the tray short of a placement: moving one to hold, turning
 * them with the rotate prop, and hinting at a good move. Slots 0 to 2 receive the deals, while the
 * fourth takes part in rotation and hints but never holds back a new deal. A DraggableBlock sits
 * on the slot itself and its cells are children, so a slot's child count, not its component, tells
 * whether a piece is there. The hint lives in sequencePrompt and removePrompTwinkle, and must be
 * removed before pieces or cells change.
 */
#include "puzzle/play/Minigame6GameManager.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/tween/TransformTweens.h"
#include "puzzle/play/BlockSprites.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/ObstacleIce.h"
#include "puzzle/play/PieceShapes.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/DataManager.h"

#include <algorithm>

namespace minigame_6 {

namespace {

constexpr float kBobHeight = 30.0f;
constexpr float kBobSeconds = 0.4f;
constexpr int32_t kTraySlots = 3;
constexpr int32_t kSlotCount = 4;

}  // namespace

// --- Hold slot ---

void Minigame6GameManager::MoveCubeToHold(int32_t posIndex, DraggableBlock& block) {
    // The target slot has to be empty, as CreateCube adds cells without removing old ones. block
    // is the source piece and must keep its data until the end, since its gem, ice and type are
    // read after the copy is built.
    if (posIndex < 0 || posIndex >= static_cast<int32_t>(CubeBornPos.size()) || !CubeBornPos[posIndex]) {
        return;
    }
    host::Transform& holder = *CubeBornPos[posIndex];
    holder.setLocalPosition(host::Vector3(0.0f));
    holder.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    holder.setLocalScale(block.origonalScale);
    CreateCube(posIndex, block.CubeType, block.ColorIndex, false, false);
    DraggableBlock* target = Block(posIndex);
    // CreateCube takes only type and colour, so gem and ice are carried over once the new cells
    // exist.
    if (target && block.GemIdIndex != -1) {
        target->AddGem(block.GemPosIndex, block.GemIdIndex);
    }
    if (target && block.IceIndex != -1) {
        PutIceOnPiece(*target, block.IceIndex);
    }
    userHoldCount += 1;
    PlayLinks::LogClientEvent(TutorialEvent("use_hold"), WithGameId({{"hold_count", std::to_string(userHoldCount)},
                                                                     {"cube_id", std::to_string(block.CubeType)}}));
}

// The same check, deal and check as after a placement, because moving the last tray piece to hold
// also empties slots 0 to 2.
void Minigame6GameManager::OnCubePlaceInHold() {
    RemovePrompBlockTwinkle();
    RemovePromptBlockVibrate();
    CheckGameOver(false);
    if (NeedReCreateCube()) {
        CreateCube(std::nullopt, false, true, false);
        // The deal that follows a hold move can be dead too.
        CheckGameOver(false);
    }
}

void Minigame6GameManager::PutIceOnPiece(DraggableBlock& piece, int32_t cellIndex) {
    piece.AddIce(cellIndex);
    // CreateCube names each cell after its index in the shape, which is how the iced cell is
    // found; the cells must therefore exist before this call.
    host::Transform* cell = piece.transform().Find(std::to_string(cellIndex));
    if (!cell) {
        return;
    }
    PlayLinks::Load("Prefab/Obstacle_Ice",
                    [cell = host::Ref<host::Transform>(cell), piece = host::Ref<DraggableBlock>(&piece),
                     cellIndex](host::GameObject& original) {
                        // The piece may have been placed, held or dealt anew while the picture loaded.
                        if (!cell || !piece || piece->IceIndex != cellIndex || cell->Find("Obstacle_Ice")) {
                            return;
                        }
                        host::GameObject* ice = host::World::Instance().Instantiate(original, cell.get());
                        // The name doubles as a mark: the test above finds it and keeps a second
                        // load from adding another picture.
                        ice->setName("Obstacle_Ice");
                        ice->transform().setLocalPosition({0.0f, -ObstacleIce::kLower, 0.0f});
                        ice->SetActive(true);
                    });
}

// Looks only at slots 0 to 2, so a piece in the fourth slot does not delay the deal.
bool Minigame6GameManager::NeedReCreateCube() const {
    if (GameSate == GameState::GameOver) {
        return false;
    }
    for (int32_t slot = 0; slot < kTraySlots; ++slot) {
        if (!SlotEmpty(slot)) {
            return false;
        }
    }
    return true;
}

// --- Rotate prop ---

void Minigame6GameManager::EnterRotateState(std::vector<int32_t>& indexList) {
    InRotate = true;
    RemovePrompBlockTwinkle();
    RemovePromptBlockVibrate();
    indexList.clear();
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        // Block still returns the component of an emptied slot, hence the separate SlotEmpty test.
        // Shapes excluded by NoRotate are not offered.
        const DraggableBlock* block = SlotEmpty(slot) ? nullptr : Block(slot);
        if (block && !NoRotate(block->CubeType)) {
            indexList.push_back(slot);
        }
    }
}

void Minigame6GameManager::ExitRotateState() {
    InRotate = false;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        DraggableBlock* block = Block(slot);
        if (block && block->rotateNum != 0) {
            block->PropUnSetRotate();
        }
    }
}

// --- Hint ---

void Minigame6GameManager::CheckPromptBlock() {
    if (InRotate) {
        return;
    }
    // One hint at a time: the last one stops bobbing and leaves its cells first.
    RemovePrompBlockTwinkle();
    RemovePromptBlockVibrate();
    std::vector<DraggableBlock*> candidates;
    // Except in Challange mode, the search ends when slots 0 to 2 are empty, even if the fourth
    // holds a piece. With at least one tray piece, the fourth joins the candidates in either mode.
    const int32_t lastSearched = GameMode == Mode::Challange ? 3 : 2;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (DraggableBlock* block = SlotEmpty(slot) ? nullptr : Block(slot)) {
            candidates.push_back(block);
        }
        if (slot == lastSearched && candidates.empty()) {
            return;
        }
    }
    int32_t best = 0;
    BoardPos base{0, 0};
    DraggableBlock* hinted = candidates.empty() ? nullptr : candidates.front();
    auto occupied = [this](int32_t x, int32_t y) {
        const CubeItem* cell = MapCube(x, y);
        return cell && (!cell->isEmpty || cell->isAssumeOccupy);
    };
    for (DraggableBlock* piece : candidates) {
        const auto it = BlockHelpers::CubeType.find(piece->CubeType);
        if (it == BlockHelpers::CubeType.end()) {
            continue;
        }
        for (int32_t x = 0; x < ROW; ++x) {
            for (int32_t y = 0; y < ROW; ++y) {
                if (!CheckCanPlace(x, y, piece->CubeType)) {
                    continue;
                }
                // The piece is laid down on trial for the count and lifted right after it; a mark
                // left behind would falsify the count for the next position.
                for (const Cell& c : it->second) {
                    MapCube(x + c.x, y + c.y)->SetAssumeOccupy(true);
                }
                int32_t count = 0;
                for (int32_t line = 0; line < ROW; ++line) {
                    bool row = true;
                    bool column = true;
                    for (int32_t i = 0; i < ROW; ++i) {
                        row = row && occupied(line, i);
                        column = column && occupied(i, line);
                    }
                    count += (row ? 1 : 0) + (column ? 1 : 0);
                }
                for (const Cell& c : it->second) {
                    MapCube(x + c.x, y + c.y)->SetAssumeOccupy(false);
                }
                // Only a strictly better count replaces the move, so ties go to the lower slot,
                // then the lower x, then the lower y. A move finishing a row and a column counts 2
                // and beats a single line.
                if (count > best) {
                    best = count;
                    base = {x, y};
                    hinted = piece;
                }
            }
        }
    }
    if (best == 0 || !hinted) {
        return;
    }
    curPromptDrag = hinted;
    std::vector<host::Ref<CubeItem>> lit;
    for (const Cell& c : BlockHelpers::CubeType.at(hinted->CubeType)) {
        CubeItem* cell = MapCube(base.x + c.x, base.y + c.y);
        LightTarget(*cell, hinted->ColorIndex);
        lit.emplace_back(cell);
    }
    host::Transform& holder = hinted->transform();
    sequencePrompt = host::tween::Tween::Sequence()
                         .Append(host::tween::LocalMoveY(holder, kBobHeight, kBobSeconds))
                         .Append(host::tween::LocalMoveY(holder, 0.0f, kBobSeconds))
                         .SetEase(host::tween::Ease::InOutQuad)
                         .SetLoops(-1)
                         .OnKill([holder = host::Ref<host::Transform>(&holder)] {
                             if (holder) {
                                 holder->setLocalPosition(host::Vector3(0.0f));
                             }
                         });
    // The lit cells are held by reference, so cells destroyed by a board rebuild are skipped when
    // the hint is taken away.
    removePrompTwinkle = [lit] {
        for (const auto& cell : lit) {
            if (cell) {
                cell->SetPromptState(false, nullptr);
            }
        }
    };
}

}  // namespace minigame_6
