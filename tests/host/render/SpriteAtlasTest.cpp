/*
 * Checks how pictures become textures and how a JSON list cuts them into named sprites. Pictures
 * count rows from the top and textures from the bottom, so rectangles and texel positions are
 * flipped between the two. Given a reader callback, a texture can know its size from the header
 * alone, decode when a texel is first read, and drop its texels again until the next read. The
 * tests count the callback's calls to see when that happens. An atlas may also be split into
 * regions, each with a texture of its own.
 */
#include "host/render/SpriteAtlas.h"
#include "host/render/Texture.h"
#include "host/render/TextureDecode.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// A 4 x 2 PNG: red, green, blue, white over black, black, black, half-clear yellow.
const std::vector<uint8_t> kPicture{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                                    0x44, 0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00,
                                    0x00, 0x7F, 0xA8, 0x7D, 0x63, 0x00, 0x00, 0x00, 0x1A, 0x49, 0x44, 0x41, 0x54, 0x78,
                                    0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x0C, 0x19, 0xFE, 0x83, 0x01, 0x03, 0x03,
                                    0x48, 0x00, 0x8A, 0x81, 0xDC, 0x06, 0x00, 0x11, 0x9F, 0x0F, 0x72, 0xE0, 0xCA, 0x32,
                                    0x7E, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Three by two pictures of the colour types the PNG reader widens to RGBA.
const std::vector<uint8_t> kGray{
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00, 0x00, 0xB8, 0x1F, 0x39, 0xC6, 0x00, 0x00, 0x00, 0x10, 0x49,
    0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60, 0x68, 0xF8, 0xCF, 0xC0, 0x25, 0x22, 0x07, 0x00, 0x08, 0x67, 0x01, 0xBC,
    0x74, 0x66, 0x9A, 0x2F, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
// The region test compares a part of these bytes with the whole picture decoded from the same
// bytes, so no expected texels are written out.
const std::vector<uint8_t> kPaletteWithAlpha{
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x03, 0x00, 0x00, 0x00, 0xAA, 0xAA, 0x96, 0x28, 0x00, 0x00, 0x00, 0x09, 0x50,
    0x4C, 0x54, 0x45, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x2D, 0x4A, 0xCD, 0x8A, 0x00, 0x00, 0x00,
    0x03, 0x74, 0x52, 0x4E, 0x53, 0xFF, 0x00, 0x80, 0xA9, 0x56, 0x73, 0x13, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41,
    0x54, 0x78, 0xDA, 0x63, 0x60, 0x60, 0x64, 0x62, 0x60, 0x62, 0x64, 0x00, 0x00, 0x00, 0x20, 0x00, 0x07, 0xF5, 0x2A,
    0xDF, 0x2F, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
const std::vector<uint8_t> kRgb16{
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x10, 0x02, 0x00, 0x00, 0x00, 0x42, 0x86, 0x2D, 0x0E, 0x00, 0x00, 0x00,
    0x20, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8, 0xFF, 0x9F, 0x01, 0x0C, 0x40, 0x34, 0xF3, 0x0B, 0xF6,
    0x0B, 0xDC, 0x3B, 0xA0, 0xDC, 0x52, 0x83, 0x39, 0x0E, 0x87, 0x03, 0xFE, 0x83, 0x01, 0x00, 0x01, 0x82, 0x11,
    0x0E, 0x7D, 0xC6, 0xBF, 0x6B, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
const std::vector<uint8_t> kGrayAlpha{
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x04, 0x00, 0x00, 0x00, 0x37, 0x7D, 0xAE,
    0x91, 0x00, 0x00, 0x00, 0x16, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60, 0xF8, 0xDF, 0xD0,
    0xF0, 0x9F, 0x81, 0xC1, 0x88, 0xCB, 0x46, 0xC4, 0x4D, 0x0E, 0x00, 0x22, 0xAD, 0x03, 0xEF, 0x91,
    0x1B, 0xA8, 0x94, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Every texel of `part` equals the one of `whole` under it, `region` counted from the picture's top-left corner.
void ExpectRegionOf(const Texture& part, const Texture& whole, const Texture::Region& region) {
    // A failed size check leaves this function at once, so the loops below do not read past a
    // texture of the wrong size.
    ASSERT_EQ(part.width(), region.width);
    ASSERT_EQ(part.height(), region.height);
    for (int32_t y = 0; y < region.height; ++y) {
        for (int32_t x = 0; x < region.width; ++x) {
            // Both textures count rows from the bottom but the region from the top, so the
            // region's lowest row is height - y - region height. In a picture 2 high, a region
            // with y = 0 and height 1 starts at 2 - 0 - 1 = 1, the upper row.
            EXPECT_EQ(part.GetPixel(x, y), whole.GetPixel(region.x + x, whole.height() - region.y - region.height + y))
                << x << "," << y;
        }
    }
}

class SpriteAtlasTest : public vossel::testing::HostTest {
protected:
    static std::vector<uint8_t> Png() { return kPicture; }
};

TEST_F(SpriteAtlasTest, ReadsSpritesWithTopLeftRectanglesBordersAndPivots) {
    const auto atlas = SpriteAtlas::Decode("ui", Png(), R"({"sprites": [
        {"name": "top", "x": 0, "y": 0, "w": 4, "h": 1, "border": [1, 0, 1, 0], "pivot": [0, 1]},
        {"name": "corner", "x": 3, "y": 1, "w": 1, "h": 1, "trim": [2, 0, 0, 0]}]})");
    ASSERT_TRUE(atlas);
    const auto top = atlas->GetSprite("top");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->rect(), (Rect{0, 1, 4, 1}));  // the picture's top row is the texture's upper row
    EXPECT_EQ(top->border(), glm::vec4(1, 0, 1, 0));
    EXPECT_EQ(top->pivot(), glm::vec2(0, 1));
    // The sprite is 1 wide with 2 trimmed from its left, and its size counts the trimmed margin
    // again: 1 + 2 = 3.
    EXPECT_EQ(atlas->GetSprite("corner")->size(), glm::vec2(3, 1));
    // A name the list does not have gives null and logs no error.
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    // The top-left pixel of the picture is red.
    EXPECT_EQ(atlas->texture()->GetPixel(0, 1), 0xFF0000FFu);
}

TEST_F(SpriteAtlasTest, TexturesEncodeAndDecodeThemselves) {
    const auto texture = Texture::Decode(Png(), "picture");
    ASSERT_TRUE(texture);
    // JPEG loses detail, so for it just the width is compared; PNG has to give back the same
    // bytes.
    for (const auto encoding : {Texture::Encoding::Png, Texture::Encoding::Jpeg}) {
        const auto again = Texture::Decode(texture->Encode(encoding), "again");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->width(), 4);
        if (encoding == Texture::Encoding::Png) {
            EXPECT_EQ(again->pixels(), texture->pixels());  // lossless, rows in the same order
        }
    }
}

TEST_F(SpriteAtlasTest, SixteenBitTexturesKeepFourBitsAChannel) {
    Texture texture(3, 2, Texture::Format::RGBA4444);
    // Six texels of two bytes each, 12 in all.
    EXPECT_EQ(texture.pixels().size(), 3u * 2u * 2u);
    // Pairs of the value written and the value read back. The low nibble is dropped and the high
    // one repeated, so 0xF becomes 0xFF and white stays exact, while 0x0F becomes 0x00 and is not
    // rounded up.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0xFFFFFFFFu, 0xFFFFFFFFu},  // opaque white stays
        {0xFFFFFF00u, 0xFFFFFF00u},  // cleared
        {0x12345678u, 0x11335577u},  // the top nibble of each channel, widened
        {0x8F7F0F80u, 0x88770088u},  // half opacity either side of the nibble boundary
    };
    int32_t x = 0;
    for (const auto& [written, read] : cases) {
        // The first three cases fill row 0 and the fourth goes to (0, 1), which is where the
        // decoded picture is checked below.
        texture.SetPixel(x % 3, x / 3, written);
        EXPECT_EQ(texture.GetPixel(x % 3, x / 3), read) << std::hex << written;
        ++x;
    }
    const auto decoded = Texture::Decode(texture.Encode(Texture::Encoding::Png), "again");
    ASSERT_TRUE(decoded);
    // The PNG does not carry the 16-bit format, so decoding gives 32 bits with the widened values.
    EXPECT_EQ(decoded->format(), Texture::Format::RGBA32);
    EXPECT_EQ(decoded->GetPixel(2, 0), 0x11335577u) << "encoded at 8 bits a channel, rows in order";
    EXPECT_EQ(decoded->GetPixel(0, 1), 0x88770088u);
    // An x equal to the width throws rather than reading the first texel of the next row.
    EXPECT_THROW(texture.GetPixel(3, 0), std::exception);
}

TEST_F(SpriteAtlasTest, APictureDecodesWhenReadAndGivesItsTexelsBackUntilWritten) {
    int32_t reads = 0;
    // Optional because a reader may have nothing to give; the last case below returns it empty.
    std::optional<std::vector<uint8_t>> file = Png();
    const auto atlas =
        SpriteAtlas::Decode("ui", Png(), R"({"sprites": [{"name": "all", "x": 0, "y": 0, "w": 4, "h": 2}]})", [&] {
            ++reads;
            return file;
        });
    ASSERT_TRUE(atlas);
    const auto& texture = atlas->texture();
    EXPECT_EQ(texture->width(), 4);  // from the header alone
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(atlas->GetSprite("all")->rect(), (Rect{0, 0, 4, 2}));
    EXPECT_FALSE(texture->pixelsResident());
    // Size and sprite rectangles have been asked for by now, and none of that needed the reader.
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(texture->GetPixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(texture->pixels(), Texture::Decode(Png(), "eager")->pixels());

    // True means the texels were dropped, which is allowed because the reader can bring them back.
    EXPECT_TRUE(texture->ReleasePixels());
    EXPECT_FALSE(texture->pixelsResident());
    EXPECT_EQ(texture->GetPixel(3, 0), Texture::Decode(Png(), "eager")->GetPixel(3, 0));
    // One more read, caused by the release. The call to pixels() before it was answered from the
    // texels already held.
    EXPECT_EQ(reads, 2);

    // Its place closing keeps the texels; so does writing them.
    EXPECT_TRUE(texture->ReleasePixels());
    // The texels were just released, so they are fetched one last time, the third read, and then
    // stay: without a source nothing could restore them, and ReleasePixels refuses.
    atlas->KeepWithoutSource();
    EXPECT_TRUE(texture->pixelsResident());
    EXPECT_FALSE(texture->ReleasePixels());
    EXPECT_EQ(reads, 3);
    const auto written = Texture::DecodeWhenRead(Png(), "written", [&] { return file; });
    written->SetPixel(0, 0, 0x00FF00FFu);
    // The written texel exists in memory alone, so dropping it would bring back the old picture;
    // the texture therefore refuses.
    EXPECT_FALSE(written->ReleasePixels());
    EXPECT_EQ(written->GetPixel(0, 0), 0x00FF00FFu);

    // A picture that cannot be read again says so and reads as transparent, never as missing texels.
    ExpectError("cannot be read again");
    // The header gives the size although the reader has nothing, so the texture exists and fails
    // at the first texel read.
    const auto lost = Texture::DecodeWhenRead(Png(), "lost", [] { return std::optional<std::vector<uint8_t>>(); });
    EXPECT_EQ(lost->GetPixel(0, 1), 0u);
    // The full 4 x 2 x 4 = 32 bytes are there, so code that walks the texels stays within bounds.
    EXPECT_EQ(lost->pixels().size(), 4u * 2u * 4u);
}

TEST_F(SpriteAtlasTest, ARegionDecodesAloneToTheTexelsThePictureLoaderGivesThere) {
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> pictures = {
        {"rgba", kPicture},
        {"gray", kGray},
        {"palette with alpha", kPaletteWithAlpha},
        {"16-bit rgb", kRgb16},
        {"gray with alpha", kGrayAlpha}};
    for (const auto& [kind, png] : pictures) {
        SCOPED_TRACE(kind);
        const auto whole = Texture::Decode(png, kind);
        ASSERT_TRUE(whole);
        const Texture::Region all{0, 0, whole->width(), whole->height()};
        // The whole picture and two parts of it. The parts end at x = 3 and y = 2 at most, so they
        // fit the 3 x 2 pictures as well as the 4 x 2 one.
        for (const auto& region : {all, Texture::Region{1, 0, 2, 1}, Texture::Region{2, 1, 1, 1}}) {
            // Counted afresh for each region, so the check for one read below is about this
            // texture alone.
            int32_t reads = 0;
            const auto part = Texture::DecodeWhenRead(
                png, kind,
                [&, bytes = png] {
                    ++reads;
                    return std::optional(bytes);
                },
                region);
            ASSERT_TRUE(part);
            EXPECT_FALSE(part->pixelsResident());
            ExpectRegionOf(*part, *whole, region);
            EXPECT_EQ(part->pixels().size(), static_cast<size_t>(region.width) * region.height * 4u);
            // Many single texels and then the whole buffer were read, yet one decode served them
            // all.
            EXPECT_EQ(reads, 1);
        }
    }
    // A picture the PNG reader leaves, decoded now for want of a header, is cut the same way.
    const auto jpeg = Texture::Decode(Texture::Decode(kPicture, "rgba")->Encode(Texture::Encoding::Jpeg), "jpeg");
    const Texture::Region corner{2, 0, 2, 2};
    // There is no reader here. The texels are decoded at once and so are resident from the start.
    const auto cut =
        Texture::DecodeWhenRead(Texture::Decode(kPicture, "rgba")->Encode(Texture::Encoding::Jpeg), "jpeg", {}, corner);
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->pixelsResident());
    // Compared with the decoded JPEG and not with the PNG, since the JPEG's losses would show up
    // as differences.
    ExpectRegionOf(*cut, *jpeg, corner);
}

TEST_F(SpriteAtlasTest, AnAtlasCutIntoRegionsDrawsEachSpriteFromItsRegionAlone) {
    int32_t reads = 0;
    // Sprites are given in the coordinates of the whole picture and name their region by its place
    // in the list. Region 0 is the first three texels of the top row, region 1 the whole right
    // column.
    const auto atlas = SpriteAtlas::Decode("cut", Png(), R"({"regions": [{"x": 0, "y": 0, "w": 3, "h": 1},
                                                                          {"x": 3, "y": 0, "w": 1, "h": 2}],
        "sprites": [{"name": "red", "x": 0, "y": 0, "w": 1, "h": 1, "region": 0},
                    {"name": "blue", "x": 2, "y": 0, "w": 1, "h": 1, "region": 0},
                    {"name": "edge", "x": 3, "y": 0, "w": 1, "h": 2, "region": 1, "border": [0, 1, 0, 0]}]})",
                                           [&] {
                                               ++reads;
                                               return std::optional(Png());
                                           });
    ASSERT_TRUE(atlas);
    const auto red = atlas->GetSprite("red");
    const auto blue = atlas->GetSprite("blue");
    const auto edge = atlas->GetSprite("edge");
    ASSERT_TRUE(red && blue && edge);
    EXPECT_EQ(red->texture(), blue->texture());  // one region, one texture: neighbours still batch
    EXPECT_NE(red->texture(), edge->texture());
    EXPECT_NE(red->texture(), atlas->texture());
    // The region starts at x = 0, so 2 stays 2; the region is one row high, so y is 1 - 0 - 1 = 0.
    EXPECT_EQ(blue->rect(), (Rect{2, 0, 1, 1}));  // within its region
    // The region starts at x = 3, so the sprite's x becomes 3 - 3 = 0.
    EXPECT_EQ(edge->rect(), (Rect{0, 0, 1, 2}));
    EXPECT_EQ(edge->border(), glm::vec4(0, 1, 0, 0));
    const auto whole = Texture::Decode(Png(), "whole");
    EXPECT_EQ(red->texture()->GetPixel(0, 0), 0xFF0000FFu);
    // Read from the texture that red and blue share, at the place where blue lies.
    EXPECT_EQ(red->texture()->GetPixel(2, 0), 0x0000FFFFu);
    ExpectRegionOf(*edge->texture(), *whole, {3, 0, 1, 2});
    EXPECT_EQ(reads, 2);  // each region once, and never the picture whole
    // The atlas still has a texture for the whole picture, but drawing from the regions leaves it
    // undecoded.
    EXPECT_FALSE(atlas->texture()->pixelsResident());
    EXPECT_TRUE(red->texture()->ReleasePixels());
    // After the release the region is decoded again, and a texel between the two sprites reads as
    // in the picture.
    EXPECT_EQ(red->texture()->GetPixel(1, 0), 0x00FF00FFu);

    // A sprite outside its region or naming none is skipped; a region outside the picture spoils the atlas.
    ExpectError("lies outside the picture");
    ExpectError("names no region");
    ExpectError("entry is broken");
    ExpectError("lies outside it");
    // "over" covers x from 1 to 3 but region 0 ends at 2, "far" names region 1 in a list of one,
    // and "none" names no region. Each is dropped alone and "ok" remains.
    const auto partial = SpriteAtlas::Decode("part", Png(), R"({"regions": [{"x": 0, "y": 0, "w": 2, "h": 2}],
        "sprites": [{"name": "over", "x": 1, "y": 0, "w": 2, "h": 1, "region": 0},
                    {"name": "far", "x": 0, "y": 0, "w": 1, "h": 1, "region": 1},
                    {"name": "none", "x": 0, "y": 0, "w": 1, "h": 1},
                    {"name": "ok", "x": 1, "y": 1, "w": 1, "h": 1, "region": 0}]})");
    ASSERT_TRUE(partial);
    ASSERT_EQ(partial->sprites().size(), 1u);
    // The sprite is one texel, but its texture is the whole 2 x 2 region.
    ExpectRegionOf(*partial->sprites()[0]->texture(), *whole, {0, 0, 2, 2});
    // 3 + 2 = 5 runs past the picture's width of 4. A bad region gives no atlas, while a bad
    // sprite just goes missing from one.
    EXPECT_FALSE(
        SpriteAtlas::Decode("bad", Png(), R"({"regions": [{"x": 3, "y": 0, "w": 2, "h": 1}], "sprites": []})"));
}

TEST_F(SpriteAtlasTest, BrokenInputLogsAndGivesNothingOrSkips) {
    ExpectError("cannot read picture");
    ExpectError("not a sprite list");
    ExpectError("lies outside the picture");
    ExpectError("entry is broken");
    const std::vector<uint8_t> garbage{1, 2, 3, 4};
    // An unreadable picture gives no atlas even with a valid list, and below a good picture with
    // an unreadable list gives none either.
    EXPECT_FALSE(SpriteAtlas::Decode("bad", garbage, R"({"sprites": []})"));
    EXPECT_FALSE(SpriteAtlas::Decode("bad", Png(), "{not json"));
    // "out" would end at 3 + 4 = 7 in a picture 4 wide and "half" lacks y, w and h. Both are
    // skipped with a logged error, and the good entry after them is still read.
    const auto partial = SpriteAtlas::Decode("part", Png(), R"({"sprites": [
        {"name": "out", "x": 3, "y": 0, "w": 4, "h": 1}, {"name": "half", "x": 0},
        {"name": "ok", "x": 0, "y": 0, "w": 1, "h": 1}]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->sprites().size(), 1u);
}

}  // namespace
}  // namespace host
