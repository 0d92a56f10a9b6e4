/*
 * Grows glyph triangles outward while their texture keeps its scale. ForEachTriangle passes the
 * corners in threes, GlyphTriangle::Of takes a snapshot of three corners, and Grow then moves
 * single corners against it. Take the snapshot before any corner of the triangle moves, since Grow
 * relies on the stored centre, edges and uv steps.
 */
#include "ui/effects/GlyphGrowth.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr float kShortEdge = 1e-5f;

glm::vec2 Normalised(const glm::vec2& v) {
    const float length = glm::length(v);
    return length <= kShortEdge ? glm::vec2(0.0f) : v / length;
}

// The uv change along one edge for a move of `d` along its axis; a zero-length edge gives none.
glm::vec2 UvStep(const glm::vec2& edge, const glm::vec2& uvStep, float sign, float d) {
    const float length = glm::length(edge);
    return length > 0.0f ? sign * d * uvStep / length : glm::vec2(0.0f);
}

}  // namespace

float GlyphExtremes::_Min(float a, float b, float c) {
    return std::min({a, b, c});
}

float GlyphExtremes::_Max(float a, float b, float c) {
    return std::max({a, b, c});
}

glm::vec2 GlyphExtremes::_Min(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return glm::min(a, glm::min(b, c));
}

glm::vec2 GlyphExtremes::_Max(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return glm::max(a, glm::max(b, c));
}

GlyphTriangle GlyphTriangle::Of(const host::UIVertex& a, const host::UIVertex& b, const host::UIVertex& c) {
    const glm::vec2 pa(a.position), pb(b.position), pc(c.position);
    const glm::vec2 ta(a.uv0), tb(b.uv0), tc(c.uv0);
    GlyphTriangle t;
    // The middle of the bounding box, not the mean of the corners: for half of an upright
    // rectangle it is the rectangle's own centre, so both halves grow about one point.
    t.center = (GlyphExtremes::_Min(pa, pb, pc) + GlyphExtremes::_Max(pa, pb, pc)) * 0.5f;
    const glm::vec2 e1 = pb - pa, e2 = pc - pb;
    const glm::vec2 t1 = tb - ta, t2 = tc - tb;
    // Directions are compared, not lengths. Corners (0,0), (0,10), (10,10) give edges (0,10) and
    // (10,0), so the second becomes edgeX; a tie also picks the second.
    if (std::fabs(Normalised(e1).x) > std::fabs(Normalised(e2).x)) {
        t.edgeX = e1, t.uvX = t1, t.edgeY = e2, t.uvY = t2;
    } else {
        t.edgeX = e2, t.uvX = t2, t.edgeY = e1, t.uvY = t1;
    }
    const glm::vec2 lo = GlyphExtremes::_Min(ta, tb, tc), hi = GlyphExtremes::_Max(ta, tb, tc);
    t.uvBox = glm::vec4(lo, hi);
    return t;
}

void GlyphTriangle::Grow(host::UIVertex& v, float width) const {
    const float dx = v.position.x > center.x ? width : -width;
    const float dy = v.position.y > center.y ? width : -width;
    v.position.x += dx;
    v.position.y += dy;
    // The sign makes up for an edge that runs left or down. With edgeX (-10,0), uvX (-0.2,0) and
    // dx 2, u changes by -1 * 2 * -0.2 / 10 = 0.04.
    const float sx = edgeX.x > 0.0f ? 1.0f : -1.0f;
    const float sy = edgeY.y > 0.0f ? 1.0f : -1.0f;
    const glm::vec2 uv = glm::vec2(v.uv0) + UvStep(edgeX, uvX, sx, dx) + UvStep(edgeY, uvY, sy, dy);
    v.uv0.x = uv.x;
    v.uv0.y = uv.y;
}

void ForEachTriangle(std::vector<host::UIVertex>& stream,
                     const std::function<void(host::UIVertex&, host::UIVertex&, host::UIVertex&)>& each) {
    for (size_t i = 0; i + 3 <= stream.size(); i += 3) {
        each(stream[i], stream[i + 1], stream[i + 2]);
    }
}

}  // namespace ui
