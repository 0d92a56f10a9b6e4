#include "JigsawArt.h"

#include "JigsawPictures.h"

#include "puzzle/services/DataManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace jigsaw {

namespace {

constexpr int32_t kFirstAtlasPictures = 10;
constexpr uint64_t kCutSeed = 20260611;
constexpr double kCornerRadius = 14.0;
constexpr double kOutlineWidth = 3.2;  // half of it shows, inside the piece
constexpr const char* kOutline = "#FFF6E5";
constexpr double kOutlineAlpha = 0.85;
constexpr double kPixelsPerUnit = 100.0;

// The picture, its corners rounded, with `over` drawn on top inside the same frame.
std::string Framed(int32_t index, const std::string& over) {
    return fmt::format(R"~(<defs><clipPath id="frame"><rect width="{0}" height="{1}" rx="{2}"/></clipPath></defs>)~"
                       R"~(<g clip-path="url(#frame)">{3}{4}</g>)~",
                       JigsawPictures::kWidth, JigsawPictures::kHeight, kCornerRadius, JigsawPictures::Body(index),
                       over);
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
    const std::string rim =
        fmt::format(R"~(<rect x="1.5" y="1.5" width="{}" height="{}" rx="{}" fill="none" stroke="{}" )~"
                    R"~(stroke-opacity="{}" stroke-width="3"/>)~",
                    w - 3, h - 3, kCornerRadius - 1.5, kOutline, kOutlineAlpha);
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{:.6g}" height="{:.6g}" viewBox="0 0 {} {}">)~"
        "{}</svg>\n",
        w * kBoardScale / kFinishedScale, h * kBoardScale / kFinishedScale, w, h, Framed(index, rim));
}

std::string JigsawArt::PieceSvg(int32_t index, const Piece& piece) {
    const Box& b = piece.bounds;
    const std::string path = JigsawCutter::PathData(piece.outline);
    const std::string edge = fmt::format(
        R"~(<path d="{}" fill="none" stroke="{}" stroke-opacity="{}" stroke-width="{}" stroke-linejoin="round"/>)~",
        path, kOutline, kOutlineAlpha, kOutlineWidth);
    return fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )~"
                       R"~(viewBox="{2} {3} {0} {1}">)~"
                       R"~(<defs><clipPath id="piece"><path d="{4}"/></clipPath></defs>)~"
                       R"~(<g clip-path="url(#piece)">{5}</g></svg>)~"
                       "\n",
                       b.Width(), b.Height(), b.x0, b.y0, path, Framed(index, edge));
}

std::string JigsawArt::PlaceholderSvg() {
    // A piece with a tab on every side, waiting to be found.
    const std::vector<Piece> shape = JigsawCutter::Cut(360, 360, {3, 3, 3}, kCutSeed);
    const Piece& middle = shape[4];
    const Box& b = middle.bounds;
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2} {3} {0} {1}">)~"
        R"~(<path d="{4}" fill="#FFFFFF" fill-opacity="0.14" stroke="#FFF6E5" stroke-opacity="0.7" )~"
        R"~(stroke-width="4" stroke-dasharray="10 8" stroke-linejoin="round"/>)~"
        R"~(<text x="{5}" y="{6}" font-family="Quicksand" font-weight="700" font-size="64" text-anchor="middle" )~"
        R"~(fill="#FFF6E5" fill-opacity="0.8">?</text></svg>)~"
        "\n",
        b.Width(), b.Height(), b.x0, b.y0, JigsawCutter::PathData(middle.outline), middle.cell.Centre().x,
        middle.cell.Centre().y + 22);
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
            "        image {{ name = \"pos_{}\", sprite = \"{}/{}\", size = {{ {}, {} }}, position = {{ {:.2f}, "
            "{:.2f}, 0 "
            "}},\n                scale = {{ {}, {}, 1 }}, touch = false }},\n",
            k + 1, PieceAtlas(index), PieceSprite(index, static_cast<int32_t>(k)), b.Width(), b.Height(),
            (c.x - w * 0.5) * kBoardScale, (h * 0.5 - c.y) * kBoardScale, kBoardScale, kBoardScale);
    }
    return fmt::format(
        "-- The board of picture {0}, made by vossel-jigsaw: child k is piece k where it belongs, at the board's "
        "scale.\nreturn group {{\n    name = \"JigsawItem{0}\", size = {{ {1:.6g}, {2:.6g} }},\n    children = {{\n{3} "
        "   }},\n}}\n",
        index + 1, w * kBoardScale, h * kBoardScale, children);
}

std::string JigsawArt::SpritesJson(const std::vector<std::string>& names) {
    nlohmann::json sprites = nlohmann::json::object();
    for (const auto& name : names) {
        sprites[name] = {{"pixelsPerUnit", kPixelsPerUnit}};
    }
    return nlohmann::json{{"sprites", sprites}}.dump(2) + "\n";
}

}  // namespace jigsaw
