/*
 * Drives mask, outline and hole shaders by writing textures, vectors and radii into the materials
 * of graphics. The components do not depend on one another; each finds its graphic on its own node
 * or, for SkeletonMask, among its children too. FocusMask and SkeletonMask advance in Update,
 * while the others act only when woken, enabled or called. Positions are mostly sent as shares of
 * a rectangle's size, so a rectangle has to have its final size before the values are worked out.
 */
#include "ui/effects/ShaderMasks.h"

#include "host/clips/ClipGraphic.h"
#include "host/core/Clamp.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace ui {

namespace {

constexpr const char* kMaskTex = "_MaskTex";
constexpr const char* kOutlineRawShader = "UI/ui_outline_etc1";
constexpr const char* kOutlineOutShader = "UI/ui_outline_bottom_etc1";
constexpr const char* kCircleShader = "UI/CCircle";
constexpr float kHoleFeather = 0.21f;
// Narrower children get no hole, and their slot in the array stays zero.
constexpr float kMinHoleWidth = 1.0f;

// A rectangle's place on the screen in pixels: left, bottom, width, height.
glm::vec4 ScreenBounds(const host::RectTransform& rect, const host::Canvas* canvas) {
    const host::Camera* camera = canvas && canvas->renderMode != host::Canvas::RenderMode::ScreenSpaceOverlay
                                     ? canvas->worldCamera.get()
                                     : nullptr;
    // The bounds start inside out, so the first corner sets both. Taking the minimum and maximum
    // over all the corners gives the upright box around a rectangle even when it is rotated.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec2 p = host::RectTransform::WorldToScreenPoint(camera, corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Looks the shader up by the name it already has and sets the result on the same material, so
// holders of the material need no new pointer.
void ResolveAgain(host::Material& material) {
    material.setShader(host::Shader::Find(material.shader()->name()));
}

}  // namespace

void MaskImage::Awake() {
    host::Image::Awake();
    ResolveAgain(*material());
}

// The texture goes into the material the image has at this moment; after a change of material the
// mask has to be set again.
void MaskImage::Mask(std::shared_ptr<host::Texture> texture) {
    material()->SetTexture(kMaskTex, std::move(texture));
}

void MaskImage::Describe(host::script::Class<MaskImage>& c) {
    c.Extends<host::Image>();
    c.WriteOnly("maskTex", [](MaskImage& m, std::shared_ptr<host::Texture> t) { m.Mask(std::move(t)); });
}

// otype is read only here, so a later change does not switch the outline. A value other than the
// two known ones leaves the material as it was.
void GraphicOutline::Awake() {
    auto* graphic = gameObject().GetComponent<host::Graphic>();
    if (!graphic) {
        return;
    }
    if (otype == GraphicOutlineType::Raw) {
        graphic->setMaterial(host::Material::Create(kOutlineRawShader));
    } else if (otype == GraphicOutlineType::Out) {
        graphic->setMaterial(host::Material::Create(kOutlineOutShader));
    }
}

void GraphicOutline::Describe(host::script::Class<GraphicOutline>& c) {
    c.Extends<host::Component>();
    c.Saved("otype", &GraphicOutline::otype);
}

FocusMask::FocusMask() {
    UseHooks(host::kUpdate);
}

void FocusMask::Awake() {
    if (auto* rect = dynamic_cast<host::RectTransform*>(&transform())) {
        // FocusTo divides by the same constant, so the overlay must have this size for the hole to
        // land where it is asked for.
        rect->setSizeDelta({kOverlaySize, kOverlaySize});
    }
    if (auto* graphic = gameObject().GetComponent<host::Graphic>()) {
        mat_focus = graphic->material();
        ResolveAgain(*mat_focus);
    }
}

// Starts the animation over, even if one is running. _pos counts from the middle of the overlay:
// an x of 600 becomes 600 / 3000 + 0.5 = 0.7.
void FocusMask::FocusTo(glm::vec3 _pos, float _startR, float _targetR, float _duration) {
    f_timer = 0.0f;
    f_startR = _startR;
    f_targetR = _targetR;
    f_duration = _duration;
    if (mat_focus) {
        mat_focus->SetVector("_Center", {_pos.x / kOverlaySize + 0.5f, _pos.y / kOverlaySize + 0.5f, 0.0f, 0.0f});
    }
    // No positive float is below denorm_min, so this picks out durations of zero or less. They
    // show the target radius at once, because Update never advances them; others show the start
    // radius until the next Update.
    LerpRadius(_duration < std::numeric_limits<float>::denorm_min() ? 1.0f : 0.0f);
}

void FocusMask::LerpRadius(float _lerp) {
    if (mat_focus) {
        mat_focus->SetFloat("_Radius", f_startR + host::Clamp(_lerp, 0.0f, 1.0f) * (f_targetR - f_startR));
    }
}

// The last step usually overshoots the duration, and the clamp in LerpRadius turns that into the
// exact end of the range. After it the condition fails and the radius rests.
void FocusMask::Update() {
    if (f_duration > f_timer) {
        f_timer += host::Time::deltaTime();
        LerpRadius(f_timer / f_duration);
    }
}

void FocusMask::Describe(host::script::Class<FocusMask>& c) {
    c.Extends<host::Component>();
    c.Method("FocusTo", &FocusMask::FocusTo);
}

void NetMask::OnEnable() {
    calcHoles();
}

void NetMask::Start() {
    calcHoles();
}

// Takes a snapshot of the children: moving, resizing or hiding one later changes no hole until
// this runs again.
void NetMask::calcHoles() {
    if (!graphic) {
        graphic = gameObject().GetComponent<host::Graphic>();
        // Only a graphic found here is switched to the circle shader; one that was already set
        // keeps the shader it has.
        if (graphic) {
            graphic->material()->setShader(host::Shader::Find(kCircleShader));
        }
    }
    auto* own = dynamic_cast<host::RectTransform*>(&transform());
    if (!own) {
        return;
    }
    const float width = own->rect().width;
    const float height = own->rect().height;
    const glm::vec2 pivot = own->pivot();
    // The full array is sent each time, with zeros in unused slots, so holes from an earlier call
    // do not linger.
    std::vector<glm::vec4> holes(kMaxHoles, glm::vec4(0.0f));
    // Children beyond the first 64 are ignored. Slots follow child order, so a skipped child still
    // uses up its slot.
    const int32_t count = std::min(transform().childCount(), kMaxHoles);
    for (int32_t i = 0; i < count; ++i) {
        auto* child = dynamic_cast<host::RectTransform*>(transform().GetChild(i));
        if (!child || !child->gameObject().activeSelf() || child->sizeDelta().x < kMinHoleWidth) {
            continue;
        }
        const glm::vec3 at = child->localPosition();
        const glm::vec2 childPivot = child->pivot();
        const float w = child->rect().width;
        const float h = child->rect().height;
        // Holds the centre x and y as shares of the overlay, then half the child's width and a
        // feather, both as shares of the overlay's width. With an overlay 1000 wide and pivot 0.5,
        // a child at x 200, 100 wide with pivot 0, gets centre 0.5 + (200 + 50) / 1000 = 0.75,
        // half width 0.05 and feather 0.021.
        holes[static_cast<size_t>(i)] = {pivot.x + (at.x + (0.5f - childPivot.x) * w) / width,
                                         pivot.y + (at.y + (0.5f - childPivot.y) * h) / height, w / width * 0.5f,
                                         w / width * kHoleFeather};
    }
    if (graphic) {
        graphic->material()->SetVectorArray("_HoleVectors", std::move(holes));
    }
}

void NetMask::Describe(host::script::Class<NetMask>& c) {
    c.Extends<host::Component>();
    c.Saved("graphic", &NetMask::graphic);
}

SkeletonMask::SkeletonMask() {
    UseHooks(host::kUpdate);
}

// The size is taken first because checkMask divides by it. Until Start has found skGraphic the
// restart is skipped; later enablings play the rise again from the beginning.
void SkeletonMask::OnEnable() {
    if (auto* own = dynamic_cast<host::RectTransform*>(&transform())) {
        sizeSelf = {own->rect().width, own->rect().height, 0.0f};
    }
    if (skGraphic && maskImg) {
        checkMask();
    }
}

void SkeletonMask::Start() {
    skGraphic = gameObject().GetComponentInChildren<host::clips::ClipGraphic>(true);
    if (skGraphic) {
        // Must precede checkMask, which works out its ratios from this rectangle.
        skGraphic->MatchRectToBounds();
        rtSkeleton = &skGraphic->rectTransform();
    }
    if (maskImg) {
        checkMask();
    }
}

// Restarts the whole effect: clip, ratios, timers and height. The step at the end writes the new
// values to the material without waiting for the next Update.
void SkeletonMask::checkMask() {
    if (!skGraphic) {
        return;
    }
    const host::Rect& r = skGraphic->rectTransform().rect();
    const glm::vec2 pivot = skGraphic->rectTransform().pivot();
    skGraphic->Play(clipName, skGraphic->startingLoop, 0);
    if (maskImg) {
        skGraphic->material()->SetTexture(kMaskTex, maskImg->mainTexture());
    }
    // An own width of 200 and a clip width of 400 with pivot 0.5 give x = (100 - 200) / 400 =
    // -0.25 and z = 2.
    maskSize.x = (0.5f * sizeSelf.x - r.width * pivot.x) / r.width;
    maskSize.z = r.width / sizeSelf.x;
    maskSize.w = r.height / sizeSelf.y;
    // The z of sizeSelf is no size: it keeps the vertical counterpart of maskSize.x, the offset at
    // which the clip comes to rest.
    sizeSelf.z = (0.5f * sizeSelf.y - r.height * pivot.y) / r.height;
    moveTimer = 0.0f;
    stayTimer = 0.0f;
    reviseY = kRiseStart;
    step(host::Time::deltaTime());
}

void SkeletonMask::Update() {
    step(host::Time::deltaTime());
}

// Rises for switchTd seconds at timeScale per second, with the defaults from -0.8 by about 1.01 to
// 0.21, then goes straight to the resting offset.
void SkeletonMask::step(float delta) {
    if (moveTimer < switchTd) {
        moveTimer += delta;
        reviseY += delta * timeScale;
        maskSize.y = reviseY;
    } else {
        maskSize.y = sizeSelf.z;
        stayTimer += delta;
        // With the default hideTd of zero this hides the node on the first resting step. Code
        // below still runs for that step.
        if (stayTimer >= hideTd) {
            gameObject().SetActive(false);
        }
    }
    if (skGraphic) {
        host::Transform& t = skGraphic->transform();
        const glm::vec3 at = t.localPosition();
        const float height = skGraphic->rectTransform().rect().height;
        // The offset from rest is scaled by the clip's height, so the node ends at y = 0. With
        // height 200, rest at -0.25 and maskSize.y at -0.8 it stands at -110.
        t.setLocalPosition({at.x, height * (maskSize.y - sizeSelf.z), at.z});
        skGraphic->material()->SetVector("_MaskSize", maskSize);
        // Measured after the move above, so that the bounds match the clip's place in this step.
        skGraphic->material()->SetVector("_Bounds", ScreenBounds(skGraphic->rectTransform(), skGraphic->canvas()));
    }
}

// A new maskImg or clipName shows only at the next checkMask, whereas switchTd and hideTd are read
// on each step and act at once.
void SkeletonMask::Describe(host::script::Class<SkeletonMask>& c) {
    c.Extends<host::Component>();
    c.Saved("maskImg", &SkeletonMask::maskImg);
    c.Saved("clipName", &SkeletonMask::clipName);
    c.Saved("timeScale", &SkeletonMask::timeScale);
    c.Saved("switchTd", &SkeletonMask::switchTd);
    c.Saved("hideTd", &SkeletonMask::hideTd);
    c.WriteOnly("maskImg", [](SkeletonMask& m, host::Ref<host::Image> image) { m.maskImg = image; });
    c.WriteOnly("clipName", [](SkeletonMask& m, const std::string& name) { m.clipName = name; });
    c.WriteOnly("switchTd", [](SkeletonMask& m, float t) { m.switchTd = t; });
    c.WriteOnly("hideTd", [](SkeletonMask& m, float t) { m.hideTd = t; });
}

}  // namespace ui
