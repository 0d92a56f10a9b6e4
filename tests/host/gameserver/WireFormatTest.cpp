/*
 * Checks the frame encoding in three ways: a round trip of the value types, bodies that decoding
 * must refuse, and objects that encoding must refuse. EncodeFrame returns header and body as one
 * string, so the tests cut it at kFrameHeaderSize and give the front to DecodeFrameLength and the
 * rest to DecodeFrameBody.
 */
#include "host/core/Error.h"
#include "host/gameserver/WireFormat.h"

#include <gtest/gtest.h>

namespace host::gameserver {
namespace {

// The depth counts the outermost object too: Nested(1) is empty and Nested(3) holds two levels of
// "in".
TypedObject Nested(int depth) {
    TypedObject object;
    if (depth > 1) {
        object.Set("in", Nested(depth - 1));
    }
    return object;
}

TEST(WireFormat, EveryTypeRoundTrips) {
    TypedObject inner;
    inner.Set("deep", TypedArray{int32_t{-1}, "two", Bytes{std::string("\0\xff", 2)}, TypedValue()});
    TypedObject object;
    object.Set("b", true);
    object.Set("i", int32_t{-123456});
    object.Set("l", int64_t{-9'000'000'000'000});
    object.Set("d", 0.1);
    object.Set("t", "text é");
    object.Set("m", Bytes{std::string("\x00\x01\x80\xff", 4)});
    object.Set("o", inner);
    object.Set("n", TypedValue());
    const std::string encoded = EncodeFrame({FrameKind::Request, object});
    const auto length = DecodeFrameLength(std::string_view(encoded).substr(0, kFrameHeaderSize));
    ASSERT_TRUE(length);
    // The length in the header counts the body alone.
    EXPECT_EQ(*length, encoded.size() - kFrameHeaderSize);
    const auto decoded = DecodeFrameBody(std::string_view(encoded).substr(kFrameHeaderSize));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->kind, FrameKind::Request);
    EXPECT_EQ(decoded->object, object);
    EXPECT_EQ(decoded->object.GetInt("i"), -123456);
    EXPECT_EQ(decoded->object.GetInt("t"), 0) << "absent or other type reads as 0";
    EXPECT_EQ(decoded->object.GetBytes("m"), std::string("\x00\x01\x80\xff", 4));
    EXPECT_FALSE(decoded->object.GetBytes("t"));
}

TEST(WireFormat, MalformedFramesAreRefused) {
    const std::string good = EncodeFrame({FrameKind::Event, Nested(3)}).substr(kFrameHeaderSize);
    // Encoding does not enforce the depth limit, so it can build the body that decoding has to
    // refuse.
    const std::string tooDeep = EncodeFrame({FrameKind::Event, Nested(kMaxDepth + 1)}).substr(kFrameHeaderSize);
    ASSERT_TRUE(DecodeFrameBody(good));
    ASSERT_TRUE(DecodeFrameBody(EncodeFrame({FrameKind::Event, Nested(kMaxDepth)}).substr(kFrameHeaderSize)));
    // The handwritten bodies hold a kind byte, a two-byte field count, then for each field a key
    // length byte, the key, a tag byte and the value.
    const std::vector<std::string> bodies = {
        "",
        good.substr(0, good.size() - 1),                           // cut short
        good + "x",                                                // trailing bytes
        "\x07" + good.substr(1),                                   // unknown kind
        std::string("\x02\x00\x01\x01k\x09", 6),                   // unknown tag
        std::string("\x02\x00\x01\x01k\x05\xff\xff\xff\xff", 10),  // text longer than the frame
        tooDeep,
        std::string("\x02\x00\x02\x01k\x00\x01k\x01\x01", 10),               // one key twice
        std::string("\x02\x00\x01\x01o\x07\x00\x02\x01k\x00\x01k\x00", 14),  // likewise, inside
    };
    for (const auto& body : bodies) {
        EXPECT_FALSE(DecodeFrameBody(body)) << testing::PrintToString(body);
    }
    EXPECT_FALSE(DecodeFrameLength(std::string("\0\0\0\0", 4)));
    // The length is big-endian: 00 10 00 01 is 1048577, one past the limit, and 00 10 00 00 is
    // 1048576, which is still accepted.
    EXPECT_FALSE(DecodeFrameLength(std::string("\x00\x10\x00\x01", 4)));  // over a mebibyte
    EXPECT_EQ(DecodeFrameLength(std::string("\x00\x10\x00\x00", 4)), kMaxFrameSize);
}

TEST(WireFormat, FramesThePeerWouldRefuseAreNotMade) {
    TypedObject longKey;
    // A key's length has one byte, so 255 is the longest that fits.
    longKey.Set(std::string(256, 'k'), true);
    TypedObject huge;
    // The payload alone fills the limit, so the bytes around it push the frame over.
    huge.Set("m", Bytes{std::string(kMaxFrameSize, 'x')});
    TypedObject crowded;
    // 65536 is one more than a 16-bit count can hold.
    crowded.Set("a", TypedArray(65536));
    for (const auto& object : {longKey, huge, crowded}) {
        EXPECT_THROW(EncodeFrame({FrameKind::Request, object}), Error);
    }
}

}  // namespace
}  // namespace host::gameserver
