/*
 * Turns a graphic's state into a vertex list and answers whether a screen point hits it. Setters
 * that alter the geometry or baked colours call `SetVerticesDirty`, which queues the graphic once
 * with `CanvasUpdates`; `Rebuild` then fills the shared helper, lets mesh effects change it and
 * copies the outcome into `mesh_`. Hit tests do not read the mesh: they work from the rectangle,
 * the masks, groups and filters. The nearest canvas is looked up lazily and cached until the
 * graphic is enabled, disabled or moved to another parent.
 */
#include "host/widgets/Graphic.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/BaseMeshEffect.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/VertexHelper.h"

namespace host {

namespace {
// Counts every `Rebuild` of any graphic, including those that end with an empty mesh.
uint64_t g_rebuilds = 0;
}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

uint64_t Graphic::rebuildCount() {
    return g_rebuilds;
}

// One buffer serves all graphics, which saves an allocation per build. Its content lasts until the
// next user clears it, so a build must not start another one halfway, nor run on two threads.
VertexHelper& Graphic::SharedHelper() {
    static VertexHelper helper;
    return helper;
}

void Graphic::setColor(const Color& color) {
    if (color_ != color) {
        color_ = color;
        SetVerticesDirty();
    }
}

// Null in `material_` means "use the default", so setting a null material goes back to
// `defaultMaterial()`, which subclasses may override.
std::shared_ptr<Material> Graphic::material() const {
    return material_ ? material_ : defaultMaterial();
}

void Graphic::setMaterial(std::shared_ptr<Material> material) {
    if (material_ != material) {
        material_ = std::move(material);
        SetMaterialDirty();
    }
}

std::shared_ptr<Material> Graphic::defaultMaterial() const {
    return Material::DefaultUI();
}

std::shared_ptr<Texture> Graphic::mainTexture() const {
    return Texture::White();
}

// For callers that can't go on without a rectangle. `Rebuild` and `Raycast` do their own cast
// instead, so that a plain transform gives an empty mesh or a miss rather than a failure.
RectTransform& Graphic::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) {
        Fail("{} has a graphic but no rect transform", gameObject().name());
    }
    return *rect;
}

// A search that finds no canvas is cached too, which is why `canvasKnown_` exists beside the
// pointer. The inner break leaves the component loop, and the `!canvas_` condition then stops the
// climb.
Canvas* Graphic::canvas() const {
    if (!canvasKnown_) {
        canvas_ = nullptr;
        for (Transform* t = &transform(); t && !canvas_; t = t->parent()) {
            for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
                if (c->enabled()) {
                    canvas_ = c;
                    break;
                }
            }
        }
        canvasKnown_ = true;
    }
    return canvas_;
}

void Graphic::SetVerticesDirty() {
    // The flag doubles as "already queued": ten changes in a frame queue one rebuild. An
    // unattached graphic is not flagged, as the flag would make later calls return here without
    // queueing it.
    if (verticesDirty_ || !attached()) {
        return;
    }
    verticesDirty_ = true;
    CanvasUpdates::Instance().QueueGraphic(*this);
}

void Graphic::SetMaterialDirty() {
    // Materials and textures are read when drawing; nothing to rebuild.
}

void Graphic::SetLayoutDirty() {
    if (attached()) {
        CanvasUpdates::Instance().LayoutDirty(*this);
    }
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::Rebuild() {
    // Cleared before the build, so that a change made by `OnPopulateMesh` or an effect can queue
    // the graphic again.
    verticesDirty_ = false;
    VertexHelper& vh = SharedHelper();
    vh.Clear();
    if (dynamic_cast<RectTransform*>(&transform())) {
        OnPopulateMesh(vh);
        // Component order decides the result, as each effect receives the vertices left by the one
        // before it.
        for (const auto& c : gameObject().components()) {
            auto* effect = dynamic_cast<BaseMeshEffect*>(c.get());
            if (effect && effect->isActiveAndEnabled() && !effect->destroyPending()) {
                Guarded("mesh effect", [&] { effect->ModifyMesh(vh); });
            }
        }
    }
    vh.GetUIVertexStream(mesh_);
    // Applied after the effects, so the colours they wrote are tinted as well: a red of 0.8 under
    // a tint of 0.5 ends near 0.4. A tint still at its default skips the loop.
    if (tint_ != Color{}) {
        for (UIVertex& v : mesh_) {
            v.color = Color32::From(v.color.ToColor() * tint_);
        }
    }
    ++g_rebuilds;
}

// The tint is baked into the vertices and needs a rebuild, unlike the renderer alpha, which
// `SetAlpha` just stores.
void Graphic::setTint(const Color& tint) {
    if (tint_ != tint) {
        tint_ = tint;
        SetVerticesDirty();
    }
}

Rect Graphic::GetPixelAdjustedRect() const {
    return rectTransform().rect();
}

void Graphic::AddRectQuad(VertexHelper& vh, const Rect& r, const Rect& uv) const {
    vh.AddRect({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, Color32::From(color_), {uv.xMin(), uv.yMin()},
               {uv.xMax(), uv.yMax()});
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    AddRectQuad(vh, GetPixelAdjustedRect(), Rect{0, 0, 1, 1});
}

// Runs the cheap tests on the graphic itself first, then climbs the parents for masks and groups,
// and asks the filters last. The first refusal ends it.
bool Graphic::Raycast(const glm::vec2& screenPoint, const Camera* camera) const {
    if (!isActiveAndEnabled() || !raycastTarget || !attached()) {
        return false;
    }
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (!rect) {
        return false;
    }
    glm::vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local)) {
        return false;
    }
    const Rect& r = rect->rect();
    const glm::vec4& pad = raycastPadding;
    // Points exactly on the border count as hits. With an `xMin` of 0, a left padding of 10
    // refuses a local x of 9 and accepts 10; a padding of -10 accepts from -10.
    if (local.x < r.xMin() + pad.x || local.x > r.xMax() - pad.z || local.y < r.yMin() + pad.y ||
        local.y > r.yMax() - pad.w) {
        return false;
    }
    // Every enabled mask up to the root must contain the point, since nested masks clip to their
    // common area.
    for (Transform* t = &transform(); t; t = t->parent()) {
        const auto* mask = t->gameObject().GetComponent<RectMask2D>();
        const auto* maskRect = dynamic_cast<const RectTransform*>(t);
        if (mask && mask->enabled() && maskRect &&
            !RectTransform::RectangleContainsScreenPoint(*maskRect, screenPoint, camera)) {
            return false;
        }
    }
    // Goes from the nearest group outwards. A group's own `blocksRaycasts` is read before
    // `ignoreParentGroups`, so a group that ignores its parents can still refuse the hit itself.
    for (Transform* t = &transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->enabled()) {
            if (!group->blocksRaycasts) {
                return false;
            }
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    for (const RaycastFilter* filter : gameObject().GetComponents<RaycastFilter>()) {
        // The interface has no enabled state, hence the cast; a filter that is not a component is
        // always asked.
        const auto* component = dynamic_cast<const Component*>(filter);
        if ((!component || component->enabled()) && !filter->IsRaycastLocationValid(screenPoint, camera)) {
            return false;
        }
    }
    return IsRaycastLocationValid(screenPoint, camera);
}

bool Graphic::IsRaycastLocationValid(const glm::vec2&, const Camera*) const {
    return true;
}

void Graphic::OnEnable() {
    canvasKnown_ = false;
    // A graphic hidden while dirty was left out of the rebuild; shown again, it is queued anew.
    verticesDirty_ = false;
    SetAllDirty();
}

// Layout is marked dirty because the siblings may now share the space. The mesh is swapped with an
// empty vector, as `clear()` would keep its capacity.
void Graphic::OnDisable() {
    canvasKnown_ = false;
    SetLayoutDirty();
    // Nothing draws a hidden graphic, and showing it again rebuilds its mesh: its storage goes back now, so that
    // panels kept hidden for reuse hold no vertices.
    std::vector<UIVertex>().swap(mesh_);
}

void Graphic::OnTransformParentChanged() {
    // The new parent may belong to another canvas, so the cached one is dropped before anything is
    // queued.
    canvasKnown_ = false;
    SetAllDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
    // Vertices are positions within the rectangle, so a new size makes the old ones wrong.
    SetVerticesDirty();
}

void Graphic::Describe(script::Class<Graphic>& c) {
    c.Extends<Component>();
    // The saved entries name the fields themselves, while the properties below go through the
    // setters, so a script's assignment also marks the graphic dirty.
    c.Saved("color", &Graphic::color_);
    c.Saved("material", &Graphic::material_);
    c.Field("raycastTarget", &Graphic::raycastTarget);
    c.Field("raycastPadding", &Graphic::raycastPadding);
    c.Property("color", &Graphic::color, [](Graphic& g, Color color) { g.setColor(color); });
    c.Property("material", &Graphic::material, &Graphic::setMaterial);
    c.Property("materialForRendering", &Graphic::materialForRendering);
    c.Property("mainTexture", &Graphic::mainTexture);
    c.Property("defaultMaterial", &Graphic::defaultMaterial);
    c.Property("rectTransform", [](Graphic& g) -> RectTransform& { return g.rectTransform(); });
    c.Property("canvas", &Graphic::canvas);
    c.Method("SetVerticesDirty", &Graphic::SetVerticesDirty);
    c.Method("SetMaterialDirty", &Graphic::SetMaterialDirty);
    c.Method("SetLayoutDirty", &Graphic::SetLayoutDirty);
    c.Method("SetAllDirty", &Graphic::SetAllDirty);
    c.Method("SetNativeSize", &Graphic::SetNativeSize);
    c.Method("GetAlpha", &Graphic::GetAlpha);
    c.Method("SetAlpha", &Graphic::SetAlpha);
    c.Property("cull", &Graphic::cull, &Graphic::setCull);
    c.Method("Raycast", [](Graphic& g, glm::vec2 point, Camera* camera) { return g.Raycast(point, camera); });
}

}  // namespace host
