#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace minigame_6 {

// Where the jigsaw art lives. Pictures are indexed from 0 and numbered from 1 in asset names, pieces too.
class JigsawAssets {
public:
    static constexpr const char* kPictureAtlas = "tjigsaw";
    static constexpr int32_t kFirstAtlasPictures = 10;

    // The finished picture, in the picture atlas.
    static std::string PictureSprite(int32_t picture) { return std::to_string(picture + 1); }
    // The atlas holding a picture's single pieces: one for the first ten pictures, another for the rest.
    static std::string PieceAtlas(int32_t picture) {
        return fmt::format("tjigsaw{}", picture < kFirstAtlasPictures ? 1 : 2);
    }
    static std::string PieceSprite(int32_t picture, int32_t piece) {
        return fmt::format("{}_{}", picture + 1, piece + 1);
    }
    // The picture's board: one child "pos_{k}" per piece, each drawn at its own place.
    static std::string BoardTemplate(int32_t picture) { return fmt::format("Prefab/Jigsaw/JigsawItem{}", picture + 1); }
};

}  // namespace minigame_6
