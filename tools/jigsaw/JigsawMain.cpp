// vossel-jigsaw: writes the jigsaw collection's art as sources for the content build: the SVGs of the finished
// pictures, the empty tray piece and every piece, with their atlases' side files, and the board templates.

#include "JigsawArt.h"
#include "JigsawPictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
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
    // Sprite names by atlas, for the atlases' side files.
    std::map<std::string, std::vector<std::string>> sprites;
    auto add = [&](const std::string& atlas, const std::string& sprite, const std::string& svg) {
        sprites[atlas].push_back(sprite);
        Write(art / atlas / (sprite + ".svg"), svg);
    };
    add(JigsawArt::kPictureAtlas, JigsawArt::kPlaceholder, JigsawArt::PlaceholderSvg());
    for (int32_t index = 0; index < jigsaw::JigsawPictures::kCount; ++index) {
        const std::string number = std::to_string(index + 1);
        add(JigsawArt::kPictureAtlas, number, JigsawArt::FinishedSvg(index));
        const auto pieces = JigsawArt::Pieces(index);
        for (size_t k = 0; k < pieces.size(); ++k) {
            add(JigsawArt::PieceAtlas(index), JigsawArt::PieceSprite(index, static_cast<int32_t>(k)),
                JigsawArt::PieceSvg(index, pieces[k]));
        }
        Write(out / "templates" / "Prefab" / "Jigsaw" / ("JigsawItem" + number + ".lua"),
              JigsawArt::BoardTemplate(index, pieces));
    }
    for (const auto& [atlas, names] : sprites) {
        Write(art / atlas / "sprites.json", JigsawArt::SpritesJson(atlas, names));
    }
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
