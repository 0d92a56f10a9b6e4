// The packed jigsaw art, read as the game reads it: atlases, sprites and board templates agree.

#include "puzzle/services/DataManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr double kCanvasWidth = 750.0;
constexpr double kMargin = 24.0;
constexpr double kTrayWidth = 250.0;
constexpr double kTrayHeight = 221.0;
constexpr double kBoardScale = 1.4;
constexpr double kFinishedScale = 1.2;
constexpr int32_t kMaxSheet = 2048;
constexpr double kReferencePixelsPerUnit = 100.0;
constexpr double kUnit = 0.01;                 // sprites have whole pixels at their resolution, so sizes agree exactly
constexpr double kRimPad = 6.0 * kBoardScale;  // a sprite grows evenly to whole tens of units

json Read(const fs::path& relative) {
    std::ifstream in(fs::path(VOSSEL_PACKED_CONTENT) / relative);
    EXPECT_TRUE(in) << relative;
    return in ? json::parse(in) : json::object();
}

struct Size {
    double w = 0, h = 0;
};

// Every texture made of an atlas fits a small device's largest texture: the whole sheet, or each region of a
// sheet that is cut into regions.
void ExpectTexturesFit(const json& list, const std::string& atlas) {
    const json regions = list.value("regions", json::array());
    for (const json& texture : regions.empty() ? json::array({list}) : regions) {
        EXPECT_LE(texture.value("width", texture.value("w", 0)), kMaxSheet) << atlas;
        EXPECT_LE(texture.value("height", texture.value("h", 0)), kMaxSheet) << atlas;
    }
}

// The native size of every sprite of an atlas, as an Image under a canvas of reference 100 makes it.
std::map<std::string, Size> NativeSizes(const std::string& atlas) {
    const json list = Read(fmt::format("art/{}.atlas.json", atlas));
    ExpectTexturesFit(list, atlas);
    std::map<std::string, Size> sizes;
    for (const auto& s : list.value("sprites", json::array())) {
        const double units = s["pixelsPerUnit"].get<double>() / kReferencePixelsPerUnit;
        sizes[s["name"].get<std::string>()] = {s["w"].get<double>() / units, s["h"].get<double>() / units};
    }
    return sizes;
}

TEST(JigsawContent, BoardsPlaceEveryPieceWhereItBelongs) {
    const auto pictures = NativeSizes("tjigsaw");
    const std::map<std::string, std::map<std::string, Size>> pieces{{"tjigsaw1", NativeSizes("tjigsaw1")},
                                                                    {"tjigsaw2", NativeSizes("tjigsaw2")}};
    for (int32_t n = 1; n <= minigame_6::DataManager::JIGSAW_COUNT; ++n) {
        SCOPED_TRACE(fmt::format("picture {}", n));
        const json board = Read(fmt::format("templates/Prefab/Jigsaw/JigsawItem{}.json", n));
        const double boardW = board["transform"]["sizeDelta"][0].get<double>();
        const double boardH = board["transform"]["sizeDelta"][1].get<double>();
        EXPECT_LE(boardW, kCanvasWidth - 2 * kMargin);

        ASSERT_TRUE(pictures.count(std::to_string(n)));
        const Size finished = pictures.at(std::to_string(n));
        EXPECT_NEAR(finished.w * kFinishedScale, boardW, kUnit * kFinishedScale);
        EXPECT_NEAR(finished.h * kFinishedScale, boardH, kUnit * kFinishedScale);

        const json& children = board["children"];
        ASSERT_EQ(static_cast<int32_t>(children.size()), minigame_6::DataManager::JIGSAW_PUZZLE_COUNT[n - 1]);
        const std::string atlas = n <= 10 ? "tjigsaw1" : "tjigsaw2";
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (size_t k = 0; k < children.size(); ++k) {
            const json& child = children[k];
            EXPECT_EQ(child["name"], fmt::format("pos_{}", k + 1));
            const std::string sprite = fmt::format("{}_{}", n, k + 1);
            EXPECT_EQ(child["components"][0]["fields"]["sprite"]["asset"], fmt::format("art/{}/{}", atlas, sprite));
            ASSERT_TRUE(pieces.at(atlas).count(sprite)) << sprite;
            const Size native = pieces.at(atlas).at(sprite);
            EXPECT_LE(native.w, kTrayWidth) << sprite;
            EXPECT_LE(native.h, kTrayHeight) << sprite;
            const json& t = child["transform"];
            EXPECT_NEAR(t["sizeDelta"][0].get<double>(), native.w, kUnit) << sprite;
            EXPECT_NEAR(t["sizeDelta"][1].get<double>(), native.h, kUnit) << sprite;
            EXPECT_EQ(t["localScale"][0].get<double>(), kBoardScale);
            EXPECT_EQ(t["localScale"][1].get<double>(), kBoardScale);
            const double x = t["localPosition"][0].get<double>();
            const double y = t["localPosition"][1].get<double>();
            left = std::min(left, x - native.w * kBoardScale / 2);
            right = std::max(right, x + native.w * kBoardScale / 2);
            bottom = std::min(bottom, y - native.h * kBoardScale / 2);
            top = std::max(top, y + native.h * kBoardScale / 2);
        }
        // The outer pieces are flush with the board's edges: their sprites reach out by their soft rim alone.
        EXPECT_NEAR(left, -boardW / 2, kRimPad);
        EXPECT_NEAR(right, boardW / 2, kRimPad);
        EXPECT_NEAR(bottom, -boardH / 2, kRimPad);
        EXPECT_NEAR(top, boardH / 2, kRimPad);
    }
    ASSERT_TRUE(pictures.count("img_none"));
    EXPECT_LE(pictures.at("img_none").w, kTrayWidth);
    EXPECT_LE(pictures.at("img_none").h, kTrayHeight);
}

}  // namespace
