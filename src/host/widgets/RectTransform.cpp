/*
 * Computes a rectangle from its parent's and caches it against the transform's version. The
 * setters store a value and mark the transform changed; the next rect() call that finds another
 * version recomputes, asking the parent's rectangle first. The local matrix adds the anchor point,
 * and OnTransformChanged tells listeners on the same object when the size differs from the last
 * one reported. The static conversions cast a ray from a screen point onto the rectangle's plane
 * and take the hit into local units.
 */
#include "host/widgets/RectTransform.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace host {

void RectTransform::Changed() {
    MarkChanged();
}

void RectTransform::setAnchorMin(const glm::vec2& value) {
    anchorMin_ = value;
    Changed();
}

void RectTransform::setAnchorMax(const glm::vec2& value) {
    anchorMax_ = value;
    Changed();
}

void RectTransform::setPivot(const glm::vec2& value) {
    pivot_ = value;
    Changed();
}

void RectTransform::setSizeDelta(const glm::vec2& value) {
    sizeDelta_ = value;
    Changed();
}

void RectTransform::setAnchoredPosition(const glm::vec2& value) {
    // Depth is kept: only x and y belong to the anchored position.
    setLocalPosition(glm::vec3(value, localPosition().z));
}

glm::vec2 RectTransform::offsetMin() const {
    // With anchored position 10, size delta 100 and pivot 0.5, offsetMin is -40 and offsetMax is
    // 60.
    return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::setOffsetMin(const glm::vec2& value) {
    // Moves the lower edge and leaves the upper one in place. From position 10, size delta 100 and
    // pivot 0.5, setting -20 is a shift of 20: the size delta becomes 80 and the position 20, so
    // offsetMax is still 60.
    const glm::vec2 shift = value - offsetMin();
    sizeDelta_ -= shift;
    setAnchoredPosition(anchoredPosition() + shift * (glm::vec2(1.0f) - pivot_));
}

void RectTransform::setOffsetMax(const glm::vec2& value) {
    const glm::vec2 shift = value - offsetMax();
    sizeDelta_ += shift;
    setAnchoredPosition(anchoredPosition() + shift * pivot_);
}

RectTransform* RectTransform::parentRect() const {
    // Null both at the root and under a parent with a plain transform; callers then treat the
    // parent's size as zero.
    return dynamic_cast<RectTransform*>(parent());
}

const Rect& RectTransform::rect() const {
    // The cache holds only as long as version() moves with everything the rectangle is built from,
    // the parent's size included.
    if (rectVersion_ != version()) {
        const RectTransform* p = parentRect();
        const glm::vec2 parentSize = p ? glm::vec2(p->rect().width, p->rect().height) : glm::vec2(0.0f);
        // Under a parent 800 wide, anchors 0 and 1 with a size delta of -20 give a width of 780; a
        // pivot of 0.5 then puts x at -390.
        const glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
        rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        rectVersion_ = version();
    }
    return rect_;
}

glm::vec2 RectTransform::AnchorPoint() const {
    const RectTransform* p = parentRect();
    if (!p) {
        return glm::vec2(0.0f);
    }
    const Rect& r = p->rect();
    // The point between the two anchors at the pivot's fraction. For a parent spanning -400 to
    // 400, anchors 0 and 1 and a pivot of 0.25, it lies at -200.
    const glm::vec2 reference = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return glm::vec2(r.x + r.width * reference.x, r.y + r.height * reference.y);
}

glm::mat4 RectTransform::LocalMatrix() const {
    // A point is scaled first, then rotated, then moved. The pivot is the local origin, so scale
    // and rotation turn around it.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition() + glm::vec3(AnchorPoint(), 0.0f));
    m *= glm::mat4_cast(localRotation());
    return glm::scale(m, localScale());
}

glm::vec3 RectTransform::placedLocalPosition() const {
    return localPosition() + glm::vec3(AnchorPoint(), 0.0f);
}

void RectTransform::setPlacedLocalPosition(const glm::vec3& position) {
    // Uses the anchor point of this moment: what is stored is the offset from it, so a later
    // change of anchors or parent size moves the rectangle.
    setLocalPosition(position - glm::vec3(AnchorPoint(), 0.0f));
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect& r = rect();
    return {glm::vec3(r.xMin(), r.yMin(), 0.0f), glm::vec3(r.xMin(), r.yMax(), 0.0f),
            glm::vec3(r.xMax(), r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) {
        c = TransformPoint(c);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const auto i = static_cast<int>(axis);
    // Scripts pass the axis as a plain integer, so it is checked before it indexes the vectors.
    if (i != 0 && i != 1) {
        throw Error(fmt::format("no axis {}", i));
    }
    const RectTransform* p = parentRect();
    const float parentSize = p ? (i == 0 ? p->rect().width : p->rect().height) : 0.0f;
    // The size formula of rect() solved for the size delta: for a size of 500 under a parent of
    // 800 with anchors 0 and 0.5, it is 500 - 400 = 100.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    // With both anchors on the same edge the parent adds nothing, so the delta is the full size.
    sizeDelta_[i] = size;
    glm::vec3 position = localPosition();
    // The position is that of the pivot, measured from the edge. An inset of 10, size 100 and
    // pivot 0.5 give 60 from the left or bottom and -60 from the right or top.
    position[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    setLocalPosition(position);
}

void RectTransform::OnTransformChanged() {
    const Rect& r = rect();
    const glm::vec2 size(r.width, r.height);
    // A move without a new size notifies nobody. While detached the size is not recorded either,
    // so it still counts as new at the next call after attaching.
    if (size == notifiedSize_ || !attached()) {
        return;
    }
    // Recorded before the listeners run, so a nested call with the same size stops at the check
    // above.
    notifiedSize_ = size;
    for (const auto& c : gameObject().components()) {
        if (auto* listener = dynamic_cast<RectTransformListener*>(c.get())) {
            listener->OnRectTransformDimensionsChange();
        }
    }
}

// --- screen conversions ---

namespace {

// On an 800x600 screen the point (0, 0) becomes (-400, -300), as overlay units have their origin
// at the centre.
glm::vec3 OverlayWorldPoint(const glm::vec2& screenPoint) {
    return glm::vec3(screenPoint - glm::vec2(Screen::width(), Screen::height()) * 0.5f, 0.0f);
}

}  // namespace

glm::vec2 RectTransform::WorldToScreenPoint(const Camera* camera, const glm::vec3& worldPoint) {
    if (!camera) {
        return glm::vec2(worldPoint) + glm::vec2(Screen::width(), Screen::height()) * 0.5f;
    }
    return glm::vec2(camera->WorldToScreenPoint(worldPoint));
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                       const Camera* camera, glm::vec3& worldPoint) {
    glm::vec3 origin;
    glm::vec3 direction;
    if (camera) {
        origin = camera->ScreenToWorldPoint(glm::vec3(screenPoint, 0.0f));
        direction = camera->transform().TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
    } else {
        // Starts one unit before the plane z = 0 and looks along +z, as a camera would.
        origin = OverlayWorldPoint(screenPoint) - glm::vec3(0.0f, 0.0f, 1.0f);
        direction = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    const glm::vec3 normal = rect.TransformDirection(glm::vec3(0.0f, 0.0f, -1.0f));
    // A ray that runs along the plane has no single crossing, and dividing by its near-zero value
    // would blow up. The sign doesn't matter, since the normal appears in both dot products.
    const float facing = glm::dot(direction, normal);
    if (std::abs(facing) < 1e-6f) {
        return false;
    }
    // Signed: a rectangle behind the origin gives a negative distance and still a point.
    const float distance = glm::dot(rect.position() - origin, normal) / facing;
    worldPoint = origin + direction * distance;
    return std::isfinite(worldPoint.x) && std::isfinite(worldPoint.y);
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                       const Camera* camera, glm::vec2& localPoint) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const glm::mat4& m = rect.localToWorldMatrix();
    if (std::abs(glm::determinant(m)) < 1e-20f) {
        return false;  // a rectangle of scale 0 has no inside
    }
    localPoint = glm::vec2(rect.InverseTransformPoint(world));
    return std::isfinite(localPoint.x) && std::isfinite(localPoint.y);
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                                 const Camera* camera) {
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    const Rect& r = rect.rect();
    // The edges count as inside, so a point on the border shared by two rectangles is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::Describe(script::Class<RectTransform>& c) {
    c.Extends<Transform>();
    // Saved entries name the fields themselves, while the properties below go through the setters,
    // which mark the transform changed.
    c.Saved("anchorMin", &RectTransform::anchorMin_);
    c.Saved("anchorMax", &RectTransform::anchorMax_);
    c.Saved("pivot", &RectTransform::pivot_);
    c.Saved("sizeDelta", &RectTransform::sizeDelta_);
    c.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin);
    c.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax);
    c.Property("pivot", &RectTransform::pivot, &RectTransform::setPivot);
    c.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta);
    c.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
    c.Property("anchoredPosition3D", &RectTransform::anchoredPosition3D, &RectTransform::setAnchoredPosition3D);
    c.Property("offsetMin", &RectTransform::offsetMin, &RectTransform::setOffsetMin);
    c.Property("offsetMax", &RectTransform::offsetMax, &RectTransform::setOffsetMax);
    // Scripts see the local position with the anchor point, as for any transform.
    c.Property("localPosition", &RectTransform::placedLocalPosition, &RectTransform::setPlacedLocalPosition);
    c.Property("rect", [](RectTransform& t) { return t.rect(); });
    c.Method("GetWorldCorners", [](RectTransform& t) {
        const auto corners = t.GetWorldCorners();
        return std::vector<glm::vec3>(corners.begin(), corners.end());
    });
    c.Method("GetLocalCorners", [](RectTransform& t) {
        const auto corners = t.GetLocalCorners();
        return std::vector<glm::vec3>(corners.begin(), corners.end());
    });
    c.Method("SetSizeWithCurrentAnchors",
             [](RectTransform& t, int32_t axis, float size) { t.SetSizeWithCurrentAnchors(Axis(axis), size); });
    c.Method("SetInsetAndSizeFromParentEdge", [](RectTransform& t, int32_t edge, float inset, float size) {
        t.SetInsetAndSizeFromParentEdge(Edge(edge), inset, size);
    });
}

}  // namespace host
