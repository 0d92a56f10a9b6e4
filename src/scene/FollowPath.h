#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/script/Function.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace host {
class Image;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

// Moves its object along the local positions of `pathPoints` at `speed` units a second, segment by segment,
// optionally filling a progress bar and mirroring the position onto an object outside the canvas. At the last
// point it switches itself off and calls the reach function once. Enabling it again starts from the first point.
class FollowPath : public host::Component {
public:
    FollowPath() { UseHooks(host::kUpdate); }

    void OnEnable() override;
    void Update() override;
    // The function called at the last point; it is released after that call.
    void SetReachFunc(host::script::Function func);
    static void Describe(host::script::Class<FollowPath>& c);

    std::vector<host::Ref<host::Transform>> pathPoints;
    float speed = 100.0f;
    float rotateSpeed = 2.5f;  // kept for the scripts; the motion does not turn the object
    host::Ref<host::Transform> progressStart;
    host::Ref<host::Image> imgProgress;
    bool outOfCanvas = false;
    host::Ref<host::Transform> uiRelative;
    float uiScale = 100.0f;

private:
    // The bar is full when this share of the distance to the last point is covered.
    static constexpr float kFullShare = 0.92f;

    void SetUpProgress();
    void ShowProgress();
    float SegmentDuration(size_t start) const;
    glm::vec3 Point(size_t index) const;
    void Arrive();

    float _stepDuration = 0.1f;
    int32_t _currentPointIndex = 0;
    float _stepElapsed = 0.0f;
    float _fillRange = 1.0f;
    int32_t _fillAxis = 0;
    glm::vec3 _progressStartPos{0.0f};
    host::script::Function _onReachCallback;
};

}  // namespace scene
