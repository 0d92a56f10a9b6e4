/*
 * Tests atlas packing from two sides. Small generated pictures go through PackAtlas, and the sheet
 * is compared pixel by pixel with its sources, both as one sheet and cut into regions. Other tests
 * read the packed game content from VOSSEL_PACKED_CONTENT, which must be built beforehand, and
 * check its regions, sizes and a rasterised colour. ReadSvgHints is tested on inline SVG text.
 */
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
            // Red encodes the column, green the row and blue the sprite. At the sizes used here
            // nothing wraps: the largest values are 29 * 7 = 203 and 39 * 5 = 195, so each pixel
            // of a sprite is unique.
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
    // The comparison uses the sheet read back from disk, so it covers writing and reading the PNG
    // as well as the packing.
    WritePng(folder() / "a.png", atlas.sheet);
    const Picture sheet = ReadPng(folder() / "a.png");
    ASSERT_EQ(sheet.width, atlas.sheet.width);
    ASSERT_EQ(sheet.height, atlas.sheet.height);
    // Clearing the lowest set bit leaves zero for a single-bit number: 64 & 63 is 0, while 96 & 95
    // is 64.
    EXPECT_EQ(sheet.width & (sheet.width - 1), 0);  // powers of two
    EXPECT_EQ(sheet.height & (sheet.height - 1), 0);

    ASSERT_EQ(atlas.sprites.size(), 4u);
    for (const auto& placed : atlas.sprites) {
        SCOPED_TRACE(placed.name);
        // Matching by name keeps the test independent of the order in which the packer returns its
        // sprites.
        const auto& source =
            *std::find_if(sources.begin(), sources.end(), [&](auto& s) { return s.name == placed.name; });
        ASSERT_EQ(placed.w, source.picture.width);
        ASSERT_EQ(placed.h, source.picture.height);
        EXPECT_EQ(placed.border, source.border);
        EXPECT_EQ(placed.pivot, source.pivot);
        // These four checks leave room for a rim of 2 on each side, which the loop below needs: it
        // reads from -2 to w + 1 and would otherwise leave the sheet.
        ASSERT_GE(placed.x, 2);
        ASSERT_GE(placed.y, 2);
        ASSERT_LE(placed.x + placed.w + 2, sheet.width);
        ASSERT_LE(placed.y + placed.h + 2, sheet.height);
        for (int32_t y = -2; y < placed.h + 2; ++y) {
            for (int32_t x = -2; x < placed.w + 2; ++x) {
                // Clamping maps a rim pixel to the nearest edge pixel of the source: x = -2 reads
                // column 0 and x = w + 1 reads column w - 1. For the 1 by 1 dot, all 25 pixels of
                // its padded cell must equal its single one.
                const uint8_t* want = source.picture.At(std::clamp(x, 0, placed.w - 1), std::clamp(y, 0, placed.h - 1));
                ASSERT_TRUE(Same(sheet.At(placed.x + x, placed.y + y), want)) << x << "," << y;
            }
        }
        for (const auto& other : atlas.sprites) {  // padded cells never overlap
            if (&other != &placed) {
                // Two neighbours each bring a rim of 2, hence 4 between them: a sprite at x = 2
                // with width 30 allows the next one beside it from x = 36. Being apart on one axis
                // is enough.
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

TEST_F(AtlasTest, ACutSheetPacksEachRegionTightlyAndItsSpritesInsideIt) {
    std::vector<SpriteSource> sources = {
        {"1_a", Gradient(30, 10, 1)}, {"1_b", Gradient(12, 40, 2)},  {"2_a", Gradient(20, 20, 3)},
        {"2_b", Gradient(1, 1, 4)},   {"shared", Gradient(9, 7, 5)},
    };
    for (auto& source : sources) {
        // The first character of the name becomes the region, so "1_a" and "1_b" share region "1",
        // while "shared" goes to the region with the empty name.
        source.region = source.name == "shared" ? "" : source.name.substr(0, 1);
    }
    const Atlas atlas = PackAtlas(sources, 2, true);
    ASSERT_EQ(atlas.regions.size(), 3u);  // "", "1", "2"
    std::vector<int64_t> area(atlas.regions.size(), 0);
    for (const auto& placed : atlas.sprites) {
        SCOPED_TRACE(placed.name);
        const auto& source =
            *std::find_if(sources.begin(), sources.end(), [&](auto& s) { return s.name == placed.name; });
        ASSERT_GE(placed.region, 0);
        const Rectangle& region = atlas.regions[static_cast<size_t>(placed.region)];
        // Region indices follow the sorted region names: the empty name is 0, "1" is 1 and "2" is
        // 2.
        EXPECT_EQ(placed.region, source.region.empty() ? 0 : source.region == "1" ? 1 : 2);
        // The padded cell lies inside its region, so that filtering at the rim reads the sprite's own edge.
        EXPECT_GE(placed.x - 2, region.x);
        EXPECT_GE(placed.y - 2, region.y);
        EXPECT_LE(placed.x + placed.w + 2, region.x + region.w);
        EXPECT_LE(placed.y + placed.h + 2, region.y + region.h);
        const uint8_t* want = source.picture.At(0, 0);
        EXPECT_TRUE(Same(atlas.sheet.At(placed.x - 2, placed.y - 2), want));
        EXPECT_TRUE(Same(atlas.sheet.At(placed.x + placed.w - 1, placed.y + placed.h - 1),
                         source.picture.At(placed.w - 1, placed.h - 1)));
        // Sums the padded cells of each region for the tightness check below. Region "1" gets 34 *
        // 14 = 476 and 16 * 44 = 704, together 1180, so its rectangle may cover at most 2360
        // pixels.
        area[static_cast<size_t>(placed.region)] += int64_t{placed.w + 4} * (placed.h + 4);
    }
    for (size_t i = 0; i < atlas.regions.size(); ++i) {
        const Rectangle& a = atlas.regions[i];
        EXPECT_LE(a.x + a.w, atlas.sheet.width);
        EXPECT_LE(a.y + a.h, atlas.sheet.height);
        EXPECT_LE(int64_t{a.w} * a.h, area[i] * 2) << "region " << i << " is no tighter than twice its cells";
        for (size_t j = i + 1; j < atlas.regions.size(); ++j) {
            const Rectangle& b = atlas.regions[j];
            // Regions may touch but not overlap, as the <= allows a shared edge.
            EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y) << i << j;
        }
    }
    const auto json = atlas.ToJson();
    ASSERT_EQ(json["regions"].size(), 3u);
    EXPECT_EQ(json["sprites"][0]["region"], 1);  // "1_a", listed by name
    // Without the third argument the same sources give one uncut sheet, and the JSON then leaves
    // out both region keys.
    EXPECT_FALSE(PackAtlas(sources, 2).ToJson().contains("regions"));
    EXPECT_FALSE(PackAtlas(sources, 2).ToJson()["sprites"][0].contains("region"));
}

TEST_F(AtlasTest, TheShippedJigsawAndMonthArtIsCutSoThatAScreenDecodesWhatItShows) {
    const std::filesystem::path packed(VOSSEL_PACKED_CONTENT);
    // atlas, a sprite, the sprites that must share its region, and one that must not
    const std::vector<std::array<const char*, 4>> cases = {
        {"tjigsaw1", "1_1", "1_6", "2_1"},
        {"tjigsaw2", "18_1", "18_14", "17_1"},
        {"tjigsaw", "1", "1", "2"},
        {"tbadge", "mapbg_3", "motif_3", "2025_3"},
        {"tbadge", "node", "node_done", "2025_1"},
        {"tbadge", "2025_3", "2025_3_gray", "2025_4"},
    };
    for (const auto& [name, sprite, partner, stranger] : cases) {
        SCOPED_TRACE(std::string(name) + " " + sprite);
        std::ifstream in(packed / "art" / (std::string(name) + ".atlas.json"));
        const auto list = nlohmann::json::parse(in);
        ASSERT_TRUE(list.contains("regions"));
        // Gives -1 for a sprite that is not listed; an entry without a region makes at() throw.
        const auto regionOf = [&](const std::string& wanted) {
            for (const auto& entry : list["sprites"]) {
                if (entry["name"] == wanted) {
                    return entry.at("region").get<int32_t>();
                }
            }
            return -1;
        };
        const int32_t region = regionOf(sprite);
        // This must come before the comparisons: if the sprite and its partner were both absent,
        // both would be -1 and count as equal.
        ASSERT_GE(region, 0);
        EXPECT_EQ(regionOf(partner), region);
        EXPECT_NE(regionOf(stranger), region);
        // A stranger that is absent would also differ from the region, so it has to be shown to
        // exist.
        EXPECT_GE(regionOf(stranger), 0);
        const auto& rect = list["regions"][static_cast<size_t>(region)];
        // Multiplying by 4 avoids a division: a 1024 by 1024 region in a 2048 by 2048 sheet gives
        // 4194304 on both sides and just passes.
        EXPECT_LE(rect["w"].get<int64_t>() * rect["h"].get<int64_t>() * 4,
                  list["width"].get<int64_t>() * list["height"].get<int64_t>())
            << "a region of a quarter of the sheet at most";
    }
}

TEST_F(AtlasTest, BordersAndPivotsComeFromTheSvgRoot) {
    SpriteSource sprite{"panel", Gradient(4, 4, 0)};
    ReadSvgHints(
        R"(<svg width="48" height="40" data-border="12 10 12 10" data-pivot="0.5 0"><rect data-border="1 1 1 1"/></svg>)",
        sprite, 2.0f);
    // At scale 2 the border 12 10 12 10 becomes 24 20 24 20. The pivot is a fraction of the size
    // and stays unscaled.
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
    // The index relies on the order of the list, so the name is asserted before anything else is
    // read from the entry.
    const auto& panel = list["sprites"][1];
    ASSERT_EQ(panel["name"], "panel");
    EXPECT_EQ(panel["w"], 48);
    EXPECT_EQ(panel["h"], 40);
    EXPECT_EQ(panel["border"], nlohmann::json({12, 10, 12, 10}));
    // Half of 48 by 40 is (24, 20), so this samples the middle of the panel, away from its border.
    const uint8_t* middle = sheet.At(panel["x"].get<int32_t>() + 24, panel["y"].get<int32_t>() + 20);
    EXPECT_EQ(std::vector<int>(middle, middle + 4), (std::vector<int>{0xFF, 0xF6, 0xE5, 0xFF}));  // the cream card
}

}  // namespace
}  // namespace pack
