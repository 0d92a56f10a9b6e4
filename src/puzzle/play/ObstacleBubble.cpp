/*
 * Sizes a bubble's icon and pops it. Init records the cell and starts small; the size setters
 * scale the icon alone and leave the bubble's own transform as it is. BreakOnce ends the bubble's
 * life, so nothing may use it afterwards.
 */
#include "puzzle/play/ObstacleBubble.h"

#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/PlayLinks.h"

namespace minigame_6 {

namespace {
constexpr float kSmallScale = 0.8f;
}

void ObstacleBubble::Describe(host::script::Class<ObstacleBubble>& c) {
    c.Extends<host::Component>();
    c.Saved("ImgIcon", &ObstacleBubble::ImgIcon);
}

void ObstacleBubble::Init(int32_t x, int32_t y) {
    burnPos = {x, y};
    SetSmall();
}

void ObstacleBubble::SetSmall() {
    if (ImgIcon) {
        ImgIcon->transform().setLocalScale(host::Vector3(kSmallScale));
    }
}

void ObstacleBubble::SetBig() {
    if (ImgIcon) {
        ImgIcon->transform().setLocalScale(host::Vector3(1.0f));
    }
}

void ObstacleBubble::BreakOnce() {
    PlayLinks::PlaySound("bubble");
    // The goal and the burst both start from the bubble's position, so they are sent before the
    // object is destroyed. Without a game manager the bubble still sounds and goes.
    if (auto* game = Minigame6GameManager::Existing()) {
        game->GetGoalOne(transform().position(), GoalType::Bubble, -1, 1, 0);
        game->ObstacleBurst(transform().position(), "pao");
    }
    if (ImgIcon) {
        ImgIcon->gameObject().SetActive(false);
    }
    host::World::Instance().Destroy(&gameObject());
}

}  // namespace minigame_6
