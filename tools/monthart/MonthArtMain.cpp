// vossel-monthart: draws the challenge months' art as SVG files, one a sprite of the atlas "tbadge": each month's
// badge in colour ("{year}_{month}") and grey ("{year}_{month}_gray"), the month map's backdrop ("mapbg_{month}")
// and motif ("motif_{month}"), and the map's nodes, marker and trail.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>

namespace {

// Goes into the badge file names only; backdrops and motifs are named by month alone.
constexpr int32_t kArtYear = 2025;
constexpr int32_t kMonths = 12;

struct Rgb {
    double r, g, b;
};

// Reads 0xRRGGBB and ignores higher bits: 0x5BC0F8 gives 91, 192, 248. Channels stay doubles on
// the 0 to 255 scale, so chained mixes round just once, in Css.
Rgb Hex(uint32_t value) {
    return {static_cast<double>((value >> 16) & 0xFF), static_cast<double>((value >> 8) & 0xFF),
            static_cast<double>(value & 0xFF)};
}
// `t` is the share of `b`: 0 gives `a`, 1 gives `b`. It is not clamped.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// The weights add up to 1, so white stays white and black stays black. Gold 0xFFC93C becomes about
// 201.7 in each channel, written as #CACACA.
Rgb Grey(Rgb c) {
    const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return {l, l, l};
}
std::string Css(Rgb c) {
    // Clamping comes before the conversion because a value below 0 or above 255 would not fit the
    // two hex digits of its channel.
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b));
}

// Each month's own colour, in month order.
constexpr std::array<uint32_t, kMonths> kMonthColours{0x5BC0F8, 0xFF5D8F, 0x3FCF7A, 0x5A8CFF, 0xC77DFF, 0xFFC83D,
                                                      0x2ED3D0, 0xFF9F43, 0x9BC53D, 0xFF7A2F, 0xC9803A, 0xE84855};
const Rgb kNightTop = Hex(0x1B2150);
const Rgb kNightBottom = Hex(0x2E3A87);
const Rgb kWhite = Hex(0xFFFFFF);
const Rgb kInk = Hex(0x2A2F5B);
const Rgb kGold = Hex(0xFFC93C);

// The month's motif as SVG shapes in a 100 x 100 box, filled with `fill`.
std::string Motif(int32_t month, const std::string& fill) {
    // Months 1 to 11 have their own case; 12, like any other value, gets the pine tree. Cases 5, 9
    // and 12 add a detail in a fixed second colour that does not follow `fill`.
    switch (month) {
        case 1: {  // snowflake
            std::string arms;
            // One arm points straight up from the centre with two twigs tilted 40 degrees either
            // way; turning it in steps of 60 degrees makes the other five. The disc added
            // afterwards covers the point where they meet.
            for (int i = 0; i < 6; ++i) {
                arms += fmt::format(
                    "<g transform=\"rotate({} 50 50)\"><rect x=\"46\" y=\"10\" width=\"8\" height=\"40\" rx=\"4\"/>"
                    "<rect x=\"46\" y=\"16\" width=\"6\" height=\"18\" rx=\"3\" transform=\"rotate(40 50 28)\"/>"
                    "<rect x=\"48\" y=\"16\" width=\"6\" height=\"18\" rx=\"3\" transform=\"rotate(-40 50 28)\"/></g>",
                    i * 60);
            }
            return fmt::format("<g fill=\"{}\">{}<circle cx=\"50\" cy=\"50\" r=\"9\"/></g>", fill, arms);
        }
        case 2:  // heart
            return fmt::format(
                "<path fill=\"{}\" d=\"M50 86 C18 64 8 46 14 30 C20 14 42 12 50 30 "
                "C58 12 80 14 86 30 C92 46 82 64 50 86 Z\"/>",
                fill);
        case 3:  // clover
            return fmt::format(
                "<g fill=\"{}\"><circle cx=\"50\" cy=\"30\" r=\"17\"/><circle cx=\"31\" cy=\"55\" r=\"17\"/>"
                "<circle cx=\"69\" cy=\"55\" r=\"17\"/><rect x=\"46\" y=\"52\" width=\"8\" height=\"40\" "
                "rx=\"4\" transform=\"rotate(14 50 72)\"/></g>",
                fill);
        case 4:  // raindrop
            return fmt::format(
                "<path fill=\"{}\" d=\"M50 8 C62 30 78 46 78 62 A28 28 0 0 1 22 62 C22 46 38 30 50 8 Z\"/>", fill);
        case 5: {  // flower
            std::string petals;
            for (int i = 0; i < 5; ++i) {
                // Subtracting a quarter turn puts the first petal at the top, at (50, 26), because
                // y grows downward.
                const double a = i * 2.0 * std::numbers::pi / 5.0 - std::numbers::pi / 2.0;
                petals += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"17\"/>", 50 + 24 * std::cos(a),
                                      50 + 24 * std::sin(a));
            }
            // The petals, 24 out with a radius of 17, leave a hole of radius 7 that the centre
            // disc of 12 covers.
            return fmt::format(
                "<g fill=\"{}\">{}</g><circle cx=\"50\" cy=\"50\" r=\"12\" fill=\"{}\" "
                "fill-opacity=\"0.55\"/>",
                fill, petals, Css(kGold));
        }
        case 6: {  // sun
            std::string rays;
            // Twelve rays, 30 degrees apart, reach from 28 to 46 units off the centre. The disc
            // has a radius of 22, so a ring 6 wide stays open between them.
            for (int i = 0; i < 12; ++i) {
                rays += fmt::format(
                    "<rect x=\"46\" y=\"4\" width=\"8\" height=\"18\" rx=\"4\" "
                    "transform=\"rotate({} 50 50)\"/>",
                    i * 30);
            }
            return fmt::format("<g fill=\"{}\">{}<circle cx=\"50\" cy=\"50\" r=\"22\"/></g>", fill, rays);
        }
        case 7:  // waves
            // The colour goes to the stroke here, as a fill would close the wave lines into solid
            // shapes. Each `t` mirrors the previous control point, so crest and trough alternate;
            // four pieces of 19 run from x 12 to 88.
            return fmt::format(
                "<g fill=\"none\" stroke=\"{}\" stroke-width=\"9\" stroke-linecap=\"round\">"
                "<path d=\"M12 36 q10 -12 19 0 t19 0 t19 0 t19 0\"/>"
                "<path d=\"M12 56 q10 -12 19 0 t19 0 t19 0 t19 0\"/>"
                "<path d=\"M12 76 q10 -12 19 0 t19 0 t19 0 t19 0\"/></g>",
                fill);
        case 8: {  // sea star
            std::string points;
            for (int i = 0; i < 10; ++i) {
                const double a = i * std::numbers::pi / 5.0 - std::numbers::pi / 2.0;
                // Even steps are tips at radius 44 and odd ones notches at 19, which gives five
                // arms from ten corners. The centre is at y 52 because the two lower tips reach
                // only about 35.6 down while the top one reaches 44 up.
                const double r = i % 2 == 0 ? 44.0 : 19.0;
                points += fmt::format("{:.1f},{:.1f} ", 50 + r * std::cos(a), 52 + r * std::sin(a));
            }
            // The outline in the fill colour with round joins blunts the tips and adds 3 units all
            // round.
            return fmt::format(
                "<polygon fill=\"{}\" stroke=\"{}\" stroke-width=\"6\" stroke-linejoin=\"round\" "
                "points=\"{}\"/>",
                fill, fill, points);
        }
        case 9:  // leaf
            return fmt::format(
                "<path fill=\"{}\" d=\"M18 82 C14 40 40 14 86 14 C86 60 60 86 18 82 Z\"/>"
                "<path d=\"M22 78 L70 30\" stroke=\"{}\" stroke-opacity=\"0.45\" stroke-width=\"5\" "
                "stroke-linecap=\"round\"/>",
                fill, Css(kInk));
        case 10:  // pumpkin
            // The three ellipses and the stem overlap in one colour and merge into a single
            // outline with a lobed edge.
            return fmt::format(
                "<g fill=\"{}\"><ellipse cx=\"34\" cy=\"58\" rx=\"20\" ry=\"28\"/>"
                "<ellipse cx=\"66\" cy=\"58\" rx=\"20\" ry=\"28\"/><ellipse cx=\"50\" cy=\"58\" rx=\"20\" "
                "ry=\"30\"/><rect x=\"45\" y=\"16\" width=\"10\" height=\"18\" rx=\"4\"/></g>",
                fill);
        case 11:  // acorn
            return fmt::format(
                "<g fill=\"{}\"><path d=\"M26 46 H74 C74 74 60 90 50 92 C40 90 26 74 26 46 Z\"/>"
                "<path d=\"M18 46 C18 24 82 24 82 46 Z\"/><rect x=\"46\" y=\"10\" width=\"8\" "
                "height=\"18\" rx=\"4\"/></g>",
                fill);
        default:  // pine tree
            return fmt::format(
                "<g fill=\"{}\"><polygon points=\"50,6 76,40 24,40\"/><polygon points=\"50,24 84,64 16,64\"/>"
                "<polygon points=\"50,44 90,88 10,88\"/></g><rect x=\"44\" y=\"86\" width=\"12\" "
                "height=\"10\" fill=\"{}\"/>",
                fill, Css(kInk));
    }
}

// A round medal with a scalloped rim, two ribbon tails and the month's motif.
std::string Badge(int32_t month, bool gray) {
    // The table is indexed without a check, so `month` must be 1 to 12, although Motif would
    // accept other values.
    Rgb base = Hex(kMonthColours[static_cast<size_t>(month - 1)]);
    // The rim is mixed from the coloured base, so this has to come before the grey branch replaces
    // `base`.
    Rgb rim = Mix(base, kGold, 0.55);
    if (gray) {
        // Grey first, then a pull toward a bluish tone, so that the result is not neutral.
        // January's 0x5BC0F8 has a grey of about 167.9 and ends as #9C9EAD.
        base = Mix(Grey(base), Hex(0x8A8FB5), 0.4);
        rim = Mix(Grey(rim), Hex(0xB9BCD6), 0.5);
    }
    // Taken after the grey branch, so the face and the ribbons follow whichever base is in use.
    const Rgb light = Mix(base, kWhite, 0.35);
    const Rgb dark = Mix(base, kInk, 0.35);
    std::string scallops;
    // The sixteen circles are about 35.9 apart but only 32 across, so they do not touch. The disc
    // of radius 96 drawn over them closes the gaps and leaves bumps 12 high, out to radius 108.
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2.0 * std::numbers::pi / 16.0;
        scallops += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"16\"/>", 128 + 92 * std::cos(a),
                                118 + 92 * std::sin(a));
    }
    // Painted from back to front: ribbon tails, rim, face, ring, gloss, motif. The motif's
    // 100-unit box is scaled by 0.88 and moved by (84, 74), which puts its middle at 84 + 44 = 128
    // and 74 + 44 = 118, the centre of the medal. Changing the scale means changing the shift too.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">"
        "<defs><linearGradient id=\"b\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"{light}\"/>"
        "<stop offset=\"1\" stop-color=\"{dark}\"/></linearGradient></defs>"
        "<path d=\"M84 170 L60 246 L92 230 L108 252 L126 184 Z\" fill=\"{dark}\"/>"
        "<path d=\"M172 170 L196 246 L164 230 L148 252 L130 184 Z\" fill=\"{dark}\"/>"
        "<g fill=\"{rim}\">{scallops}<circle cx=\"128\" cy=\"118\" r=\"96\"/></g>"
        "<circle cx=\"128\" cy=\"118\" r=\"78\" fill=\"url(#b)\"/>"
        "<circle cx=\"128\" cy=\"118\" r=\"70\" fill=\"none\" stroke=\"#FFFFFF\" stroke-opacity=\"0.35\" "
        "stroke-width=\"4\"/>"
        "<path d=\"M70 96 C84 58 126 44 162 56 C120 58 92 76 78 108 Z\" fill=\"#FFFFFF\" fill-opacity=\"0.3\"/>"
        "<g transform=\"translate(84 74) scale(0.88)\">{motif}</g></svg>",
        fmt::arg("light", Css(light)), fmt::arg("dark", Css(dark)), fmt::arg("rim", Css(rim)),
        fmt::arg("scallops", scallops), fmt::arg("motif", Motif(month, gray ? "#EEF0F8" : "#FFFFFF")));
}

// The month map's backdrop: the night blue tinted with the month's colour, lighter toward the bottom.
std::string Backdrop(int32_t month) {
    // The same table lookup as in Badge, so `month` must be 1 to 12 here as well. The middle stop
    // mixes from kNightBottom, both end stops from kNightTop, each with its own share of the
    // month's colour.
    const Rgb colour = Hex(kMonthColours[static_cast<size_t>(month - 1)]);
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"512\" viewBox=\"0 0 32 512\">"
        "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"{}\"/>"
        "<stop offset=\"0.5\" stop-color=\"{}\"/><stop offset=\"1\" stop-color=\"{}\"/></linearGradient></defs>"
        "<rect width=\"32\" height=\"512\" fill=\"url(#g)\"/></svg>",
        Css(Mix(kNightTop, colour, 0.18)), Css(Mix(kNightBottom, colour, 0.26)), Css(Mix(kNightTop, colour, 0.2)));
}

std::string MotifSprite(int32_t month) {
    // The view box adds 14 units on every side of the motif's 100-unit box. That makes 128 units
    // on 128 pixels, so the motif is drawn at its own scale with a clear margin.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" "
        "viewBox=\"-14 -14 128 128\">{}</svg>",
        Motif(month, "#FFFFFF"));
}

// A glossy round stone: the nodes' looks differ by colour.
std::string Stone(Rgb body, const std::string& mark) {
    const Rgb top = Mix(body, kWhite, 0.4);
    const Rgb lip = Mix(body, kInk, 0.45);
    // The darker lip lies behind the face and ends at y 106, the face at 98, so 8 units show below
    // it as the stone's thickness. `mark` is SVG markup placed last, over the gloss; an empty
    // string leaves the stone plain.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"112\" height=\"112\" viewBox=\"0 0 112 112\">"
        "<defs><linearGradient id=\"s\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"{}\"/>"
        "<stop offset=\"1\" stop-color=\"{}\"/></linearGradient></defs>"
        "<rect x=\"6\" y=\"10\" width=\"100\" height=\"96\" rx=\"30\" fill=\"{}\"/>"
        "<rect x=\"6\" y=\"6\" width=\"100\" height=\"92\" rx=\"30\" fill=\"url(#s)\"/>"
        "<path d=\"M22 20 h68 a14 14 0 0 1 12 10 c-26 10 -64 10 -92 2 a14 14 0 0 1 12 -12 z\" fill=\"#FFFFFF\" "
        "fill-opacity=\"0.4\"/>{}</svg>",
        Css(top), Css(body), Css(lip), mark);
}

std::string Marker() {
    // The same drop is drawn twice, the lighter one 4 units narrower on each side, so the dark one
    // shows as a border. Its point is at the bottom centre, at (48, 108).
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"112\" viewBox=\"0 0 96 112\">"
           "<path d=\"M48 108 C30 80 8 64 8 42 A40 40 0 0 1 88 42 C88 64 66 80 48 108 Z\" fill=\"#C2304A\"/>"
           "<path d=\"M48 102 C32 78 12 62 12 40 A36 36 0 0 1 84 40 C84 62 64 78 48 102 Z\" fill=\"#FF5D6C\"/>"
           "<circle cx=\"48\" cy=\"40\" r=\"17\" fill=\"#FFF6E5\"/>"
           "<path d=\"M26 26 C34 12 54 8 66 16 C52 14 38 20 30 32 Z\" fill=\"#FFFFFF\" fill-opacity=\"0.45\"/></svg>";
}

std::string Dot() {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
           "<circle cx=\"16\" cy=\"16\" r=\"14\" fill=\"#FFFFFF\"/></svg>";
}

bool Write(const std::filesystem::path& file, const std::string& text) {
    // An existing file is replaced. Binary mode keeps the newline a single byte on Windows too.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    // If the open failed, the output above does nothing and the stream stays failed, so this one
    // test covers a failed open as well as a failed write.
    if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vossel-monthart OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Creates missing parent folders too; a folder that already exists is fine.
    std::filesystem::create_directories(folder);
    bool ok = true;
    for (int32_t month = 1; month <= kMonths; ++month) {
        const std::string badge = fmt::format("{}_{}", kArtYear, month);
        // Once `ok` is false, && skips the right side, so later files are neither drawn nor
        // written, while those already written stay. Months are not padded: January gives
        // 2025_1.svg and 2025_1_gray.svg.
        ok = ok && Write(folder / (badge + ".svg"), Badge(month, false));
        ok = ok && Write(folder / (badge + "_gray.svg"), Badge(month, true));
        ok = ok && Write(folder / fmt::format("mapbg_{}.svg", month), Backdrop(month));
        ok = ok && Write(folder / fmt::format("motif_{}.svg", month), MotifSprite(month));
    }
    ok = ok && Write(folder / "node.svg", Stone(Hex(0x6C75B8), ""));
    ok = ok && Write(folder / "node_done.svg", Stone(kGold, ""));
    ok = ok && Write(folder / "img_block2.svg", Stone(Hex(0xFF9F43), ""));
    ok = ok && Write(folder / "marker.svg", Marker());
    ok = ok && Write(folder / "trail.svg", Dot());
    // Exit codes: 0 when every file was written, 1 after a failed write, 2 for a wrong argument
    // count.
    return ok ? 0 : 1;
}
