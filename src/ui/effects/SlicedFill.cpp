#include "ui/effects/SlicedFill.h"

#include "host/core/Clamp.h"
#include "host/graph/GameObject.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/VertexHelper.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

constexpr size_t kQuadVertices = 6;
constexpr size_t kBands = 3;

// Positions within a quad (lower-left, upper-left, upper-right, upper-right, lower-right, lower-left) of each side.
constexpr std::array<size_t, 3> kRightSide{2, 3, 4};
constexpr std::array<size_t, 3> kLeftSide{0, 1, 5};
constexpr std::array<size_t, 3> kTopSide{1, 2, 3};
constexpr std::array<size_t, 3> kBottomSide{0, 4, 5};

std::vector<host::UIVertex>& Scratch() {
    static std::vector<host::UIVertex> stream;
    return stream;
}

// How one direction cuts: along which axis, whether it grows from the low (left, bottom) edge, and which side
// of the band's quads follows the edge.
struct Cut {
    int axis;
    bool fromLow;
    std::array<size_t, 3> side;
};

Cut CutOf(SlicedFill::FillMethod method) {
    switch (method) {
        case SlicedFill::FillMethod::HorizontalRight:
            return {0, false, kLeftSide};
        case SlicedFill::FillMethod::VerticalTop:
            return {1, false, kBottomSide};
        case SlicedFill::FillMethod::VerticalBottom:
            return {1, true, kTopSide};
        case SlicedFill::FillMethod::HorizontalLeft:
        default:
            return {0, true, kRightSide};
    }
}

}  // namespace

void SlicedFill::Awake() {
    img = gameObject().GetComponent<host::Image>();
}

void SlicedFill::setFillAmount(float amount) {
    _fillAmount = host::Clamp(amount, 0.0f, 1.0f);
    updateFill();
}

void SlicedFill::updateFill() {
    if (!img) {
        return;
    }
    if (img->type() != host::Image::Type::Sliced) {
        img->setFillAmount(_fillAmount);
    } else {
        img->SetVerticesDirty();
    }
}

void SlicedFill::ModifyMesh(host::VertexHelper& vh) {
    // Scripts may run the hook on any mesh: without an image, a sprite or a rectangle it has nothing to cut by.
    const auto* rect = dynamic_cast<const host::RectTransform*>(&transform());
    if (!img || !img->sprite() || !rect) {
        return;
    }
    rectSize = {rect->rect().width, rect->rect().height};
    pivot = rect->pivot();
    const host::Sprite& sprite = *img->sprite();
    spRect = {sprite.rect().width, sprite.rect().height};
    const glm::vec4 border = sprite.border();
    spBorderRect = {border.x, border.y, spRect.x - border.z, spRect.y - border.w};
    std::vector<host::UIVertex>& stream = Scratch();
    vh.GetUIVertexStream(stream);
    _ProcessVertices(stream);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void SlicedFill::_ProcessVertices(std::vector<host::UIVertex>& stream) const {
    if (stream.size() < kSlicedVertices) {
        return;
    }
    const Cut cut = CutOf(fillMethod);
    const int a = cut.axis;
    const float size = rectSize[a];
    const float low = spBorderRect[a];
    const float high = spRect[a] - spBorderRect[a + 2];
    const float span = spRect[a];
    const float fraction = cut.fromLow ? _fillAmount : 1.0f - _fillAmount;
    const float length = size * fraction;  // measured from the low edge
    const float edge = size * (fraction - pivot[a]);
    size_t band = 1;
    float t = low / span + ((span - low - high) / span) * (length - low) / (size - low - high);
    if (length <= low) {
        band = 0, t = length / span;
    } else if (length >= size - high) {
        band = 2, t = 1.0f - (size - length) / span;
    }
    const host::Rect uv = img->sprite()->uvRect();
    const float uvLow = a == 0 ? uv.xMin() : uv.yMin();
    const float uvHigh = a == 0 ? uv.xMax() : uv.yMax();
    const float texture = uvLow + (uvHigh - uvLow) * host::Clamp(t, 0.0f, 1.0f);

    // Quad q is column q / 3, row q % 3; its band along the cut axis is its column or its row.
    auto bandOf = [a](size_t quad) { return a == 0 ? quad / kBands : quad % kBands; };
    size_t kept = 0;
    for (size_t quad = 0; quad < kBands * kBands; ++quad) {
        const size_t start = quad * kQuadVertices;
        const size_t b = bandOf(quad);
        if (b == band) {
            for (size_t corner : cut.side) {
                stream[start + corner].position[a] = edge;
                stream[start + corner].uv0[a] = texture;
            }
        }
        if (cut.fromLow ? b > band : b < band) {
            continue;  // beyond the edge
        }
        std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(start), kQuadVertices,
                    stream.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += kQuadVertices;
    }
    // Anything after the nine quads (another effect's additions) stays behind them.
    stream.erase(stream.begin() + static_cast<std::ptrdiff_t>(kept),
                 stream.begin() + static_cast<std::ptrdiff_t>(kSlicedVertices));
}

void SlicedFill::Describe(host::script::Class<SlicedFill>& c) {
    c.Extends<host::BaseMeshEffect>();
    c.Saved("fillMethod", &SlicedFill::fillMethod);
    c.Saved("_fillAmount", &SlicedFill::_fillAmount);
    c.Property("fillAmount", &SlicedFill::fillAmount, &SlicedFill::setFillAmount);
}

}  // namespace ui
