/*
 * Pins down the exact results of the framework's small data helpers: byte layouts, loose
 * conversions, text stripping, curves, following and pooling. Each test builds its own input and
 * compares the outcome with literal values, so a changed rounding or byte order shows up as a
 * failed comparison. The tests share no data beyond the fixture, which sets up a fresh framework
 * around them. Tests that provoke an error line on purpose announce it through ExpectError before
 * the call that causes it.
 */
#include "FrameworkFixture.h"
#include "framework/Bezier.h"
#include "framework/ByteBuffer.h"
#include "framework/CommonUtils.h"
#include "framework/Converter.h"
#include "framework/Following.h"
#include "framework/ObjectPool.h"
#include "framework/RuntimeTypeReflection.h"
#include "framework/StringParser.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using Vossel::ByteBuffer;

class DataTest : public vossel::testing::FrameworkTest {
protected:
    // Builds expected bytes from numbers, since many of them contain zeros, at which a plain C
    // string would end. The cast keeps the low eight bits, so 0xff becomes the single byte 255
    // whether or not char is signed.
    static std::string Bytes(std::initializer_list<int> values) {
        std::string out;
        for (int v : values) {
            out += static_cast<char>(v);
        }
        return out;
    }
};

TEST_F(DataTest, ByteBufferLayoutIsLittleEndianIntegersAndBigEndianFloats) {
    struct Case {
        std::function<void(ByteBuffer&)> write;
        std::string bytes;
    };
    // Integers go low byte first: 258 is 1*256+2, hence 2, 1. Passing -2.9 to WriteInt drops the
    // fraction and stores -2. Strings carry a two-byte length that counts bytes and not
    // characters, so the one letter in the "\xC3\xA9" case has length 2; WriteBytes uses a
    // four-byte length.
    const std::vector<Case> cases = {
        {[](ByteBuffer& b) { b.WriteShort(258); }, Bytes({2, 1})},
        {[](ByteBuffer& b) { b.WriteShort(-1); }, Bytes({0xff, 0xff})},
        {[](ByteBuffer& b) { b.WriteInt(1); }, Bytes({1, 0, 0, 0})},
        {[](ByteBuffer& b) { b.WriteInt(-2.9); }, Bytes({0xfe, 0xff, 0xff, 0xff})},
        {[](ByteBuffer& b) { b.WriteFloat(1.0f); }, Bytes({0x3f, 0x80, 0, 0})},
        {[](ByteBuffer& b) { b.WriteDouble(1.0); }, Bytes({0x3f, 0xf0, 0, 0, 0, 0, 0, 0})},
        {[](ByteBuffer& b) { b.WriteString(""); }, Bytes({0, 0})},
        {[](ByteBuffer& b) { b.WriteString("\xC3\xA9"); }, Bytes({2, 0, 0xc3, 0xa9})},
        {[](ByteBuffer& b) { b.WriteBytes(""); }, Bytes({0, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        ByteBuffer buffer;
        c.write(buffer);
        EXPECT_EQ(buffer.ToBytes(), c.bytes);
    }
}

TEST_F(DataTest, ByteBufferReadsBackWhatItWroteAndRefusesMisuse) {
    ByteBuffer out;
    // A byte keeps only the low eight bits: 300 - 256 = 44, which is what the read below expects.
    out.WriteByte(300);
    out.WriteShort(65535);
    out.WriteInt(-5);
    out.WriteLong(-1234567890123.0);
    out.WriteFloat(2.5f);
    out.WriteDouble(-0.125);
    out.WriteString("héllo");
    out.WriteBytes(std::string("\0\1", 2));
    // The layout holds no type marks, so the reads must come in the same order and widths as the
    // writes above.
    ByteBuffer in(out.ToBytes());
    EXPECT_EQ(in.ReadByte(), 44);
    EXPECT_EQ(in.ReadShort(), 65535);
    EXPECT_EQ(in.ReadInt(), -5);
    EXPECT_EQ(in.ReadLong(), -1234567890123LL);
    EXPECT_FLOAT_EQ(in.ReadFloat(), 2.5f);
    EXPECT_DOUBLE_EQ(in.ReadDouble(), -0.125);
    EXPECT_EQ(in.ReadString(), "héllo");
    EXPECT_EQ(in.ReadBytes(), std::string("\0\1", 2));
    // The buffer has been read to its end here, so one more byte must throw. The next two lines
    // check that a buffer opened on bytes refuses writes and one opened for writing refuses reads.
    EXPECT_THROW(in.ReadByte(), host::Error);
    EXPECT_THROW(in.WriteInt(1), host::Error);
    EXPECT_THROW(out.ReadInt(), host::Error);
    // 70000 does not fit the two-byte length prefix, whose largest value is 65535, so the write is
    // refused.
    EXPECT_THROW(out.WriteString(std::string(70000, 'a')), host::Error);
    // The first four bytes read as the length 2147483647 with a single byte behind them, and the
    // next buffer's length reads as -1. Both must throw instead of returning short or empty data.
    ByteBuffer huge(Bytes({0xff, 0xff, 0xff, 0x7f, 1}));
    EXPECT_THROW(huge.ReadBytes(), host::Error);
    ByteBuffer negative(Bytes({0xff, 0xff, 0xff, 0xff}));
    EXPECT_THROW(negative.ReadBytes(), host::Error);
    out.Close();
    EXPECT_THROW(out.WriteInt(1), host::Error);
    EXPECT_EQ(Vossel::Converter::GetBigEndian<uint16_t>(0x0102), 0x0201);
    EXPECT_EQ(Vossel::Converter::GetBigEndian<int32_t>(1), 0x01000000);
}

TEST_F(DataTest, StringParserConvertsLooselyAndLogsWhatItCannot) {
    ExpectError("Can not convert 1 to bool");
    const json list = json::array({nullptr, "5", 2.5});
    // Index 5 lies past the three items and yields the default 7, while the null at index 0 yields
    // 0: the default stands in for an absent item, not for a null one.
    EXPECT_EQ(StringParser::ListItem2Int(list, 5, 7), 7);
    EXPECT_EQ(StringParser::ListItem2Int(list, 0, 7), 0);
    EXPECT_EQ(StringParser::ListItem2Int(list, 1, 7), 5);
    const json dict = {{"half", 2.5}, {"more", 3.5}, {"flag", true}, {"one", 1}, {"text", "TRUE"}, {"f", "1.5"}};
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves upwards
    // would turn the first into 3.
    EXPECT_EQ(StringParser::DicItem2Int(dict, "half", 9), 2);
    EXPECT_EQ(StringParser::DicItem2Int(dict, "more", 9), 4);
    EXPECT_EQ(StringParser::DicItem2Int(dict, "none", 9), 9);
    EXPECT_TRUE(StringParser::DicItem2Bool(dict, "flag", false));
    EXPECT_TRUE(StringParser::DicItem2Bool(dict, "text", false));
    // The number 1 is not taken as true; this call returns the default and causes the error line
    // announced at the top.
    EXPECT_FALSE(StringParser::DicItem2Bool(dict, "one", false));
    EXPECT_FLOAT_EQ(StringParser::DicItem2Float(dict, "f", 0), 1.5f);
    EXPECT_FALSE(StringParser::String2Dict("[1,2]"));
    EXPECT_FALSE(StringParser::String2List("{}"));
    EXPECT_FALSE(StringParser::String2Dict("{broken"));
    EXPECT_EQ((*StringParser::String2List("[1,2]")).size(), 2u);
    // A placeholder with no matching argument is replaced by nothing, so {2} vanishes and the dash
    // before it stays.
    EXPECT_EQ(StringParser::Format("{0}-{1}-{2}", {"a", "b"}), "a-b-");
}

TEST_F(DataTest, RichTextStripsPairedSizeAndColourTags) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {
             // A tag goes only when both its opening and closing halves are there. The hex digits
             // are matched in lower case, which leaves the #FF00AA pair alone, and their number
             // need not be six, as #fa0f shows.
             Case{"<size=30>big</size>", "big"},
             Case{"a</size>b", "a</size>b"},
             Case{"<color=#ff00aa>red</color> and <size=2>x</size>", "red and x"},
             Case{"<color=#FF00AA>red</color>", "<color=#FF00AA>red</color>"},
             Case{"text<size=30>", "text<size=30>"},
             Case{"<color=#fa0f>hi</color>", "hi"},
         }) {
        EXPECT_EQ(CommonUtils::trim_rich_string(c.in), c.out) << c.in;
    }
    std::string eleven;
    // The loop writes sizes 10 to 19 and then, for i = 10, size 110. Closing tags all disappear,
    // but only ten opening tags do, which is why <size=110> is the one looked for below.
    for (int i = 0; i < 11; ++i) {
        eleven += "<size=1" + std::to_string(i) + ">w</size>";
    }
    const std::string stripped = CommonUtils::trim_rich_string(eleven);
    EXPECT_EQ(stripped.find("</size>"), std::string::npos);
    EXPECT_NE(stripped.find("<size=110>"), std::string::npos) << "the eleventh opening tag is not recorded";
}

TEST_F(DataTest, LenientFloatParseReadsCommasAndRefusesTheRest) {
    ExpectError("Cannot Parse Float: ");
    // A comma counts as the decimal point. Text with both a comma and a point, or with a minus
    // sign, is refused and gives 0.
    EXPECT_FLOAT_EQ(CommonUtils::trim_convert_float("1,5"), 1.5f);
    EXPECT_FLOAT_EQ(CommonUtils::trim_convert_float("12"), 12.0f);
    EXPECT_FLOAT_EQ(CommonUtils::trim_convert_float("1,234.5"), 0.0f);
    EXPECT_FLOAT_EQ(CommonUtils::trim_convert_float("-3"), 0.0f);
}

TEST_F(DataTest, BezierEndsAtItsEndPoints) {
    const glm::vec3 a(0, 0, 0), b(1, 2, 0), c(3, 3, 1), d(4, 0, 2);
    // The overloads take two, three or four points with the parameter last. The ends are compared
    // exactly, and halfway along the straight line from a to d is (4/2, 0, 2/2).
    EXPECT_EQ(Bezier::BezierCurve(a, d, 0.0f), a);
    EXPECT_EQ(Bezier::BezierCurve(a, b, c, 1.0f), c);
    EXPECT_EQ(Bezier::BezierCurve(a, b, c, d, 1.0f), d);
    EXPECT_EQ(Bezier::BezierCurve(a, d, 0.5f), glm::vec3(2, 0, 1));
}

TEST_F(DataTest, FollowingCatchesUpOnceTimerTimesRateReachesOne) {
    auto target = host::GameObject::Create("target");
    auto follower = host::GameObject::Create("follower");
    auto* following = follower->AddComponent<Following>();
    following->SetLerpRate(2.0f);
    following->SetTarget(&target->transform());
    // One frame passes with both objects at the same place before the target jumps. With rate 2
    // the product reaches one when the timer reads 0.5; 15 frames after the jump fall short of
    // that and 31 are enough.
    Frames(1);
    target->transform().setPosition(glm::vec3(6, 0, 0));
    Frames(15);
    EXPECT_LT(follower->transform().position().x, 6.0f);
    Frames(16);
    EXPECT_FLOAT_EQ(follower->transform().position().x, 6.0f);
}

TEST_F(DataTest, PoolsCountAndWarnOfADoubleRelease) {
    ExpectError("already released to pool");
    ObjectPool<std::string> pool(nullptr, nullptr);
    auto first = pool.Get();
    EXPECT_EQ(pool.countAll(), 1);
    pool.Release(first);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.countAll(), 1);
    // The second release only logs: the object is put back again, so the inactive count is 2
    // although countAll was 1 just before.
    pool.Release(first);
    pool.Release(first);
    EXPECT_EQ(pool.countInactive(), 2);
    // This is the template inside Vossel, distinct from the global ObjectPool used above. With
    // null callbacks its Get throws on an empty pool, where the global one makes an object.
    Vossel::ObjectPool<int> fixed(nullptr, nullptr);
    EXPECT_THROW(fixed.Get(), host::Error);
    EXPECT_EQ(RuntimeTypeReflection::GetFriendlyName<std::vector<std::vector<std::string>>>(),
              "std::vector<std::vector<string>>");
    // The extra parentheses keep the comma between the map's template arguments from splitting the
    // macro's argument list.
    EXPECT_EQ((RuntimeTypeReflection::GetFriendlyName<std::map<std::string, float>>()), "std::map<string, float>");
}

}  // namespace
