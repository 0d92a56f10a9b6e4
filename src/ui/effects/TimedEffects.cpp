/*
 * Runs three effects that advance with frame time. A beam steps through grow, stay and dissolve,
 * driven by an updater that walks a shared set of registered beams, so a beam moves only between
 * its `Start` and `OnDestroy` and while an updater runs. Ripples are kept in a fixed ring of slots
 * and drawn through a camera's image effect, which ages them as it renders. The alpha group
 * gathers the graphics below it, then writes one alpha to them, at once or step by step in its own
 * `Update`.
 */
#include "ui/effects/TimedEffects.h"

#include "framework/GameManager.h"
#include "framework/LuaHelper.h"
#include "host/core/Clamp.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Screen.h"
#include "host/render/Shader.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr const char* kProgress = "_Progress";
constexpr const char* kRandIndex = "_RandIndex";
constexpr const char* kDissolve = "_DissoveAlphaClip";
constexpr float kProgressStart = 0.2f;
// Growth ends at 0.2 + 0.79 = 0.99; the dissolve then starts by setting progress back to
// `kProgressHeld`.
constexpr float kProgressSpan = 0.79f;
constexpr float kProgressHeld = 0.96f;
// Compared with the beam's timer, not with the shader's progress: at timer 0.97 the progress is
// 0.2 + 0.79 * 0.97, about 0.966.
constexpr float kHeadShows = 0.97f;
constexpr float kDissolveStart = 0.1f;
constexpr float kDissolveSpan = 0.9f;
constexpr float kGrowDrift = 0.2f;
constexpr float kDissolveDrift = 0.1f;
constexpr float kNearlyVertical = 1.0f;
constexpr float kHeadDrop = 20.0f;
constexpr float kHeadSide = 10.0f;
constexpr double kTinyLength = 1e-15;
constexpr const char* kWaveShader = "Custom/WaterWave2";

float Degrees(float radians) {
    return radians * 180.0f / glm::pi<float>();
}

}  // namespace

void ColorRay::Awake() {
    initGraphic();
}

// Finds the child nodes once; a found `rayTrans` marks the work as done. `ResetPos` calls it as
// well as `Awake`, so a beam can be placed whichever of the two comes first. Without a "ray" child
// the beam has no transform or material, and the later steps test for that.
void ColorRay::initGraphic() {
    if (rayTrans) {
        return;
    }
    if (host::Transform* ray = transform().Find("ray")) {
        rayTrans = dynamic_cast<host::RectTransform*>(ray);
        if (auto* graphic = ray->gameObject().GetComponent<host::Graphic>()) {
            // The beam animates its own copy of the material, so its progress and dissolve values
            // don't show on other graphics that use the original.
            auto material = std::make_shared<host::Material>(*graphic->material());
            material->setShader(host::Shader::Find(material->shader()->name()));
            graphic->setMaterial(material);
            rayMaterial = material;
        }
    }
    if (host::Transform* top = transform().Find("img_top")) {
        img_top = &top->gameObject();
    }
}

void ColorRay::Start() {
    ColorRayUpdater::Register(this);
}

void ColorRay::OnDestroy() {
    ColorRayUpdater::UnRegister(this);
}

// Lays the beam from `start` towards `end` and turns it about z. For a start at the origin and an
// end at (30, 40, 0) the length is 50, the width sqrt(2500 - 400), about 45.8, and the correction
// atan(10 / 45.8), about 12.3 degrees; the angle is acos(0.6) = 53.1 less 12.3, about 40.8.
void ColorRay::ResetPos(glm::vec3 start, glm::vec3 end, bool anim) {
    gameObject().SetActive(true);
    initGraphic();
    const glm::vec3 d = end - start;
    const float length = glm::length(d);
    // A beam no longer than its head has no width, and no correction for the head's side.
    const bool hasWidth = length > kHeadLength;
    const float width = hasWidth ? std::sqrt(length * length - kHeadLength * kHeadLength) : 0.0f;
    if (rayTrans) {
        rayTrans->setSizeDelta({width, kHeight});
    }
    // With an x distance of 1 or less the beam counts as vertical and takes no side correction.
    const bool nearlyVertical = std::abs(d.x) <= kNearlyVertical;
    const float correction = hasWidth && !nearlyVertical ? Degrees(std::atan(kHeadSide / width)) : 0.0f;
    const bool up = d.y > 0;
    glm::vec3 head = end;
    // A beam that doesn't go up has its head placed 20 lower and, further down, flipped by a y
    // scale of -1.
    if (!up) {
        head.y -= kHeadDrop;
    }
    float a = 0.0f;
    if (d.x > 0) {
        // The length test keeps a zero-length beam from dividing by zero, and the clamp keeps
        // rounding from pushing the ratio outside the domain of `acos`, which would give NaN.
        a = length < kTinyLength ? 0.0f : Degrees(std::acos(std::clamp(d.x / length, -1.0f, 1.0f)));
        a = up ? a : -a;
        a -= correction;
    } else {
        // Leftward beams measure from the negative x axis and then turn the result round, so the
        // correction is added, not subtracted. An end at (-30, 40) gives 180 - 53.1 + 12.3, about
        // 139.2. An x distance of exactly 0 lands here too and gives 90 or -90.
        a = length < kTinyLength ? 0.0f : Degrees(std::acos(std::clamp(-d.x / length, -1.0f, 1.0f)));
        a = up ? 180.0f - a : a - 180.0f;
        a += correction;
    }
    if (img_top) {
        img_top->transform().setLocalPosition(head);
        img_top->transform().setLocalScale({1.0f, up ? 1.0f : -1.0f, 1.0f});
    }
    if (rayTrans) {
        rayTrans->setLocalEulerAngles({0.0f, 0.0f, a});
        rayTrans->setLocalPosition(start);
    }
    // Without `anim` the beam is only placed and its state stays as it was; `EmmitRay` can start
    // it later.
    if (anim) {
        changeState(Ray_Progress);
    }
}

void ColorRay::EmmitRay() {
    changeState(Ray_Progress);
}

void ColorRay::SetEventTag(const std::string& key, int32_t tag) {
    m_strEventKey = key;
    m_nTag = tag;
}

// Enters a state and does its one-time work. Timer and state are set before the switch, so if the
// message sent on `Ray_Stay` makes a handler emit this beam again, the new state stands and isn't
// overwritten on return.
void ColorRay::changeState(RayState state) {
    rayTimer = 0.0f;
    rayState = state;
    switch (state) {
        case Ray_Progress:
            if (img_top) {
                img_top->SetActive(false);
            }
            // One random value per emission; both the growth and the dissolve drift start from it.
            startRand = host::Random::Engine().Value();
            if (rayMaterial) {
                rayMaterial->SetFloat(kProgress, kProgressStart);
                rayMaterial->SetFloat(kRandIndex, startRand);
                rayMaterial->SetFloat(kDissolve, 0.0f);
            }
            break;
        case Ray_Stay:
            if (Vossel::GameManager* manager = Vossel::LuaHelper::GetGameManager()) {
                manager->OnMessage(m_strEventKey, m_nTag);
            }
            break;
        case Ray_Decress:
            if (rayMaterial) {
                rayMaterial->SetFloat(kProgress, kProgressHeld);
            }
            if (img_top) {
                img_top->SetActive(false);
            }
            break;
        case Ray_None:
            break;
    }
}

// Adds rate times frame time to the timer and moves on when it reaches 1, so a phase lasts 1 /
// rate: a rate of 0.05 takes 20 seconds of frame time. Each change of state resets the timer, and
// time left over isn't carried into the next phase.
void ColorRay::DOUpdate() {
    const float dt = host::Time::deltaTime();
    switch (rayState) {
        case Ray_Progress:
            rayTimer += delta_progress * dt;
            if (rayMaterial) {
                rayMaterial->SetFloat(kProgress, kProgressStart + kProgressSpan * std::clamp(rayTimer, 0.0f, 1.0f));
                rayMaterial->SetFloat(kRandIndex, startRand + rayTimer * kGrowDrift);
            }
            if (rayTimer >= 1.0f) {
                changeState(Ray_Stay);
            } else if (rayTimer >= kHeadShows && img_top) {
                img_top->SetActive(true);
            }
            break;
        case Ray_Stay:
            rayTimer += delta_stay * dt;
            if (rayTimer >= 1.0f) {
                changeState(Ray_Decress);
            }
            break;
        case Ray_Decress:
            rayTimer += delta_decress * dt;
            if (rayMaterial) {
                // The dissolve runs from 0.1 to 1.0 and is clamped there, as the timer can
                // overshoot 1 on its last frame.
                rayMaterial->SetFloat(kDissolve, kDissolveStart + kDissolveSpan * std::clamp(rayTimer, 0.0f, 1.0f));
                rayMaterial->SetFloat(kRandIndex, startRand + rayTimer * kDissolveDrift);
            }
            if (rayTimer >= 1.0f) {
                changeState(Ray_None);
            }
            break;
        case Ray_None:
            break;
    }
}

void ColorRay::Describe(host::script::Class<ColorRay>& c) {
    c.Extends<host::Component>();
    c.Field("pos_start", &ColorRay::pos_start);
    c.Field("pos_end", &ColorRay::pos_end);
    c.Field("delta_progress", &ColorRay::delta_progress);
    c.Field("delta_stay", &ColorRay::delta_stay);
    c.Field("delta_decress", &ColorRay::delta_decress);
    c.Method("ResetPos", &ColorRay::ResetPos);
    c.Method("SetEventTag", &ColorRay::SetEventTag);
    c.Method("EmmitRay", &ColorRay::EmmitRay);
    c.Method("DOUpdate", &ColorRay::DOUpdate);
}

ColorRayUpdater::ColorRayUpdater() {
    UseHooks(host::kUpdate);
}

// The set is created on first use, so registration doesn't depend on the order in which statics
// are initialised. It holds raw pointers, which is why each beam must take itself out in
// `OnDestroy`.
std::set<ColorRay*>& ColorRayUpdater::Rays() {
    static std::set<ColorRay*> rays;
    return rays;
}

void ColorRayUpdater::Register(ColorRay* ray) {
    Rays().insert(ray);
}

void ColorRayUpdater::UnRegister(ColorRay* ray) {
    Rays().erase(ray);
}

void ColorRayUpdater::Update() {
    // A beam's event may start or end others: walk a copy, skipping any that left meanwhile.
    std::vector<host::Ref<ColorRay>> rays(Rays().begin(), Rays().end());
    for (const host::Ref<ColorRay>& ray : rays) {
        // The live set is asked again for each beam, so one unregistered earlier in this pass is
        // skipped; one registered during the pass first moves on the next.
        if (ray && Rays().contains(ray.get())) {
            ray->DOUpdate();
        }
    }
}

void ColorRayUpdater::Describe(host::script::Class<ColorRayUpdater>& c) {
    c.Extends<host::Component>();
}

void WaterWaveEffect::Awake() {
    waveMaterial = host::Material::Create(kWaveShader);
    for (glm::vec4& slot : center_list) {
        // The z of a slot is its ripple's age. Unused slots start at 10, past the default limit of
        // 1, so they don't keep the effect running; with an `exitTime` of 10 or more they would
        // count as live at first.
        slot.z = kIdleAge;
    }
}

void WaterWaveEffect::OnEnable() {
    if (auto* camera = gameObject().GetComponent<host::Camera>()) {
        // The callback holds a `Ref`, not a bare `this`, and returns no material once the
        // component is gone.
        camera->SetImageEffect([self = host::Ref<WaterWaveEffect>(this)](const std::shared_ptr<host::Texture>& source) {
            return self ? self->OnRenderImage(source) : nullptr;
        });
    }
}

void WaterWaveEffect::OnDisable() {
    if (auto* camera = gameObject().GetComponent<host::Camera>()) {
        camera->SetImageEffect(nullptr);
    }
}

// Starts a ripple of age 0 at the mouse position, stored as a fraction of the screen: (480, 270)
// on a 1920 by 1080 screen becomes (0.25, 0.25). `count` is the next slot to write and stays
// within 0 to 19, so the 21st ripple takes the place of the first.
void WaterWaveEffect::AddWavePoint(float, float) {
    enabledWave = true;
    const glm::vec2 pointer = host::Input::mousePosition();
    center_list[static_cast<size_t>(count)] = {pointer.x / static_cast<float>(host::Screen::width()),
                                               pointer.y / static_cast<float>(host::Screen::height()), 0.0f, 0.0f};
    count = (count + 1) % kRipples;
}

void WaterWaveEffect::SetWaveMaterialParams() {
    waveMaterial->SetFloat("_A", A);
    waveMaterial->SetFloat("_w1", w1);
    waveMaterial->SetFloat("_w2", w2);
    waveMaterial->SetFloat("_t", waveTime);
    waveMaterial->SetVectorArray("_center", std::vector<glm::vec4>(center_list.begin(), center_list.end()));
    waveMaterial->SetFloat("_waveSpeed", waveSpeed);
    waveMaterial->SetFloat("_waveWidth", waveWidth);
}

// Uploads the parameters before ageing the slots, so a new ripple is drawn at age 0 first. The
// frame on which the last ripple runs out still returns the material; the next one returns null.
std::shared_ptr<host::Material> WaterWaveEffect::OnRenderImage(const std::shared_ptr<host::Texture>&) {
    if (!enabledWave || !waveMaterial) {
        return nullptr;
    }
    SetWaveMaterialParams();
    const float dt = host::Time::deltaTime();
    waveTime += dt;
    bool over = true;
    for (glm::vec4& slot : center_list) {
        slot.z += dt;
        // One slot at or below `exitTime` is enough to keep the effect on.
        over = over && slot.z > exitTime;
    }
    enabledWave = !over;
    return waveMaterial;
}

void WaterWaveEffect::Describe(host::script::Class<WaterWaveEffect>& c) {
    c.Extends<host::Component>();
    c.Method("AddWavePoint", &WaterWaveEffect::AddWavePoint);
    c.Field("A", &WaterWaveEffect::A);
    c.Field("w1", &WaterWaveEffect::w1);
    c.Field("w2", &WaterWaveEffect::w2);
    c.Field("waveWidth", &WaterWaveEffect::waveWidth);
    c.Field("waveSpeed", &WaterWaveEffect::waveSpeed);
    c.Field("exitTime", &WaterWaveEffect::exitTime);
}

UIAlphaGroup::UIAlphaGroup() {
    UseHooks(host::kUpdate);
}

// Keeps `Ref`s because a fade spans many frames and a graphic may be destroyed meanwhile;
// `applyAlpha` skips those. Graphics added after this call aren't part of the running fade.
void UIAlphaGroup::collect() {
    list_graphics.clear();
    for (host::Graphic* graphic : gameObject().GetComponentsInChildren<host::Graphic>()) {
        list_graphics.emplace_back(graphic);
    }
}

// Overwrites each graphic's alpha and leaves its colour channels; differences in alpha between the
// graphics are lost.
void UIAlphaGroup::applyAlpha(float alpha) {
    for (const host::Ref<host::Graphic>& graphic : list_graphics) {
        if (graphic) {
            host::Color c = graphic->color();
            c.a = alpha;
            graphic->setColor(c);
        }
    }
}

// Remembers the value in `group_alpha`, from which the next `Fade` starts.
void UIAlphaGroup::SetAlpha(float alpha) {
    collect();
    applyAlpha(alpha);
    group_alpha = alpha;
}

// Sets up a linear fade and leaves the changes to `Update`. A duration of 0.5 gives a scale of 2,
// so a fade from 1 to 0 is at 0.5 after 0.25 seconds.
void UIAlphaGroup::Fade(float targetAlpha, float duration) {
    in_anim = true;
    input_timer = 0.0f;
    target_alpha = targetAlpha;
    start_alpha = group_alpha;
    // A fade of no (or negative) length reaches its target on the next frame.
    timer_scale = duration > 0.0f ? 1.0f / duration : std::numeric_limits<float>::infinity();
    collect();
}

void UIAlphaGroup::Update() {
    if (!in_anim) {
        return;
    }
    input_timer += host::Time::deltaTime() * timer_scale;
    // Written as a negation so that NaN ends the fade too: an infinite scale times a frame time of
    // 0 is NaN, which fails every comparison. The timer then becomes 1 and the target is applied.
    if (!(input_timer <= 1.0f)) {
        input_timer = 1.0f;
        in_anim = false;
    }
    applyAlpha(host::Clamp(start_alpha + (target_alpha - start_alpha) * input_timer, 0.0f, 1.0f));
}

void UIAlphaGroup::Describe(host::script::Class<UIAlphaGroup>& c) {
    c.Extends<host::Component>();
    c.Method("SetAlpha", &UIAlphaGroup::SetAlpha);
    c.Method("Fade", &UIAlphaGroup::Fade);
}

}  // namespace ui
