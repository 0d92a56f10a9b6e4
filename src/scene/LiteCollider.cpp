/*
 * Steps a ball under gravity and resolves at most one barrier contact an update. Update integrates
 * speed and position, reports the crossing of the exit line, then hands the first contact Touch
 * finds in list order to Bounce, which calls the script, mirrors the speed and pushes the ball
 * out. Start must run before StartDrop, as it derives the panel's half size, the exit line and the
 * radii.
 */
#include "scene/LiteCollider.h"

#include "host/core/Random.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"
#include "scene/BarrierElement.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace scene {

namespace {

constexpr float kNoNormal = 0.00001f;
constexpr float kRadiusMargin = 0.5f;
constexpr float kBelowExitKeep = 0.05f;  // share of speed a bounce keeps below the exit line
constexpr glm::vec2 kParked{0.0f, -1000.0f};

float SquaredLength(glm::vec2 v) {
    return glm::dot(v, v);
}

// The unit vector along `v`, or zero when it is too short to give a direction.
glm::vec2 Direction(glm::vec2 v, float length) {
    return length <= kNoNormal ? glm::vec2(0.0f) : v / length;
}

}  // namespace

glm::vec2 LiteCollider::position() const {
    return actor ? actor->anchoredPosition() : glm::vec2(0.0f);
}

void LiteCollider::setPosition(glm::vec2 p) {
    if (actor) {
        actor->setAnchoredPosition(p);
    }
}

void LiteCollider::Start() {
    if (host::Transform* found = transform().Find("img_actor")) {
        actor = dynamic_cast<host::RectTransform*>(found);
    }
    setPosition(kParked);
    barriersCount = static_cast<int32_t>(barriers.size());
    // Squared before the margin is added, so the two differ: a radius of 10 gives 101 here, a
    // reach of about 10.05 at segment ends, and 10.5 in actorRadius.
    actorSqrRadius = 1.0f + actorRadius * actorRadius;
    actorRadius += kRadiusMargin;
    glm::vec2 size(0.0f);
    if (auto* panel = dynamic_cast<host::RectTransform*>(&transform())) {
        size = {panel->rect().width, panel->rect().height};
    }
    viewport = size * 0.5f;
    // Turns an offset from the panel's lower edge into a centre-based y: 50 in a panel 800 high
    // becomes -350.
    bottom -= size.y * 0.5f;
}

glm::vec2 LiteCollider::StartDrop(int32_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= inSecs.size()) {
        throw host::Error("no entry section " + std::to_string(idx));
    }
    const glm::vec2 section = inSecs[static_cast<size_t>(idx)];
    const float x = host::Random::Engine().Range(section.x, section.y);
    setPosition({x, viewport.y + top});
    // The ball keeps falling between drops, so the speed gained there has to be cleared.
    speed = glm::vec2(0.0f);
    inBounds = true;
    return position();
}

void LiteCollider::Update() {
    // The position uses the speed already updated. With the defaults a step adds -5 * 0.02 = -0.1
    // to the speed, so the first one moves the ball by -0.002, whatever the frame time.
    speed += glm::vec2(0.0f, gravity) * fixedTime;
    const glm::vec2 p = position() + speed * fixedTime;
    setPosition(p);
    if (p.y <= bottom && inBounds) {
        // Cleared before the report so that a StartDrop made from the script call keeps its own
        // true.
        inBounds = false;
        ReportExit(p.x);
    }
    // Scripts called from a bounce may change the list: the loop re-reads it.
    for (size_t i = 0; i < barriers.size(); ++i) {
        if (!barriers[i]) {
            continue;
        }
        if (auto contact = Touch(*barriers[i], position())) {
            Bounce(i, *contact);
            return;
        }
    }
}

std::optional<LiteCollider::Contact> LiteCollider::Touch(const BarrierElement& barrier, glm::vec2 p) const {
    switch (barrier.bType) {
        case BarrierType::Sphere: {
            const float d2 = SquaredLength(p - barrier.leftBottom);
            if (d2 > barrier.sqrRadius) {
                return std::nullopt;
            }
            const float d = std::sqrt(d2);
            return Contact{Direction(p - barrier.leftBottom, d), barrier.radius + actorRadius - d};
        }
        case BarrierType::Plane:
            return TouchPlane(barrier, p);
    }
    return std::nullopt;
}

std::optional<LiteCollider::Contact> LiteCollider::TouchPlane(const BarrierElement& barrier, glm::vec2 p) const {
    const float a = barrier.line.x, b = barrier.line.y, c = barrier.line.z;
    // This is a distance provided distFactor is 1 / sqrt(a * a + b * b).
    const float dist = std::fabs(barrier.distFactor * (a * p.x + b * p.y + c));
    if (dist > actorRadius) {
        return std::nullopt;
    }
    glm::vec2 foot(0.0f);
    bool within = false;
    switch (barrier.pType) {
        case PlaneType::Vertical:
            foot = {-c, p.y};
            within = barrier.leftBottom.y <= p.y && p.y <= barrier.rightTop.y;
            break;
        case PlaneType::Horizontal:
            foot = {p.x, -c};
            within = barrier.leftBottom.x <= p.x && p.x <= barrier.rightTop.x;
            break;
        case PlaneType::Normal:
            // The slanted kind keeps a = 1 in its line.
            foot.x = (b * b * p.x - b * p.y - c) / (1.0f + b * b);
            // For the line x - y = 0 (b = -1, c = 0) and a ball at (0, 2), foot.x is 2 / 2 = 1 and
            // foot.y is -1 / -1 = 1. Here b must not be 0.
            foot.y = -(foot.x + c) / b;
            within = barrier.leftBottom.x <= foot.x && foot.x <= barrier.rightTop.x;
            break;
    }
    if (within) {
        return Contact{Direction(p - foot, glm::length(p - foot)), actorRadius - dist};
    }
    glm::vec2 end;
    if (SquaredLength(p - barrier.leftBottom) <= actorSqrRadius) {
        end = barrier.leftBottom;
    } else if (SquaredLength(p - barrier.rightTop) <= actorSqrRadius) {
        end = barrier.rightTop;
    } else {
        return std::nullopt;
    }
    const float d = glm::length(p - end);
    return Contact{Direction(p - end, d), actorRadius - d};
}

void LiteCollider::Bounce(size_t index, const Contact& contact) {
    const BarrierElement& barrier = *barriers[index];
    // Copied before the call, since the script may replace the function or change the list; the
    // barrier is not used afterwards.
    const host::script::Function own = barrier.luaCallback;
    const std::string name = barrier.gameObject().name();
    if (own) {
        own.Call(static_cast<int32_t>(index + 1));
    } else {
        bounceCallback.Call(name);
    }
    const glm::vec2 v = speed;
    const glm::vec2 n = contact.normal;
    const float k = position().y <= bottom ? kBelowExitKeep : reflectRatio;
    // The speed below is v - 2 (v . n) n written out for a unit normal. With n = (0, 1), A is -1
    // and B is 0, so (3, -4) becomes k * (3, 4). A zero normal leaves no speed.
    const float A = n.x * n.x - n.y * n.y;
    const float B = 2.0f * n.x * n.y;
    speed = {k * (-A * v.x - B * v.y), k * (A * v.y - B * v.x)};
    setPosition(position() + speed * fixedTime + n * contact.depth);
}

void LiteCollider::ReportExit(float x) const {
    if (!outBoundsCallback) {
        return;
    }
    size_t slot = 0;
    // The x of a section is its upper limit here, so the list must ascend. With limits 100 and
    // 200, an x of 150 reports 2 and 250 reports 3, one past the last.
    while (slot < outSecs.size() && !(x <= outSecs[slot].x)) {
        ++slot;
    }
    outBoundsCallback.Call(static_cast<int32_t>(slot + 1));
}

void LiteCollider::SetOutCallback(host::script::Function outBounds, host::script::Function bounceBounds) {
    outBoundsCallback = std::move(outBounds);
    bounceCallback = std::move(bounceBounds);
}

void LiteCollider::AddBounceCallback(int32_t idx, host::script::Function callback) {
    if (idx < 1 || static_cast<size_t>(idx) > barriers.size() || !barriers[static_cast<size_t>(idx - 1)]) {
        throw host::Error("no barrier " + std::to_string(idx));
    }
    // The function is kept on the barrier, so it stays with it if the list is reordered; Bounce
    // then passes the new index.
    barriers[static_cast<size_t>(idx - 1)]->luaCallback = std::move(callback);
}

void LiteCollider::Describe(host::script::Class<LiteCollider>& c) {
    c.Extends<host::Component>();
    c.Saved("barriers", &LiteCollider::barriers);
    c.Saved("inSecs", &LiteCollider::inSecs);
    c.Saved("outSecs", &LiteCollider::outSecs);
    c.Field("gravity", &LiteCollider::gravity);
    c.Field("reflectRatio", &LiteCollider::reflectRatio);
    c.Field("fixedTime", &LiteCollider::fixedTime);
    c.Field("top", &LiteCollider::top);
    c.Field("bottom", &LiteCollider::bottom);
    c.Saved("actorRadius", &LiteCollider::actorRadius);
    c.Method("StartDrop", &LiteCollider::StartDrop);
    c.Method("SetOutCallback", &LiteCollider::SetOutCallback);
    c.Method("AddBounceCallback", &LiteCollider::AddBounceCallback);
}

}  // namespace scene
