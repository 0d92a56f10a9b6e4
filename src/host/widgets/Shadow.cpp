/*
 * Builds shadows and outlines by reading the graphic's mesh as a flat vertex stream, appending
 * displaced copies and writing the stream back. Shadow and Outline differ only in the offsets they
 * pass to AddCopiesUnder.
 */
#include "host/widgets/Shadow.h"

#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/VertexHelper.h"

namespace host {

namespace {

// One buffer shared by all effects, so its capacity is reused between rebuilds. Its contents last
// only until the next effect fills it.
std::vector<UIVertex>& Scratch() {
    static std::vector<UIVertex> stream;
    return stream;
}

}  // namespace

void Shadow::AppendCopy(std::vector<UIVertex>& stream, size_t start, size_t end, const glm::vec2& offset) const {
    const Color32 tint = Color32::From(effectColor);
    for (size_t i = start; i < end; ++i) {
        // Copied by value, since push_back may reallocate the vector being read.
        UIVertex v = stream[i];
        v.position.x += offset.x;
        v.position.y += offset.y;
        // With a tint alpha of 128 and a vertex alpha of 128 this gives 128 * 128 / 255 = 64.
        const uint8_t alpha = useGraphicAlpha ? static_cast<uint8_t>(tint.a * v.color.a / 255) : tint.a;
        v.color = tint;
        v.color.a = alpha;
        stream.push_back(v);
    }
}

void Shadow::AddCopiesUnder(VertexHelper& vh, std::initializer_list<glm::vec2> offsets) const {
    std::vector<UIVertex>& stream = Scratch();
    vh.GetUIVertexStream(stream);
    // Taken before anything is appended, so each pass copies the original vertices and not earlier
    // copies. Six vertices under an Outline become 30, with the originals rotated to the last six
    // places.
    const size_t count = stream.size();
    stream.reserve(count * (offsets.size() + 1));
    for (const glm::vec2& offset : offsets) {
        AppendCopy(stream, 0, count, offset);
    }
    // The copies first, the graphic on top.
    std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(count), stream.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    AddCopiesUnder(vh, {effectDistance});
}

void Outline::ModifyMesh(VertexHelper& vh) {
    const glm::vec2 d = effectDistance;
    AddCopiesUnder(vh, {glm::vec2(d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, d.y), glm::vec2(-d.x, -d.y)});
}

void Shadow::Describe(script::Class<Shadow>& c) {
    c.Extends<BaseMeshEffect>();
    c.Saved("effectColor", &Shadow::effectColor);
    c.Saved("effectDistance", &Shadow::effectDistance);
    c.Saved("useGraphicAlpha", &Shadow::useGraphicAlpha);
    c.Property("effectColor", &Shadow::effectColor);
    c.Property("effectDistance", &Shadow::effectDistance);
    c.Property("useGraphicAlpha", &Shadow::useGraphicAlpha);
    c.Method("Refresh", [](Shadow& s) { s.RefreshGraphic(); });
}

void Outline::Describe(script::Class<Outline>& c) {
    c.Extends<Shadow>();
}

}  // namespace host
