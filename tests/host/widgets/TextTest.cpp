#include "WidgetFixture.h"
#include "host/text/Font.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

using testing::WidgetTest;

class TextTest : public WidgetTest {
protected:
    Text& MakeText(const std::string& value, glm::vec2 size = {400, 100}, int32_t fontSize = 30) {
        GameObject& o = Child("Label");
        Rect(o).setSizeDelta(size);
        Text* t = o.AddComponent<Text>();
        t->setFontSize(fontSize);
        t->setText(value);
        Frames(1);
        return *t;
    }
    static size_t Quads(const Text& t) { return t.cachedTextGenerator().quadSources().size(); }
};

TEST_F(TextTest, DefaultFontIsInstalled) {
    ASSERT_TRUE(Font::Default());
    // A character the main font lacks comes from the fallback.
    const Font::Glyph& arrow = Font::Default()->GetGlyph(U'\u2192', 30, false, false);
    EXPECT_NE(arrow.face, 0);
    EXPECT_GT(arrow.advance, 0.0f);
    EXPECT_EQ(Font::Default()->GetGlyph(U'A', 30, false, false).face, 0);
}

TEST_F(TextTest, GlyphQuadsKnowTheirSourceCharacters) {
    Text& t = MakeText("<b>Hi</b> <color=#ff0000>yo</color>");
    const auto& sources = t.cachedTextGenerator().quadSources();
    ASSERT_EQ(sources, (std::vector<int32_t>{3, 4, 25, 26}));
    const auto& verts = t.cachedTextGenerator().verts();
    EXPECT_EQ(verts[8].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(verts[0].color, Color32::From(t.color()));
    // top left, top right, bottom right, bottom left
    EXPECT_LT(verts[0].position.x, verts[1].position.x);
    EXPECT_GT(verts[0].position.y, verts[3].position.y);
    EXPECT_EQ(t.mesh().size(), 4u * 6u);
    // Every laid-out character has a caret place, blanks included, left to right.
    const auto& chars = t.cachedTextGenerator().characters();
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[2].source, 9);
    for (size_t i = 1; i < chars.size(); ++i) {
        EXPECT_NEAR(chars[i].cursorPos.x, chars[i - 1].cursorPos.x + chars[i - 1].charWidth, 1.5f);
    }
    // Positions count 16-bit units: a character beyond the basic plane takes two.
    Text& wide = MakeText(
        "\xF0\x9F\x98\x80"
        "a");
    EXPECT_EQ(wide.cachedTextGenerator().quadSources().back(), 2);
}

TEST_F(TextTest, QuadTagReservesOneEmptyBox) {
    Text& t = MakeText("a<quad size=30 width=2.5>b", {400, 100}, 30);
    ASSERT_EQ(Quads(t), 3u);
    const auto& v = t.cachedTextGenerator().verts();
    EXPECT_FLOAT_EQ(v[5].position.x - v[4].position.x, 75.0f);
    EXPECT_EQ(v[4].uv0, glm::vec4(0.0f));
}

TEST_F(TextTest, BadInputGivesAHarmlessResult) {
    struct Case {
        const char* text;
        size_t quads;
    };
    const Case cases[] = {
        {"</b>x", 5},     // closes nothing: shown as written
        {"<size=>x", 8},  // malformed value
        {"<b>open", 4},   // never closed: bold to the end
        {"\xFF\xFE"
         "a",
         3},              // invalid bytes become replacement characters
        {"\xE2\x82", 1},  // a truncated sequence
        {"<color=#12>x</color>", 20},
        {"", 0},
    };
    for (const Case& c : cases) {
        Text& t = MakeText(c.text);
        EXPECT_EQ(Quads(t), c.quads) << c.text;
    }
}

// However large a size tag asks, glyphs grow to four times the text's own size: a short hostile line cannot make
// the glyph atlas fill and begin again glyph after glyph.
TEST_F(TextTest, ASizeTagGrowsTextFourfoldAtMost) {
    Text& plain = MakeText("<size=120>W</size>", {2000, 2000}, 30);
    Text& huge = MakeText("<size=100000>W</size>", {2000, 2000}, 30);
    const auto height = [](const Text& t) {
        const auto& v = t.cachedTextGenerator().verts();
        return v.empty() ? 0.0f : v[0].position.y - v[3].position.y;
    };
    EXPECT_GT(height(plain), 0.0f);
    EXPECT_FLOAT_EQ(height(huge), height(plain));
    const uint32_t generation = Font::Default()->atlasGeneration();
    std::string many = "<size=9999>";
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        many += static_cast<char>(c);
        many += static_cast<char>(c - U'A' + U'a');
    }
    MakeText(many + "</size>", {2000, 2000}, 30);
    EXPECT_LE(Font::Default()->atlasGeneration(), generation + 1) << "the atlas began again more than once";
}

TEST_F(TextTest, WrapsTruncatesAndReportsItsPreferredSize) {
    Text& t = MakeText("one two three four five six", {120, 1000});
    const auto lines = t.cachedTextGenerator().lines().size();
    EXPECT_GE(lines, 3u);
    EXPECT_GT(t.preferredWidth(), 120.0f);
    const float tall = t.preferredHeight();
    t.setText("one");
    EXPECT_LT(t.preferredHeight(), tall);  // at once, before any rebuild
    t.setText("one two three four five six");
    t.rectTransform().setSizeDelta({120, 40});
    Frames(1);
    EXPECT_EQ(t.cachedTextGenerator().lines().size(), 1u);
    t.setVerticalOverflow(VerticalWrapMode::Overflow);
    Frames(1);
    EXPECT_EQ(t.cachedTextGenerator().lines().size(), lines);
    t.setHorizontalOverflow(HorizontalWrapMode::Overflow);
    Frames(1);
    EXPECT_EQ(t.cachedTextGenerator().lines().size(), 1u);
}

TEST_F(TextTest, AlignsAndFitsItsRectangle) {
    Text& t = MakeText("Hi", {400, 100});
    t.setAlignment(TextAnchor::MiddleCenter);
    Frames(1);
    const auto& v = t.cachedTextGenerator().verts();
    const float mid = (v.front().position.x + v.back().position.x + v[5].position.x) / 3;
    EXPECT_NEAR(mid, 0.0f, 15.0f);
    t.setAlignment(TextAnchor::LowerRight);
    Frames(1);
    EXPECT_GT(t.cachedTextGenerator().verts()[5].position.x, 170.0f);
    Text& fit = MakeText("a rather long sentence that cannot fit", {200, 40}, 30);
    fit.setResizeTextForBestFit(true);
    fit.setResizeTextMinSize(8);
    fit.setResizeTextMaxSize(60);
    Frames(1);
    EXPECT_LT(fit.cachedTextGenerator().fontSizeUsedForBestFit(), 30);
    EXPECT_GE(fit.cachedTextGenerator().fontSizeUsedForBestFit(), 8);
}

class Shouting : public Text {
public:
    void setText(const std::string& value) override {
        std::string upper = value;
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        Text::setText(upper);
    }
};

TEST_F(TextTest, SubclassesAndEffectsShapeTheMesh) {
    GameObject& o = Child("Loud");
    Rect(o).setSizeDelta({300, 60});
    auto* loud = o.AddComponent<Shouting>();
    static_cast<Text*>(loud)->setText("hey");
    auto* outline = o.AddComponent<Outline>();
    outline->effectDistance = {2, 2};
    Frames(1);
    EXPECT_EQ(loud->text(), "HEY");
    EXPECT_EQ(loud->mesh().size(), 3u * 6u * 5u);  // four outline copies under the glyphs
    EXPECT_EQ(loud->mesh()[0].color.a, 128);
    outline->setEnabled(false);
    Frames(1);
    EXPECT_EQ(loud->mesh().size(), 3u * 6u);
}

}  // namespace
// A process may end with a scene still up; its objects must not be destroyed after the lists they leave.
// A hidden text gives back its layout with its mesh; shown again, it lays out the same glyphs where they were.
TEST_F(TextTest, HiddenTextGivesBackItsLayoutAndShowsTheSame) {
    Text& t = MakeText("Level 42\nnext");
    const std::vector<UIVertex> mesh = t.mesh();
    const size_t quads = Quads(t);
    ASSERT_GT(quads, 0u);
    t.gameObject().SetActive(false);
    EXPECT_EQ(t.cachedTextGenerator().verts().capacity(), 0u);
    EXPECT_TRUE(t.cachedTextGenerator().characters().empty());
    EXPECT_EQ(t.mesh().capacity(), 0u);
    t.setText("Level 43\nnext");
    Frames(1);
    EXPECT_TRUE(t.mesh().empty());
    t.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Quads(t), quads);
    ASSERT_EQ(t.mesh().size(), mesh.size());
    // Only the last digit changed: every other glyph stands where it stood.
    EXPECT_EQ(t.mesh().front().position, mesh.front().position);
    EXPECT_EQ(t.mesh().back().position, mesh.back().position);
    EXPECT_NE(t.mesh()[7 * 6 - 6].uv0, mesh[7 * 6 - 6].uv0);
}

TEST_F(TextTest, ObjectsLeftAtExitDoNotOutliveTheListsTheyLeave) {
    if (std::getenv("VOSSEL_EMULATED")) {
        GTEST_SKIP() << "a fresh process of the test is a foreign binary that the emulator cannot start";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MakeText("left over");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace host
