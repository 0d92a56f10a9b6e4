/*
 * Moves one agent along its route by time: checkDir turns the stretch to the next point into a
 * duration and a heading, and UpdatePos interpolates from `from` to the front of `targets`. A
 * point is dropped once its time is up, and the controller is told when the last one is reached or
 * a rest is over. The same timer and total serve trips and rests, with `_rest` telling them apart.
 * SwitchAttach moves the label to separate layers, where it follows by a stored offset.
 */
#include "scene/CityVehicle.h"

#include "host/clips/ClipGraphic.h"
#include "host/clips/ClipRenderer.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "scene/CityTraffic.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

constexpr glm::vec2 kParked{-1000.0f, -1000.0f};
constexpr float kNoLength = 0.00001f;
constexpr int32_t kUpLeft = 0, kDownLeft = 1, kDownRight = 2, kUpRight = 3;

void Show(host::Transform& t, int32_t child, bool on) {
    if (child < t.childCount()) {
        t.GetChild(child)->gameObject().SetActive(on);
    }
}

}  // namespace

void CityVehicle::Start() {
    if (attached) {
        initTops();
    }
}

glm::vec2 CityVehicle::position() const {
    return glm::vec2(transform().localPosition());
}

void CityVehicle::setPosition(glm::vec2 p) {
    transform().setLocalPosition({p, 0.0f});
}

void CityVehicle::SetRest(float seconds) {
    setPosition(kParked);
    total = seconds;
    _rest = true;
    _dirType = -1;
}

void CityVehicle::SetTarget(std::vector<glm::vec2> route, int16_t target, int32_t exitDir) {
    _wait = false;
    _rest = false;
    _waitCross = -1;
    targets = std::move(route);
    targetDir = exitDir;
    targetIdx = target;
    // Comes after the fields above because checkDir reads them and may report the trip finished at
    // once. An empty route keeps the old timing, and UpdatePos reports the finish when that runs
    // out.
    if (!targets.empty()) {
        checkDir(position(), targets.front());
    }
}

void CityVehicle::checkDir(glm::vec2 start, glm::vec2 end) {
    timer = 0.0f;
    from = start;
    const glm::vec2 move = end - start;
    const float length = glm::length(move);
    total = length / speed;
    dir = length <= kNoLength ? glm::vec2(0.0f) : move / length;
    // x + b y + c = 0 through the end point; a segment along x has no such line and keeps b = 0.
    line.y = std::fabs(dir.y) > kNoLength ? -dir.x / dir.y : 0.0f;
    // From (2, 0) to (6, 2), b is -2 and c is -(6 - 4) = -2; the start fits too, as 2 - 0 - 2 = 0.
    line.z = -(end.x + line.y * end.y);
    if (!isCar()) {
        FaceWalker(move);
        return;
    }
    // Moves along an axis, or of no length, match none of the strict tests and count as up-right.
    if (move.x < 0.0f && move.y > 0.0f) {
        _dirType = kUpLeft;
    } else if (move.x < 0.0f && move.y < 0.0f) {
        _dirType = kDownLeft;
    } else if (move.x > 0.0f && move.y < 0.0f) {
        _dirType = kDownRight;
    } else {
        _dirType = kUpRight;
    }
    // On the last leg a car whose heading differs from targetDir takes targetDir and reports the
    // finish before driving that leg, keeping its present facing.
    if (targets.size() <= 1 && _dirType != targetDir) {
        _dirType = targetDir;
        if (controller) {
            controller->FinishTarget(this, targetIdx);
        }
        return;
    }
    FaceCar();
}

void CityVehicle::FaceCar() {
    host::Transform& t = transform();
    if (_dirType == kDownRight || _dirType == kUpRight) {
        t.SetAsLastSibling();
    } else {
        t.SetAsFirstSibling();
    }
    // Mirroring x gives the second side from the same parts: down-right shows children 2 and 3
    // with an x scale of -1, down-left shows them unmirrored.
    const bool down = _dirType == kDownLeft || _dirType == kDownRight;
    Show(t, 0, !down);
    Show(t, 1, !down);
    Show(t, 2, down);
    Show(t, 3, down);
    t.setLocalScale(_dirType == kUpLeft || _dirType == kDownRight ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f));
}

void CityVehicle::FaceWalker(glm::vec2 move) {
    if (move.x > 0.0f && move.y > 0.0f) {
        _dirType = kUpRight;
    } else if (move.x < 0.0f && move.y < 0.0f) {
        _dirType = kDownLeft;
    } else if (move.x > 0.0f && move.y < 0.0f) {
        _dirType = kDownRight;
    } else {
        _dirType = kUpLeft;
    }
    if (host::Transform* icon = transform().Find("pos_icon/sk_icon")) {
        const bool down = move.y < 0.0f;
        const char* clip = down ? "front" : "back";
        if (auto* graphic = icon->gameObject().GetComponent<host::clips::ClipGraphic>()) {
            graphic->Play(clip, true, 0);
        } else if (auto* renderer = icon->gameObject().GetComponent<host::clips::ClipRenderer>()) {
            renderer->Play(clip, true, 0);
        }
    }
    transform().setLocalScale(move.x > 0.0f && move.y != 0.0f ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f));
}

void CityVehicle::UpdatePos(float dt) {
    // Returning before the timer runs freezes the trip, so it goes on from the same place once
    // `_wait` is cleared.
    if (_wait) {
        return;
    }
    timer += dt;
    if (timer >= total) {
        timer = total;
        if (_rest) {
            if (controller) {
                controller->StartTarget(_ntag);
            }
        } else if (targets.size() > 1) {
            targets.erase(targets.begin());
            // The next stretch starts where the agent stood after the last update, not at the
            // dropped point, so it does not jump.
            checkDir(position(), targets.front());
        } else if (controller) {
            controller->FinishTarget(this, targetIdx);
        }
    }
    // The controller calls above may have parked the agent or replaced its route, so both are read
    // again before moving.
    if (_rest || targets.empty()) {
        return;
    }
    // A segment that takes no time is covered at once.
    const float share = total > 0.0f ? std::clamp(timer / total, 0.0f, 1.0f) : 1.0f;
    setPosition(from + (targets.front() - from) * share);
    PlaceLabel();
}

// The label's layers share the agents' frame, so it follows by local position.
void CityVehicle::PlaceLabel() {
    // A label still under the agent moves with it already; adding the position again would shift
    // it twice.
    if (attached && attached->parent() != &transform()) {
        attached->setLocalPosition(transform().localPosition() + attachOffset);
    }
}

void CityVehicle::initTops() {
    if (topTrafficRoot || topAllRoot || !attached) {
        return;
    }
    // Must be read before SwitchAttach changes the label's parent: PlaceLabel adds it to the
    // agent's position as the offset.
    attachOffset = attached->localPosition();
    host::Transform* parent = transform().parent();
    host::Transform* grand = parent ? parent->parent() : nullptr;
    if (grand) {
        topTrafficRoot = grand->Find("traffic_top");
        topAllRoot = grand->Find("node_top");
    }
}

void CityVehicle::SwitchAttach(bool top) {
    if (attached_scale) {
        attached_scale->setLocalScale(transform().localScale());
    }
    if (!attached) {
        return;
    }
    if (!topAllRoot) {
        initTops();
    }
    if (!topAllRoot || !topTrafficRoot) {
        return;
    }
    host::Transform& layer = top ? *topAllRoot : *topTrafficRoot;
    attached->gameObject().SetActive(true);
    attached->SetParent(&layer, true);
    attached->setLocalScale(layer.localScale());
}

void CityVehicle::Describe(host::script::Class<CityVehicle>& c) {
    c.Extends<host::Component>();
    c.Saved("speed", &CityVehicle::speed);
    c.Saved("attached", &CityVehicle::attached);
    c.Saved("attached_scale", &CityVehicle::attached_scale);
    c.Saved("_hierachy_unit", &CityVehicle::_hierachy_unit);
}

}  // namespace scene
