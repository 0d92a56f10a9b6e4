/*
 * Clips a subtree to a shape through the stencil buffer. The mask's own material writes an id, and
 * the inherited walk gives the materials below it a test against that id. Ids have all their low
 * bits set, one more bit per nesting level, so an inner mask includes the bits of its parents. A
 * sibling drawn afterwards clears the stencil again. `Start` must know the id before it sets up
 * the material and batches the children, as both copy it; when the id changes later, `batchedPool`
 * is cleared and the children are walked again.
 */
#include "ui/effects/UIEffectMask.h"

#include "framework/LogWriter.h"
#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/render/Shader.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "ui/effects/MaskStencil.h"
#include "ui/effects/StencilCodes.h"

#include <fmt/format.h>

namespace ui {

using namespace stencil;

namespace {

// The unmask draws after the batched renderers of its mask.
constexpr int32_t kUnmaskOrderOffset = 2;
constexpr int32_t kMaxMasks = 7;
constexpr const char* kGridBit = "MaskStencil";

// Sets the lowest `depth` bits: depth 1 gives 1, 2 gives 3, 3 gives 7.
float DepthID(int32_t depth) {
    return static_cast<float>((int64_t{1} << depth) - 1);
}

}  // namespace

// Looked up on first use and then kept; null when the node has a plain transform.
host::RectTransform* UIEffectMask::rectTransform() {
    if (!m_RectTransform) {
        m_RectTransform = dynamic_cast<host::RectTransform*>(&transform());
    }
    return m_RectTransform;
}

// Builds the mask's material, with the shader picked by `clipAlpha` at this moment. It starts with
// a test that never passes and a fail operation that writes the reference. `updateMask` later
// replaces the test but leaves the fail operation.
void UIEffectMask::Awake() {
    auto* graphic = gameObject().GetComponent<host::Graphic>();
    m_maskGraphicMat = host::Material::Create(clipAlpha ? kMaskBottomClipShader : kMaskBottomShader);
    m_maskGraphicMat->SetFloat(kStencilComp, kNever);
    m_maskGraphicMat->SetFloat(kStencilOpFail, kReplace);
    if (graphic) {
        graphic->setMaterial(m_maskGraphicMat);
    }
}

void UIEffectMask::Start() {
    // With `stopBatch` the values come from `SetMaskParam`, so no depth is worked out and no
    // unmask is made. Clearing `isRoot` keeps `OnDestroy` from lowering the shared count.
    if (stopBatch) {
        isRoot = false;
        return;
    }
    createUnmask();
    if (S_AccuStencilIDBit > kMaxMasks) {
        host::LogWarning("Too Much Effect Mask");
    } else {
        // Counting starts at the parent with 1 for this mask itself: no mask above gives depth 1
        // and id 1, two give depth 3 and id 7.
        m_stencilDepth = CalcStencilDepth(*this, transform().parent(), 1);
        m_stencilID = DepthID(m_stencilDepth);
    }
    updateMask();
    BatchChildren();
}

// The unmask is a sibling, not a child, so it must be switched along with this node by hand.
void UIEffectMask::OnEnable() {
    if (m_unmaskGraphic) {
        m_unmaskGraphic->SetActive(enableUnmask);
    }
}

void UIEffectMask::OnDisable() {
    if (m_unmaskGraphic) {
        m_unmaskGraphic->SetActive(false);
    }
}

void UIEffectMask::OnDestroy() {
    if (isRoot) {
        --S_AccuStencilIDBit;
    }
}

// Adds one for each ancestor that has a mask component, right up to the top. Going past
// `kMaxDepth` is logged, but the count goes on and is returned as it is.
int32_t UIEffectMask::CalcStencilDepth(const UIEffectMask& mask, host::Transform* node, int32_t depth) {
    for (; node; node = node->parent()) {
        if (node->gameObject().GetComponent<UIEffectMask>()) {
            ++depth;
            LogWriter::LuaPrint(fmt::format("{} got a mask parent {} depth add to {}", mask.gameObject().name(),
                                            node->gameObject().name(), depth));
        }
        if (depth > kMaxDepth) {
            host::LogError("Depth Cannot Over 8 !!!");
        }
    }
    return depth;
}

void UIEffectMask::updateMask() {
    if (!enableMask || !m_maskGraphicMat) {
        return;
    }
    host::Material& m = *m_maskGraphicMat;
    m.SetFloat(kStencilComp, m_stencilComp);
    m.SetFloat(kStencilOp, m_stencilOp);
    m.SetFloat(kStencil, m_stencilID);
    // A mask at the top writes its whole id, which a script may have set; deeper ones only their depth's bit.
    float writeMask = m_stencilID;
    if (stopBatch) {
        writeMask = m_writeMask;
    } else if (m_stencilDepth >= 2) {
        // At depth 3 the id is 7 and the write mask 4, so the bits 1 and 2 that the outer masks
        // wrote stay untouched.
        writeMask = static_cast<float>(int64_t{1} << (m_stencilDepth - 1));
    }
    m.SetFloat(kStencilWriteMask, writeMask);
    m.SetFloat(kStencilReadMask, m_stencilID);
    if (clipAlpha) {
        m.SetFloat("_UseUIAlphaClip", 1.0f);
    }
}

// Creates a sibling of the same shape and sprite that resets the stencil to zero wherever it
// draws. Its test always passes, and a colour mask of 0 keeps it from showing. Only a root mask
// gets one.
void UIEffectMask::createUnmask() {
    if (!isRoot) {
        return;
    }
    host::RectTransform* own = rectTransform();
    host::Transform* parent = transform().parent();
    host::Ref<host::GameObject> unmask = host::GameObject::Create(gameObject().name() + "_unmask", parent, true);
    auto& rect = static_cast<host::RectTransform&>(unmask->transform());
    rect.setPosition(transform().position());
    rect.setLocalScale(transform().localScale());
    rect.setLocalRotation(transform().localRotation());
    if (own) {
        rect.setSizeDelta(own->sizeDelta());
        rect.setAnchorMin(own->anchorMin());
        rect.setAnchorMax(own->anchorMax());
        rect.setPivot(own->pivot());
        rect.setAnchoredPosition(own->anchoredPosition());
    }
    // Directly after the mask among its siblings, so the mask's children come before it.
    rect.SetSiblingIndex(transform().GetSiblingIndex() + 1);
    auto* image = unmask->AddComponent<host::Image>();
    // An invisible image over the mask must not catch pointer input.
    image->raycastTarget = false;
    if (auto* maskImage = gameObject().GetComponent<host::Image>()) {
        image->setSprite(maskImage->sprite());
    }
    auto material = host::Material::Create(kMaskBottomShader);
    material->SetFloat(kStencil, 0.0f);
    material->SetFloat(kStencilComp, kAlways);
    material->SetFloat(kStencilOp, kZero);
    material->SetFloat(kColorMask, 0.0f);
    image->setMaterial(material);
    m_unmaskGraphic = unmask;
    // Batched renderers sort by number, not by place in the tree, so the unmask needs a canvas of
    // its own above them: with base 10 and offset 1 they sit at 11 and the unmask at 13.
    if (offsetOrder > 0) {
        auto* canvas = unmask->AddComponent<host::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = baseOrder + offsetOrder + kUnmaskOrderOffset;
    }
}

// Returns a copy, so the source keeps its state. With `useSharedMat` the first copy for a shader
// name serves every later child with that name, including the first source's other properties.
std::shared_ptr<host::Material> UIEffectMask::getMaterial(const std::string& shaderName, const host::Material& source) {
    if (useSharedMat) {
        if (const auto it = dict_replaceMat.find(shaderName); it != dict_replaceMat.end()) {
            return it->second;
        }
    }
    auto copy = std::make_shared<host::Material>(source);
    if (useSharedMat) {
        dict_replaceMat[shaderName] = copy;
    }
    return copy;
}

bool UIEffectMask::replaceChildrenMaterial(host::Renderer& renderer) {
    // The mask's own node keeps its mask material; returning true still lets the walk go on to the
    // children.
    if (&renderer.gameObject() == &gameObject()) {
        return true;
    }
    std::shared_ptr<host::Material> material = renderer.material();
    const std::string shaderName = material->shader()->name();
    if (const std::string* replacement = ReplacementFor(shaderName)) {
        material->setShader(host::Shader::Find(*replacement));
    } else {
        renderer.setMaterial(getMaterial(shaderName, *material));
    }
    // Fetched again because `setMaterial` may just have swapped the material.
    afterReplaceMaterial(*renderer.material());
    return true;
}

// Gives a child graphic the stencil test, and handles two special nodes first, returning false so
// that the walk doesn't enter them: a grid with stencils of its own, and a nested mask, which
// batches its own children.
bool UIEffectMask::replaceChildrenMaterial(host::Graphic& graphic) {
    host::GameObject& node = graphic.gameObject();
    if (&node == &gameObject()) {
        return true;
    }
    if (auto* grid = node.GetComponent<MaskStencil>()) {
        // The grid takes the next bit up: id 1 gives it id 3 and a second value of 2, id 3 gives 7
        // and 4. Recording the bit makes `NestedStencilID` leave room for it.
        grid->SetStencil(2.0f * m_stencilID + 1.0f, m_stencilID + 1.0f);
        additionalStencilBit.insert(kGridBit);
        // Later walks stop at the grid too, so that its own stencil materials stay as set.
        conflictedPool.insert(node.GetInstanceID());
        return false;
    }
    if (auto* nested = node.GetComponent<UIEffectMask>()) {
        // A nested mask with `stopBatch` has its values set by hand and keeps them.
        if (!nested->stopBatch) {
            setChildrenMaskMaterial(*nested);
        }
        return false;
    }
    std::shared_ptr<host::Material> material = graphic.material();
    const std::string shaderName = material->shader()->name();
    if (const std::string* replacement = ReplacementFor(shaderName)) {
        material->setShader(host::Shader::Find(*replacement));
    } else {
        std::shared_ptr<host::Material> copy = getMaterial(shaderName, *material);
        copy->setShader(host::Shader::Find(copy->shader()->name()));
        graphic.setMaterial(copy);
    }
    afterReplaceMaterial(*graphic.material());
    return true;
}

// Clip renderers arrive here from the waiting routine. Unlike in the base class, a material whose
// shader has no table entry is left as it is and gets no stencil values.
bool UIEffectMask::replaceChildrenMaterial(host::Material& material) {
    if (const std::string* replacement = ReplacementFor(material.shader()->name())) {
        material.setShader(host::Shader::Find(*replacement));
        afterReplaceMaterial(material);
    }
    return true;
}

// Children get a write mask of 0: they test the stencil but can't alter it. With `stopBatch` they
// use the separate child values. The callback runs for each material, even when `enableMask` is
// off and no values were written.
void UIEffectMask::afterReplaceMaterial(host::Material& material) {
    if (stopBatch) {
        setChildrenMaterial(material, m_childStencilID, m_childStencilComp, m_stencilOp, 0.0f, m_ChildReadMask);
    } else {
        setChildrenMaterial(material, m_stencilID, m_stencilComp, m_stencilOp, 0.0f, m_stencilID);
    }
    afterReplaceMaterialCallBack.Call();
}

void UIEffectMask::setChildrenMaterial(host::Material& m, float id, float comp, float op, float writeMask,
                                       float readMask) const {
    if (!enableMask) {
        return;
    }
    m.SetFloat(kStencil, id);
    m.SetFloat(kStencilComp, comp);
    m.SetFloat(kStencilOp, op);
    m.SetFloat(kStencilWriteMask, writeMask);
    m.SetFloat(kStencilReadMask, readMask);
}

// Expects a parent id with all low bits set and adds one bit for the nested mask plus the extra
// ones. Parent 1 gives (2 << 1) - 1 = 3, or (2 << 2) - 1 = 7 with one extra bit.
float UIEffectMask::NestedStencilID(float parentID, size_t additionalBits) {
    const auto base = static_cast<int64_t>(parentID + 1.0f);
    return static_cast<float>((base << (additionalBits + 1)) - 1);
}

void UIEffectMask::setChildrenMaskMaterial(UIEffectMask& nested) const {
    nested.resetMaterial(NestedStencilID(m_stencilID, additionalStencilBit.size()));
}

// Takes a new id from the enclosing mask and passes it on: the children are walked again, and
// nested masks met there get ids derived from this one in turn.
void UIEffectMask::resetMaterial(float id) {
    if (!enableMask) {
        return;
    }
    m_stencilID = id;
    if (m_maskGraphicMat) {
        m_maskGraphicMat->SetFloat(kStencil, id);
        // Half of id + 1 is the id's highest bit: 4 for an id of 7. The mask itself reads and
        // writes that bit alone, while its children test the whole id.
        m_maskGraphicMat->SetFloat(kStencilReadMask, (id + 1.0f) * 0.5f);
        m_maskGraphicMat->SetFloat(kStencilWriteMask, (id + 1.0f) * 0.5f);
    }
    batchedPool.clear();
    BatchChildren();
}

void UIEffectMask::EnableUnmask(bool _enable) {
    // The choice is stored as well as applied, so `OnEnable` can restore it.
    enableUnmask = _enable;
    if (m_unmaskGraphic) {
        m_unmaskGraphic->SetActive(_enable);
    }
}

void UIEffectMask::applyMaskParam(float stencilID, float stencilComp, float stencilOp, float stencilWriteMask,
                                  bool _stopBatch) {
    // Turning `stopBatch` on is one-way: passing false later doesn't undo it. The shared count is
    // given back here once, and `isRoot` is cleared so that `OnDestroy` doesn't give it back
    // again.
    if (_stopBatch && !stopBatch) {
        isRoot = false;
        --S_AccuStencilIDBit;
        stopBatch = true;
        LogWriter::LuaPrint(fmt::format("SetMaskParam StencilID {} name : {}", m_stencilID, gameObject().name()));
    }
    m_stencilID = stencilID;
    m_stencilComp = stencilComp;
    m_stencilOp = stencilOp;
    m_writeMask = stencilWriteMask;
}

// Children test against the mask's own id and comparison. The fields must be set first, then the
// pool cleared, as `updateMask` and the walk read them. The walk runs even with `stopBatch`, which
// holds back only the one in `Start`.
void UIEffectMask::SetMaskParam(float stencilID, float stencilComp, float stencilOp, float stencilWriteMask,
                                float /*stencilReadMask*/, bool _stopBatch) {
    applyMaskParam(stencilID, stencilComp, stencilOp, stencilWriteMask, _stopBatch);
    m_childStencilID = stencilID;
    m_childStencilComp = stencilComp;
    m_ChildReadMask = stencilID;
    batchedPool.clear();
    updateMask();
    BatchChildren();
}

// As above, but with separate values for the children. These take effect only once `stopBatch` is
// on; until then `afterReplaceMaterial` uses the mask's own.
void UIEffectMask::SetMaskParam(float stencilID, float stencilComp, float stencilOp, float stencilWriteMask,
                                float /*stencilReadMask*/, float childStencilID, float childStencilComp,
                                float childReadMask, bool _stopBatch) {
    applyMaskParam(stencilID, stencilComp, stencilOp, stencilWriteMask, _stopBatch);
    m_childStencilID = childStencilID;
    m_childStencilComp = childStencilComp;
    m_ChildReadMask = childReadMask;
    batchedPool.clear();
    updateMask();
    BatchChildren();
}

// Writes the given stencil values to every renderer and graphic in the subtree, including nested
// masks and nodes where a batcher would stop. Read and write masks stay as they are. With
// `check_active` an inactive node is skipped together with all below it.
void UIEffectMask::Revert(host::Transform* trans, bool new_mat, bool check_active, float _stencil_id,
                          float _stencil_comp, float _stencil_op) {
    if (!trans || (check_active && !trans->gameObject().activeInHierarchy())) {
        return;
    }
    auto apply = [&](host::Material& m) {
        m.SetFloat(kStencil, _stencil_id);
        m.SetFloat(kStencilComp, _stencil_comp);
        m.SetFloat(kStencilOp, _stencil_op);
    };
    host::GameObject& node = trans->gameObject();
    if (auto* renderer = node.GetComponent<host::Renderer>()) {
        // Copying first keeps the change away from other users of the same material.
        if (new_mat) {
            renderer->setMaterial(std::make_shared<host::Material>(*renderer->material()));
        }
        apply(*renderer->material());
    }
    if (auto* graphic = node.GetComponent<host::Graphic>()) {
        if (new_mat) {
            graphic->setMaterial(std::make_shared<host::Material>(*graphic->material()));
        }
        apply(*graphic->material());
    }
    for (int32_t i = 0; i < trans->childCount(); ++i) {
        Revert(trans->GetChild(i), new_mat, check_active, _stencil_id, _stencil_comp, _stencil_op);
    }
}

// Applies to materials handled from now on; earlier ones aren't reported.
void UIEffectMask::SetAfterReplaceMaterialCallBack(host::script::Function action) {
    afterReplaceMaterialCallBack = std::move(action);
}

void UIEffectMask::Describe(host::script::Class<UIEffectMask>& c) {
    c.Extends<UIEffectBatch>();
    c.Field("useSharedMat", &UIEffectMask::useSharedMat);
    c.Field("stopBatch", &UIEffectMask::stopBatch);
    c.Field("enableMask", &UIEffectMask::enableMask);
    c.Field("clipAlpha", &UIEffectMask::clipAlpha);
    c.Field("isRoot", &UIEffectMask::isRoot);
    c.Property("StencilID", &UIEffectMask::StencilID, &UIEffectMask::setStencilID);
    c.StaticProperty("AccuStencilID", [] { return UIEffectMask::AccuStencilID(); });
    c.Property("rectTransform", [](UIEffectMask& m) { return host::Ref<host::RectTransform>(m.rectTransform()); });
    c.Method("EnableUnmask", &UIEffectMask::EnableUnmask);
    // The cast picks one overload, as the bare name is ambiguous. Both are registered under the
    // same name and differ in argument count, six and nine.
    c.Method("SetMaskParam",
             static_cast<void (UIEffectMask::*)(float, float, float, float, float, bool)>(&UIEffectMask::SetMaskParam));
    c.Method("SetMaskParam",
             static_cast<void (UIEffectMask::*)(float, float, float, float, float, float, float, float, bool)>(
                 &UIEffectMask::SetMaskParam));
    c.Static("Revert", &UIEffectMask::Revert);
    c.Method("SetAfterReplaceMaterialCallBack", &UIEffectMask::SetAfterReplaceMaterialCallBack);
}

}  // namespace ui
