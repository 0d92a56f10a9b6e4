/*
 * Lays text out into a triangle mesh on demand and keeps the result until an input changes. mesh()
 * and bounds() both go through Build(), which compares a snapshot from Current() with the one kept
 * from the last build, so the public fields can be written directly and the next read picks them
 * up.
 */
#include "host/text/TextRenderer.h"

#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/text/Font.h"

#include <algorithm>
#include <limits>

namespace host {

TextRenderer::TextRenderer() : font(Font::Default()) {}

TextRenderer::Inputs TextRenderer::Current() const {
    // The atlas generation is part of the snapshot, so a font whose atlas changed causes a rebuild
    // even when the text did not.
    return {text, font.get(), font ? font->atlasGeneration() : 0u, fontSize, characterSize, color, alignment};
}

void TextRenderer::Build() {
    const Inputs now = Current();
    if (built_ == now) {
        return;
    }
    // Stored before the layout, so that inputs which give no mesh are not laid out again on each
    // call.
    built_ = now;
    mesh_.clear();
    bounds_ = {};
    TextGenerationSettings settings;
    settings.font = font;
    settings.color = color;
    settings.fontSize = std::clamp(fontSize, 1, Font::kMaxPixelSize);
    settings.textAnchor = alignment;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    if (!font || !generator_.Populate(text, settings)) {
        return;
    }
    // Quads come as four corners; the draw list takes triangles.
    const std::vector<UIVertex>& v = generator_.verts();
    // Starts inverted, so that the first corner replaces both limits.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
        UIVertex corner[4];
        for (size_t k = 0; k < 4; ++k) {
            corner[k] = v[q + k];
            // From pixels to world units: 48 pixels at 0.01 become 0.48.
            corner[k].position *= characterSize;
            lo = glm::min(lo, glm::vec2(corner[k].position));
            hi = glm::max(hi, glm::vec2(corner[k].position));
        }
        mesh_.insert(mesh_.end(), {corner[0], corner[1], corner[2], corner[2], corner[3], corner[0]});
    }
    // With no quad, lo and hi still hold their extreme start values, so the bounds stay empty.
    if (!mesh_.empty()) {
        bounds_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
}

const UIVertexList* TextRenderer::mesh() {
    Build();
    return mesh_.empty() ? nullptr : &mesh_;
}

Rect TextRenderer::bounds() {
    Build();
    return bounds_;
}

std::shared_ptr<Texture> TextRenderer::mainTexture() const {
    return font ? font->texture() : Texture::White();
}

void TextRenderer::Describe(script::Class<TextRenderer>& c) {
    c.Extends<Renderer>();
    c.Field("text", &TextRenderer::text);
    c.Field("font", &TextRenderer::font);
    c.Field("fontSize", &TextRenderer::fontSize);
    c.Field("characterSize", &TextRenderer::characterSize);
    c.Field("color", &TextRenderer::color);
    c.Field("alignment", &TextRenderer::alignment);
    c.Property("bounds", &TextRenderer::bounds);
}

}  // namespace host
