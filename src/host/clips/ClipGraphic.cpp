/*
 * Draws the player's pose as a UI mesh. OnPopulateMesh has the player rebuild its triangles, which
 * also settles the texture that mainTexture returns; while the player has none, the base class's
 * texture is used.
 */
#include "host/clips/ClipGraphic.h"

#include "host/clips/ClipMembers.h"
#include "host/render/Texture.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/VertexHelper.h"

namespace host::clips {

void ClipGraphic::MatchRectToBounds() {
    const Rect b = bounds();
    if (b.width <= 0 || b.height <= 0) {
        return;
    }
    RectTransform& rect = rectTransform();
    rect.setSizeDelta({b.width, b.height});
    // The pivot puts the data's origin at its place in the rectangle: x -60 and width 240 give 60
    // / 240 = 0.25.
    rect.setPivot({-b.x / b.width, -b.y / b.height});
}

std::shared_ptr<Texture> ClipGraphic::mainTexture() const {
    return player_.texture() ? player_.texture() : Graphic::mainTexture();
}

void ClipGraphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    player_.BuildTriangles(1.0f, color_, triangles_);
    vh.AddUIVertexTriangleStream(triangles_);
}

void ClipGraphic::Describe(script::Class<ClipGraphic>& c) {
    c.Extends<Graphic>();
    DescribeClipMembers(c);
    c.Property("bounds", &ClipGraphic::bounds);
    c.Method("MatchRectToBounds", &ClipGraphic::MatchRectToBounds);
}

}  // namespace host::clips
