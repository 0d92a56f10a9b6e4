#include "JigsawCutter.h"

#include "host/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace jigsaw {

namespace {

// A tab reaches this share of the shorter of its edge and the cells it joins, and never further than kMaxTab, so
// that a piece still fits a tray cell.
constexpr double kTabDepth = 0.25;
constexpr double kMaxTab = 35.0;
// A tab's size and place along its edge vary by this much, so the cut looks cut by hand.
constexpr double kTabSizeJitter = 0.1;
constexpr double kTabShiftJitter = 0.08;
// Edges shorter than this, left where staggered rows meet, stay straight.
constexpr double kMinTabEdge = 60.0;
// Room around an outline in its sprite for the rasteriser's soft rim. A sprite's sides are whole multiples of
// kBoundsGrid units, so that rasterised at a tenth more (or a fifth) it still has whole pixels.
constexpr double kBoundsPad = 1.0;
constexpr double kBoundsGrid = 10.0;
constexpr double kSame = 1e-6;

// The knob of a tab in units of its size: along the edge from its centre, and out from the edge.
struct KnobPoint {
    double along, out;
};
constexpr KnobPoint kKnobStart{-0.6, 0.0};
constexpr std::array<std::array<KnobPoint, 3>, 4> kKnob{{
    {{{-0.3, 0.0}, {-0.16, 0.2}, {-0.3, 0.45}}},
    {{{-0.52, 0.72}, {-0.34, 1.0}, {0.0, 1.0}}},
    {{{0.34, 1.0}, {0.52, 0.72}, {0.3, 0.45}}},
    {{{0.16, 0.2}, {0.3, 0.0}, {0.6, 0.0}}},
}};

// Designed cuts by piece count: cells per row, top first. Rows of different widths meet in a brick bond.
const std::map<int32_t, std::vector<std::vector<int32_t>>>& Designs() {
    static const std::map<int32_t, std::vector<std::vector<int32_t>>> designs{
        {6, {{3, 3}}},
        {7, {{4, 3}, {3, 4}}},
        {8, {{4, 4}, {3, 5}}},
        {9, {{3, 3, 3}, {4, 5}, {5, 4}}},
        {10, {{3, 4, 3}, {5, 5}, {4, 3, 3}, {3, 3, 4}}},
        {12, {{4, 4, 4}, {3, 3, 3, 3}}},
        {14, {{5, 4, 5}, {4, 3, 4, 3}}},
    };
    return designs;
}

Point Lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Cubic Straight(Point from, Point to) {
    return {Lerp(from, to, 1.0 / 3.0), Lerp(from, to, 2.0 / 3.0), to};
}

bool Before(Point a, Point b) {
    return a.x < b.x - kSame || (std::abs(a.x - b.x) <= kSame && a.y < b.y - kSame);
}

// The same edge always draws the same tab: its look comes from the seed and the edge's place alone.
uint64_t EdgeSeed(uint64_t seed, Point a, Point b) {
    uint64_t h = seed * 0x9E3779B97F4A7C15ull;
    for (double v : {a.x, a.y, b.x, b.y}) {
        h = (h ^ static_cast<uint64_t>(std::llround(v * 1000.0))) * 0x100000001B3ull;
    }
    return h;
}

// The edge from `a` to `b` (in its canonical direction) as cubics; `across` is the extent of the cells it joins.
std::vector<Cubic> EdgeCurves(Point a, Point b, double across, bool interior, uint64_t seed) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (!interior || length < kMinTabEdge) {
        return {Straight(a, b)};
    }
    host::Random random(EdgeSeed(seed, a, b));
    const double jitter = 1.0 + static_cast<double>(random.Range(-1.0f, 1.0f)) * kTabSizeJitter;
    const double size = std::min(kMaxTab, kTabDepth * std::min(length, across) * jitter);
    const double centre = length * (0.5 + static_cast<double>(random.Range(-1.0f, 1.0f)) * kTabShiftJitter);
    const double side = random.Range(0, 2) == 0 ? 1.0 : -1.0;
    const Point along{(b.x - a.x) / length, (b.y - a.y) / length};
    const Point out{-along.y * side, along.x * side};
    auto at = [&](KnobPoint k) {
        const double u = centre + k.along * size;
        const double v = k.out * size;
        return Point{a.x + along.x * u + out.x * v, a.y + along.y * u + out.y * v};
    };
    std::vector<Cubic> curves{Straight(a, at(kKnobStart))};
    for (const auto& k : kKnob) {
        curves.push_back({at(k[0]), at(k[1]), at(k[2])});
    }
    curves.push_back(Straight(curves.back().to, b));
    return curves;
}

// Appends the run from `from` to `to` to an outline drawn in that direction.
void AppendEdge(std::vector<Cubic>& curves, Point from, Point to, double across, bool interior, uint64_t seed) {
    if (Before(from, to)) {
        const auto edge = EdgeCurves(from, to, across, interior, seed);
        curves.insert(curves.end(), edge.begin(), edge.end());
        return;
    }
    const auto edge = EdgeCurves(to, from, across, interior, seed);
    for (size_t i = edge.size(); i-- > 0;) {
        const Point end = i == 0 ? to : edge[i - 1].to;
        curves.push_back({edge[i].c2, edge[i].c1, end});
    }
}

// Where a row's cells divide, strictly inside (x0, x1).
std::vector<double> Breaks(double width, int32_t cells, double x0, double x1) {
    std::vector<double> breaks;
    for (int32_t k = 1; k < cells; ++k) {
        const double x = width * k / cells;
        if (x > x0 + kSame && x < x1 - kSame) {
            breaks.push_back(x);
        }
    }
    return breaks;
}

// A horizontal side of a cell from x `from` to `to` at height y, cut where the neighbouring row divides.
void AppendSide(std::vector<Cubic>& curves, double y, double from, double to, const std::vector<double>& breaks,
                double across, bool interior, uint64_t seed) {
    std::vector<double> xs{from};
    if (from < to) {
        xs.insert(xs.end(), breaks.begin(), breaks.end());
    } else {
        xs.insert(xs.end(), breaks.rbegin(), breaks.rend());
    }
    xs.push_back(to);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        AppendEdge(curves, {xs[i], y}, {xs[i + 1], y}, across, interior, seed);
    }
}

Box BoundsOf(const Outline& outline) {
    const auto points = JigsawCutter::Flatten(outline, 24);
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    // Grown evenly about the outline's centre; rounding noise must not add a whole step.
    auto side = [](double from, double to, double& lo, double& hi) {
        const double size = std::ceil((to - from + 2 * kBoundsPad - kSame) / kBoundsGrid) * kBoundsGrid;
        lo = (from + to - size) * 0.5;
        hi = lo + size;
    };
    Box bounds;
    side(box.x0, box.x1, bounds.x0, bounds.x1);
    side(box.y0, box.y1, bounds.y0, bounds.y1);
    return bounds;
}

// Rows for a count with no design of its own: about as many as keep cells square, filled evenly.
std::vector<int32_t> EvenRows(int32_t count) {
    const int32_t rows = std::max(1, static_cast<int32_t>(std::lround(std::sqrt(count * 0.75))));
    std::vector<int32_t> layout(static_cast<size_t>(rows), count / rows);
    for (int32_t extra = count % rows, i = 0; extra > 0; --extra, ++i) {
        layout[static_cast<size_t>(i)] += 1;
    }
    return layout;
}

}  // namespace

std::vector<int32_t> JigsawCutter::Layout(int32_t count, int32_t variant) {
    if (count < 1) {
        throw std::invalid_argument(fmt::format("a picture needs at least one piece, not {}", count));
    }
    const auto& designs = Designs();
    if (auto found = designs.find(count); found != designs.end()) {
        return found->second[static_cast<size_t>(std::max(variant, 0)) % found->second.size()];
    }
    return EvenRows(count);
}

std::vector<Piece> JigsawCutter::Cut(double width, double height, const std::vector<int32_t>& rows, uint64_t seed) {
    std::vector<Piece> pieces;
    const auto rowCount = static_cast<int32_t>(rows.size());
    const double rowHeight = height / rowCount;
    for (int32_t r = 0; r < rowCount; ++r) {
        const int32_t cells = rows[static_cast<size_t>(r)];
        const double cellWidth = width / cells;
        const double y0 = rowHeight * r;
        const double y1 = rowHeight * (r + 1);
        for (int32_t i = 0; i < cells; ++i) {
            const double x0 = width * i / cells;
            const double x1 = width * (i + 1) / cells;
            Piece piece;
            piece.cell = {x0, y0, x1, y1};
            piece.outline.start = {x0, y0};
            auto& curves = piece.outline.curves;
            const auto above = r > 0 ? Breaks(width, rows[static_cast<size_t>(r - 1)], x0, x1) : std::vector<double>{};
            const auto below =
                r + 1 < rowCount ? Breaks(width, rows[static_cast<size_t>(r + 1)], x0, x1) : std::vector<double>{};
            AppendSide(curves, y0, x0, x1, above, rowHeight, r > 0, seed);
            AppendEdge(curves, {x1, y0}, {x1, y1}, cellWidth, i + 1 < cells, seed);
            AppendSide(curves, y1, x1, x0, below, rowHeight, r + 1 < rowCount, seed);
            AppendEdge(curves, {x0, y1}, {x0, y0}, cellWidth, i > 0, seed);
            piece.bounds = BoundsOf(piece.outline);
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

std::vector<Point> JigsawCutter::Flatten(const Outline& outline, int32_t steps) {
    std::vector<Point> points{outline.start};
    Point from = outline.start;
    for (const Cubic& c : outline.curves) {
        for (int32_t s = 1; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const double u = 1.0 - t;
            const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
            points.push_back(
                {a * from.x + b * c.c1.x + d * c.c2.x + e * c.to.x, a * from.y + b * c.c1.y + d * c.c2.y + e * c.to.y});
        }
        from = c.to;
    }
    return points;
}

std::string JigsawCutter::PathData(const Outline& outline) {
    std::string d = fmt::format("M{:.2f} {:.2f}", outline.start.x, outline.start.y);
    for (const Cubic& c : outline.curves) {
        d += fmt::format("C{:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f}", c.c1.x, c.c1.y, c.c2.x, c.c2.y, c.to.x, c.to.y);
    }
    return d + "Z";
}

}  // namespace jigsaw
