#include "Atlas.h"
#include "PackerTestSupport.h"

namespace pack {
namespace {

using AtlasTest = testing::PackerTest;

// A picture whose every pixel says where it is, so a misplaced copy shows.
Picture Gradient(int32_t w, int32_t h, uint8_t tag) {
    Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* px = p.At(x, y);
            px[0] = static_cast<uint8_t>(x * 7);
            px[1] = static_cast<uint8_t>(y * 5);
            px[2] = tag;
            px[3] = 255;
        }
    }
    return p;
}

bool Same(const uint8_t* a, const uint8_t* b) {
    return std::equal(a, a + 4, b);
}

TEST_F(AtlasTest, PlacesSpritesWithPaddingAndExtrudedEdgesAndReadsBack) {
    std::vector<SpriteSource> sources = {
        {"wide", Gradient(30, 10, 1), {4, 2, 4, 2}, {0.5f, 1.0f}},
        {"tall", Gradient(12, 40, 2)},
        {"dot", Gradient(1, 1, 3)},
        {"square", Gradient(20, 20, 4)},
    };
    const Atlas atlas = PackAtlas(sources, 2);
    WritePng(folder() / "a.png", atlas.sheet);
    const Picture sheet = ReadPng(folder() / "a.png");
    ASSERT_EQ(sheet.width, atlas.sheet.width);
    ASSERT_EQ(sheet.height, atlas.sheet.height);
    EXPECT_EQ(sheet.width & (sheet.width - 1), 0);  // powers of two
    EXPECT_EQ(sheet.height & (sheet.height - 1), 0);

    ASSERT_EQ(atlas.sprites.size(), 4u);
    for (const auto& placed : atlas.sprites) {
        SCOPED_TRACE(placed.name);
        const auto& source =
            *std::find_if(sources.begin(), sources.end(), [&](auto& s) { return s.name == placed.name; });
        ASSERT_EQ(placed.w, source.picture.width);
        ASSERT_EQ(placed.h, source.picture.height);
        EXPECT_EQ(placed.border, source.border);
        EXPECT_EQ(placed.pivot, source.pivot);
        ASSERT_GE(placed.x, 2);
        ASSERT_GE(placed.y, 2);
        ASSERT_LE(placed.x + placed.w + 2, sheet.width);
        ASSERT_LE(placed.y + placed.h + 2, sheet.height);
        for (int32_t y = -2; y < placed.h + 2; ++y) {
            for (int32_t x = -2; x < placed.w + 2; ++x) {
                const uint8_t* want = source.picture.At(std::clamp(x, 0, placed.w - 1), std::clamp(y, 0, placed.h - 1));
                ASSERT_TRUE(Same(sheet.At(placed.x + x, placed.y + y), want)) << x << "," << y;
            }
        }
        for (const auto& other : atlas.sprites) {  // padded cells never overlap
            if (&other != &placed) {
                const bool apart = placed.x + placed.w + 4 <= other.x || other.x + other.w + 4 <= placed.x ||
                                   placed.y + placed.h + 4 <= other.y || other.y + other.h + 4 <= placed.y;
                EXPECT_TRUE(apart) << other.name;
            }
        }
    }
    const auto json = atlas.ToJson();
    EXPECT_EQ(json["sprites"][0]["name"], "dot");  // listed by name
    EXPECT_EQ(json["sprites"][3]["border"], nlohmann::json({4, 2, 4, 2}));
}

TEST_F(AtlasTest, BordersAndPivotsComeFromTheSvgRoot) {
    SpriteSource sprite{"panel", Gradient(4, 4, 0)};
    ReadSvgHints(
        R"(<svg width="48" height="40" data-border="12 10 12 10" data-pivot="0.5 0"><rect data-border="1 1 1 1"/></svg>)",
        sprite, 2.0f);
    EXPECT_EQ(sprite.border, (std::array<int32_t, 4>{24, 20, 24, 20}));  // source units times the scale
    EXPECT_EQ(sprite.pivot, (std::array<float, 2>{0.5f, 0.0f}));
    SpriteSource plain{"plain", Gradient(4, 4, 0)};
    ReadSvgHints(R"(<svg width="4" height="4"><rect data-border="1 1 1 1"/></svg>)", plain, 1.0f);
    EXPECT_EQ(plain.border, (std::array<int32_t, 4>{0, 0, 0, 0}));  // only the root element counts
}

TEST_F(AtlasTest, TheContentBuildRasterisesSvgArt) {
    const std::filesystem::path packed(VOSSEL_PACKED_CONTENT);
    const Picture sheet = ReadPng(packed / "art/tsample.png");
    std::ifstream in(packed / "art/tsample.atlas.json");
    const auto list = nlohmann::json::parse(in);
    EXPECT_EQ(list["width"], sheet.width);
    const auto& panel = list["sprites"][1];
    ASSERT_EQ(panel["name"], "panel");
    EXPECT_EQ(panel["w"], 48);
    EXPECT_EQ(panel["h"], 40);
    EXPECT_EQ(panel["border"], nlohmann::json({12, 10, 12, 10}));
    const uint8_t* middle = sheet.At(panel["x"].get<int32_t>() + 24, panel["y"].get<int32_t>() + 20);
    EXPECT_EQ(std::vector<int>(middle, middle + 4), (std::vector<int>{0xFF, 0xF6, 0xE5, 0xFF}));  // the cream card
}

}  // namespace
}  // namespace pack
