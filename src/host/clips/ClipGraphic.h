#pragma once

#include "host/clips/ClipComponent.h"
#include "host/widgets/Graphic.h"

namespace host::clips {

// Clips drawn as a UI graphic: its colour tints every part, its rectangle can be matched to the clip data's
// bounds.
class ClipGraphic : public ClipComponent<Graphic> {
public:
    Rect bounds() { return player_.Bounds(); }
    // Sizes and places the rectangle over the bounds, so that layout and hit tests see what the clips cover.
    void MatchRectToBounds();

    std::shared_ptr<Texture> mainTexture() const override;
    static void Describe(script::Class<ClipGraphic>& c);

protected:
    void PoseChanged() override { SetVerticesDirty(); }
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<UIVertex> triangles_;
};

}  // namespace host::clips
