#include "JigsawArt.h"

#include "JigsawPictures.h"

#include "puzzle/services/DataManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace jigsaw {

namespace {

static_assert(JigsawPictures::kCount == minigame_6::DataManager::JIGSAW_COUNT, "a picture for every jigsaw");

constexpr int32_t kFirstAtlasPictures = 10;
constexpr uint64_t kCutSeed = 20260611;
constexpr double kCornerRadius = 14.0;
// Half of each stroke shows, inside the piece: a light rim over a faint shade, so a piece reads on any colour.
constexpr double kOutlineWidth = 3.6;
constexpr const char* kOutline = "#FFF6E5";
constexpr double kOutlineAlpha = 0.9;
constexpr double kShadeWidth = 8.0;
constexpr const char* kShade = "#141937";
constexpr double kShadeAlpha = 0.22;
constexpr double kRimWidth = 3.0;
// The empty tray piece's cell: about the size of a real piece in the tray.
constexpr double kPlaceholderCell = 140.0;
// Canvas units to a pixel, before the raster resolution.
constexpr double kPixelsPerUnit = 100.0;
// Pixels a canvas unit in each atlas. The finished pictures are shown up to 1.2 times their size, the pieces up to
// 1.4; both are drawn below that so that each atlas fits one 2048 sheet, the first ten pictures' larger pieces a
// little more so. A piece's sides are whole tens of units, so every piece has whole pixels.
constexpr double kPictureResolution = 0.85;
constexpr double kFirstPiecesResolution = 1.1;
constexpr double kSecondPiecesResolution = 1.2;

// The root element of a sprite's SVG: `native` canvas units across, drawing the picture-space `view`.
std::string SvgRoot(const Box& view, double nativeWidth, double nativeHeight, double resolution) {
    return fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">)~",
                       std::lround(nativeWidth * resolution), std::lround(nativeHeight * resolution), view.x0, view.y0,
                       view.Width(), view.Height());
}

// The picture, its corners rounded, with `over` drawn on top inside the same frame and a light rim round it, so
// that the pieces at its edge match the finished picture.
std::string Framed(int32_t index, const std::string& over) {
    const double w = JigsawPictures::kWidth;
    const double h = JigsawPictures::kHeight;
    return fmt::format(R"~(<defs><clipPath id="frame"><rect width="{0}" height="{1}" rx="{2}"/></clipPath></defs>)~"
                       R"~(<g clip-path="url(#frame)">{3}{4})~"
                       R"~(<rect x="{5}" y="{5}" width="{6}" height="{7}" rx="{8}" fill="none" stroke="{9}" )~"
                       R"~(stroke-opacity="{10}" stroke-width="{11}"/></g>)~",
                       w, h, kCornerRadius, JigsawPictures::Body(index), over, kRimWidth / 2, w - kRimWidth,
                       h - kRimWidth, kCornerRadius - kRimWidth / 2, kOutline, kOutlineAlpha, kRimWidth);
}

}  // namespace

std::vector<Piece> JigsawArt::Pieces(int32_t index) {
    const int32_t count = minigame_6::DataManager::JIGSAW_PUZZLE_COUNT.at(static_cast<size_t>(index));
    return JigsawCutter::Cut(JigsawPictures::kWidth, JigsawPictures::kHeight, JigsawCutter::Layout(count, index),
                             kCutSeed + static_cast<uint64_t>(index));
}

std::string JigsawArt::PieceAtlas(int32_t index) {
    return fmt::format("tjigsaw{}", index < kFirstAtlasPictures ? 1 : 2);
}

std::string JigsawArt::PieceSprite(int32_t index, int32_t piece) {
    return fmt::format("{}_{}", index + 1, piece + 1);
}

std::string JigsawArt::FinishedSvg(int32_t index) {
    const double w = JigsawPictures::kWidth;
    const double h = JigsawPictures::kHeight;
    return SvgRoot({0, 0, w, h}, w * kBoardScale / kFinishedScale, h * kBoardScale / kFinishedScale,
                   Resolution(kPictureAtlas)) +
           Framed(index, "") + "</svg>\n";
}

std::string JigsawArt::PieceSvg(int32_t index, const Piece& piece) {
    const Box& b = piece.bounds;
    const std::string path = JigsawCutter::PathData(piece.outline);
    std::string edge;
    for (const auto& [colour, alpha, width] :
         {std::tuple{kShade, kShadeAlpha, kShadeWidth}, std::tuple{kOutline, kOutlineAlpha, kOutlineWidth}}) {
        edge += fmt::format(
            R"~(<path d="{}" fill="none" stroke="{}" stroke-opacity="{}" stroke-width="{}" stroke-linejoin="round"/>)~",
            path, colour, alpha, width);
    }
    return SvgRoot(b, b.Width(), b.Height(), Resolution(PieceAtlas(index))) +
           fmt::format(R"~(<defs><clipPath id="piece"><path d="{}"/></clipPath></defs>)~"
                       R"~(<g clip-path="url(#piece)">{}</g></svg>)~"
                       "\n",
                       path, Framed(index, edge));
}

std::string JigsawArt::PlaceholderSvg() {
    // A piece with a tab on every side, waiting to be found.
    const std::vector<Piece> shape = JigsawCutter::Cut(kPlaceholderCell * 3, kPlaceholderCell * 3, {3, 3, 3}, kCutSeed);
    const Piece& middle = shape[4];
    const Box& b = middle.bounds;
    return SvgRoot(b, b.Width(), b.Height(), Resolution(kPictureAtlas)) +
           fmt::format(R"~(<path d="{}" fill="#FFFFFF" fill-opacity="0.14" stroke="#FFF6E5" stroke-opacity="0.7" )~"
                       R"~(stroke-width="4" stroke-dasharray="10 8" stroke-linejoin="round"/>)~"
                       R"~(<text x="{}" y="{}" font-family="Quicksand" font-weight="700" font-size="84" )~"
                       R"~(text-anchor="middle" fill="#FFF6E5" fill-opacity="0.8">?</text></svg>)~"
                       "\n",
                       JigsawCutter::PathData(middle.outline), middle.cell.Centre().x, middle.cell.Centre().y + 29);
}

std::string JigsawArt::BoardTemplate(int32_t index, const std::vector<Piece>& pieces) {
    const double w = JigsawPictures::kWidth;
    const double h = JigsawPictures::kHeight;
    std::string children;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Box& b = pieces[k].bounds;
        // The sprite is centred on its object; the board's origin is the picture's centre, y up.
        const Point c = b.Centre();
        children += fmt::format(
            R"~(        image {{ name = "pos_{}", sprite = "{}/{}", size = {{ {:.6g}, {:.6g} }},)~"
            "\n"
            R"~(                position = {{ {:.2f}, {:.2f}, 0 }}, scale = {{ {}, {}, 1 }}, touch = false }},)~"
            "\n",
            k + 1, PieceAtlas(index), PieceSprite(index, static_cast<int32_t>(k)), b.Width(), b.Height(),
            (c.x - w * 0.5) * kBoardScale, (h * 0.5 - c.y) * kBoardScale, kBoardScale, kBoardScale);
    }
    return fmt::format(
        "-- The board of picture {0}, made by vossel-jigsaw: child k is piece k where it belongs, at "
        "the board's scale.\n"
        "return group {{\n"
        R"~(    name = "JigsawItem{0}", size = {{ {1:.6g}, {2:.6g} }},)~"
        "\n    children = {{\n{3}    }},\n}}\n",
        index + 1, w * kBoardScale, h * kBoardScale, children);
}

double JigsawArt::Resolution(const std::string& atlas) {
    if (atlas == kPictureAtlas) {
        return kPictureResolution;
    }
    return atlas == PieceAtlas(0) ? kFirstPiecesResolution : kSecondPiecesResolution;
}

std::string JigsawArt::SpritesJson(const std::string& atlas, const std::vector<std::string>& names) {
    nlohmann::json sprites = nlohmann::json::object();
    for (const auto& name : names) {
        sprites[name] = {{"pixelsPerUnit", kPixelsPerUnit * Resolution(atlas)}};
    }
    return nlohmann::json{{"sprites", sprites}}.dump(2) + "\n";
}

}  // namespace jigsaw
