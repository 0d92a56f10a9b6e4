#pragma once

#include "host/clips/ClipComponent.h"
#include "host/render/Renderer.h"

namespace host::clips {

// Clips drawn in the world, seen by the main camera: sprites at their pixels per unit, tinted by `color`.
class ClipRenderer : public ClipComponent<Renderer> {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& color);
    // In world units around the object's origin.
    Rect bounds();

    const UIVertexList* mesh() override;
    std::shared_ptr<Texture> mainTexture() const override;
    static void Describe(script::Class<ClipRenderer>& c);

protected:
    void PoseChanged() override { dirty_ = true; }

private:
    Color color_;
    UIVertexList triangles_;
    bool dirty_ = true;
};

}  // namespace host::clips
