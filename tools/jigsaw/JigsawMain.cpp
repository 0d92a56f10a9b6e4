// vossel-jigsaw: writes the jigsaw collection's art as sources for the content build: the SVGs of the finished
// pictures, the empty tray piece and every piece, with their atlases' side files, and the board templates.

#include "JigsawArt.h"
#include "JigsawPictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary | std::ios::trunc) << text)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void Run(const fs::path& out) {
    using jigsaw::JigsawArt;
    const fs::path art = out / "art";
    std::vector<std::string> pictures{JigsawArt::kPlaceholder};
    Write(art / JigsawArt::kPictureAtlas / (std::string(JigsawArt::kPlaceholder) + ".svg"),
          JigsawArt::PlaceholderSvg());
    std::vector<std::string> firstPieces, secondPieces;
    for (int32_t index = 0; index < jigsaw::JigsawPictures::kCount; ++index) {
        const std::string name = std::to_string(index + 1);
        pictures.push_back(name);
        Write(art / JigsawArt::kPictureAtlas / (name + ".svg"), JigsawArt::FinishedSvg(index));
        const auto pieces = JigsawArt::Pieces(index);
        const std::string atlas = JigsawArt::PieceAtlas(index);
        auto& names = atlas == JigsawArt::PieceAtlas(0) ? firstPieces : secondPieces;
        for (size_t k = 0; k < pieces.size(); ++k) {
            const std::string sprite = JigsawArt::PieceSprite(index, static_cast<int32_t>(k));
            names.push_back(sprite);
            Write(art / atlas / (sprite + ".svg"), JigsawArt::PieceSvg(index, pieces[k]));
        }
        Write(out / "templates" / "Prefab" / "Jigsaw" / ("JigsawItem" + name + ".lua"),
              JigsawArt::BoardTemplate(index, pieces));
    }
    Write(art / JigsawArt::kPictureAtlas / "sprites.json", JigsawArt::SpritesJson(pictures));
    Write(art / JigsawArt::PieceAtlas(0) / "sprites.json", JigsawArt::SpritesJson(firstPieces));
    Write(art / JigsawArt::PieceAtlas(jigsaw::JigsawPictures::kCount - 1) / "sprites.json",
          JigsawArt::SpritesJson(secondPieces));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vossel-jigsaw OUT_DIR\n";
        return 2;
    }
    try {
        Run(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "vossel-jigsaw: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
