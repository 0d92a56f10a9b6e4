/*
 * Paints one of a fixed list of landscape scenes as SVG markup and returns the text. Body seeds a
 * fresh scene, hands it to the painter for the index and collects the text once the painter is
 * done. A painter keeps no state of its own: it works on the scene it is given, from far to near,
 * because SVG paints later shapes over earlier ones. The order of calls is therefore the depth of
 * the picture. Random placements come from the scene's own seeded source, so adding, dropping or
 * moving a Random call shifts the draws that follow it in that picture.
 */
#include "JigsawPictures.h"

#include "JigsawScene.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace jigsaw {

namespace {

using Scene = JigsawScene;
// Only shapes written with W and H follow the canvas size. Most coordinates below are plain
// numbers, so changing either size means redrawing the pictures, not just scaling them.
constexpr double W = JigsawPictures::kWidth;
constexpr double H = JigsawPictures::kHeight;
constexpr double kTau = 2.0 * std::numbers::pi;
// Body adds the picture's index to this, so index 0 is seeded with 5150 and index 3 with 5153.
// Changing it moves every randomly placed detail in the collection.
constexpr uint64_t kArtSeed = 5150;

// The game's colours.
const std::string kCoral = "#FF5D6C", kOrange = "#FF9F43", kYellow = "#FFD93D", kGreen = "#4CD97B", kTeal = "#2ED3D0",
                  kBlue = "#4D8DFF", kViolet = "#9B6BFF", kPink = "#FF7AC8", kCream = "#FFF6E5", kInk = "#2A2F5B",
                  kNight = "#1B2150", kDusk = "#2E3A87", kDeep = "#141937", kWhite = "#FFFFFF";

// x and y are the centre of the envelope's round part and r scales everything else. The shape is
// not symmetric about y: its top is at y - 1.2r and the basket ends at y + 1.76r. With y 95 and r
// 46 that is from about 40 to 176.
void Balloon(Scene& s, double x, double y, double r, const std::string& a, const std::string& b) {
    s.Add(R"~(<path d="M{} {}L{} {}M{} {}L{} {}" stroke="{}" stroke-width="1.5"/>)~", x - r * 0.45, y + r * 0.95,
          x - r * 0.2, y + r * 1.45, x + r * 0.45, y + r * 0.95, x + r * 0.2, y + r * 1.45, kInk);
    s.Rect(x - r * 0.24, y + r * 1.4, r * 0.48, r * 0.36, "#A0643C", r * 0.06);
    // Two mirrored cubics run from the neck up to the crown and down again, sharing the heights
    // {3} and {5} so that both sides match. The string is kept because the same outline is filled
    // twice.
    const std::string envelope = fmt::format("M{0} {1}C{2} {3} {4} {5} {6} {7}C{8} {5} {9} {3} {10} {1}Z", x - r * 0.45,
                                             y + r * 0.95, x - r * 1.3, y + r * 0.2, x - r * 1.0, y - r * 1.2, x,
                                             y - r * 1.2, x + r * 1.0, x + r * 1.3, x + r * 0.45);
    s.Path(envelope, a);
    // The centre stripe has the envelope's construction with narrower controls, ending at the same
    // crown point, so it bulges with the balloon instead of lying flat.
    s.Add(R"~(<path d="M{0} {1}C{2} {3} {4} {5} {6} {7}C{8} {5} {9} {3} {10} {1}Z" fill="{11}"/>)~", x - r * 0.16,
          y + r * 0.97, x - r * 0.5, y + r * 0.2, x - r * 0.38, y - r * 1.2, x, y - r * 1.2, x + r * 0.38, x + r * 0.5,
          x + r * 0.16, b);
    // The second fill of the envelope lays the light and shade over both colours. It has to come
    // after the stripe, or the stripe would look unshaded.
    s.Path(envelope, s.Radial({{0, kWhite, 0.5}, {0.5, kWhite, 0}, {1, kInk, 0.25}}, 0.35, 0.3, 0.8));
}

// x and ground place the trunk's foot, h is the trunk's height and lean moves the crown sideways.
// A foot at 240, 250 with h 130 and lean -30 puts the crown at 210, 120.
void Palm(Scene& s, double x, double ground, double h, double lean) {
    const double topX = x + lean, topY = ground - h;
    s.Stroke(fmt::format("M{} {}Q{} {} {} {}", x, ground, x + lean * 0.2, ground - h * 0.6, topX, topY), "#9A6A3F",
             h * 0.09);
    // Fronds fan out and droop from the crown.
    for (int32_t k = 0; k < 7; ++k) {
        // The seven angles run from 0.06 to 0.942 of a half turn, so the fan covers nearly the
        // whole upper half, almost evenly about the vertical.
        const double a = std::numbers::pi * (0.06 + k * 0.147);
        const double length = h * 0.55;
        // The rise is flattened to 0.45 and then 0.38 of the length is added as droop. The
        // outermost frond (k 0) ends about 0.3 lengths below the crown, while the middle one (k 3)
        // ends about 0.07 above it.
        const double tipX = topX + std::cos(a) * length, tipY = topY - std::sin(a) * length * 0.45 + length * 0.38;
        // norm divides below, so it must not be zero. It can't be for a positive h: a tip straight
        // above the crown still lies 0.07 lengths away from it.
        const double dx = tipX - topX, dy = tipY - topY, norm = std::hypot(dx, dy);
        // A sideways offset at right angles to the frond. The two curves of the leaf use it with
        // opposite signs, which gives the leaf its width in the middle and a point at each end.
        const double nx = -dy / norm * length * 0.17, ny = dx / norm * length * 0.17;
        const double midX = topX + dx * 0.5, midY = topY + dy * 0.5 - length * 0.22;
        s.Add(
            R"~(<path d="M{0:.1f} {1:.1f}Q{2:.1f} {3:.1f} {4:.1f} {5:.1f}Q{6:.1f} {7:.1f} {0:.1f} {1:.1f}Z" fill="{8}"/>)~",
            topX, topY, midX + nx, midY + ny, tipX, tipY, midX - nx, midY - ny, k % 2 ? "#2E9E5B" : kGreen);
    }
    s.Circle(topX - 4, topY + 4, h * 0.05, "#7A4A2A");
    s.Circle(topX + 4, topY + 5, h * 0.05, "#7A4A2A");
}

// d turns the fish round: each offset along x is multiplied by it, so the tail lies behind and the
// eye in front whichever way it swims. Offsets in a new detail need the same factor.
void Fish(Scene& s, double x, double y, double size, const std::string& body, bool left) {
    const double d = left ? -1.0 : 1.0;
    s.Add(R"~(<path d="M{} {}L{} {}L{} {}Z" fill="{}"/>)~", x - d * size * 0.8, y, x - d * size * 1.35, y - size * 0.45,
          x - d * size * 1.35, y + size * 0.45, body);
    s.Ellipse(x, y, size, size * 0.58, body);
    s.Ellipse(x, y + size * 0.1, size * 0.8, size * 0.3, kWhite, 0.25);
    s.Rect(x - d * size * 0.15 - size * 0.09, y - size * 0.55, size * 0.18, size * 1.1, kWhite, size * 0.09, 0.55);
    s.Circle(x + d * size * 0.5, y - size * 0.12, size * 0.16, kWhite);
    s.Circle(x + d * size * 0.54, y - size * 0.12, size * 0.08, kInk);
}

// x is the left edge and top the roof line. The walls run down to the bottom of the canvas, so the
// caller has to paint whatever should hide their feet.
void Building(Scene& s, double x, double w, double top, const std::string& colour, double lit) {
    s.Rect(x, top, w, H - top, colour);
    s.Rect(x + w - w * 0.18, top, w * 0.18, H - top, kDeep, 0, 0.25);
    for (double wy = top + 10; wy < H - 16; wy += 16) {
        // Windows are 6 wide and start at least 10 short of the right edge, which leaves more than
        // 4 units of wall. A building 38 wide has columns at 7 and 20, one 62 wide also at 33 and
        // 46.
        for (double wx = x + 7; wx < x + w - 10; wx += 13) {
            // lit is the share of windows with a light on. An unlit window takes one draw and a
            // lit one takes two, so a change to lit or to the window grid also changes everything
            // random painted later.
            if (s.Random(0, 1) < lit) {
                s.Rect(wx, wy, 6, 8, kYellow, 1, s.Random(0.7, 1.0));
            }
        }
    }
}

// Picture 1: a cottage in a spring meadow.
void Meadow(Scene& s) {
    s.Sky(kBlue, "#CFEAFF");
    s.Sun(395, 70, 30, kYellow);
    s.Cloud(110, 70, 34);
    s.Cloud(280, 50, 24, 0.85);
    s.Hill(215, 18, 1.2, 0.6, "#7FE39B", "#4CD97B");
    s.RoundTree(60, 215, 42, "#3FBF6A");
    s.RoundTree(420, 222, 36, "#2FAE5A");
    s.Hill(268, 14, 0.8, 2.4, kGreen, "#2E9E5B");
    s.Rect(272, 150, 14, 50, "#B0545F");
    s.House(245, 262, 110, 72, kCream, kCoral);
    // The garden path. The flower loop below leaves out the strip around it, so the two must be
    // moved together.
    s.Path("M232 262Q220 300 160 330Q120 350 100 370L180 370Q220 330 258 262Z", "#FFE1A8");
    for (int32_t k = 0; k < 26; ++k) {
        const double x = s.Random(10, 470);
        const double y = s.Random(285, 350);
        // Flowers that would land on the path are dropped, not placed again, so fewer than 26 may
        // appear. The test comes before the size is drawn; k still advances, which leaves the
        // colours tied to the attempt and not to the flower.
        if (x > 95 && x < 265 && y > 270) {
            continue;
        }
        s.Flower(x, y, s.Random(4, 7), k % 3 == 0 ? kPink : k % 3 == 1 ? kWhite : kYellow);
    }
    s.Bird(175, 110, 8, kInk);
    s.Bird(200, 95, 6, kInk);
}

// Picture 2: a lighthouse over the sea at sunset.
void Lighthouse(Scene& s) {
    s.Add(R"~(<rect width="{}" height="{}" fill="{}"/>)~", W, H,
          s.Linear({{0, "#5A3FB8"}, {0.45, kPink}, {0.75, kOrange}, {1, kYellow}}));
    s.Sun(300, 235, 46, kYellow);
    s.Cloud(360, 90, 26, 0.5);
    s.Cloud(150, 60, 20, 0.4);
    s.Water(235, "#3B2A7A", "#FF7A7A");
    for (int32_t k = 0; k < 9; ++k) {
        // The sun's reflection. The start shifts by exactly half of what the width changes, so
        // each bar stays centred on the sun's x of 300: k 0 runs from 240 for 120 units, k 4 from
        // 244 for 112. The opacity falls from 0.8 to 0.24 on the way down.
        s.Rect(300 - 60 + k * 3 - k * k * 0.5, 245 + k * 12, 120 - k * 6 + k * k, 3, kYellow, 1.5, 0.8 - k * 0.07);
    }
    s.Glints(250, 355, 18, 0.35);
    s.Path("M-5 360L-5 200Q40 185 80 205Q120 190 150 230Q175 260 190 360Z", "#3A2569");
    s.Path("M-5 215Q40 198 80 215Q118 202 140 232L-5 240Z", "#4E3590");
    // The tower, striped, with its lamp and beam.
    s.Add(R"~(<path d="M60 215L68 92L100 92L108 215Z" fill="{}"/>)~", kCream);
    for (double y : {120.0, 165.0}) {
        // The stripes follow the taper of the tower, whose sides spread 8 units over a height of
        // 123, about 0.065 a unit. At y 120 the wall runs from 66.2 to 101.8 and the stripe from
        // 64.7 to 103.3, so it stands out slightly on both sides.
        s.Add(R"~(<path d="M{} {}L{} {}L{} {}L{} {}Z" fill="{}"/>)~", 66.5 - (y - 92) * 0.064, y,
              101.5 + (y - 92) * 0.064, y, 102.9 + (y + 22 - 92) * 0.064, y + 22, 65.1 - (y + 22 - 92) * 0.064, y + 22,
              kCoral);
    }
    // The narrow end of the beam sits at x 97, which is the right side of the lamp room painted
    // just below (71 + 26). Moving one without the other would detach the light.
    s.Path("M270 30L97 70L97 82L270 130Z", s.Linear({{0, kYellow, 0.0}, {1, kYellow, 0.55}}, 1, 0, 0, 0));
    s.Rect(64, 84, 40, 8, kInk, 2);
    s.Rect(71, 62, 26, 22, kYellow, 4);
    s.Path("M66 62L84 46L102 62Z", kCoral);
    s.Rect(78, 185, 12, 30, kInk, 5);
    s.Bird(210, 150, 9, kInk);
    s.Bird(236, 132, 7, kInk);
    s.Bird(190, 120, 6, kInk);
}

// Picture 3: hot-air balloons over green hills.
void Balloons(Scene& s) {
    s.Sky("#5FB4FF", "#D6F5FF");
    s.Cloud(380, 80, 30);
    s.Cloud(80, 150, 24, 0.8);
    s.Cloud(250, 210, 20, 0.7);
    s.Hill(275, 20, 1.4, 0.2, "#8DE8A8", kGreen);
    s.House(120, 268, 40, 26, kCream, kCoral);
    s.House(365, 262, 46, 30, "#FFE1A8", kBlue);
    s.Hill(310, 14, 1.0, 2.0, kGreen, "#2E9E5B");
    s.Stroke("M-5 340Q120 300 200 330T400 318T490 300", "#7FD8FF", 12);
    // The highlight repeats the river's path in a thinner line, so an edit to one string has to be
    // made in the other as well.
    s.Stroke("M-5 340Q120 300 200 330T400 318T490 300", kWhite, 3, 0.6);
    for (int32_t k = 0; k < 7; ++k) {
        s.Pine(30 + k * 70 + s.Random(-10, 10), 320 + s.Random(-6, 10), s.Random(28, 38), "#237A47");
    }
    Balloon(s, 130, 95, 46, kCoral, kYellow);
    Balloon(s, 300, 150, 34, kViolet, kTeal);
    Balloon(s, 410, 60, 24, kOrange, kCream);
    Balloon(s, 215, 45, 18, kPink, kBlue);
}

// Picture 4: a city skyline by the river at night.
void City(Scene& s) {
    s.Sky(kDeep, kDusk);
    s.Stars(70, 200);
    s.Sun(380, 70, 30, kCream);
    s.Circle(370, 62, 6, "#E6D9C0");
    s.Circle(390, 80, 4, "#E6D9C0");
    const std::array<std::string, 4> colours{"#3A4699", "#4B3F9E", "#2F5AA8", "#5A3FB8"};
    double x = -6;
    // The loop ends on x and not on k, because the widths are random. The row starts left of the
    // canvas and its last building may pass the right edge, so no sky shows at either side.
    for (int32_t k = 0; x < W; ++k) {
        const double w = s.Random(38, 62);
        // The fifth building has a fixed roof at 70 instead of a random one, because it carries
        // the mast: that starts at 40, is 30 high and so ends exactly on the roof. This branch
        // makes no draw for the height.
        const double top = k == 4 ? 70 : s.Random(120, 215);
        Building(s, x, w, top, colours[static_cast<size_t>(k) % colours.size()], 0.45);
        if (k == 4) {
            s.Rect(x + w / 2 - 2, 40, 4, 30, kCream);
            s.Circle(x + w / 2, 40, 4, kCoral);
        }
        x += w + s.Random(0, 6);
    }
    // Covers the feet of the buildings, which reach the bottom of the canvas. The bank at the end
    // of the painter, from 276 to 284, then hides the line where the water begins.
    s.Water(282, kDeep, "#26307A");
    s.Glints(288, 356, 40, 0.5);
    for (int32_t k = 0; k < 18; ++k) {
        s.Rect(s.Random(0, W), s.Random(288, 350), s.Random(4, 14), 2.5, kYellow, 1.2, s.Random(0.3, 0.8));
    }
    s.Rect(-5, 276, W + 10, 8, "#10142E");
}

// Picture 5: a palm island in a turquoise sea.
void Island(Scene& s) {
    s.Sky("#38B8FF", "#C4F4FF");
    s.Sun(90, 70, 28, kYellow);
    s.Cloud(330, 60, 28);
    s.Cloud(430, 110, 18, 0.8);
    s.Water(190, "#0E8FA8", "#7FF0E6");
    s.Glints(196, 350, 28, 0.5);
    s.Ellipse(270, 262, 150, 34, "#5FE0D0", 0.6);
    s.Path("M130 268Q180 220 270 222Q360 222 410 268Q270 285 130 268Z", "#FFE1A8");
    s.Path("M150 262Q200 240 270 240Q340 240 392 262Q270 272 150 262Z", "#FFD27A");
    // The palms come after both layers of sand, so that their trunks stand on the island and are
    // not buried by it.
    Palm(s, 240, 250, 130, -30);
    Palm(s, 300, 252, 100, 26);
    s.Boat(95, 225, 26, kCoral, kCream);
    s.Circle(360, 246, 8, "#7A4A2A");
    s.Bird(380, 140, 8, kInk);
    s.Bird(405, 128, 6, kInk);
}

// Picture 6: a coral reef with fish.
void Reef(Scene& s) {
    s.Sky("#2ED3D0", "#1B4FA8");
    for (int32_t k = 0; k < 5; ++k) {
        const double x = 40 + k * 110;
        // A shaft of light, 30 wide at the surface and 70 wide at y 300, slanting to the left. The
        // last one starts at x 480 and reaches the bottom between 370 and 440.
        s.Add(R"~(<path d="M{} -5L{} -5L{} 300L{} 300Z" fill="{}"/>)~", x, x + 30, x - 40, x - 110,
              s.Linear({{0, kWhite, 0.3}, {1, kWhite, 0}}));
    }
    s.Path(s.Rolling(320, 10, 1.5, 0.5), s.Linear({{0, "#FFE1A8"}, {1, "#E8B86A"}}));
    for (int32_t k = 0; k < 6; ++k) {
        const double x = 30 + k * 85 + s.Random(-15, 15);
        s.Stroke(fmt::format("M{} 330Q{} 280 {} 240Q{} 210 {} 180", x, x - 14, x + 6, x + 18, x + 2), "#2E9E5B", 7);
    }
    // Branching corals.
    for (const auto& [x, h, colour] : {std::tuple{95.0, 90.0, kCoral}, std::tuple{330.0, 110.0, kPink},
                                       std::tuple{430.0, 70.0, kOrange}, std::tuple{210.0, 60.0, kViolet}}) {
        const double b = 325;
        // A stem with a branch on each side, all in proportion to h. For the coral at 95 with h 90
        // the stem rises to 235, the left branch leaves it at 284.5 and ends at 59, 244, and the
        // right one leaves at 271 and ends at 129.2, 235.
        s.Stroke(fmt::format("M{0} {1}L{0} {2}M{0} {3}Q{4} {5} {6} {7}M{0} {8}Q{9} {10} {11} {12}", x, b, b - h,
                             b - h * 0.45, x - h * 0.35, b - h * 0.55, x - h * 0.4, b - h * 0.9, b - h * 0.6,
                             x + h * 0.3, b - h * 0.7, x + h * 0.38, b - h * 1.0),
                 colour, h * 0.12);
        s.Circle(x, b - h, h * 0.07, colour);
    }
    s.Ellipse(270, 328, 40, 16, kOrange);
    s.Ellipse(270, 322, 30, 10, kYellow, 0.6);
    Fish(s, 170, 130, 26, kYellow, false);
    Fish(s, 290, 190, 20, kCoral, true);
    Fish(s, 380, 110, 16, kViolet, true);
    Fish(s, 80, 220, 14, kOrange, false);
    Fish(s, 420, 240, 12, kYellow, true);
    for (int32_t k = 0; k < 16; ++k) {
        const double r = s.Random(2, 6);
        s.Add(
            R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="none" stroke="{}" stroke-width="1.5" opacity="0.6"/>)~",
            s.Random(20, 460), s.Random(20, 280), r, kWhite);
    }
}

// Picture 7: a cabin among snowy pines at dusk.
void Cabin(Scene& s) {
    s.Sky("#5A6BD8", "#F5D6F0");
    s.Sun(380, 120, 22, "#FFE8A8");
    s.Mountain(120, 230, 300, 150, "#9AA8F0", true);
    s.Mountain(360, 230, 260, 120, "#8A96E6", true);
    s.Hill(240, 12, 1.1, 1.0, kWhite, "#DCE6FF");
    for (int32_t k = 0; k < 6; ++k) {
        s.Pine(20 + k * 36, 250 + s.Random(-4, 4), s.Random(44, 60), "#1D6E5C", true);
    }
    s.Pine(430, 262, 70, "#1D6E5C", true);
    s.Pine(470, 268, 58, "#1D6E5C", true);
    s.House(315, 268, 100, 64, "#A0643C", "#F1F4FF");
    // Three puffs of smoke that grow and fade as they rise: radius 9, 12 and 15 at opacity 0.7,
    // 0.55 and 0.4.
    s.Circle(345, 182, 9, kWhite, 0.7);
    s.Circle(356, 166, 12, kWhite, 0.55);
    s.Circle(372, 146, 15, kWhite, 0.4);
    s.Rect(336, 188, 12, 22, "#6B3F27");
    s.Hill(295, 8, 0.7, 2.2, kWhite, "#E4EBFF");
    // A snowman.
    s.Circle(130, 318, 26, kWhite);
    s.Circle(130, 280, 18, kWhite);
    s.Circle(124, 276, 2.5, kInk);
    s.Circle(136, 276, 2.5, kInk);
    s.Path("M130 282L146 286L130 288Z", kOrange);
    // The scarf fills exactly the band where the two balls overlap: the body's top is 318 - 26 =
    // 292 and the head's bottom is 280 + 18 = 298. The hat likewise ends at 262, the top of the
    // head.
    s.Rect(114, 292, 32, 6, kCoral, 3);
    s.Rect(116, 252, 28, 10, kInk, 2);
    // The snowfall is painted last so that flakes also fall in front of the cabin, the trees and
    // the snowman.
    for (int32_t k = 0; k < 60; ++k) {
        s.Circle(s.Random(0, W), s.Random(0, H), s.Random(1, 2.6), kWhite, s.Random(0.5, 0.95));
    }
}

// Picture 8: a rocket past a ringed planet.
void Rocket(Scene& s) {
    s.Sky(kDeep, "#5A3FB8");
    s.Stars(90, H);
    s.Circle(120, 100, 130, s.Radial({{0, kPink, 0.25}, {1, kPink, 0}}));
    // The ring passes behind the planet and then in front of it.
    const auto ring = [&](const char* sweep) {
        s.Add(R"~(<path d="M10 112A100 22 0 0 {} 210 112" fill="none" stroke="{}" stroke-width="9" )~"
              R"~(transform="rotate(-14 110 112)" opacity="0.9"/>)~",
              sweep, kYellow);
    };
    ring("1");
    s.Circle(110, 110, 58, s.Radial({{0, kPink}, {0.7, kViolet}, {1, "#5A3FB8"}}, 0.35, 0.3, 0.8));
    ring("0");
    s.Path("M52 94Q110 84 168 104L168 112Q110 96 52 104Z", kWhite, 0.2);
    s.Path(s.Rolling(330, 12, 1.0, 1.2), s.Linear({{0, "#8A96E6"}, {1, "#4B3F9E"}}));
    for (const auto& [x, y, r] : {std::tuple{80.0, 338.0, 14.0}, std::tuple{250.0, 345.0, 20.0},
                                  std::tuple{400.0, 335.0, 10.0}, std::tuple{330.0, 352.0, 8.0}}) {
        s.Ellipse(x, y, r, r * 0.4, "#3A2F80");
    }
    // The rocket is drawn upright and tilted as a whole by this group. Shapes added before the
    // closing tag turn with it, so the two small planets have to stay after the tag.
    s.Add(R"~(<g transform="rotate(38 320 170)">)~");
    // The flames go in before the hull, which then covers their upper edge at y 240.
    s.Path("M300 240Q320 300 340 240Q330 262 320 290Q310 262 300 240Z", kOrange);
    s.Path("M306 240Q320 276 334 240Z", kYellow);
    s.Path("M320 70Q352 110 352 170L352 240L288 240L288 170Q288 110 320 70Z",
           s.Linear({{0, kWhite}, {0.6, kCream}, {1, "#C9CCE6"}}, 0, 0, 1, 0));
    s.Path("M320 70Q340 92 347 118L293 118Q300 92 320 70Z", kCoral);
    s.Path("M288 190L262 246L288 240Z", kCoral);
    s.Path("M352 190L378 246L352 240Z", kCoral);
    s.Circle(320, 160, 17, kInk);
    s.Circle(320, 160, 12, kTeal);
    s.Circle(315, 155, 4, kWhite, 0.8);
    s.Add("</g>");
    s.Circle(430, 40, 10, kTeal);
    s.Circle(60, 250, 6, kOrange);
}

// Picture 9: a country lane in autumn.
void Autumn(Scene& s) {
    s.Sky("#8EC8FF", "#FFE0B8");
    s.Sun(110, 90, 30, "#FFE08A");
    s.Cloud(330, 60, 24, 0.9);
    s.Hill(200, 16, 1.0, 0.4, "#F2A65A", "#E0803A");
    s.Hill(250, 14, 1.3, 2.0, "#E8944A", "#C4621B");
    s.Path("M200 360Q230 300 260 262Q290 230 330 215L350 218Q310 240 300 270Q280 320 300 360Z", "#FFE1A8");
    const std::array<std::string, 4> leaves{kCoral, kOrange, kYellow, "#D94A3A"};
    for (int32_t k = 0; k < 7; ++k) {
        // Four trees stand from 20 to 170 and three from 330 to 440. The gap between them leaves
        // the lane in view.
        const double x = k < 4 ? 20 + k * 50 : 330 + (k - 4) * 55;
        s.RoundTree(x + s.Random(-8, 8), 300 + s.Random(-30, 30), s.Random(34, 46),
                    leaves[static_cast<size_t>(k) % leaves.size()]);
    }
    s.House(400, 222, 54, 36, kCream, kCoral);
    // A fence along the lane, and the harvest beside it.
    for (int32_t k = 0; k < 6; ++k) {
        // The division must be in floating point; with integers t would be 0 for every post but
        // the last. The posts shrink with distance: the first is 26 high with its foot at 196,
        // 350, the last 14 high at 286, 225.
        const double t = k / 5.0;
        const double x = 196 + t * 120 - t * t * 30, y = 350 - t * 125;
        s.Rect(x - 3, y - 26 + t * 12, 6, 26 - t * 12, "#8A5A3C", 2);
    }
    s.Stroke("M196 332Q240 270 286 236", "#8A5A3C", 3);
    s.Stroke("M196 342Q240 282 286 246", "#8A5A3C", 3);
    for (const auto& [x, y, r] :
         {std::tuple{330.0, 330.0, 16.0}, std::tuple{360.0, 340.0, 12.0}, std::tuple{160.0, 336.0, 14.0}}) {
        s.Ellipse(x, y, r * 1.2, r, s.Radial({{0, kYellow}, {0.6, kOrange}, {1, "#D9622A"}}, 0.4, 0.35, 0.7));
        s.Stroke(fmt::format("M{0} {1}Q{0} {2} {3} {4}", x, y - r * 0.9, y - r * 1.4, x + r * 0.3, y - r * 1.5),
                 "#2E9E5B", 3);
    }
    for (int32_t k = 0; k < 30; ++k) {
        const double x = s.Random(0, W), y = s.Random(20, 350), r = s.Random(3, 6);
        // The rotation names the leaf's own centre, so the leaf turns in place. Without it the
        // leaf would swing about the canvas origin and land elsewhere.
        s.Add(
            R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}" transform="rotate({:.0f} {:.1f} {:.1f})"/>)~",
            x, y, r, r * 0.5, leaves[static_cast<size_t>(k) % leaves.size()], s.Random(0, 180), x, y);
    }
}

// Picture 10: a blossom garden with a bridge over the pond.
void Blossom(Scene& s) {
    s.Sky("#FFC4E6", "#FFF1E0");
    s.Sun(240, 90, 36, kCream);
    s.Hill(185, 12, 0.8, 0.8, "#A8EBB8", "#7FE39B");
    // The pond is wider than the view, from -20 to 500, so only its near and far shores show. It
    // has to precede the lilies and the bridge.
    s.Ellipse(240, 280, 260, 70, s.Linear({{0, "#7FD8FF"}, {1, kBlue}}));
    s.Glints(232, 340, 14, 0.5);
    for (const auto& [x, y] : {std::pair{120.0, 300.0}, std::pair{360.0, 310.0}, std::pair{300.0, 330.0}}) {
        s.Ellipse(x, y, 22, 8, "#2E9E5B");
        s.Flower(x + 6, y - 4, 5, kPink);
    }
    s.Stroke("M120 250Q240 170 360 250", kCoral, 14);
    s.Stroke("M130 228Q240 160 350 228", kCoral, 5);
    for (double x = 150; x < 340; x += 30) {
        const double y = 250 - 80 * (1 - std::pow((x - 240) / 120, 2)) * 0.75;
        s.Rect(x - 2.5, y - 22, 5, 22, kCoral);
    }
    for (const auto& [x, g] : {std::pair{60.0, 230.0}, std::pair{420.0, 225.0}}) {
        s.Stroke(fmt::format("M{0} {1}Q{2} {3} {4} {5}", x, g, x + 6, g - 50, x - 6, g - 90), "#7A4A3A", 12);
        for (int32_t k = 0; k < 16; ++k) {
            // The blossom is centred 100 above the foot, just over the trunk's end at g - 90, and
            // is painted after the trunk so that it hides the end. For the left tree the centres
            // fall between 0 and 120 across and 90 and 170 down.
            s.Circle(x + s.Random(-60, 60), g - 100 + s.Random(-40, 40), s.Random(14, 24), k % 2 ? kPink : "#FFB3DC",
                     0.95);
        }
    }
    for (int32_t k = 0; k < 24; ++k) {
        s.Ellipse(s.Random(0, W), s.Random(0, H), 3, 2, kPink, 0.8);
    }
}

// Picture 11: red mesas and cacti in the desert.
void Desert(Scene& s) {
    s.Sky(kOrange, "#FFF0B0");
    s.Sun(240, 150, 40, kYellow);
    s.Path("M-5 230L10 190L60 190L70 175L120 175L135 230Z", "#F2A07A", 0.7);
    s.Path("M250 230L270 200L330 200L345 230Z", "#F2A07A", 0.7);
    s.Path("M20 230L40 140L130 140L150 230Z", "#D9623A");
    // The ends of the strata lie on the mesa's sloping sides. At y 190 its left side is at 20 + 20
    // * 40 / 90 = 28.9 and its right side at 141.1, drawn here as 29 and 141. A new outline for
    // the mesa needs new ends for its bands.
    s.Path("M29 190L141 190L144 200L26 200Z", "#C4512F", 0.8);
    s.Path("M35 160L135 160L137 166L33 166Z", "#F08A5A", 0.6);
    s.Path("M40 140L130 140L132 150L38 150Z", "#F08A5A");
    s.Path("M330 230L350 170L400 170L420 120L470 120L490 230Z", "#C4512F");
    s.Path("M420 120L470 120L472 130L418 130Z", "#F08A5A");
    s.Path("M341 195L482 195L485 205L338 205Z", "#A8402A", 0.8);
    s.Hill(240, 10, 1.2, 0.3, "#FFD27A", "#F2B45A");
    s.Hill(290, 16, 0.9, 2.5, "#FFC46A", "#E8944A");
    for (const auto& [x, g, h] :
         {std::tuple{90.0, 300.0, 90.0}, std::tuple{380.0, 310.0, 70.0}, std::tuple{250.0, 280.0, 40.0}}) {
        // The cactus takes all its widths from its height: h 90 gives a trunk 19.8 wide, rounded
        // by half of that. The arms start at the trunk's sides, the left one at 0.45 of the height
        // and the right one at 0.6, so that they don't look mirrored.
        const double w = h * 0.22;
        s.Rect(x - w / 2, g - h, w, h, "#2E9E5B", w / 2);
        s.Stroke(fmt::format("M{} {}L{} {}L{} {}", x - w / 2, g - h * 0.45, x - w * 1.6, g - h * 0.45, x - w * 1.6,
                             g - h * 0.75),
                 "#2E9E5B", w * 0.8);
        s.Stroke(fmt::format("M{} {}L{} {}L{} {}", x + w / 2, g - h * 0.6, x + w * 1.5, g - h * 0.6, x + w * 1.5,
                             g - h * 0.85),
                 "#2E9E5B", w * 0.8);
        s.Rect(x - w * 0.2, g - h + 4, w * 0.15, h - 8, kGreen, 2, 0.7);
        s.Flower(x, g - h, w * 0.35, kPink);
    }
    for (const auto& [x, y, r] : {std::tuple{180.0, 320.0, 9.0}, std::tuple{196.0, 324.0, 6.0},
                                  std::tuple{440.0, 340.0, 11.0}, std::tuple{40.0, 344.0, 7.0}}) {
        s.Ellipse(x, y, r * 1.4, r, "#C97A4A");
        s.Ellipse(x - r * 0.3, y - r * 0.35, r * 0.6, r * 0.3, kWhite, 0.3);
    }
    s.Bird(140, 70, 8, kInk);
    s.Bird(330, 60, 7, kInk);
}

// Picture 12: a windmill among tulip fields.
void Tulips(Scene& s) {
    s.Sky("#6FB8FF", "#E0F2FF");
    s.Cloud(90, 70, 28);
    s.Cloud(400, 50, 22, 0.85);
    s.Hill(200, 8, 0.8, 0.5, "#8DE8A8", kGreen);
    const std::array<std::string, 5> rows{kCoral, kYellow, kPink, kViolet, kOrange};
    for (int32_t k = 4; k >= 0; --k) {
        // Strip k is 30 deep and widens from 40 + 140k to 40 + 140(k + 1) on each side of x 240.
        // Each strip's lower edge equals the next one's upper edge, so the field's sides run on
        // without steps.
        const double y0 = 210 + k * 30, y1 = y0 + 30;
        s.Add(R"~(<path d="M{} {}L{} {}L{} {}L{} {}Z" fill="{}"/>)~", 240 - 40 - k * 140, y0, 240 + 40 + k * 140, y0,
              240 + 40 + (k + 1) * 140, y1, 240 - 40 - (k + 1) * 140, y1, k % 2 ? "#3FBF6A" : "#2E9E5B");
        // Nearer rows have larger flowers: r goes from 3.5 at k 0 to 9.5 at k 4, and the spacing
        // of 3.2r from 11.2 to 30.4, which makes the strips seem to recede.
        const double r = 3.5 + k * 1.5;
        for (double x = -20 + k * 3; x < W + 20; x += r * 3.2) {
            const double y = y0 + 10 + k;
            s.Stroke(fmt::format("M{0:.1f} {1:.1f}L{0:.1f} {2:.1f}", x, y + r * 2.2, y), "#1D6E3C", 1 + k * 0.4);
            s.Path(fmt::format("M{0:.1f} {1:.1f}L{2:.1f} {3:.1f}L{4:.1f} {5:.1f}L{6:.1f} {3:.1f}L{7:.1f} {1:.1f}"
                               "Q{7:.1f} {8:.1f} {4:.1f} {8:.1f}Q{0:.1f} {8:.1f} {0:.1f} {1:.1f}Z",
                               x - r, y - r, x - r * 0.5, y - r * 0.4, x, y - r * 1.1, x + r * 0.5, x + r, y + r),
                   rows[static_cast<size_t>(k)]);
        }
    }
    // The windmill.
    s.Path("M300 215L312 110L348 110L360 215Z", kCream);
    s.Path("M306 112L330 88L354 112Z", kCoral);
    s.Rect(322, 180, 16, 35, "#7A4A3A", 6);
    s.Rect(324, 130, 12, 14, kBlue, 2);
    s.Add(R"~(<g transform="rotate(20 330 110)">)~");
    for (int32_t k = 0; k < 4; ++k) {
        // Each blade is drawn pointing up and turned about the hub at 330, 110. With the group's
        // own 20 degrees the blades stand at 20, 110, 200 and 290. The sail lies on one side of
        // its spar, so it keeps to the same side all the way round.
        s.Add(R"~(<g transform="rotate({} 330 110)"><rect x="326" y="30" width="8" height="80" fill="{}"/>)~"
              R"~(<rect x="334" y="34" width="22" height="66" fill="{}" opacity="0.9"/></g>)~",
              k * 90, "#7A4A3A", kWhite);
    }
    s.Add("</g>");
    s.Circle(330, 110, 7, kInk);
}

// Picture 13: mountains mirrored in a lake at dawn.
void Lake(Scene& s) {
    s.Sky("#FFB3C8", "#FFF0D6");
    s.Sun(214, 146, 20, "#FFE08A");
    s.Cloud(70, 60, 20, 0.6);
    s.Cloud(420, 40, 16, 0.5);
    s.Bird(150, 70, 7, kInk);
    s.Bird(172, 58, 5, kInk);
    // Paints the range upright or as its reflection, from the same calls, so the two can't drift
    // apart. The transform maps y to 400 - y: the shoreline at 200 stays where it is and a point
    // at 60 lands at 340. The 400 must stay twice the height of the shoreline.
    const auto peaks = [&](bool mirrored) {
        if (mirrored) {
            s.Add(R"~(<g transform="translate(0 400) scale(1 -1)" opacity="0.45">)~");
        }
        s.Mountain(110, 200, 280, 140, "#8A7AE6", true);
        s.Mountain(330, 200, 300, 170, kViolet, true);
        s.Mountain(450, 200, 180, 90, "#7A6AD6", true);
        if (mirrored) {
            s.Add("</g>");
        }
    };
    peaks(false);
    // The water has to come between the two calls: after the real mountains, and before the
    // reflection, which it would otherwise cover.
    s.Water(200, "#5A7AE6", "#B8A8FF");
    peaks(true);
    s.Glints(206, 350, 24, 0.5);
    s.Path("M-5 205Q60 190 120 205Q80 230 -5 236Z", "#2E9E5B");
    s.Path("M485 210Q420 196 370 210Q420 232 485 238Z", "#2E9E5B");
    for (int32_t k = 0; k < 4; ++k) {
        s.Pine(10 + k * 26, 214 + k * 3, s.Random(40, 54), "#1D6E5C");
        s.Pine(470 - k * 24, 218 + k * 2, s.Random(36, 50), "#1D6E5C");
    }
    s.Path("M190 300Q240 318 300 300L292 310Q240 322 198 310Z", kCoral);
    s.Stroke("M230 296L262 316", "#7A4A3A", 3);
    s.Circle(246, 294, 6, kYellow);
}

// Picture 14: a birthday cake with candles.
void Cake(Scene& s) {
    s.Sky("#9B6BFF", "#FF9FD6");
    for (int32_t k = 0; k < 12; ++k) {
        const std::array<std::string, 4> flags{kYellow, kTeal, kCoral, kCream};
        const double x = 10 + k * 42;
        // The flags sag with the string painted after them. The first and last hang at 28 and the
        // middle ones near 44, which is also the lowest point of the string's curve.
        const double y = 28 + 16 * std::sin(k / 11.0 * std::numbers::pi);
        s.Add(R"~(<path d="M{} {}L{} {}L{} {}Z" fill="{}"/>)~", x, y, x + 30, y + 2, x + 15, y + 28,
              flags[static_cast<size_t>(k) % flags.size()]);
    }
    s.Stroke("M0 26Q240 62 480 26", kCream, 2);
    for (const auto& [x, y, colour] : {std::tuple{60.0, 120.0, kTeal}, std::tuple{105.0, 160.0, kYellow},
                                       std::tuple{420.0, 110.0, kOrange}, std::tuple{380.0, 150.0, kCream}}) {
        s.Stroke(fmt::format("M{0} {1}Q{2} {3} {0} {4}", x, y + 34, x + 10, y + 70, y + 110), kCream, 1.5, 0.8);
        s.Ellipse(x, y, 26, 32, s.Radial({{0, kWhite, 0.7}, {0.3, colour}, {1, colour}}, 0.35, 0.3, 0.8));
        s.Path(fmt::format("M{} {}L{} {}L{} {}Z", x - 5, y + 38, x, y + 30, x + 5, y + 38), colour);
    }
    s.Rect(-5, 300, W + 10, 70, "#5A3FB8");
    s.Ellipse(240, 305, 150, 22, kCream);
    s.Ellipse(240, 300, 134, 16, "#E4D6FF");
    const std::array<std::tuple<double, double, std::string>, 3> tiers{
        {{120, 60, kPink}, {94, 50, kCoral}, {68, 42, kCream}}};
    double top = 298;
    // The tiers are listed from the bottom up, and each lifts top by its own height before it is
    // drawn: 298 becomes 238, 188 and then 146.
    for (const auto& [half, h, colour] : tiers) {
        top -= h;
        s.Rect(240 - half, top, half * 2, h, s.Linear({{0, colour}, {1, colour}, {1, kInk, 0.2}}, 0, 0, 1, 0), 10);
        std::string drip = fmt::format("M{} {}", 240 - half, top + 8);
        // Eight scallops to a tier, each a quarter of half wide. The 1 taken off the limit keeps a
        // rounding error in x from adding a ninth beyond the edge. The curve's control is at top +
        // 22, but the icing only reaches top + 15, midway between that and its ends.
        for (double x = 240 - half; x < 240 + half - 1; x += half / 4) {
            drip += fmt::format("Q{} {} {} {}", x + half / 8, top + 22, x + half / 4, top + 8);
        }
        s.Path(drip + fmt::format("L{} {}L{} {}Z", 240 + half, top, 240 - half, top), kWhite);
        s.Rect(240 - half, top - 4, half * 2, 12, kWhite, 6);
    }
    // top still holds the height of the uppermost tier, 146, so the candles stand on it, from 116
    // to 144. Anything that changes top after the tiers would move them off the cake.
    for (int32_t k = 0; k < 5; ++k) {
        const double x = 200 + k * 20;
        s.Rect(x - 3, top - 30, 6, 28, k % 2 ? kTeal : kYellow, 2);
        s.Ellipse(x, top - 38, 5, 9, kOrange);
        s.Ellipse(x, top - 36, 2.5, 5, kYellow);
    }
    for (int32_t k = 0; k < 40; ++k) {
        const std::array<std::string, 4> bits{kYellow, kTeal, kWhite, kCoral};
        s.Rect(s.Random(0, W), s.Random(60, 290), 5, 3, bits[static_cast<size_t>(k) % bits.size()], 1, 0.9);
    }
}

// Picture 15: a castle on a hill under a rainbow.
void Castle(Scene& s) {
    s.Sky("#7FC4FF", "#E6F6FF");
    const std::array<std::string, 6> bands{kCoral, kOrange, kYellow, kGreen, kBlue, kViolet};
    for (size_t k = 0; k < bands.size(); ++k) {
        // Each radius is 12 less than the last, the same as the stroke width, so the bands touch
        // with neither gap nor overlap: 230, 218 and so on to 170.
        const double r = 230 - static_cast<double>(k) * 12;
        s.Stroke(fmt::format("M{} 260A{} {} 0 0 1 {} 260", 240 - r, r, r, 240 + r), bands[k], 12, 0.75);
    }
    // The two clouds are painted after the rainbow so that they sit over its feet.
    s.Cloud(20, 250, 40);
    s.Cloud(460, 250, 40);
    s.Hill(265, 30, 0.5, 1.6, "#8DE8A8", kGreen);
    // x is the tower's middle and top the height of its wall, which always ends at y 270. The roof
    // and flag follow from w: for 240, 100 and 34 the roof's tip is at 59.2 and the pole ends at
    // 37.2. The roof starts 2 below the wall's top, so no gap shows between them.
    const auto tower = [&](double x, double top, double w) {
        s.Rect(x - w / 2, top, w, 270 - top, "#E4E8FF");
        s.Rect(x + w / 2 - w * 0.25, top, w * 0.25, 270 - top, kInk, 0, 0.12);
        s.Path(fmt::format("M{} {}L{} {}L{} {}Z", x - w * 0.65, top + 2, x, top - w * 1.2, x + w * 0.65, top + 2),
               kViolet);
        s.Stroke(fmt::format("M{0} {1}L{0} {2}", x, top - w * 1.2, top - w * 1.2 - 22), kInk, 2);
        s.Path(fmt::format("M{0} {1}L{2} {3}L{0} {4}Z", x, top - w * 1.2 - 22, x + 18, top - w * 1.2 - 16,
                           top - w * 1.2 - 10),
               kCoral);
        s.Rect(x - 5, top + 20, 10, 16, kInk, 5);
    };
    s.Rect(180, 170, 120, 100, "#D6DCFF");
    for (double x = 180; x < 300; x += 20) {
        // The battlements overlap the wall, which begins at 170, by 2 units. The last one starts
        // at 280, because 300 is excluded.
        s.Rect(x, 160, 12, 12, "#D6DCFF");
    }
    // The side towers follow the wall and cover both its ends, at 180 and 300.
    tower(170, 130, 40);
    tower(310, 130, 40);
    tower(240, 100, 34);
    s.Path("M222 270L222 232Q240 212 258 232L258 270Z", "#7A4A3A");
    s.Stroke("M240 218L240 270", kInk, 2, 0.4);
    s.Hill(305, 14, 1.0, 3.0, kGreen, "#2E9E5B");
    s.Path("M232 270Q236 300 200 330Q180 350 176 370L230 370Q240 330 248 270Z", "#FFE1A8");
    for (int32_t k = 0; k < 18; ++k) {
        s.Flower(s.Random(10, 470), s.Random(300, 350), 5, k % 2 ? kPink : kYellow);
    }
}

// Picture 16: northern lights over a snowy camp.
void Aurora(Scene& s) {
    s.Sky(kDeep, kDusk);
    s.Stars(80, 250);
    const std::array<std::string, 3> lights{kTeal, kGreen, kViolet};
    for (size_t k = 0; k < lights.size(); ++k) {
        const double y = 70 + static_cast<double>(k) * 34;
        // A waving curtain whose lower edge is drawn back from right to left. The edges are 90
        // apart at the left, in the middle and at the right, while the curtains are only 34 apart,
        // so they overlap and their colours mix.
        s.Path(fmt::format("M-10 {}Q120 {} 240 {}T490 {}L490 {}Q360 {} 240 {}T-10 {}Z", y + 60, y - 40, y + 30, y,
                           y + 90, y + 40, y + 120, y + 150),
               s.Linear({{0, lights[k], 0.0}, {0.4, lights[k], 0.55}, {1, lights[k], 0.0}}), 0.9);
    }
    s.Hill(268, 10, 0.8, 0.6, "#DCE6FF", "#AFC0F0");
    for (int32_t k = 0; k < 8; ++k) {
        const double x = k < 4 ? 10 + k * 34 : 330 + (k - 4) * 40;
        s.Pine(x, 270 + s.Random(-4, 6), s.Random(46, 70), "#10142E", true);
    }
    s.Hill(310, 8, 1.2, 2.0, kWhite, "#DCE6FF");
    // A glowing tent.
    s.Circle(240, 290, 60, s.Radial({{0, kYellow, 0.5}, {1, kYellow, 0}}));
    s.Path("M190 310L240 240L290 310Z", kOrange);
    s.Path("M228 310L240 262L252 310Z", kYellow);
    s.Path("M240 240L290 310L270 310Z", kCoral, 0.6);
}

// Picture 17: a harbour of painted houses.
void Harbour(Scene& s) {
    s.Sky("#6FC4FF", "#E6F7FF");
    s.Cloud(380, 50, 24);
    s.Cloud(100, 40, 18, 0.8);
    const std::array<std::string, 6> walls{kCoral, kYellow, kTeal, kPink, kOrange, kBlue};
    double x = -4;
    // The houses stand wall to wall: x moves on by exactly the width just used. As the widths are
    // random the loop runs until the canvas is filled, and the wall colours repeat after six.
    for (size_t k = 0; x < W; ++k) {
        const double w = s.Random(44, 60);
        const double h = s.Random(90, 140);
        const double ground = 215;
        s.Rect(x, ground - h, w, h, walls[k % walls.size()]);
        s.Rect(x + w * 0.82, ground - h, w * 0.18, h, kInk, 0, 0.15);
        if (k % 2 == 0) {
            s.Path(fmt::format("M{} {}L{} {}L{} {}Z", x - 2, ground - h, x + w / 2, ground - h - 24, x + w + 2,
                               ground - h),
                   "#B0545F");
        } else {
            s.Path(fmt::format("M{} {}Q{} {} {} {}Z", x, ground - h, x + w / 2, ground - h - 30, x + w, ground - h),
                   kCream);
        }
        // The number of window rows follows from the height. A house of 90 has rows at 139 and
        // 167, one of 140 has four, from 89 to 173. The door is painted afterwards, over the
        // windows.
        for (double wy = ground - h + 14; wy < ground - 34; wy += 28) {
            s.Rect(x + w * 0.18, wy, w * 0.22, 16, kCream, 2);
            s.Rect(x + w * 0.56, wy, w * 0.22, 16, kCream, 2);
        }
        s.Rect(x + w * 0.36, ground - 30, w * 0.28, 30, kInk, 4);
        x += w;
    }
    s.Rect(-5, 215, W + 10, 18, "#C9B8A8");
    s.Rect(-5, 230, W + 10, 4, "#A8968A");
    s.Water(234, "#1B5FB8", "#4DB8FF");
    s.Glints(240, 355, 26, 0.5);
    s.Boat(120, 282, 30, kCoral, kCream);
    s.Boat(330, 312, 36, kYellow, kWhite);
    s.Boat(440, 262, 18, kTeal, kCream);
    s.Bird(220, 80, 8, kInk);
    s.Bird(246, 66, 6, kInk);
}

// Picture 18: a steam train over the viaduct.
void Train(Scene& s) {
    s.Sky("#4D8DFF", "#D6F0FF");
    s.Mountain(90, 200, 260, 130, "#8AA0F0", true);
    s.Mountain(300, 200, 320, 160, "#7A8AE6", true);
    s.Mountain(460, 200, 200, 100, "#8AA0F0", true);
    s.Cloud(200, 50, 22, 0.9);
    s.Hill(215, 10, 1.0, 0.9, "#8DE8A8", kGreen);
    // The viaduct.
    s.Rect(-5, 190, W + 10, 18, "#B0545F");
    // The wall and its openings are collected in one path, since the even-odd rule can only cut
    // holes out of a shape within the same path. Arches painted as shapes of their own would hide
    // the hills instead of showing them.
    std::string arches = fmt::format("M-5 208L{0} 208L{0} 370L-5 370Z", W + 5);
    for (double ax = -20; ax < W + 5; ax += 60) {
        // An opening is 44 wide and its arc has a radius of 22, an exact half circle. At a step of
        // 60 that leaves piers of 16. The loop that paints the rims repeats the same steps and
        // offsets, so the two must be changed together.
        arches += fmt::format("M{0} 372L{0} 250A22 22 0 0 1 {1} 250L{1} 372Z", ax + 8, ax + 52);
    }
    s.Add(R"~(<path d="{}" fill="{}" fill-rule="evenodd"/>)~", arches, "#D0705A");
    for (double ax = -20; ax < W + 5; ax += 60) {
        s.Stroke(fmt::format("M{0} 250A22 22 0 0 1 {1} 250", ax + 8, ax + 52), "#B0545F", 4);
    }
    s.Rect(-5, 186, W + 10, 6, kInk);
    s.Path(s.Rolling(330, 8, 1.5, 0.3), s.Linear({{0, kGreen}, {1, "#2E9E5B"}}));
    s.Stroke("M0 350Q120 330 240 352T480 340", kBlue, 10, 0.8);
    for (int32_t k = 0; k < 5; ++k) {
        s.Pine(40 + k * 100 + s.Random(-10, 10), 340, s.Random(26, 34), "#237A47");
    }
    // Carriages, then the engine in front, with steam.
    const std::array<std::string, 3> cars{kTeal, kYellow, kViolet};
    for (size_t k = 0; k < cars.size(); ++k) {
        // Carriages are 78 long at a step of 86, which leaves 8 between them. The third ends at
        // 290, just short of the engine's cab at 300.
        const double cx = 40 + static_cast<double>(k) * 86;
        s.Rect(cx, 142, 78, 40, cars[k], 6);
        s.Rect(cx, 142, 78, 8, kWhite, 4, 0.35);
        s.Rect(cx + 10, 152, 20, 14, kCream, 3);
        s.Rect(cx + 46, 152, 20, 14, kCream, 3);
        s.Circle(cx + 18, 184, 8, kInk);
        s.Circle(cx + 60, 184, 8, kInk);
    }
    s.Rect(300, 126, 48, 56, kCoral, 6);
    s.Rect(306, 134, 34, 18, kCream, 3);
    s.Rect(344, 146, 76, 36, kCoral, 12);
    s.Rect(392, 118, 16, 30, kInk, 3);
    s.Path("M420 182L440 182L420 160Z", kInk);
    s.Circle(322, 182, 12, kInk);
    s.Circle(364, 186, 8, kInk);
    s.Circle(398, 186, 8, kInk);
    s.Circle(420, 160, 5, kYellow);
    for (int32_t k = 0; k < 6; ++k) {
        // The steam starts at the chimney and trails back over the carriages, as the engine heads
        // right. The squared term makes it climb faster as it goes: the first puff is at 392, 100
        // with radius 12, the last at 222, 40 with radius 27, at less than half the opacity.
        s.Circle(392 - k * 34, 100 - k * 8 - k * k * 0.8, 12 + k * 3, kWhite, 0.9 - k * 0.1);
    }
}

using Painter = void (*)(Scene&);
// The order is the pictures' numbering: index 0 is the picture exported as 1. The array's size
// comes from kCount, so a surplus painter fails to compile, but a missing one would leave a null
// pointer at the end for Body to call. Raise the count and add the painter together.
constexpr std::array<Painter, JigsawPictures::kCount> kPainters{
    Meadow,  Lighthouse, Balloons, City, Island, Reef,   Cabin,  Rocket,  Autumn,
    Blossom, Desert,     Tulips,   Lake, Cake,   Castle, Aurora, Harbour, Train,
};

}  // namespace

// Throws std::out_of_range for an index outside 0 to kCount - 1, before the table is read. Each
// call builds its own scene from a seed that depends on the index alone, so pictures can be asked
// for in any order and don't affect one another.
std::string JigsawPictures::Body(int32_t index) {
    if (index < 0 || index >= kCount) {
        throw std::out_of_range(fmt::format("no jigsaw picture {}", index));
    }
    Scene scene(W, H, kArtSeed + static_cast<uint64_t>(index));
    kPainters[static_cast<size_t>(index)](scene);
    return scene.Text();
}

}  // namespace jigsaw
