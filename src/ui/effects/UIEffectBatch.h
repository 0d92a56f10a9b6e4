#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace host {
class GameObject;
class Graphic;
class Material;
class Renderer;
class Transform;
namespace clips {
class ClipRenderer;
}
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Marks a node where an effect batcher's walk stops.
class StopEffectBatch : public host::Component {
public:
    static void Describe(host::script::Class<StopEffectBatch>& c);
};

// Tells `UIEffectBatch::WeakEffect` how to treat its node: keep it as it is, or recolour its graphic.
class UIEffectWeak : public host::Component {
public:
    bool Preserve = true;
    host::Color WeakColor{1.0f, 1.0f, 1.0f, 1.0f};
    static void Describe(host::script::Class<UIEffectWeak>& c);
};

// Lets world renderers (particles, clip renderers) live inside a screen: every node of the subtree, the first
// time the walk meets it active, gets the batcher's sorting order on its renderer and the shader that the
// class-wide table names for its material's shader. The walk runs at start and once a frame, and does not enter
// nested batchers or nodes marked with `StopEffectBatch`.
class UIEffectBatch : public host::Component {
public:
    UIEffectBatch();

    int32_t baseOrder = 0;
    int32_t offsetOrder = 1;

    // The name fragment of the shaders that clip renderers draw with once they are ready.
    static constexpr std::string_view kClipShaderMarker = "Clips/";

    static void SetReplaceShader(const std::string& oriShader, const std::string& replaceShader);
    // The replacement for a shader name, or null when the table has none.
    static const std::string* ReplacementFor(const std::string& shaderName);
    void SetSortingOrder(int32_t _baseOrder, int32_t _offsetOrder);
    virtual void BatchChildren();
    virtual void ReBatchChildren();
    void ResetData();

    static void WeakEffect(host::Transform* wRoot, bool onlyDisable);
    static void WeakTextEffect(host::Transform* wNode, bool onlyDisable);
    static void WeakParticle(host::Transform* wNode);

    void Start() override;
    void Update() override;
    static void Describe(host::script::Class<UIEffectBatch>& c);

protected:
    virtual bool replaceChildrenMaterial(host::Renderer& renderer);
    virtual bool replaceChildrenMaterial(host::Graphic& graphic);
    virtual bool replaceChildrenMaterial(host::Material& material);
    virtual void afterReplaceMaterial(host::Material& material);
    virtual bool conflicted(host::GameObject& node, bool& batched);

    std::unordered_set<int32_t> batchedPool;
    std::unordered_set<int32_t> conflictedPool;
    std::unordered_map<int32_t, bool> activePool;

private:
    static std::map<std::string, std::string, std::less<>>& s_DictReplaceShader();
    bool batched(host::GameObject& node);
    void recurReplaceEffect(host::GameObject& node);
    bool checkActive(host::GameObject& node);
    void startSkeleton(host::clips::ClipRenderer& skeleton);
    static host::Routine waitForSkeleton(host::Ref<UIEffectBatch> self, host::Ref<host::clips::ClipRenderer> skeleton);
};

}  // namespace ui
