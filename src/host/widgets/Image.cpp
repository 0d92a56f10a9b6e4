/*
 * Builds the mesh for a sprite drawn in a rectangle and decides which points of it count as hits.
 * Most setters mark the graphic dirty only when a value really changes; OnPopulateMesh then picks
 * one builder by type, and that builder adds quads or triangles to the VertexHelper. The simple
 * and filled builders work on DrawingRect, which applies aspect and padding, while the sliced and
 * tiled ones cut the pixel-adjusted rectangle along the sprite's borders. Border and tile sizes go
 * from sprite pixels to canvas units through a division by pixelsPerUnit. Drawing reads
 * overrideSprite(), which falls back to the plain sprite and may still be null.
 */
#include "host/widgets/Image.h"

#include "host/core/Clamp.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/VertexHelper.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

namespace {

// A fill below this draws nothing at all.
constexpr float kMinFill = 0.001f;
// From here up a radial fill becomes one whole quad; horizontal and vertical fills are still cut
// at their exact amount.
constexpr float kFullFill = 0.999f;
// A tiled image never makes more quads than this; beyond it the tiles grow.
constexpr int32_t kMaxTiles = 16384;

// The value arrives already clamped by the setter, so asking for 1.5 on an image filled to 1
// compares equal and rebuilds nothing. Only the vertices are marked, unlike a change of sprite,
// which can also bring another texture and size.
template <typename T>
void Assign(Image& image, T& field, T value) {
    if (field != value) {
        field = value;
        image.SetVerticesDirty();
    }
}

// Border widths in canvas units, shrunk in proportion where a pair does not fit the rectangle.
glm::vec4 FittedBorders(glm::vec4 border, const Rect& r) {
    // Component i of the border is the low side of an axis and i + 2 its high side: x left, y
    // bottom, z right, w top.
    const float spans[2] = {r.width, r.height};
    for (int axis = 0; axis < 2; ++axis) {
        const float total = border[axis] + border[axis + 2];
        // Borders of 30 and 10 in a width of 20 add up to 40, so the scale of 0.5 leaves 15 and 5,
        // which just meet. A negative span gives zero borders, and the test on the total keeps the
        // division away from zero.
        if (total > spans[axis] && total > 0.0f) {
            const float scale = std::max(spans[axis], 0.0f) / total;
            border[axis] *= scale;
            border[axis + 2] *= scale;
        }
    }
    return border;
}

// Four cut lines on each axis with their texture coordinates; cell i lies between lines i and i +
// 1, which makes three by three cells.
struct Grid {
    std::array<float, 4> x, y, u, v;
};

Grid SlicedGrid(const Rect& r, const glm::vec4& b, const Rect& outer, const Rect& inner) {
    return {{r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()},
            {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()},
            {outer.xMin(), inner.xMin(), inner.xMax(), outer.xMax()},
            {outer.yMin(), inner.yMin(), inner.yMax(), outer.yMax()}};
}

// Where a ray from `c` at `angle` (degrees) leaves the unit square.
glm::vec2 LeaveSquare(const glm::vec2& c, float angle) {
    const glm::vec2 d(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    // The nearest side wins: t ends as the smallest distance along the ray at which either
    // coordinate reaches 0 or 1.
    float t = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // A component this close to zero is treated as parallel to that side. At 90 degrees the
        // cosine comes out as a tiny non-zero number, and for a centre lying on the side it could
        // give a distance of 0 and collapse the ray onto its start.
        if (d[axis] > 1e-6f) {
            t = std::min(t, (1.0f - c[axis]) / d[axis]);
        } else if (d[axis] < -1e-6f) {
            t = std::min(t, -c[axis] / d[axis]);
        }
    }
    // Rounding may put the point slightly outside the square; the clamp brings it back to the
    // border.
    return glm::clamp(c + d * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite_ != sprite) {
        sprite_ = std::move(sprite);
        SetAllDirty();
    }
}

// The comparison is with the override itself, not with the sprite in effect. Passing null removes
// the override and lets the plain sprite show again.
void Image::setOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (overrideSprite_ != sprite) {
        overrideSprite_ = std::move(sprite);
        SetAllDirty();
    }
}

void Image::setType(Type type) {
    Assign(*this, type_, type);
}
void Image::setFillMethod(FillMethod method) {
    Assign(*this, fillMethod_, method);
}
void Image::setFillAmount(float amount) {
    Assign(*this, fillAmount_, Clamp(amount, 0.0f, 1.0f));
}
void Image::setFillOrigin(int32_t origin) {
    Assign(*this, fillOrigin_, origin);
}
void Image::setFillClockwise(bool clockwise) {
    Assign(*this, fillClockwise_, clockwise);
}
void Image::setFillCenter(bool fill) {
    Assign(*this, fillCenter_, fill);
}
void Image::setPreserveAspect(bool preserve) {
    Assign(*this, preserveAspect_, preserve);
}
void Image::setPixelsPerUnitMultiplier(float multiplier) {
    // The lower bound keeps the multiplier from making pixelsPerUnit zero or negative, since sizes
    // are divided by it.
    Assign(*this, pixelsPerUnitMultiplier_, std::max(multiplier, 0.01f));
}

bool Image::hasBorder() const {
    return overrideSprite() && overrideSprite()->hasBorder();
}

// A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite pixels
// cover 32 canvas units. While the image is not attached, or has no canvas, the reference is 100.
float Image::pixelsPerUnit() const {
    const float spritePixels = overrideSprite() ? overrideSprite()->pixelsPerUnit() : 100.0f;
    const Canvas* c = attached() ? canvas() : nullptr;
    const float reference = c ? c->referencePixelsPerUnit : 100.0f;
    return spritePixels / reference * pixelsPerUnitMultiplier_;
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return overrideSprite() ? overrideSprite()->texture() : Texture::White();
}

float Image::preferredWidth() const {
    return overrideSprite() ? overrideSprite()->size().x / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    return overrideSprite() ? overrideSprite()->size().y / pixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    if (!overrideSprite()) {
        return;
    }
    RectTransform& rect = rectTransform();
    // Bringing both anchors to one point makes the size delta the whole size instead of an
    // addition to the span between them.
    rect.setAnchorMax(rect.anchorMin());
    rect.setSizeDelta({preferredWidth(), preferredHeight()});
    SetAllDirty();
}

// The rectangle a simple or filled sprite really covers: first narrowed to the sprite's
// proportions if asked, then reduced by its padding. The size checks guard the divisions below.
Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const auto& s = overrideSprite();
    if (!s) {
        return r;
    }
    const glm::vec2 size = s->size();
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return r;
    }
    if (preserveAspect_ && r.width > 0.0f && r.height > 0.0f) {
        const glm::vec2 pivot = rectTransform().pivot();
        const float spriteRatio = size.x / size.y;
        // A sprite relatively wider than the rectangle keeps the width and loses height; otherwise
        // the width shrinks. A square sprite in 200 by 100 becomes 100 wide, and a pivot of 0.5
        // moves x by 50, so the spare room is shared out by the pivot.
        if (spriteRatio > r.width / r.height) {
            const float old = r.height;
            r.height = r.width / spriteRatio;
            r.y += (old - r.height) * pivot.y;
        } else {
            const float old = r.width;
            r.width = r.height * spriteRatio;
            r.x += (old - r.width) * pivot.x;
        }
    }
    const glm::vec4 pad = s->padding();
    // Padding is counted in the sprite's own pixels and scaled with the rectangle. With a size of
    // 100 and padding of 10 left and 20 right, a width of 200 starts 20 further in and is 140
    // wide.
    return {r.x + r.width * pad.x / size.x, r.y + r.height * pad.y / size.y,
            r.width * (size.x - pad.x - pad.z) / size.x, r.height * (size.y - pad.y - pad.w) / size.y};
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    switch (type_) {
        case Type::Simple:
            BuildSimple(vh);
            break;
        case Type::Sliced:
            BuildSliced(vh);
            break;
        case Type::Tiled:
            BuildTiled(vh);
            break;
        case Type::Filled:
            BuildFilled(vh);
            break;
    }
}

void Image::BuildSimple(VertexHelper& vh) const {
    AddRectQuad(vh, DrawingRect(), overrideSprite() ? overrideSprite()->uvRect() : Rect{0, 0, 1, 1});
}

// Nine quads, column by column from the left, each column from the bottom up (the centre one left out
// without fillCenter).
void Image::BuildSliced(VertexHelper& vh) const {
    if (!hasBorder()) {
        BuildSimple(vh);
        return;
    }
    const auto& s = overrideSprite();
    const Rect r = GetPixelAdjustedRect();
    const Grid g = SlicedGrid(r, FittedBorders(s->border() / pixelsPerUnit(), r), s->uvRect(), s->innerUvRect());
    const Color32 c = Color32::From(color_);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) {
                continue;
            }
            vh.AddRect({g.x[x], g.y[y]}, {g.x[x + 1], g.y[y + 1]}, c, {g.u[x], g.v[y]}, {g.u[x + 1], g.v[y + 1]});
        }
    }
}

// Corners keep their size, edges repeat along their length, the centre repeats both ways; the last tile of a
// row or column is cut, texture and all.
void Image::BuildTiled(VertexHelper& vh) const {
    const auto& s = overrideSprite();
    if (!s) {
        BuildSimple(vh);
        return;
    }
    const Rect r = GetPixelAdjustedRect();
    const float ppu = pixelsPerUnit();
    const glm::vec4 border = hasBorder() ? FittedBorders(s->border() / ppu, r) : glm::vec4(0.0f);
    const Rect outer = s->uvRect();
    // Without borders the outer lines coincide, so the side cells have no width or height and are
    // skipped below, leaving the centre to cover the rectangle.
    const Grid g = SlicedGrid(r, border, outer, hasBorder() ? s->innerUvRect() : outer);
    // One tile is the sprite's middle part, between the borders, at its natural size.
    glm::vec2 tile((s->rect().width - s->border().x - s->border().z) / ppu,
                   (s->rect().height - s->border().y - s->border().w) / ppu);
    const glm::vec2 centre(g.x[2] - g.x[1], g.y[2] - g.y[1]);
    // Borders that use up the sprite leave no middle to repeat; the tile then becomes the whole
    // centre, drawn once.
    if (tile.x <= 0.0f || tile.y <= 0.0f) {
        tile = centre;
    }
    const float count = (tile.x > 0 ? centre.x / tile.x : 1.0f) * (tile.y > 0 ? centre.y / tile.y : 1.0f);
    if (count > kMaxTiles) {
        // Both sides grow by the square root because the count falls with the tile's area: 65536
        // tiles are 4 times the limit, so each side doubles.
        tile *= std::sqrt(count / kMaxTiles);
    }
    const Color32 c = Color32::From(color_);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) {
                continue;
            }
            // Only the middle column and row repeat. Elsewhere the step equals the cell's own
            // span, so the loop runs once there. The check that follows also keeps a zero step
            // from looping forever.
            const float stepX = x == 1 ? tile.x : g.x[x + 1] - g.x[x];
            const float stepY = y == 1 ? tile.y : g.y[y + 1] - g.y[y];
            if (stepX <= 0.0f || stepY <= 0.0f) {
                continue;
            }
            // The small tolerance stops accumulated rounding from adding a sliver of a tile at the
            // far end.
            for (float px = g.x[x]; px < g.x[x + 1] - 1e-4f; px += stepX) {
                const float w = std::min(stepX, g.x[x + 1] - px);
                // A centre 100 wide with tiles of 30 gets three full tiles and one of 10, which
                // takes the first third of the texture span. Repeating by quads keeps the
                // coordinates inside the sprite's part of the texture.
                const float u1 = g.u[x] + (g.u[x + 1] - g.u[x]) * (w / stepX);
                for (float py = g.y[y]; py < g.y[y + 1] - 1e-4f; py += stepY) {
                    const float h = std::min(stepY, g.y[y + 1] - py);
                    const float v1 = g.v[y] + (g.v[y + 1] - g.v[y]) * (h / stepY);
                    vh.AddRect({px, py}, {px + w, py + h}, c, {g.u[x], g.v[y]}, {u1, v1});
                }
            }
        }
    }
}

void Image::BuildFilled(VertexHelper& vh) const {
    if (fillAmount_ < kMinFill) {
        return;
    }
    Rect r = DrawingRect();
    Rect uv = overrideSprite() ? overrideSprite()->uvRect() : Rect{0, 0, 1, 1};
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        // These references point into r and uv, so position and texture are cut by the same
        // fraction and one branch serves both axes.
        float& pos = axis == 0 ? r.x : r.y;
        float& size = axis == 0 ? r.width : r.height;
        float& uvPos = axis == 0 ? uv.x : uv.y;
        float& uvSize = axis == 0 ? uv.width : uv.height;
        // Origin 1 fills from the far end: at 0.25 a width of 200 starts 150 further on and is 50
        // wide. The shift has to come before the size is scaled, as it uses the full size.
        if (fillOrigin_ == 1) {
            pos += size * (1.0f - f);
            uvPos += uvSize * (1.0f - f);
        }
        size *= f;
        uvSize *= f;
        AddRectQuad(vh, r, uv);
        return;
    }
    if (f >= kFullFill) {
        AddRectQuad(vh, r, uv);
        return;
    }
    BuildRadial(vh, r, uv);
}

// The part of the rectangle inside a wedge around a corner, an edge's middle or the centre, as a fan of
// triangles split at the corners the wedge passes, so that each triangle has one straight outer edge.
void Image::BuildRadial(VertexHelper& vh, const Rect& r, const Rect& uv) const {
    // The double remainder brings negative origins into 0 to 3 as well: -1 becomes 3, which keeps
    // the table lookups in range.
    const int32_t origin = ((fillOrigin_ % 4) + 4) % 4;
    glm::vec2 centre(0.5f);
    float total = 360.0f;
    // Angles are in degrees, counterclockwise from the positive x axis, in the unit square before
    // it is stretched over the rectangle. A clockwise fill starts at clockwiseStart and runs down,
    // a counterclockwise one starts at counterStart and runs up.
    float clockwiseStart = -90.0f + 90.0f * static_cast<float>(origin);
    float counterStart = clockwiseStart;
    if (fillMethod_ == FillMethod::Radial90) {
        static constexpr glm::vec2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = kCorners[origin];
        total = 90.0f;
        clockwiseStart = 90.0f - 90.0f * static_cast<float>(origin);
        counterStart = clockwiseStart - total;
    } else if (fillMethod_ == FillMethod::Radial180) {
        static constexpr glm::vec2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = kEdges[origin];
        total = 180.0f;
        clockwiseStart = 180.0f - 90.0f * static_cast<float>(origin);
        counterStart = clockwiseStart - total;
    }
    const float sweep = total * fillAmount_;
    // Both directions end up as a rising range from a0 to a1. Radial90 at origin 0, clockwise and
    // filled to 0.75, starts at 90 and covers 22.5 to 90.
    const float a0 = fillClockwise_ ? clockwiseStart - sweep : counterStart;
    const float a1 = a0 + sweep;
    std::vector<float> angles{a0, a1};
    static constexpr glm::vec2 kSquare[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const glm::vec2& corner : kSquare) {
        const glm::vec2 d = corner - centre;
        // A corner that is the centre itself has no direction and cannot split the wedge.
        if (glm::dot(d, d) < 1e-8f) {
            continue;
        }
        float a = glm::degrees(std::atan2(d.y, d.x));
        // The corner's angle is moved by full turns into the 360 degrees from a0, so that it can
        // be compared with the range. In the example above only the corner (1, 1), at 45, falls
        // strictly inside, giving slices from 22.5 to 45 and from 45 to 90.
        while (a < a0) {
            a += 360.0f;
        }
        while (a >= a0 + 360.0f) {
            a -= 360.0f;
        }
        if (a > a0 && a < a1) {
            angles.push_back(a);
        }
    }
    // Corners were added in table order; neighbouring entries bound a slice only once sorted.
    std::sort(angles.begin(), angles.end());
    const Color32 c = Color32::From(color_);
    // Maps a point of the unit square to the rectangle and to the texture alike, so the picture
    // stays in place while the wedge uncovers it.
    auto vertex = [&](const glm::vec2& n) {
        vh.AddVert({r.x + n.x * r.width, r.y + n.y * r.height, 0.0f}, c,
                   {uv.x + n.x * uv.width, uv.y + n.y * uv.height});
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // A corner that almost coincides with an end of the wedge would give a triangle without
        // area.
        if (angles[i + 1] - angles[i] < 1e-4f) {
            continue;
        }
        const int32_t start = vh.currentVertCount();
        vertex(centre);
        vertex(LeaveSquare(centre, angles[i]));
        vertex(LeaveSquare(centre, angles[i + 1]));
        vh.AddTriangle(start, start + 1, start + 2);
    }
}

// Finds the sprite pixel under the point and compares its alpha with the threshold. A threshold of
// 0 or less accepts without reading the texture, and one above 1 refuses, since alpha cannot
// exceed 1.
bool Image::IsRaycastLocationValid(const glm::vec2& screenPoint, const Camera* camera) const {
    if (alphaHitTestMinimumThreshold <= 0.0f) {
        return true;
    }
    if (alphaHitTestMinimumThreshold > 1.0f) {
        return false;
    }
    const auto& s = overrideSprite();
    if (!s) {
        return true;
    }
    glm::vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, local)) {
        return false;
    }
    const Rect r = GetPixelAdjustedRect();
    const glm::vec2 p = local - glm::vec2(r.x, r.y);
    const glm::vec2 span(r.width, r.height);
    const glm::vec2 spriteSize(s->rect().width, s->rect().height);
    glm::vec2 pixel = span.x > 0 && span.y > 0 ? p / span * spriteSize : glm::vec2(0.0f);
    // Sliced borders keep their scale while the middle stretches, so each axis is mapped in three
    // parts. With a 100 pixel sprite, borders of 10 and one pixel per unit, the point 150 in a
    // width of 300 is halfway through the middle and reads pixel 50.
    if (type_ == Type::Sliced && hasBorder()) {
        const glm::vec4 border = FittedBorders(s->border() / pixelsPerUnit(), r);
        for (int axis = 0; axis < 2; ++axis) {
            const float low = border[axis];
            const float high = border[axis + 2];
            const float lowPixels = s->border()[axis];
            const float highPixels = s->border()[axis + 2];
            if (p[axis] < low) {
                pixel[axis] = p[axis] * pixelsPerUnit();
            } else if (p[axis] > span[axis] - high) {
                pixel[axis] = spriteSize[axis] - (span[axis] - p[axis]) * pixelsPerUnit();
            } else {
                const float middle = span[axis] - low - high;
                const float t = middle > 0 ? (p[axis] - low) / middle : 0.0f;
                pixel[axis] = lowPixels + t * (spriteSize[axis] - lowPixels - highPixels);
            }
        }
    }
    const Texture& texture = *s->texture();
    // A point on the far edge would give an index one past the last pixel; the clamp keeps the
    // read inside the texture.
    const int32_t x = std::clamp(static_cast<int32_t>(s->rect().x + pixel.x), 0, texture.width() - 1);
    const int32_t y = std::clamp(static_cast<int32_t>(s->rect().y + pixel.y), 0, texture.height() - 1);
    // Alpha is the lowest byte of the packed pixel.
    const float alpha = static_cast<float>(texture.GetPixel(x, y) & 0xFFu) / 255.0f;
    return alpha >= alphaHitTestMinimumThreshold;
}

// Saved entries bind the fields themselves, while script properties go through the setters and so
// get their clamping and dirty marks. The override sprite is a property only and is not saved.
void Image::Describe(script::Class<Image>& c) {
    c.Extends<Graphic>();
    c.Saved("sprite", &Image::sprite_);
    c.Saved("type", &Image::type_);
    c.Saved("fillMethod", &Image::fillMethod_);
    c.Saved("fillAmount", &Image::fillAmount_);
    c.Saved("fillOrigin", &Image::fillOrigin_);
    c.Saved("fillClockwise", &Image::fillClockwise_);
    c.Saved("fillCenter", &Image::fillCenter_);
    c.Saved("preserveAspect", &Image::preserveAspect_);
    c.Saved("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
    c.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
    c.Property("sprite", &Image::sprite, &Image::setSprite);
    c.Property("overrideSprite", &Image::overrideSprite, &Image::setOverrideSprite);
    c.Property("type", &Image::type, &Image::setType);
    c.Property("fillMethod", &Image::fillMethod, &Image::setFillMethod);
    c.Property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
    c.Property("fillOrigin", &Image::fillOrigin, &Image::setFillOrigin);
    c.Property("fillClockwise", &Image::fillClockwise, &Image::setFillClockwise);
    c.Property("fillCenter", &Image::fillCenter, &Image::setFillCenter);
    c.Property("preserveAspect", &Image::preserveAspect, &Image::setPreserveAspect);
    c.Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::setPixelsPerUnitMultiplier);
    c.Property("hasBorder", &Image::hasBorder);
    c.Property("pixelsPerUnit", &Image::pixelsPerUnit);
    c.Property("preferredWidth", &Image::preferredWidth);
    c.Property("preferredHeight", &Image::preferredHeight);
}

}  // namespace host
