#pragma once

#include "host/graph/Component.h"
#include "host/render/UIVertex.h"

#include <memory>
#include <vector>

namespace host {

namespace script {
template <typename T>
class Class;
}

class Material;
class Texture;

// Draws a mesh in world space, seen by the main camera. Renderers sort with canvases by sorting order, so that
// effects and animations can sit between layers of a screen. The shared material may serve many renderers;
// `material()` gives this renderer its own copy the first time it is asked, and that copy from then on.
class Renderer : public Component {
public:
    ~Renderer() override;
    int32_t sortingOrder = 0;
    int32_t sortingLayerID = 0;

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material);
    // The material it draws with: the instance copy if one was made, else the shared one.
    std::shared_ptr<Material> drawnMaterial() const;

    // The mesh in local units (a triangle list) and its texture; subclasses provide them.
    virtual const UIVertexList* mesh() { return nullptr; }
    virtual std::shared_ptr<Texture> mainTexture() const;

    static const std::vector<Renderer*>& all();
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<Renderer>& c);

protected:
    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> instance_;
};

}  // namespace host
