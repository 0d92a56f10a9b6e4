/*
 * Runs a box from its placement to its last hit. Init ties it to a board cell and sets the hits
 * left; BreakOnce takes one hit, passes it on to the cube and lets PlayHit show it and remove the
 * object. Update only runs down the cooldown that BreakOnce starts. ShowCount works on the images
 * that Awake collected, so before Awake it has nothing to switch.
 */
#include "puzzle/play/ObstacleBox.h"

#include "host/clips/ClipGraphic.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/PlayLinks.h"

#include <algorithm>

namespace minigame_6 {

void ObstacleBox::Awake() {
    images_.clear();
    for (int32_t i = 1; i <= kind_.maxCount; ++i) {
        // A missing child still gets a null entry, so that index i keeps standing for i + 1 hits.
        host::Transform* child = transform().Find("img_" + std::to_string(i));
        images_.emplace_back(child ? child->gameObject().GetComponent<host::Image>() : nullptr);
    }
    host::Transform* hit = transform().Find("spine_1");
    hitAnim_ = hit ? hit->gameObject().GetComponent<host::clips::ClipGraphic>() : nullptr;
}

void ObstacleBox::Update() {
    if (!beginBreak) {
        return;
    }
    breakCountDown += host::Time::deltaTime();
    if (breakCountDown > BREAK_CD) {
        beginBreak = false;
        breakCountDown = 0;
    }
}

void ObstacleBox::ShowCount(int32_t count) {
    for (size_t i = 0; i < images_.size(); ++i) {
        if (images_[i]) {
            // With count 2 only index 1, "img_2", stays active; with 0 every image is hidden.
            images_[i]->gameObject().SetActive(static_cast<int32_t>(i) + 1 == count);
        }
    }
}

void ObstacleBox::Init(int32_t x, int32_t y, const std::array<std::array<host::Ref<CubeItem>, 8>, 8>& cells,
                       int32_t num) {
    burnPos = {x, y};
    // With a maximum of 3, a num of 5 becomes 3, and 0 or -2 becomes 1.
    BreakNum = num <= 0 ? 1 : std::min(num, kind_.maxCount);
    // The board test must come first, as it guards the index into cells. Off the board or on an
    // empty cell no cube is linked, and BreakOnce then lowers only the box's own count.
    if (IsOnBoard(burnPos) && cells[x][y]) {
        cubeItem = cells[x][y];
        if (kind_.firework) {
            cubeItem->SetFirework(this, BreakNum);
        } else {
            cubeItem->SetDrink(this, BreakNum);
        }
    }
    // The image of the hits the box really has, also for a count that was out of range.
    ShowCount(BreakNum);
}

void ObstacleBox::BreakOnce(int32_t colorIndex) {
    if (beginBreak) {
        return;  // a second hit within the cooldown is lost
    }
    beginBreak = true;
    breakCountDown = 0;
    BreakNum -= 1;
    ShowCount(BreakNum);
    if (BreakNum <= 0) {
        PlayLinks::PlaySound(kind_.brokeSound, true);
    }
    if (cubeItem) {
        if (kind_.firework) {
            cubeItem->BreakObstacleFireworkOnce(colorIndex);
        } else {
            cubeItem->BreakObstacleDrinkOnce();
        }
    }
    PlayHit();
}

void ObstacleBox::PlayHit() {
    // BreakNum is already lowered here, so a firework box going from 3 hits to 2 plays
    // "yanhua3-2".
    const std::string clip = kind_.hitClip + std::to_string(BreakNum + 1) + "-" + std::to_string(BreakNum);
    if (BreakNum < 0 || !hitAnim_ || !hitAnim_->Play(clip, false)) {
        // With no clip running there is no completion to wait for, so a spent box is destroyed
        // right here.
        if (BreakNum <= 0) {
            host::World::Instance().Destroy(&gameObject());
        }
        return;
    }
    // The clip can outlast the box, so the callback holds a Ref and tests it before use.
    hitAnim_->player().onComplete = [box = host::Ref<ObstacleBox>(this)](const std::string&) {
        if (box && box->BreakNum <= 0) {
            host::World::Instance().Destroy(&box->gameObject());
        }
    };
}

}  // namespace minigame_6
