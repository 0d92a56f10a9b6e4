#include "host/render/SpriteAtlas.h"
#include "host/render/Texture.h"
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
    EXPECT_EQ(atlas->GetSprite("corner")->size(), glm::vec2(3, 1));
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    // The top-left pixel of the picture is red.
    EXPECT_EQ(atlas->texture()->GetPixel(0, 1), 0xFF0000FFu);
}

TEST_F(SpriteAtlasTest, TexturesEncodeAndDecodeThemselves) {
    const auto texture = Texture::Decode(Png(), "picture");
    ASSERT_TRUE(texture);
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
    EXPECT_EQ(texture.pixels().size(), 3u * 2u * 2u);
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0xFFFFFFFFu, 0xFFFFFFFFu},  // opaque white stays
        {0xFFFFFF00u, 0xFFFFFF00u},  // cleared
        {0x12345678u, 0x11335577u},  // the top nibble of each channel, widened
        {0x8F7F0F80u, 0x88770088u},  // half opacity either side of the nibble boundary
    };
    int32_t x = 0;
    for (const auto& [written, read] : cases) {
        texture.SetPixel(x % 3, x / 3, written);
        EXPECT_EQ(texture.GetPixel(x % 3, x / 3), read) << std::hex << written;
        ++x;
    }
    const auto decoded = Texture::Decode(texture.Encode(Texture::Encoding::Png), "again");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->format(), Texture::Format::RGBA32);
    EXPECT_EQ(decoded->GetPixel(2, 0), 0x11335577u) << "encoded at 8 bits a channel, rows in order";
    EXPECT_EQ(decoded->GetPixel(0, 1), 0x88770088u);
    EXPECT_THROW(texture.GetPixel(3, 0), std::exception);
}

TEST_F(SpriteAtlasTest, APictureDecodesWhenReadAndGivesItsTexelsBackUntilWritten) {
    int32_t reads = 0;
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
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(texture->GetPixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(texture->pixels(), Texture::Decode(Png(), "eager")->pixels());

    EXPECT_TRUE(texture->ReleasePixels());
    EXPECT_FALSE(texture->pixelsResident());
    EXPECT_EQ(texture->GetPixel(3, 0), Texture::Decode(Png(), "eager")->GetPixel(3, 0));
    EXPECT_EQ(reads, 2);

    // Its place closing keeps the texels; so does writing them.
    EXPECT_TRUE(texture->ReleasePixels());
    atlas->KeepWithoutSource();
    EXPECT_TRUE(texture->pixelsResident());
    EXPECT_FALSE(texture->ReleasePixels());
    EXPECT_EQ(reads, 3);
    const auto written = Texture::DecodeWhenRead(Png(), "written", [&] { return file; });
    written->SetPixel(0, 0, 0x00FF00FFu);
    EXPECT_FALSE(written->ReleasePixels());
    EXPECT_EQ(written->GetPixel(0, 0), 0x00FF00FFu);

    // A picture that cannot be read again says so and reads as transparent, never as missing texels.
    ExpectError("cannot be read again");
    const auto lost = Texture::DecodeWhenRead(Png(), "lost", [] { return std::optional<std::vector<uint8_t>>(); });
    EXPECT_EQ(lost->GetPixel(0, 1), 0u);
    EXPECT_EQ(lost->pixels().size(), 4u * 2u * 4u);
}

TEST_F(SpriteAtlasTest, BrokenInputLogsAndGivesNothingOrSkips) {
    ExpectError("cannot read picture");
    ExpectError("not a sprite list");
    ExpectError("lies outside the picture");
    ExpectError("entry is broken");
    const std::vector<uint8_t> garbage{1, 2, 3, 4};
    EXPECT_FALSE(SpriteAtlas::Decode("bad", garbage, R"({"sprites": []})"));
    EXPECT_FALSE(SpriteAtlas::Decode("bad", Png(), "{not json"));
    const auto partial = SpriteAtlas::Decode("part", Png(), R"({"sprites": [
        {"name": "out", "x": 3, "y": 0, "w": 4, "h": 1}, {"name": "half", "x": 0},
        {"name": "ok", "x": 0, "y": 0, "w": 1, "h": 1}]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->sprites().size(), 1u);
}

}  // namespace
}  // namespace host
