#pragma once

#include "host/graph/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace host {
class Graphic;
class Material;
class RectTransform;
class Texture;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// A beam between two points: its shader grows it with a progress value, holds it and dissolves it; a head image
// sits at the far end, and a script event announces the arrival.
class ColorRay : public host::Component {
public:
    enum RayState : int32_t { Ray_None = 0, Ray_Progress = 1, Ray_Stay = 2, Ray_Decress = 3 };

    // Half the beam's head room: lengths at or below it give a beam of no width.
    static constexpr float kHeadLength = 20.0f;
    static constexpr float kHeight = 64.0f;

    host::Ref<host::RectTransform> pos_start;
    host::Ref<host::RectTransform> pos_end;
    float delta_progress = 0.05f;
    float delta_stay = 0.04f;
    float delta_decress = 0.04f;
    host::Ref<host::RectTransform> rayTrans;
    std::shared_ptr<host::Material> rayMaterial;
    host::Ref<host::GameObject> img_top;
    float rayTimer = 0.0f;
    float startRand = 0.0f;
    RayState rayState = Ray_None;
    int32_t m_nTag = -1;
    std::string m_strEventKey;

    void ResetPos(glm::vec3 start, glm::vec3 end, bool anim);
    void EmmitRay();
    void SetEventTag(const std::string& key, int32_t tag);
    void DOUpdate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(host::script::Class<ColorRay>& c);

protected:
    void initGraphic();
    void changeState(RayState state);
};

// Advances every live beam once a frame.
class ColorRayUpdater : public host::Component {
public:
    ColorRayUpdater();
    static void Register(ColorRay* ray);
    static void UnRegister(ColorRay* ray);
    void Update() override;
    static void Describe(host::script::Class<ColorRayUpdater>& c);

private:
    static std::set<ColorRay*>& Rays();
};

// Ripples on a camera's picture: each call adds one at the pointer, up to 20 in a ring, drawn until every one
// has aged past the time limit.
class WaterWaveEffect : public host::Component {
public:
    static constexpr int32_t kRipples = 20;
    static constexpr float kIdleAge = 10.0f;

    float A = 0.08f;
    float w1 = 2.0f;
    float w2 = 30.0f;
    float waveWidth = 0.2f;
    float waveSpeed = 0.3f;
    float waveTime = 0.0f;
    float exitTime = 1.0f;
    std::shared_ptr<host::Material> waveMaterial;
    bool enabledWave = false;
    std::array<glm::vec4, kRipples> center_list{};
    int32_t count = 0;

    void AddWavePoint(float x, float y);
    void SetWaveMaterialParams();
    // The render step: the material to draw the picture through, or none for a plain copy.
    std::shared_ptr<host::Material> OnRenderImage(const std::shared_ptr<host::Texture>& source);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(host::script::Class<WaterWaveEffect>& c);
};

// Sets or fades the alpha of every active graphic below it at once.
class UIAlphaGroup : public host::Component {
public:
    UIAlphaGroup();
    float input_timer = 0.0f;
    float timer_scale = 1.0f;
    float start_alpha = 1.0f;
    float target_alpha = 1.0f;
    float group_alpha = 1.0f;
    bool in_anim = false;
    std::vector<host::Ref<host::Graphic>> list_graphics;

    void SetAlpha(float alpha);
    void Fade(float targetAlpha, float duration);
    void Update() override;
    static void Describe(host::script::Class<UIAlphaGroup>& c);

protected:
    void applyAlpha(float alpha);

private:
    void collect();
};

}  // namespace ui
