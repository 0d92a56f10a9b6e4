/*
 * Turns drawing calls into SVG text kept in two growing strings, one for gradients and one for
 * shapes. The scenery methods work out coordinates from a position and a size and append markup
 * through Add, with gradient fills from Linear and Radial, which store the gradient and hand back
 * a reference to it. Shapes land in call order and later ones cover earlier ones, so a picture is
 * built from back to front. Stars and Glints also take numbers from the scene's random source, so
 * their place among the calls decides which numbers they get. Text joins the two strings.
 */
#include "JigsawScene.h"

#include <cmath>
#include <numbers>

namespace jigsaw {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr double kRollStep = 20.0;  // units between the sampled points of a rolling line
constexpr const char* kCream = "#FFF6E5";
constexpr const char* kInk = "#2A2F5B";

std::string Stops(const std::vector<JigsawScene::Stop>& stops) {
    std::string text;
    for (const auto& s : stops) {
        text +=
            fmt::format(R"~(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)~", s.offset, s.colour, s.opacity);
    }
    return text;
}

}  // namespace

// The seed goes to random_, the one source behind Random() and so behind Stars and Glints.
JigsawScene::JigsawScene(double width, double height, uint64_t seed) : width_(width), height_(height), random_(seed) {}

// Scales one draw linearly into the range: a draw of 0.25 with 8 and 26 gives 12.5. Each call
// advances random_, so an added or removed call shifts the numbers of those after it.
double JigsawScene::Random(double min, double max) {
    return min + (max - min) * static_cast<double>(random_.Value());
}

// Linear and Radial share the counter ids_, so a linear g0 is followed by a radial g1 and never by
// a second g0. Every call adds a new definition, even for equal stops. Each scene counts from g0
// again, so the texts of two scenes would clash inside one SVG document.
std::string JigsawScene::Linear(const std::vector<Stop>& stops, double x1, double y1, double x2, double y2) {
    const std::string id = fmt::format("g{}", ids_++);
    defs_ += fmt::format(R"~(<linearGradient id="{}" x1="{}" y1="{}" x2="{}" y2="{}">{}</linearGradient>)~", id, x1, y1,
                         x2, y2, Stops(stops));
    return fmt::format("url(#{})", id);
}

std::string JigsawScene::Radial(const std::vector<Stop>& stops, double cx, double cy, double r) {
    const std::string id = fmt::format("g{}", ids_++);
    defs_ += fmt::format(R"~(<radialGradient id="{}" cx="{}" cy="{}" r="{}">{}</radialGradient>)~", id, cx, cy, r,
                         Stops(stops));
    return fmt::format("url(#{})", id);
}

// The basic shapes round coordinates to one decimal and opacity to two. A fill may be a plain
// colour or the reference that Linear or Radial returns.
void JigsawScene::Circle(double x, double y, double r, const std::string& fill, double opacity) {
    Add(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}" opacity="{:.2f}"/>)~", x, y, r, fill, opacity);
}

void JigsawScene::Ellipse(double x, double y, double rx, double ry, const std::string& fill, double opacity) {
    Add(R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}" opacity="{:.2f}"/>)~", x, y, rx, ry,
        fill, opacity);
}

// The corner radius comes before the opacity here, so a single extra number after the fill rounds
// the corners; in Circle and Ellipse it sets the opacity.
void JigsawScene::Rect(double x, double y, double w, double h, const std::string& fill, double rx, double opacity) {
    Add(R"~(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{:.1f}" fill="{}" opacity="{:.2f}"/>)~", x,
        y, w, h, rx, fill, opacity);
}

void JigsawScene::Path(const std::string& d, const std::string& fill, double opacity) {
    Add(R"~(<path d="{}" fill="{}" opacity="{:.2f}"/>)~", d, fill, opacity);
}

// With fill="none" an open path stays a line; SVG would otherwise fill the area between its ends
// in black.
void JigsawScene::Stroke(const std::string& d, const std::string& colour, double width, double opacity) {
    Add(R"~(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}" stroke-opacity="{:.2f}" )~"
        R"~(stroke-linecap="round" stroke-linejoin="round"/>)~",
        d, colour, width, opacity);
}

std::string JigsawScene::Smooth(const std::vector<Point>& p, bool closed) {
    const size_t n = p.size();
    // Finds neighbours past either end. A closed curve wraps round, so with 4 points index -1
    // becomes 3; an open one repeats its end point, so -1 becomes 0. The list must hold at least
    // one point.
    auto at = [&](ptrdiff_t i) {
        if (closed) {
            return p[static_cast<size_t>((i % static_cast<ptrdiff_t>(n) + static_cast<ptrdiff_t>(n)) %
                                         static_cast<ptrdiff_t>(n))];
        }
        return p[static_cast<size_t>(std::clamp<ptrdiff_t>(i, 0, static_cast<ptrdiff_t>(n) - 1))];
    };
    std::string d = fmt::format("M{:.1f} {:.1f}", p[0].x, p[0].y);
    // A closed curve has one segment more, the one from the last point back to the first.
    const auto segments = static_cast<ptrdiff_t>(closed ? n : n - 1);
    for (ptrdiff_t i = 0; i < segments; ++i) {
        // Catmull-Rom through the points, as cubics.
        const Point a = at(i - 1), b = at(i), c = at(i + 1), e = at(i + 2);
        // Each control point lies a sixth of the distance between a point's two neighbours away
        // from it, which makes the direction match where segments meet. For x values 0, 20, 40, 60
        // the segment from 20 to 40 gets controls at 26.7 and 33.3.
        d += fmt::format("C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f}", b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6,
                         c.x - (e.x - b.x) / 6, c.y - (e.y - b.y) / 6, c.x, c.y);
    }
    return closed ? d + "Z" : d;
}

std::string JigsawScene::Rolling(double ground, double amplitude, double waves, double phase) const {
    std::vector<Point> points;
    // Starts one step left of the picture and ends more than 10 units right of it whatever the
    // width, so the curve's ends stay out of view. A width of 480 gives 27 points, from -20 to
    // 500.
    for (double x = -kRollStep; x <= width_ + kRollStep * 1.5; x += kRollStep) {
        // The sine is subtracted because y grows downward: a positive amplitude with a positive
        // sine lifts the line above `ground`. `waves` is the number of full periods across the
        // width.
        points.push_back({x, ground - amplitude * std::sin(x / width_ * waves * kTau + phase)});
    }
    // The open curve has no closing Z, so the path can go on down to 10 units below the picture,
    // back to the left and close there.
    return Smooth(points, false) +
           fmt::format("L{:.1f} {:.1f}L{:.1f} {:.1f}Z", points.back().x, height_ + 10, points.front().x, height_ + 10);
}

void JigsawScene::Sky(const std::string& top, const std::string& bottom) {
    // Reaches 5 units past each edge, so no bare rim shows at the border.
    Add(R"~(<rect x="-5" y="-5" width="{}" height="{}" fill="{}"/>)~", width_ + 10, height_ + 10,
        Linear({{0, top}, {1, bottom}}));
}

void JigsawScene::Sun(double x, double y, double r, const std::string& colour) {
    const std::string glow = Radial({{0, colour, 0.55}, {1, colour, 0}});
    // The glow goes in before the disc, which then covers its strong centre; it fades to nothing
    // at 2.6 times the radius.
    Add(R"~(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)~", x, y, r * 2.6, glow);
    Add(R"~(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)~", x, y, r,
        Radial({{0, kCream}, {0.55, colour}, {1, colour}}, 0.4, 0.38, 0.7));
}

void JigsawScene::Cloud(double x, double y, double size, double opacity) {
    // The fill sits on the group and is inherited, so each of the four shapes runs the gradient
    // over its own box and is shaded from its own top to its own bottom.
    const std::string fill = Linear({{0, "#FFFFFF", opacity}, {1, "#DCE8FF", opacity}});
    Add(R"~(<g fill="{}"><ellipse cx="{}" cy="{}" rx="{}" ry="{}"/><circle cx="{}" cy="{}" r="{}"/>)~"
        R"~(<circle cx="{}" cy="{}" r="{}"/><circle cx="{}" cy="{}" r="{}"/></g>)~",
        fill, x, y, size * 1.5, size * 0.45, x - size * 0.6, y - size * 0.25, size * 0.55, x + size * 0.15,
        y - size * 0.45, size * 0.7, x + size * 0.85, y - size * 0.15, size * 0.45);
}

void JigsawScene::Hill(double ground, double amplitude, double waves, double phase, const std::string& top,
                       const std::string& bottom) {
    // The gradient spans the path's box, which ends 10 units below the picture, so the `bottom`
    // colour is fully reached only out of view.
    Add(R"~(<path d="{}" fill="{}"/>)~", Rolling(ground, amplitude, waves, phase), Linear({{0, top}, {1, bottom}}));
}

void JigsawScene::RoundTree(double x, double ground, double size, const std::string& leaf) {
    // The trunk is drawn first and reaches 1.1 sizes up, while the crown's lower edge is at 1.35 -
    // 0.75 = 0.6, so the crown hides the trunk's top. The tree stands 2.1 sizes high.
    Add(R"~(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="#8A5A3C"/>)~", x - size * 0.12,
        ground - size * 1.1, size * 0.24, size * 1.1, size * 0.08);
    Add(R"~(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)~", x, ground - size * 1.35, size * 0.75,
        Radial({{0, "#FFFFFF", 0.45}, {0.35, leaf}, {1, leaf}}, 0.35, 0.3, 0.8));
    Add(R"~(<circle cx="{}" cy="{}" r="{}" fill="{}" opacity="0.9"/>)~", x - size * 0.45, ground - size * 1.0,
        size * 0.45, leaf);
    Add(R"~(<circle cx="{}" cy="{}" r="{}" fill="{}" opacity="0.9"/>)~", x + size * 0.45, ground - size * 1.05,
        size * 0.45, leaf);
}

void JigsawScene::Pine(double x, double ground, double size, const std::string& colour, bool snow) {
    Add(R"~(<rect x="{}" y="{}" width="{}" height="{}" fill="#6B4A34"/>)~", x - size * 0.08, ground - size * 0.3,
        size * 0.16, size * 0.3);
    for (int32_t tier = 0; tier < 3; ++tier) {
        // For size 100 the tiers start 25, 57 and 89 above the ground, with half widths of 50, 38
        // and 26. Each is 55 high but the next starts 32 up, so they overlap without a gap.
        const double base = ground - size * (0.25 + tier * 0.32);
        const double half = size * (0.5 - tier * 0.12);
        const double tip = base - size * 0.55;
        Add(R"~(<path d="M{} {}Q{} {} {} {}L{} {}Q{} {} {} {}Z" fill="{}"/>)~", x - half, base, x, base + size * 0.08,
            x + half, base, x + size * 0.04, tip, x, tip - size * 0.03, x - size * 0.04, tip, colour);
        // Snow is added inside the loop so that the next tier covers the upper part of the cap
        // below it.
        if (snow) {
            Add(R"~(<path d="M{} {}Q{} {} {} {}L{} {}Z" fill="{}" opacity="0.9"/>)~", x - half * 0.55,
                base - size * 0.22, x, base - size * 0.12, x + half * 0.55, base - size * 0.22, x, tip, kCream);
        }
    }
}

void JigsawScene::House(double x, double ground, double w, double h, const std::string& wall, const std::string& roof) {
    const double top = ground - h;
    Add(R"~(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)~", x - w / 2, top, w, h,
        Linear({{0, wall}, {1, wall}, {1, kInk, 0.2}}, 0, 0, 1, 0));
    // The eaves stand 0.12 of the width out on each side, and the roof's base dips 2 units into
    // the wall so that no seam shows.
    Add(R"~(<path d="M{} {}L{} {}L{} {}Z" fill="{}"/>)~", x - w * 0.62, top + 2, x, top - h * 0.6, x + w * 0.62,
        top + 2, roof);
    Add(R"~(<rect x="{}" y="{}" width="{}" height="{}" rx="3" fill="{}"/>)~", x - w * 0.12, ground - h * 0.5, w * 0.24,
        h * 0.5, kInk);
    // Both window sides come from the width, so the windows stay square at any height. For a width
    // of 100 they span -40 to -22 and 22 to 40, clear of the door at -12 to 12.
    Add(R"~(<rect x="{}" y="{}" width="{}" height="{}" rx="2" fill="#FFD93D"/>)~", x - w * 0.4, top + h * 0.2, w * 0.18,
        w * 0.18);
    Add(R"~(<rect x="{}" y="{}" width="{}" height="{}" rx="2" fill="#FFD93D"/>)~", x + w * 0.22, top + h * 0.2,
        w * 0.18, w * 0.18);
}

void JigsawScene::Stars(int32_t count, double bottom, double opacity) {
    for (int32_t i = 0; i < count; ++i) {
        // Separate statements fix the order of the draws; as arguments of one call they could be
        // evaluated in any order and the sky would differ between compilers.
        const double x = Random(0, width_);
        const double y = Random(0, bottom);
        const double r = Random(0.6, 2.0);
        Add(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.2f}" fill="{}" opacity="{:.2f}"/>)~", x, y, r, kCream,
            opacity * Random(0.5, 1.0));
    }
}

void JigsawScene::Water(double top, const std::string& near, const std::string& far) {
    // The height makes the water end 5 units below the picture: with a top of 200 and a height of
    // 360 it is 165, down to 365.
    Add(R"~(<rect x="-5" y="{}" width="{}" height="{}" fill="{}"/>)~", top, width_ + 10, height_ - top + 5,
        Linear({{0, far}, {1, near}}));
}

void JigsawScene::Glints(double top, double bottom, int32_t count, double opacity) {
    for (int32_t i = 0; i < count; ++i) {
        const double y = Random(top, bottom);
        const double x = Random(0, width_);
        // Widths grow from half at `top` to one and a half times at `bottom`, so nearer glints
        // look longer. The two must differ, as their distance is the divisor.
        const double w = Random(8, 26) * (0.5 + (y - top) / (bottom - top));
        Add(R"~(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="2.2" rx="1.1" fill="#FFFFFF" opacity="{:.2f}"/>)~",
            x, y, w, opacity * Random(0.4, 1.0));
    }
}

void JigsawScene::Mountain(double x, double ground, double w, double h, const std::string& colour, bool snow) {
    const double peak = ground - h;
    Add(R"~(<path d="M{} {}L{} {}Q{} {} {} {}L{} {}Z" fill="{}"/>)~", x - w / 2, ground, x - w * 0.06, peak + h * 0.03,
        x, peak - h * 0.02, x + w * 0.06, peak + h * 0.03, x + w / 2, ground,
        Linear({{0, colour}, {1, colour, 0.75}}, 0, 0, 1, 1));
    // The shaded flank.
    Add(R"~(<path d="M{} {}L{} {}L{} {}Z" fill="{}" opacity="0.18"/>)~", x, peak, x + w / 2, ground, x + w * 0.05,
        ground, kInk);
    if (snow) {
        // The snow's hem stays inside the slopes: at 0.3 of the height the left slope is about
        // 0.18 widths out, the hem 0.16. It is drawn after the shaded flank and so covers it.
        const double line = peak + h * 0.3;
        Add(R"~(<path d="M{} {}L{} {}Q{} {} {} {}L{} {}Q{} {} {} {}L{} {}Z" fill="{}"/>)~", x - w * 0.06,
            peak + h * 0.03, x - w * 0.16, line, x - w * 0.09, line - h * 0.08, x - w * 0.03, line, x + w * 0.04,
            line - h * 0.06, x + w * 0.1, line + h * 0.02, x + w * 0.15, line - h * 0.04, x + w * 0.06, peak + h * 0.03,
            kCream);
    }
}

void JigsawScene::Boat(double x, double water, double size, const std::string& hull, const std::string& sail) {
    Add(R"~(<path d="M{} {}L{} {}Q{} {} {} {}Z" fill="{}"/>)~", x - size, water - size * 0.3, x + size,
        water - size * 0.3, x + size * 0.6, water + size * 0.15, x - size * 0.65, water + size * 0.1, hull);
    // The mast starts 1.6 sizes up and is 1.3 long, so its foot meets the deck at 0.3.
    Add(R"~(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)~", x - size * 0.04, water - size * 1.6, size * 0.08,
        size * 1.3, kInk);
    // The curve returns to the sail's top, so it bulges only halfway to its control point, to
    // about 0.49 sizes right of centre.
    Add(R"~(<path d="M{} {}L{} {}Q{} {} {} {}Z" fill="{}"/>)~", x + size * 0.08, water - size * 1.55, x + size * 0.08,
        water - size * 0.42, x + size * 0.9, water - size * 0.4, x + size * 0.08, water - size * 1.55, sail);
    Add(R"~(<path d="M{} {}L{} {}L{} {}Z" fill="{}" opacity="0.85"/>)~", x - size * 0.1, water - size * 1.35,
        x - size * 0.1, water - size * 0.42, x - size * 0.7, water - size * 0.42, sail);
}

void JigsawScene::Bird(double x, double y, double size, const std::string& colour) {
    // Two arcs meet at (x, y), each rising 0.3 sizes, half the height of its control point. The
    // stroke never drops below 1.5, which applies to sizes under about 6.8.
    Add(R"~(<path d="M{} {}Q{} {} {} {}Q{} {} {} {}" fill="none" stroke="{}" stroke-width="{}" )~"
        R"~(stroke-linecap="round"/>)~",
        x - size, y, x - size * 0.5, y - size * 0.6, x, y, x + size * 0.5, y - size * 0.6, x + size, y, colour,
        std::max(1.5, size * 0.22));
}

void JigsawScene::Flower(double x, double y, double size, const std::string& petal) {
    for (int32_t k = 0; k < 5; ++k) {
        const double a = kTau * k / 5;
        Add(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)~", x + std::cos(a) * size * 0.55,
            y + std::sin(a) * size * 0.55, size * 0.45, petal);
    }
    // The petals leave a gap of 0.1 sizes around the middle; this disc comes last and covers it.
    Add(R"~(<circle cx="{}" cy="{}" r="{}" fill="#FFD93D"/>)~", x, y, size * 0.35);
}

// Returns the content without an <svg> element around it, so the caller has to supply one. Nothing
// is reset, and later drawing calls show up in the next result.
std::string JigsawScene::Text() const {
    return "<defs>" + defs_ + "</defs>" + body_;
}

}  // namespace jigsaw
