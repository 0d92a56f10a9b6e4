/*
 * Runs a timed trip over a list of points: OnEnable places the object on the first point and works
 * out the first segment's duration, Update interpolates within the segment and steps to the next,
 * and Arrive ends the trip. Progress is kept as the segment's index, its duration and the time
 * spent in it. The optional bar is set up on enabling and measures the way along one axis, not
 * along the path.
 */
#include "scene/FollowPath.h"

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

// Also the index of the component read from a position: 0 for x, 1 for y.
constexpr int32_t kHorizontal = 0;
constexpr int32_t kVertical = 1;
constexpr int32_t kOriginNear = 0;  // left or bottom
constexpr int32_t kOriginFar = 1;   // right or top

}  // namespace

// An empty entry counts as the local origin. The index must be below the list's size.
glm::vec3 FollowPath::Point(size_t index) const {
    const auto& point = pathPoints[index];
    return point ? point->localPosition() : glm::vec3(0.0f);
}

float FollowPath::SegmentDuration(size_t start) const {
    return glm::length(Point(start + 1) - Point(start)) / speed;
}

void FollowPath::OnEnable() {
    if (pathPoints.empty()) {
        return;
    }
    transform().setLocalPosition(Point(0));
    if (imgProgress && progressStart) {
        SetUpProgress();
    }
    // A path of one point just places the object: Update returns early for it and the reach
    // function is not called.
    if (pathPoints.size() >= 2) {
        _stepDuration = SegmentDuration(0);
        _currentPointIndex = 0;
        _stepElapsed = 0.0f;
    }
}

void FollowPath::SetUpProgress() {
    glm::vec2 size(0.0f);
    glm::vec2 pivot(0.5f);
    if (auto* parent = dynamic_cast<host::RectTransform*>(imgProgress->transform().parent())) {
        size = {parent->rect().width, parent->rect().height};
        pivot = parent->pivot();
    }
    const glm::vec3 s = progressStart->localPosition();
    // Shifts the start from the parent's pivot to its centre: with a width of 200 and a pivot x of
    // 0, a start at x 100 becomes 0.
    _progressStartPos = {s.x + size.x * (pivot.x - 0.5f), s.y + size.y * (pivot.y - 0.5f), s.z};
    const glm::vec3 end = Point(pathPoints.size() - 1);
    const glm::vec3& p = _progressStartPos;
    if (std::fabs(p.x - end.x) > std::fabs(p.y - end.y)) {
        imgProgress->setFillMethod(host::Image::FillMethod::Horizontal);
        imgProgress->setFillOrigin(end.x > p.x ? kOriginNear : kOriginFar);
        _fillAxis = kHorizontal;
        // The range keeps its sign so that trips to the left also give rising amounts: from 300 to
        // 100 it is -184, and at 208 the amount is -92 / -184 = 0.5.
        _fillRange = (end.x - p.x) * kFullShare;
    } else {
        imgProgress->setFillMethod(host::Image::FillMethod::Vertical);
        imgProgress->setFillOrigin(end.y > p.y ? kOriginNear : kOriginFar);
        _fillAxis = kVertical;
        _fillRange = (end.y - p.y) * kFullShare;
    }
    imgProgress->gameObject().SetActive(true);
}

void FollowPath::Update() {
    if (pathPoints.size() < 2) {
        return;
    }
    const auto i = static_cast<size_t>(_currentPointIndex);
    if (i + 1 >= pathPoints.size()) {
        // A script shortened the path under the trip: it ends at the new last point.
        transform().setLocalPosition(Point(pathPoints.size() - 1));
        Arrive();
        return;
    }
    _stepElapsed += host::Time::deltaTime();
    // A segment of no length (or no speed) takes no time: it counts as covered at once.
    const float fraction = _stepDuration > 0.0f ? std::clamp(_stepElapsed / _stepDuration, 0.0f, 1.0f) : 1.0f;
    // Points are read anew each frame, so a moved point shifts the path, while the duration stays
    // as worked out when the segment began.
    const glm::vec3 from = Point(i);
    transform().setLocalPosition(from + (Point(i + 1) - from) * fraction);
    const glm::vec3 position = transform().localPosition();
    if (outOfCanvas && uiRelative) {
        uiRelative->setLocalPosition(position * uiScale);
    }
    if (imgProgress && progressStart) {
        imgProgress->setFillAmount((position[_fillAxis] - _progressStartPos[_fillAxis]) / _fillRange);
    }
    if (fraction < 1.0f) {
        return;
    }
    ++_currentPointIndex;
    // Time beyond the segment's end is dropped, so the object stands on the point for this frame.
    _stepElapsed = 0.0f;
    if (static_cast<size_t>(_currentPointIndex) < pathPoints.size() - 1) {
        _stepDuration = SegmentDuration(static_cast<size_t>(_currentPointIndex));
    } else {
        Arrive();
    }
}

void FollowPath::Arrive() {
    // Switched off before the call, so a function that enables the object for another trip is not
    // undone afterwards.
    setEnabled(false);
    if (!_onReachCallback) {
        return;
    }
    // The call may hand in the next trip's function: only the one that was called is released.
    const host::script::Function called = _onReachCallback;
    called.Call();
    if (_onReachCallback == called) {
        _onReachCallback = {};
    }
}

void FollowPath::SetReachFunc(host::script::Function func) {
    _onReachCallback = std::move(func);
}

void FollowPath::Describe(host::script::Class<FollowPath>& c) {
    c.Extends<host::Component>();
    c.Field("pathPoints", &FollowPath::pathPoints);
    c.Field("speed", &FollowPath::speed);
    c.Field("rotateSpeed", &FollowPath::rotateSpeed);
    c.Saved("progressStart", &FollowPath::progressStart);
    c.Saved("imgProgress", &FollowPath::imgProgress);
    c.Saved("outOfCanvas", &FollowPath::outOfCanvas);
    c.Saved("uiRelative", &FollowPath::uiRelative);
    c.Saved("uiScale", &FollowPath::uiScale);
    c.WriteOnly("uiRelative", [](FollowPath& f, host::Ref<host::Transform> node) { f.uiRelative = node; });
    c.WriteOnly("uiScale", [](FollowPath& f, float scale) { f.uiScale = scale; });
    c.Method("SetReachFunc", &FollowPath::SetReachFunc);
}

}  // namespace scene
