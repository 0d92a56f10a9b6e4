#pragma once

#include "host/graph/Component.h"
#include "host/widgets/Image.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace host {
class Graphic;
class Material;
class RectTransform;
class Texture;
namespace clips {
class ClipGraphic;
}
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// An image whose shader hides it where a mask texture is clear.
class MaskImage : public host::Image {
public:
    void Mask(std::shared_ptr<host::Texture> texture);
    void Awake() override;
    static void Describe(host::script::Class<MaskImage>& c);
};

// Gives its graphic a new material of one of the two outline shaders.
class GraphicOutline : public host::Component {
public:
    enum class GraphicOutlineType : int32_t { Raw = 0, Out = 1 };
    GraphicOutlineType otype = GraphicOutlineType::Raw;
    void Awake() override;
    static void Describe(host::script::Class<GraphicOutline>& c);
};

// A full-screen overlay with a round hole whose radius the shader animates from a start to a target.
class FocusMask : public host::Component {
public:
    static constexpr float kOverlaySize = 3000.0f;

    FocusMask();
    float f_startR = 0.0f;
    float f_targetR = 0.0f;
    float f_duration = 0.0f;
    float f_timer = 0.0f;
    std::shared_ptr<host::Material> mat_focus;

    void FocusTo(glm::vec3 _pos, float _startR, float _targetR, float _duration);
    void LerpRadius(float _lerp);
    void Awake() override;
    void Update() override;
    static void Describe(host::script::Class<FocusMask>& c);
};

// An overlay with up to 64 round holes, one over each active child, computed when it starts or is enabled.
class NetMask : public host::Component {
public:
    static constexpr int32_t kMaxHoles = 64;
    host::Ref<host::Graphic> graphic;
    void calcHoles();
    void OnEnable() override;
    void Start() override;
    static void Describe(host::script::Class<NetMask>& c);
};

// A clip graphic that rises through a texture mask for a while, then rests and hides its node.
class SkeletonMask : public host::Component {
public:
    SkeletonMask();

    host::Ref<host::Image> maskImg;
    std::string clipName = "shengji";
    float timeScale = 0.39f;
    float switchTd = 2.6f;
    float hideTd = 0.0f;
    host::Ref<host::clips::ClipGraphic> skGraphic;
    host::Ref<host::RectTransform> rtSkeleton;
    glm::vec3 sizeSelf{0.0f};
    glm::vec4 maskSize{1.0f};
    float moveTimer = 0.0f;
    float stayTimer = 0.0f;
    float reviseY = -1.0f;

    static constexpr float kRiseStart = -0.8f;

    void checkMask();
    void OnEnable() override;
    void Start() override;
    void Update() override;
    static void Describe(host::script::Class<SkeletonMask>& c);

private:
    void step(float delta);
};

}  // namespace ui
