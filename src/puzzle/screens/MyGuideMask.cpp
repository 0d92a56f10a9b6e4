/*
 * Draws a tutorial hole through one material and decides separately which touches pass. Awake has
 * to obtain the material first, because the three shape methods return at once without it. Each of
 * them writes the mask type and its geometry into shader properties, while IsRaycastLocationValid
 * looks at the target's rectangle alone. A caller therefore sets both the shape and the target for
 * the visible hole and the touchable area to agree.
 */
#include "puzzle/screens/MyGuideMask.h"

#include "host/graph/GameObject.h"
#include "host/render/Material.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"

namespace minigame_6 {

namespace {
constexpr float kTwoCircles = 0.0f;
constexpr float kRectangle = 1.0f;
constexpr float kRoundedRectangle = 2.0f;
}  // namespace

void MyGuideMask::Awake() {
    if (!_Mask) {
        return;
    }
    _materia = _Mask->material();
    // The shared default material must not carry one mask's hole: the mask gets a material of its own.
    if (!_materia || _materia == host::Material::DefaultUI()) {
        _materia = host::Material::Create(kShader);
        _Mask->setMaterial(_materia);
    }
}

void MyGuideMask::CreateCircleMask(host::Vector3 pos, float rad, host::Vector3 pos1, float rad1) {
    if (!_materia) {
        return;
    }
    // The type selects the shape, so values an earlier shape left in _TopOri or _Raid are not
    // reset.
    _materia->SetFloat("_MaskType", kTwoCircles);
    // The radius travels in the third slot and pos.z is dropped: (100, 200) with radius 50 becomes
    // {100, 200, 50, 0}.
    _materia->SetVector("_Origin", {pos.x, pos.y, rad, 0.0f});
    _materia->SetVector("_TopOri", {pos1.x, pos1.y, rad1, 0.0f});
}

void MyGuideMask::CreateRectangleMask(host::Vector2 pos, host::Vector2 widthAndHeight, float /*raid*/) {
    if (!_materia) {
        return;
    }
    _materia->SetFloat("_MaskType", kRectangle);
    _materia->SetVector("_Origin", {pos.x, pos.y, widthAndHeight.x, widthAndHeight.y});
}

void MyGuideMask::CreateCircleRectangleMask(host::Vector2 pos, host::Vector2 widthAndHeight, float raid) {
    if (!_materia) {
        return;
    }
    _materia->SetFloat("_MaskType", kRoundedRectangle);
    _materia->SetVector("_Origin", {pos.x, pos.y, widthAndHeight.x, widthAndHeight.y});
    _materia->SetFloat("_Raid", raid);
}

bool MyGuideMask::IsRaycastLocationValid(const glm::vec2& screenPoint, const host::Camera* camera) const {
    // Without a target, or with one whose transform is no RectTransform, the mask takes touches
    // everywhere.
    const auto* hole = target ? dynamic_cast<const host::RectTransform*>(&target->transform()) : nullptr;
    if (!hole) {
        return true;
    }
    return !host::RectTransform::RectangleContainsScreenPoint(*hole, screenPoint, camera);
}

void MyGuideMask::Describe(host::script::Class<MyGuideMask>& c) {
    c.Extends<host::Component>();
    c.Saved("_Mask", &MyGuideMask::_Mask);
    c.Saved("target", &MyGuideMask::target);
    c.Method("CreateCircleMask", &MyGuideMask::CreateCircleMask);
    c.Method("CreateRectangleMask", &MyGuideMask::CreateRectangleMask);
    c.Method("CreateCircleRectangleMask", &MyGuideMask::CreateCircleRectangleMask);
    c.Method("SetTargetImage", &MyGuideMask::SetTargetImage);
}

}  // namespace minigame_6
