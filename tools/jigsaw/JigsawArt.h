#pragma once

#include "JigsawCutter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jigsaw {

// What the jigsaw screens load: the finished pictures and the empty tray piece (atlas "tjigsaw"), the pieces
// ("tjigsaw1" for the first ten pictures, "tjigsaw2" for the rest) and one board template a picture.
class JigsawArt {
public:
    // Placed pieces lie on the board at this scale; a piece sprite's native size is its size in the tray.
    static constexpr double kBoardScale = 1.4;
    // The finished picture grows to this scale over the board, so it is drawn this much smaller.
    static constexpr double kFinishedScale = 1.2;
    static constexpr const char* kPictureAtlas = "tjigsaw";
    static constexpr const char* kPlaceholder = "img_none";

    // The pieces of picture `index` (0-based), cut as the game counts them.
    static std::vector<Piece> Pieces(int32_t index);

    static std::string PieceAtlas(int32_t index);
    // "{picture}_{piece}", both from 1.
    static std::string PieceSprite(int32_t index, int32_t piece);

    static std::string FinishedSvg(int32_t index);
    static std::string PieceSvg(int32_t index, const Piece& piece);
    static std::string PlaceholderSvg();
    // The board "Prefab/Jigsaw/JigsawItem{n}" as a template source: child k is piece k at its place.
    static std::string BoardTemplate(int32_t index, const std::vector<Piece>& pieces);
    // Pixels a canvas unit in an atlas's sheet.
    static double Resolution(const std::string& atlas);
    // The atlas side file: each sprite's pixels a unit, so that its native size is its size in canvas units.
    static std::string SpritesJson(const std::string& atlas, const std::vector<std::string>& names);
};

}  // namespace jigsaw
