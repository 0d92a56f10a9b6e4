#pragma once

#include "ui/effects/UIEffectBatch.h"

#include "host/script/Function.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace host {
class Graphic;
class RectTransform;
}  // namespace host

namespace ui {

// An effect batcher that is also a stencil mask: its own graphic writes an id into the stencil over its shape
// without drawing, everything in its subtree draws only where that id is, and an "_unmask" sibling clears it
// again afterwards. Masks nest; ids and write masks are the bit patterns of the nesting depth.
class UIEffectMask : public UIEffectBatch {
public:
    static constexpr int32_t kMaxDepth = 8;

    bool useSharedMat = true;
    bool stopBatch = false;
    bool enableMask = true;
    bool clipAlpha = false;
    bool isRoot = true;
    int32_t m_stencilDepth = 1;
    float m_stencilID = 0.0f;
    float m_stencilComp = 3.0f;
    float m_stencilOp = 0.0f;
    float m_writeMask = 255.0f;
    float m_childStencilID = 0.0f;
    float m_childStencilComp = 3.0f;
    float m_ChildReadMask = 255.0f;
    host::script::Function afterReplaceMaterialCallBack;
    std::shared_ptr<host::Material> m_maskGraphicMat;
    host::Ref<host::GameObject> m_unmaskGraphic;
    bool enableUnmask = true;
    std::map<std::string, std::shared_ptr<host::Material>, std::less<>> dict_replaceMat;
    std::set<std::string> additionalStencilBit;

    static int32_t AccuStencilID() { return S_AccuStencilIDBit; }
    float StencilID() const { return m_stencilID; }
    void setStencilID(float id) { m_stencilID = id; }
    host::RectTransform* rectTransform();

    void EnableUnmask(bool _enable);
    void SetMaskParam(float stencilID, float stencilComp, float stencilOp, float stencilWriteMask,
                      float stencilReadMask, bool _stopBatch);
    void SetMaskParam(float stencilID, float stencilComp, float stencilOp, float stencilWriteMask,
                      float stencilReadMask, float childStencilID, float childStencilComp, float childReadMask,
                      bool _stopBatch);
    static void Revert(host::Transform* trans, bool new_mat, bool check_active, float _stencil_id, float _stencil_comp,
                       float _stencil_op);
    void SetAfterReplaceMaterialCallBack(host::script::Function action);

    static int32_t CalcStencilDepth(const UIEffectMask& mask, host::Transform* node, int32_t depth);
    // The id a nested mask gets from its parent's walk.
    static float NestedStencilID(float parentID, size_t additionalBits);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Describe(host::script::Class<UIEffectMask>& c);

protected:
    bool replaceChildrenMaterial(host::Renderer& renderer) override;
    bool replaceChildrenMaterial(host::Graphic& graphic) override;
    bool replaceChildrenMaterial(host::Material& material) override;
    void afterReplaceMaterial(host::Material& material) override;

private:
    void createUnmask();
    void updateMask();
    std::shared_ptr<host::Material> getMaterial(const std::string& shaderName, const host::Material& source);
    void setChildrenMaterial(host::Material& material, float id, float comp, float op, float writeMask,
                             float readMask) const;
    void setChildrenMaskMaterial(UIEffectMask& nested) const;
    void resetMaterial(float id);
    void applyMaskParam(float stencilID, float stencilComp, float stencilOp, float stencilWriteMask, bool _stopBatch);

    static inline int32_t S_AccuStencilIDBit = 0;
    host::RectTransform* m_RectTransform = nullptr;
};

}  // namespace ui
