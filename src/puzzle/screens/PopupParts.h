#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"

namespace host {
class GameObject;
class Transform;
}  // namespace host

namespace minigame_6 {

class UI_Common;

// What the pop-ups share: the entrance and the not-enough-coins tip.

// Grows "node_info" in while the root's "img_mask" fades to `maskAlpha`.
void PlayPopupEntrance(UI_Common& panel, float maskAlpha = 1.0f);

// The not-enough-coins tip: pops up past its size, settles, stays a second and hides. A tip still playing
// starts again.
void PlayCoinTip(host::GameObject* node_tips, host::tween::Tween& tipsSeq);

// The "tap to go on" pulse: grows past its size, holds, settles, for as long as the hint lives.
host::tween::Tween PlayTipsPulse(host::Transform& tips);

}  // namespace minigame_6
