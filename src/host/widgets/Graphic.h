#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/render/UIVertex.h"
#include "host/widgets/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace host {

namespace script {
template <typename T>
class Class;
}

class Camera;
class Canvas;
class Material;
class Texture;
class VertexHelper;

// A component beside a graphic that narrows where the graphic takes touches: while enabled, a touch that the
// graphic's rectangle hits counts only where every filter on its object accepts it.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const glm::vec2& screenPoint, const Camera* camera) const = 0;
};

// Something a canvas draws: a mesh in its rectangle's local units, a colour, a material and a texture. Changes
// mark it dirty; dirty graphics rebuild their mesh once, in the UI-rebuild phase of the frame, and a still
// frame rebuilds nothing. Mesh effects on the same object (enabled ones, in component order) change the mesh
// after it is built.
class Graphic : public Component, public RectTransformListener {
public:
    Graphic();
    ~Graphic() override;

    const Color& color() const { return color_; }
    virtual void setColor(const Color& color);
    // The graphic's own material, or the default for its kind; shared by reference.
    std::shared_ptr<Material> material() const;
    void setMaterial(std::shared_ptr<Material> material);
    virtual std::shared_ptr<Material> defaultMaterial() const;
    virtual std::shared_ptr<Material> materialForRendering() const { return material(); }
    virtual std::shared_ptr<Texture> mainTexture() const;

    bool raycastTarget = true;
    // Shrinks (positive) or grows (negative) the hit area: left, bottom, right, top.
    glm::vec4 raycastPadding{0.0f};

    RectTransform& rectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;

    // Per-renderer switches the drawing reads every frame (no rebuild): cull hides it, alpha multiplies it.
    bool cull() const { return cull_; }
    void setCull(bool cull) { cull_ = cull; }
    float GetAlpha() const { return rendererAlpha_; }
    void SetAlpha(float alpha) { rendererAlpha_ = alpha; }
    // A colour the built mesh is multiplied by, on top of the graphic's own (a selectable's state tint).
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint);

    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetLayoutDirty();
    void SetAllDirty();
    bool verticesDirty() const { return verticesDirty_; }
    // Builds the mesh now (the rebuild phase calls it for dirty graphics).
    void Rebuild();
    virtual void SetNativeSize() {}

    // The mesh as drawn: a triangle list in local units.
    const std::vector<UIVertex>& mesh() const { return mesh_; }
    // Meshes built since start-up, for tests and benchmarks.
    static uint64_t rebuildCount();

    // Whether a pointer at `screenPoint` (pixels, lower-left origin) hits this graphic, for the event system.
    // A null camera means an overlay canvas.
    virtual bool Raycast(const glm::vec2& screenPoint, const Camera* camera) const;
    // A finer test after the rectangle has been hit (an image's alpha threshold).
    virtual bool IsRaycastLocationValid(const glm::vec2& screenPoint, const Camera* camera) const;
    Rect GetPixelAdjustedRect() const;

    // Sizes that layout reads.
    virtual float preferredWidth() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnRectTransformDimensionsChange() override;
    static void Describe(script::Class<Graphic>& c);

protected:
    virtual void OnPopulateMesh(VertexHelper& vh);
    // For subclasses that do their own build: a quad over the rectangle in the graphic's colour.
    void AddRectQuad(VertexHelper& vh, const Rect& r, const Rect& uv) const;
    static VertexHelper& SharedHelper();

    Color color_;
    std::shared_ptr<Material> material_;

private:
    std::vector<UIVertex> mesh_;
    float rendererAlpha_ = 1.0f;
    Color tint_;
    bool cull_ = false;
    bool verticesDirty_ = false;
    mutable Canvas* canvas_ = nullptr;
    mutable bool canvasKnown_ = false;
};

}  // namespace host
