#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace host {
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

class CityTraffic;

// One moving agent of the city map, a car or a walker, driven by its `CityTraffic` controller: it follows a
// route of points segment by segment, rests out of sight between trips, and carries an optional label.
class CityVehicle : public host::Component {
public:
    static constexpr int16_t kOwnWalker = -2;

    float speed = 200.0f;
    host::Ref<host::Transform> attached;
    host::Ref<host::Transform> attached_scale;
    uint8_t _hierachy_unit = 0;
    bool _idle = false;
    int32_t _waitCross = -1;
    bool _wait = false;
    bool _rest = false;
    int16_t _ntag = -1;
    host::Ref<CityTraffic> controller;
    int16_t targetIdx = 0;
    int32_t targetDir = -1;
    int32_t _dirType = -1;
    std::vector<glm::vec2> targets;
    glm::vec2 from{0.0f};
    glm::vec3 line{1.0f, 1.0f, 0.0f};
    glm::vec2 dir{1.0f, 1.0f};
    glm::vec3 attachOffset{0.0f};
    float timer = 0.0f;
    float total = 1.0f;
    host::Ref<host::Transform> topTrafficRoot, topAllRoot;

    void Start() override;
    bool Idle() const { return _idle || _dirType < 0; }
    // Where the agent waits for a way through; a crossing also holds it this frame.
    void WaitCross(int32_t cross) {
        _waitCross = cross;
        if (cross >= 0) {
            _wait = true;
        }
    }
    // A car: a tag of 0 or more and no layer unit.
    bool isCar() const { return _ntag >= 0 && _hierachy_unit == 0; }
    glm::vec2 position() const;
    void setPosition(glm::vec2 p);

    void SetRest(float seconds);
    // Takes a route towards `target`, leaving with heading `exitDir`; a one-point route has no exit heading.
    void SetTarget(std::vector<glm::vec2> route, int16_t target, int32_t exitDir);
    void SetTarget(glm::vec2 point, int16_t target) { SetTarget({point}, target, -1); }
    void checkDir(glm::vec2 start, glm::vec2 end);
    void UpdatePos(float dt);
    void SwitchAttach(bool top);
    void initTops();

    static void Describe(host::script::Class<CityVehicle>& c);

private:
    void PlaceLabel();
    void FaceCar();
    void FaceWalker(glm::vec2 move);
};

}  // namespace scene
