/*
 * Walks a subtree and gives each active node its sorting order and replacement shader once. The
 * walk goes over the whole subtree again and again, while pools of instance ids remember which
 * nodes are done and at which ones it must stop, so newly activated nodes are picked up cheaply.
 * Clip renderers take a detour through a routine that waits for their shader. Subclasses change
 * the treatment through the virtual replace methods, whose result says whether to go on into the
 * children. Separate static helpers strip outlines and shadows from a tree.
 */
#include "ui/effects/UIEffectBatch.h"

#include "host/clips/ClipRenderer.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/render/Shader.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Shadow.h"
#include "ui/lists/CanvasHolder.h"

namespace ui {

namespace {

// A null material has no marker; any other must have a shader, as its name is read without a test.
bool HasMarker(const std::shared_ptr<host::Material>& material) {
    return material && material->shader()->name().find(UIEffectBatch::kClipShaderMarker) != std::string::npos;
}

// Switches a mesh effect off or takes it away.
void DisableOrDestroy(host::Component* effect, bool onlyDisable) {
    if (!effect) {
        return;
    }
    if (onlyDisable) {
        effect->setEnabled(false);
    } else {
        host::World::Instance().Destroy(effect);
    }
}

}  // namespace

UIEffectBatch::UIEffectBatch() {
    UseHooks(host::kUpdate);
}

// One table for all batchers. A change reaches the nodes walked afterwards; it doesn't revisit
// finished ones.
std::map<std::string, std::string, std::less<>>& UIEffectBatch::s_DictReplaceShader() {
    static std::map<std::string, std::string, std::less<>> table;
    return table;
}

void UIEffectBatch::SetReplaceShader(const std::string& oriShader, const std::string& replaceShader) {
    s_DictReplaceShader()[oriShader] = replaceShader;
}

// The pointer leads into the table. Map nodes don't move, so it outlives later insertions, but
// setting the same shader name again changes the string behind it.
const std::string* UIEffectBatch::ReplacementFor(const std::string& shaderName) {
    const auto& table = s_DictReplaceShader();
    const auto it = table.find(shaderName);
    return it == table.end() ? nullptr : &it->second;
}

// The new order reaches nodes that are not yet in `batchedPool`; renderers already handled keep
// theirs until `ReBatchChildren` clears the pool.
void UIEffectBatch::SetSortingOrder(int32_t _baseOrder, int32_t _offsetOrder) {
    baseOrder = _baseOrder;
    offsetOrder = _offsetOrder;
    recurReplaceEffect(gameObject());
}

void UIEffectBatch::BatchChildren() {
    recurReplaceEffect(gameObject());
}

// Both pools go together: a node's stop mark is worked out afresh on its next first visit.
void UIEffectBatch::ReBatchChildren() {
    batchedPool.clear();
    conflictedPool.clear();
    recurReplaceEffect(gameObject());
}

void UIEffectBatch::ResetData() {
    activePool.clear();
}

void UIEffectBatch::Start() {
    BatchChildren();
}

void UIEffectBatch::Update() {
    if (checkActive(gameObject())) {
        BatchChildren();
    }
}

// Records the active state of the nodes and tells whether to walk. The answers for the children
// are dropped, so only the root's state decides: true while it is active, and once more on the
// first check after it was switched off. Children are looked at only when their parent was already
// active at the last check.
bool UIEffectBatch::checkActive(host::GameObject& node) {
    const int32_t id = node.GetInstanceID();
    const auto it = activePool.find(id);
    const bool previous = it != activePool.end() && it->second;
    if (!node.activeSelf()) {
        activePool[id] = false;
        return previous;
    }
    activePool[id] = true;
    if (previous) {
        host::Transform& t = node.transform();
        for (int32_t i = 0; i < t.childCount(); ++i) {
            checkActive(t.GetChild(i)->gameObject());
        }
    }
    return true;
}

// Tells whether to leave the node alone, and marks it as done when it is new. An inactive node
// also answers true but isn't recorded, so it gets its turn once it is active.
bool UIEffectBatch::batched(host::GameObject& node) {
    if (!node.activeInHierarchy()) {
        return true;
    }
    return !batchedPool.insert(node.GetInstanceID()).second;
}

// Tells whether the walk must end at this node. The components are looked at on the first active
// visit only; later visits answer from `conflictedPool`. The batcher's own node is exempt, or it
// would stop at itself.
bool UIEffectBatch::conflicted(host::GameObject& node, bool& wasBatched) {
    wasBatched = batched(node);
    const int32_t id = node.GetInstanceID();
    if (wasBatched) {
        return conflictedPool.contains(id);
    }
    if (&node != &gameObject() && (node.GetComponent<UIEffectBatch>() || node.GetComponent<StopEffectBatch>())) {
        conflictedPool.insert(id);
        return true;
    }
    return false;
}

// Treats a new node by the first kind that matches, clip renderer, renderer or graphic, then goes
// into the children. A node that stops the walk is still treated itself on its first visit; only
// its children are left out. A finished node is passed through, since new nodes may have appeared
// below it.
void UIEffectBatch::recurReplaceEffect(host::GameObject& node) {
    bool wasBatched = false;
    const bool stop = conflicted(node, wasBatched);
    if (wasBatched) {
        if (stop) {
            return;
        }
    } else if (auto* skeleton = node.GetComponent<host::clips::ClipRenderer>()) {
        startSkeleton(*skeleton);
        if (stop) {
            return;
        }
    } else if (auto* renderer = node.GetComponent<host::Renderer>()) {
        // Nodes with a `CanvasHolder` keep their own sorting order but still get the shader.
        if (!node.GetComponent<CanvasHolder>()) {
            renderer->sortingOrder = baseOrder + offsetOrder;
        }
        const bool descend = replaceChildrenMaterial(*renderer);
        if (stop || !descend) {
            return;
        }
    } else if (auto* graphic = node.GetComponent<host::Graphic>()) {
        const bool descend = replaceChildrenMaterial(*graphic);
        if (stop || !descend) {
            return;
        }
    } else if (stop) {
        return;
    }
    host::Transform& t = node.transform();
    for (int32_t i = 0; i < t.childCount(); ++i) {
        recurReplaceEffect(t.GetChild(i)->gameObject());
    }
}

bool UIEffectBatch::replaceChildrenMaterial(host::Renderer& renderer) {
    // The shared material may be missing, while the renderer's own one is dereferenced without a
    // test.
    if (const auto& shared = renderer.sharedMaterial()) {
        replaceChildrenMaterial(*shared);
    }
    return replaceChildrenMaterial(*renderer.material());
}

bool UIEffectBatch::replaceChildrenMaterial(host::Graphic& graphic) {
    return replaceChildrenMaterial(*graphic.material());
}

// Looks the name up once and doesn't follow chains: with entries A to B and B to C, a material on
// A ends on B, and moves to C only if it is handled again. Without an entry the shader of the same
// name is looked up and set again, and `afterReplaceMaterial` isn't called.
bool UIEffectBatch::replaceChildrenMaterial(host::Material& material) {
    if (const std::string* replacement = ReplacementFor(material.shader()->name())) {
        material.setShader(host::Shader::Find(*replacement));
        afterReplaceMaterial(material);
    } else {
        material.setShader(host::Shader::Find(material.shader()->name()));
    }
    return true;
}

void UIEffectBatch::afterReplaceMaterial(host::Material&) {}

void UIEffectBatch::startSkeleton(host::clips::ClipRenderer& skeleton) {
    StartRoutine(waitForSkeleton(host::Ref<UIEffectBatch>(this), host::Ref<host::clips::ClipRenderer>(skeleton)));
}

// Clip renderers get their real shader a few frames late; the replacement waits for it.
host::Routine UIEffectBatch::waitForSkeleton(host::Ref<UIEffectBatch> self,
                                             host::Ref<host::clips::ClipRenderer> skeleton) {
    // Polls once a frame and ends when either object is gone. The method is static and holds
    // `Ref`s, so nothing in it relies on a batcher that was destroyed between frames.
    while (self && skeleton) {
        const std::shared_ptr<host::Material>& shared = skeleton->sharedMaterial();
        if (HasMarker(shared) || HasMarker(skeleton->material())) {
            if (shared) {
                self->replaceChildrenMaterial(*shared);
            }
            self->replaceChildrenMaterial(*skeleton->material());
            co_return;
        }
        co_await host::NextFrame();
    }
}

// Recurses into all children, even below a node marked `Preserve`: that mark covers its own node
// alone.
void UIEffectBatch::WeakEffect(host::Transform* wRoot, bool onlyDisable) {
    if (!wRoot) {
        return;
    }
    WeakTextEffect(wRoot, onlyDisable);
    for (int32_t i = 0; i < wRoot->childCount(); ++i) {
        WeakEffect(wRoot->GetChild(i), onlyDisable);
    }
}

void UIEffectBatch::WeakTextEffect(host::Transform* wNode, bool onlyDisable) {
    if (!wNode) {
        return;
    }
    host::GameObject& node = wNode->gameObject();
    // A node without `UIEffectWeak` keeps its colour but still loses its effects.
    if (auto* weak = node.GetComponent<UIEffectWeak>()) {
        if (weak->Preserve) {
            return;
        }
        if (auto* graphic = node.GetComponent<host::Graphic>()) {
            graphic->setColor(weak->WeakColor);
        }
    }
    auto* outline = node.GetComponent<host::Outline>();
    DisableOrDestroy(outline, onlyDisable);
    for (host::Shadow* shadow : node.GetComponents<host::Shadow>()) {
        // An outline is itself a kind of `Shadow`, so it turns up in this list and must be passed
        // over. Only the first plain shadow is removed per call.
        if (shadow != outline && !dynamic_cast<host::Outline*>(shadow)) {
            DisableOrDestroy(shadow, onlyDisable);
            break;
        }
    }
}

void UIEffectBatch::WeakParticle(host::Transform*) {}

void StopEffectBatch::Describe(host::script::Class<StopEffectBatch>& c) {
    c.Extends<host::Component>();
}

void UIEffectWeak::Describe(host::script::Class<UIEffectWeak>& c) {
    c.Extends<host::Component>();
    c.Saved("Preserve", &UIEffectWeak::Preserve);
    c.Saved("WeakColor", &UIEffectWeak::WeakColor);
}

void UIEffectBatch::Describe(host::script::Class<UIEffectBatch>& c) {
    c.Extends<host::Component>();
    c.Field("baseOrder", &UIEffectBatch::baseOrder);
    c.Field("offsetOrder", &UIEffectBatch::offsetOrder);
    c.Static("SetReplaceShader", &UIEffectBatch::SetReplaceShader);
    c.Method("SetSortingOrder", &UIEffectBatch::SetSortingOrder);
    c.Method("BatchChildren", [](UIEffectBatch& b) { b.BatchChildren(); });
    c.Method("ReBatchChildren", [](UIEffectBatch& b) { b.ReBatchChildren(); });
    c.Method("ResetData", &UIEffectBatch::ResetData);
    c.Static("WeakEffect", &UIEffectBatch::WeakEffect);
    c.Static("WeakTextEffect", &UIEffectBatch::WeakTextEffect);
    c.Static("WeakParticle", &UIEffectBatch::WeakParticle);
}

}  // namespace ui
