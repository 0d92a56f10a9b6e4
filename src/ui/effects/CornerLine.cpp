/*
 * Replaces a graphic's mesh by thick lines, and moves an object along a smooth curve; the two
 * parts share no state. AddLine turns two points into four stored corners through AddJoinVert, and
 * ModifyMesh makes two triangles of each four, so the corners' number and order matter. Refresh
 * must run again after the object moves, because its screen offset is written into the vertices.
 * For the curve, way points go in first, StartMove resets the clock, and Update advances it until
 * the end calls the stored function.
 */
#include "ui/effects/CornerLine.h"

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/render/Camera.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/VertexHelper.h"

#include <cmath>
#include <limits>

namespace ui {

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
// Extra width beyond `LineWidth`, which the shader feathers.
constexpr float kWidthPad = 2.0f;
constexpr float kMostlyUpright = 0.5f;
constexpr size_t kEnds = 4;

std::vector<host::UIVertex>& Scratch() {
    static std::vector<host::UIVertex> list;
    return list;
}

// Which side of the line a point lies on, the line's constant taken once more for z + 1.
float Side(const glm::vec3& p, const glm::vec3& line) {
    return p.x * line.x + p.y * line.y + (p.z + 1.0f) * line.z;
}

}  // namespace

// Gives a, b, c of a*x + b*y + c = 0, with a = 1, or with a = 0 and b = 1 for a level line. From
// (1, 0) to (3, 4): b = 2 / -4 = -0.5 and c = -1; at the second point 3 - 2 - 1 = 0.
glm::vec3 CornerLine::linePara(glm::vec3 p1, glm::vec3 p2) {
    if (std::abs(p1.y - p2.y) < kEpsilon) {
        return {0.0f, 1.0f, -p2.y};
    }
    return {1.0f, (p2.x - p1.x) / (p1.y - p2.y), (p1.x - p2.x) / (p1.y - p2.y) * p1.y - p1.x};
}

// Solves both equations by determinants; parallel lines have no single crossing and give the
// origin.
glm::vec3 CornerLine::crossPoint(glm::vec3 l1, glm::vec3 l2) {
    const float d = l1.x * l2.y - l1.y * l2.x;
    if (std::abs(d) < kEpsilon) {
        return glm::vec3(0.0f);
    }
    return {(l1.y * l2.z - l1.z * l2.y) / d, (l1.z * l2.x - l1.x * l2.z) / d, 0.0f};
}

host::UIVertex CornerLine::newVertex(glm::vec3 pos, glm::vec3 cam, glm::vec3 line, float width,
                                     const host::Color& color) {
    host::UIVertex v;
    v.position = pos;
    v.normal = glm::vec3(0.0f);
    v.tangent = {0.0f, 0.0f, cam.x, cam.y};
    v.color = host::Color32::From(color);
    v.uv0 = {1.0f, 0.0f, 0.0f, 0.0f};
    v.uv1 = {line.x, line.y, line.z, 0.0f};
    v.uv2 = {line.z, width, 0.0f, 0.0f};
    v.uv3 = glm::vec4(0.0f);
    return v;
}

void CornerLine::AddJoinVert(glm::vec3 p, glm::vec3 join, glm::vec3 corner, int32_t type, float w, glm::vec3 para) {
    const float n = std::sqrt(para.x * para.x + para.y * para.y);
    const glm::vec3 jl = linePara(p, join);
    JoinVerts v1, v2;
    // Since a*x + b*y + c comes out n times the true distance, the half-width is multiplied by n
    // to match: at 45 degrees with w = 6 it is 1.414 * 3 = 4.24.
    v1.width = v2.width = n * 0.5f * w;
    switch (type) {
        case End_H: {
            // With a = 1, a strip of width w covers a length of n * w on a level cut. corner.x
            // slides that cut: -1 puts it from 0 to +e, 0 from -e/2 to +e/2, and 1 from -e to 0.
            const float e = n * w;
            v1.pos = p + glm::vec3(-e * (corner.x + 1.0f) / 2.0f, 0.0f, 0.0f);
            v2.pos = p + glm::vec3(-e * (corner.x - 1.0f) / 2.0f, 0.0f, 0.0f);
            break;
        }
        case End_V: {
            const float e = n * w / std::abs(para.y);
            v1.pos = p + glm::vec3(0.0f, -e * (corner.y + 1.0f) / 2.0f, 0.0f);
            v2.pos = p + glm::vec3(0.0f, -e * (corner.y - 1.0f) / 2.0f, 0.0f);
            break;
        }
        case Join: {
            const bool upright = para.x > kMostlyUpright;
            const float k = upright ? corner.x : corner.y;
            // Shifts the line by k * w through its constant and crosses it with the line from p to
            // join. That crossing is one corner of the mitre, p itself the other.
            glm::vec3 x = crossPoint(jl, {para.x, para.y, para.z + k * w});
            if (upright) {
                x.y -= 2.0f * corner.y;
            } else {
                x.x -= 2.0f * corner.x;
            }
            v1.pos = x;
            v2.pos = p;
            break;
        }
        default:
            break;
    }
    listLinkVerts.push_back(v1);
    listLinkVerts.push_back(v2);
}

void CornerLine::AddLine(glm::vec3 point1, int32_t type1, glm::vec3 join1, glm::vec2 corner1, glm::vec3 point2,
                         int32_t type2, glm::vec3 join2, glm::vec2 corner2, int32_t addFlag) {
    if (addFlag == kClear) {
        listLinkVerts.clear();
    }
    if (point1.x > point2.x || point1.y > point2.y) {
        swapSeat(point1, point2);
        swapSeat(type1, type2);
        swapSeat(join1, join2);
        swapSeat(corner1, corner2);
    }
    const glm::vec3 para = linePara(point1, point2);
    const float w = LineWidth + kWidthPad;
    AddJoinVert(point1, join1, glm::vec3(corner1, 0.0f), type1, w, para);
    AddJoinVert(point2, join2, glm::vec3(corner2, 0.0f), type2, w, para);
    if (addFlag == kRebuild) {
        RefreshGraphic();
    }
}

// Without a camera nothing happens, not even a rebuild. The offset counts pixels from the middle
// of the view: at a width of 1920, screen x 1000 gives 40.
void CornerLine::Refresh() {
    if (!UICam) {
        return;
    }
    const glm::vec3 s = UICam->WorldToScreenPoint(transform().position());
    camPos = {s.x - static_cast<float>(UICam->pixelWidth()) * 0.5f,
              s.y - static_cast<float>(UICam->pixelHeight()) * 0.5f, s.z};
    RefreshGraphic();
}

void CornerLine::Start() {
    if (host::Graphic* g = graphic()) {
        if (host::Canvas* canvas = g->canvas()) {
            canvas->additionalShaderChannels |= host::Canvas::kTexCoord1 | host::Canvas::kTexCoord2 |
                                                host::Canvas::kTexCoord3 | host::Canvas::kTangent |
                                                host::Canvas::kNormal;
        }
    }
    Refresh();
}

void CornerLine::ModifyMesh(host::VertexHelper& vh) {
    if (listLinkVerts.size() < kEnds) {
        return;
    }
    std::vector<host::UIVertex>& out = Scratch();
    out.clear();
    for (size_t i = 0; i + kEnds <= listLinkVerts.size(); i += kEnds) {
        JoinVerts* v = &listLinkVerts[i];
        const glm::vec3 line = linePara((v[0].pos + v[1].pos) * 0.5f, (v[2].pos + v[3].pos) * 0.5f);
        // Corners 0 and 2 must lie on the same side of the line, or the triangles 0 1 2 and 2 3 1
        // would form a bow tie. The swap changes the stored list, so later rebuilds find it in
        // order.
        if (Side(v[0].pos, line) * Side(v[2].pos, line) < 0.0f) {
            std::swap(v[2], v[3]);
        }
        const float width = v[0].width;
        for (size_t corner : {0, 1, 2, 2, 3, 1}) {
            out.push_back(newVertex(v[corner].pos, camPos, line, width, LineColor));
        }
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(out);
}

void CornerLine::Describe(host::script::Class<CornerLine>& c) {
    c.Extends<host::BaseMeshEffect>();
    c.Field("UICam", &CornerLine::UICam);
    c.Field("LineColor", &CornerLine::LineColor);
    c.Field("LineWidth", &CornerLine::LineWidth);
    c.Method("Refresh", &CornerLine::Refresh);
    c.Method("AddLine", &CornerLine::AddLine);
}

CatmullPath::CatmullPath() {
    UseHooks(host::kUpdate);
}

void CatmullPath::AddWayPoint(glm::vec3 _point, bool _clear) {
    if (_clear) {
        wayvecs.clear();
    }
    wayvecs.push_back(_point);
}

void CatmullPath::StartMove(host::script::Function func) {
    stay_func = std::move(func);
    ++stores_;
    cat_stay = false;
    cat_timer = 0.0f;
}

void CatmullPath::Update() {
    if (cat_stay) {
        return;
    }
    cat_timer += host::Time::deltaTime();
    if (cat_timer > 0.0f) {
        moveInCatmullRomPoints(cat_timer);
    }
}

void CatmullPath::moveInCatmullRomPoints(float t) {
    // The clock accelerates: after 1 second with the default factors, u = 1 + 0.6 = 1.6, which
    // means segment 1 at 0.6 of its length.
    float u = cat_timescale * t;
    u = u + u * (sq_factor * u);
    const auto s = static_cast<int32_t>(u);
    const auto segments = static_cast<int32_t>(wayvecs.size());
    // Six points give segments 0 to 2. With fewer than four points the limit is negative, so the
    // run ends at its first step and the object stays put.
    if (s <= segments - kSpan) {
        setPosition(s, u - static_cast<float>(s));
        return;
    }
    // However far the frame jumped, the run ends on the last segment's end.
    setPosition(segments - kSpan, 1.0f);
    // Set before the call, so that a StartMove made inside the function can clear it and begin a
    // new run.
    cat_stay = true;
    // A function stored while it runs (even this one again) is kept for the next run.
    const uint32_t stores = stores_;
    const host::script::Function called = stay_func;
    called.Call();
    if (stores_ == stores) {
        stay_func = {};
    }
}

// Evaluates a cubic from p1 (t = 0) to p2 (t = 1). The slope m2 at its end equals the next
// segment's m1, so the direction does not jump at a way point. An index without four points is
// ignored.
void CatmullPath::setPosition(int32_t sidx, float t) {
    if (sidx < 0 || static_cast<size_t>(sidx) + kSpan > wayvecs.size()) {
        return;
    }
    const glm::vec3& p0 = wayvecs[static_cast<size_t>(sidx)];
    const glm::vec3& p1 = wayvecs[static_cast<size_t>(sidx) + 1];
    const glm::vec3& p2 = wayvecs[static_cast<size_t>(sidx) + 2];
    const glm::vec3& p3 = wayvecs[static_cast<size_t>(sidx) + 3];
    const glm::vec3 m1 = factor * (p2 - p0);
    const glm::vec3 m2 = factor * (p3 - p1);
    transform().setLocalPosition(p1 + m1 * t + (3.0f * (p2 - p1) - 2.0f * m1 - m2) * (t * t) +
                                 (m1 + m2 - 2.0f * (p2 - p1)) * (t * t * t));
}

void CatmullPath::Describe(host::script::Class<CatmullPath>& c) {
    c.Extends<host::Component>();
    c.Field("waytrans", &CatmullPath::waytrans);
    c.Field("factor", &CatmullPath::factor);
    c.Field("sq_factor", &CatmullPath::sq_factor);
    c.Field("cat_timescale", &CatmullPath::cat_timescale);
    c.Method("AddWayPoint", &CatmullPath::AddWayPoint);
    c.Method("StartMove", &CatmullPath::StartMove);
}

}  // namespace ui
