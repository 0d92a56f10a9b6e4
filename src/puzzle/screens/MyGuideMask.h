#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/widgets/Graphic.h"

#include <memory>

namespace host {
namespace script {
template <typename T>
class Class;
}
class Image;
class Material;
}  // namespace host

namespace minigame_6 {

// The tutorial's dim cover with a hole: its material draws two circles, a rectangle or a rounded rectangle
// cut out of the mask image, and touches over the target's rectangle pass through to what lies beneath.
class MyGuideMask : public host::Component, public host::RaycastFilter {
public:
    static constexpr const char* kShader = "UI/GuideMask";

    void Awake() override;
    void CreateCircleMask(host::Vector3 pos, float rad, host::Vector3 pos1, float rad1);
    void CreateRectangleMask(host::Vector2 pos, host::Vector2 widthAndHeight, float raid);
    void CreateCircleRectangleMask(host::Vector2 pos, host::Vector2 widthAndHeight, float raid);
    void SetTargetImage(host::GameObject* tg) { target = tg; }
    bool IsRaycastLocationValid(const glm::vec2& screenPoint, const host::Camera* camera) const override;

    static void Describe(host::script::Class<MyGuideMask>& c);

    host::Ref<host::Image> _Mask;
    std::shared_ptr<host::Material> _materia;
    host::Ref<host::GameObject> target;
};

}  // namespace minigame_6
