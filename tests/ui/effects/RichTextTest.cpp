/*
 * Checks the text components that turn bracketed marks into quad tags and then use the laid-out
 * glyphs to place items, underline links and show emoji. A typical test sets text, runs one or
 * more frames so that layout and the follow-up work happen, and then reads the mesh and the lists
 * the component filled. Glyph n owns mesh vertices 6n to 6n + 5, and spaces get no quad, which is
 * the basis for the indices used below. The chat tests extend the plain fixture with an emoji
 * prototype and a separate underline text.
 */
#include "host/assets/BuiltinAssets.h"
#include "host/assets/Register.h"
#include "host/clips/ClipData.h"
#include "host/clips/ClipGraphic.h"
#include "host/clips/Register.h"
#include "host/graph/World.h"
#include "host/script/LuaState.h"
#include "host/widgets/VertexHelper.h"
#include "host/widgets/WidgetFixture.h"
#include "ui/effects/EmojiText.h"
#include "ui/effects/HyperText.h"
#include "ui/effects/MixText.h"
#include "ui/effects/Register.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui {
namespace {

class RichTextTest : public host::testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        host::clips::RegisterClipClasses();
        host::RegisterAssetTypes();
        RegisterEffectClasses();
    }
    // Runs a frame before returning, so mesh, links and boxes are ready to read. The object's name
    // matters too, since one test looks it up from Lua as Mix.
    template <typename T = MixText>
    T& Mix(const std::string& text, int32_t fontSize = 30, glm::vec2 size = {700, 300}) {
        host::GameObject& o = Child("Mix");
        Rect(o).setSizeDelta(size);
        auto* t = o.AddComponent<T>();
        t->setFontSize(fontSize);
        t->setText(text);
        Frames(1);
        return *t;
    }
    // Recognises underlines purely by exact vertex colour, six vertices to a quad. Glyphs drawn in
    // that same colour would be counted as well.
    static int32_t UnderlineQuads(const host::Text& t) {
        return static_cast<int32_t>(
                   std::count_if(t.mesh().begin(), t.mesh().end(),
                                 [](const host::UIVertex& v) { return v.color == MixText::kUnderlineColor; })) /
               6;
    }
};

TEST_F(RichTextTest, NumbersInBracketsBecomeBoxes) {
    MixText& t = Mix("");
    // The number becomes the width and the font size of 30 becomes the size. A bracket that holds
    // no number comes back unchanged.
    for (auto [in, out] :
         {std::pair{"<2.50>", "<quad size=30 width=2.5>"}, std::pair{"<3.0>", "<quad size=30 width=3.0>"},
          std::pair{"<10.00>", "<quad size=30 width=10.0>"}, std::pair{"<200>", "<quad size=30 width=2>"},
          std::pair{"<abc>", "<abc>"}}) {
        EXPECT_EQ(t.PlaceHolder(in), out);
    }
    EXPECT_EQ(t.GenerateText("a<1.5>b"), "a<quad size=30 width=1.5>b");
}

TEST_F(RichTextTest, ItemsMoveOntoTheirBoxesAtAnyFontSize) {
    // The indices must not depend on where lines break, so the same text is laid out small, medium
    // and very large.
    for (int32_t size : {9, 30, 120}) {
        host::GameObject& o = Child("Mix");
        Rect(o).setSizeDelta({700, 400});
        auto* t = o.AddComponent<MixText>();
        t->setFontSize(size);
        host::GameObject& first = Child("Item1", &o.transform());
        host::GameObject& second = Child("Item2", &o.transform());
        // One entry more than there are boxes, and that one null: neither may upset the placement
        // of the first two.
        t->itemList = {host::Ref<host::GameObject>(first), host::Ref<host::GameObject>(second), nullptr};
        t->setText("ab <2.0> cd <1.5>");
        Frames(1);
        ASSERT_EQ(t->posList.size(), 2u) << size;
        // Glyphs are numbered without the spaces: a is 0, b is 1, the first box 2, c is 3, d is 4
        // and the second box 5.
        EXPECT_EQ(t->pHIdxSet, (std::set<int32_t>{2, 5})) << "the glyph after a, b and c, d: " << size;
        EXPECT_EQ(first.transform().localPosition(), t->posList[0]);
        EXPECT_EQ(second.transform().localPosition(), t->posList[1]);
        // Either the second box is further right, or the text wrapped and it is lower down. Both
        // are accepted because the font size changes the line breaks.
        EXPECT_TRUE(t->posList[0].x < t->posList[1].x || t->posList[0].y > t->posList[1].y) << "in reading order";
        // The box's own quad: empty, its middle over the item less the drop.
        const auto& mesh = t->mesh();
        // First vertex of glyph 2, the first box. A zero uv0 shows that the quad has been blanked
        // and draws no stray glyph.
        const host::UIVertex& corner = mesh[2 * 6];
        EXPECT_EQ(corner.uv0, glm::vec4(0.0f));
        // The item is moved away by hand and the mesh rebuilt without new text. If a rebuild
        // placed items again, it would jump back to posList[0].
        first.transform().setLocalPosition({0, 0, 0});
        t->SetVerticesDirty();
        Frames(1);
        EXPECT_EQ(first.transform().localPosition(), glm::vec3(0)) << "a rebuild alone leaves the items";
    }
}

TEST_F(RichTextTest, LinksAndBoxesTakeTheirGlyphsFromTheLayout) {
    LinksMixText& between = Mix<LinksMixText>("<1.5><alink=a>go</a><1.5>");
    ASSERT_EQ(between._mLinkInfos.size(), 1u);
    // StartIndex counts four vertices per glyph, unlike the mesh with its six. One box before the
    // link gives 4; further down, g, o and x before the second link give 3 * 4 = 12.
    EXPECT_EQ(between._mLinkInfos[0].StartIndex, 4) << "one box before it";
    EXPECT_EQ(between._mLinkInfos[0].Boxes.size(), 1u) << "clickable";
    // Link tags take up no glyph: the first box is 0, g is 1, o is 2 and the second box 3. In the
    // other text g, o, x, h and i fill 0 to 4, which puts the box at 5.
    EXPECT_EQ(between.pHIdxSet, (std::set<int32_t>{0, 3}));
    LinksMixText& after = Mix<LinksMixText>("<alink=a>go</a>x<alink=b>hi</a><1.5>");
    EXPECT_EQ(after.pHIdxSet, (std::set<int32_t>{5}));
    ASSERT_EQ(after._mLinkInfos.size(), 2u);
    EXPECT_EQ(after._mLinkInfos[1].StartIndex, 12);
    EXPECT_EQ(after._mLinkInfos[1].Name, "b");
    EXPECT_EQ(UnderlineQuads(after), 2);
}

TEST_F(RichTextTest, AWrappedLinkHasTwoUnderlinesBothClickable) {
    // The width of 260 forces a line break inside the link. Such a link needs a clickable box and
    // an underline per line, as one rectangle would also cover neighbouring text.
    LinksMixText& t = Mix<LinksMixText>("tap <alink=shop>the shop of wonders</a> <1.5> now", 30, {260, 300});
    ASSERT_EQ(t._mLinkInfos.size(), 1u);
    const std::vector<host::Rect> boxes = t._mLinkInfos[0].Boxes;  // a copy: clearing the text frees them
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(UnderlineQuads(t), 2);
    host::script::LuaState lua;
    // The callback appends to a global, so a second call would leave the name there twice and fail
    // the comparison below.
    lua.DoString(R"(
        heard = ""
        GameObject.Find("Mix"):GetComponent(typeof(LinksMixText)):SetPointClickFunc(function(name) heard = heard .. name end)
    )",
                 "=test");
    for (const host::Rect& b : boxes) {
        EXPECT_EQ(t.LinkAt({b.x + b.width / 2, b.y + b.height / 2}), "shop");
    }
    // Left of and below the first box, outside both of them. A miss is reported as an empty name.
    EXPECT_EQ(t.LinkAt({boxes[0].x - 5, boxes[0].y - 40}), "");
    t.pointClickFunc.Call(t.LinkAt({boxes[1].x + 1, boxes[1].y + 1}));
    EXPECT_EQ(lua.GetTable("_G").Get<std::string>("heard"), "shop");
    // Empty text must drop the links as well as the mesh, or the old places would stay clickable.
    // The last check asks at a point that used to hit.
    t.setText("");
    Frames(1);
    EXPECT_TRUE(t._mLinkInfos.empty());
    EXPECT_TRUE(t.mesh().empty());
    EXPECT_EQ(t.LinkAt({boxes[0].x + 1, boxes[0].y + 1}), "");
}

TEST_F(RichTextTest, HostileTextLaysOutWithoutCrashing) {
    std::string text;
    // Cycles through three broken pieces, a thousand of each: links opened and not closed, numbers
    // cut off before their bracket ends, and closing tags followed by another cut-off number.
    for (int i = 0; i < 3000; ++i) {
        text += i % 3 == 0 ? "<alink=x>" : i % 3 == 1 ? "<9.9" : "</a><1.";
    }
    // Two bytes that are not valid UTF-8, then a link with an empty name.
    const std::string tail = "\xff\xfe<alink=>";
    MixText& t = Mix(text + tail, 30, {700, 100});
    // GetText gives back what was set, byte for byte, so the parsing must leave the source string
    // alone.
    EXPECT_EQ(t.GetText(), text + tail);
    EXPECT_FALSE(t.mesh().empty());
}

// Emoji clips: any key-framed part will do; only their names matter here.
std::shared_ptr<host::clips::ClipData> EmojiClips() {
    std::string clips;
    for (const char* name : {"smile", "laugh", "Tamber", "halloween9", "wink"}) {
        clips += std::string(clips.empty() ? "" : ",") + "\"" + name +
                 "\": {\"duration\": 1, \"keys\": {\"face\": [{\"t\": 0, \"scale\": [1, 1]}]}}";
    }
    return host::clips::ClipData::FromJson(
        "emoji", R"({"parts": ["face"], "bounds": [-25, -25, 50, 50], "clips": {)" + clips + "}}");
}

class ChatTextTest : public RichTextTest {
protected:
    // The prototype is inactive, so it does not show up as an emoji itself. Unlike Mix, this runs
    // no frame: a test can still change the fields or set text before the component first updates.
    HyperText& Chat(host::Transform* parent = nullptr) {
        host::GameObject& proto = Child("EmojiProto");
        proto.SetActive(false);
        auto* graphic = proto.AddComponent<host::clips::ClipGraphic>();
        graphic->setData(EmojiClips());
        host::GameObject& o = Child("Chat", parent);
        Rect(o).setSizeDelta({400, 300});
        auto* t = o.AddComponent<HyperText>();
        t->setFontSize(30);
        t->emojiProtype = graphic;
        t->underline = Child("Underline").AddComponent<host::Text>();
        return *t;
    }
    // Destruction is deferred, so an object can still be listed while it waits to go. Null,
    // inactive and pending entries are left out of the count.
    static int32_t Shown(const HyperText& t) {
        return static_cast<int32_t>(std::count_if(t.emojiList.begin(), t.emojiList.end(), [](const auto& g) {
            return g && g->gameObject().activeSelf() && !g->gameObject().destroyPending();
        }));
    }
};

TEST_F(ChatTextTest, EmojiNamesBecomeBoxesOfTheirKind) {
    HyperText& t = Chat();
    // The kind of emoji decides its box: an ordinary one is 1.5 wide at the font size, Tamber is 4
    // wide, and halloween9 takes five times the font size, 5 * 30 = 150. Tags that are not clip
    // names pass through.
    EXPECT_EQ(t.GenerateText("hi <smile> <Tamber> <halloween9> <b>x</b> <nope>"),
              "hi <quad size=30 width=1.5> <quad size=30 width=4> <quad size=150 width=1.21> <b>x</b> <nope>");
    EXPECT_EQ(t.emojiNameList, (std::vector<std::string>{"smile", "Tamber", "halloween9"}));
    // Inside an input even halloween9 gets the ordinary box, so a large emoji cannot burst the
    // field.
    t.is_input = true;
    EXPECT_EQ(t.EmojiPlaceHolder("<halloween9>"), "<quad size=30 width=1.5>");
    // The names come from the prototype's clips. Without a prototype no name is known and the mark
    // stays as text.
    t.emojiProtype = nullptr;
    EXPECT_EQ(t.EmojiPlaceHolder("<smile>"), "<smile>");
}

TEST_F(ChatTextTest, FiveEmojiThenThreeLeavesThreeAndClearingLeavesNone) {
    HyperText& t = Chat();
    Frames(1);
    t.setText("a <smile> b <wink> <smile> c <laugh> <wink>");
    Frames(2);
    ASSERT_EQ(t.emojiList.size(), 5u);
    EXPECT_EQ(Shown(t), 5);
    // Holds on to the first emoji object to prove further down that it is reused and given a new
    // clip, from smile to wink, and not replaced.
    const host::Ref<host::clips::ClipGraphic> first = t.emojiList[0];
    EXPECT_EQ(first->ClipName(0), "smile");
    EXPECT_TRUE(first->IsPlaying(0));
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 30.0f / 50.0f);
    EXPECT_EQ(first->transform().localPosition(), t.posList[0]);
    EXPECT_GT(t.underLineCount, 2);
    EXPECT_EQ(t.underline->text().size(), static_cast<size_t>(t.underLineCount));
    t.setText("<wink><wink><smile>");
    Frames(2);
    ASSERT_EQ(t.emojiList.size(), 3u);
    EXPECT_EQ(t.emojiList[0], first) << "reused in order";
    EXPECT_EQ(first->ClipName(0), "wink");
    // Counting children shows that the surplus objects have really been destroyed and not just
    // hidden or dropped from the list.
    EXPECT_EQ(t.transform().childCount(), 3) << "the surplus two are gone";
    // Rebuilds without new text. Positions that were appended and not reset would make posList
    // longer than 3.
    t.SetVerticesDirty();
    Frames(3);
    EXPECT_EQ(t.posList.size(), 3u) << "rebuilt, not grown";
    t.setText("");
    Frames(2);
    EXPECT_EQ(t.emojiList.size(), 0u);
    EXPECT_EQ(t.transform().childCount(), 0);
    EXPECT_EQ(t.underline->text(), "");
}

TEST_F(ChatTextTest, TheShippedEmojiClipsPlay) {
    auto clips = host::BuiltinAssets::Instance().Load<host::clips::ClipData>("clips/emoji");
    ASSERT_TRUE(clips);
    for (const char* name : {"smile", "laugh", "Love", "luck", "gift"}) {
        EXPECT_NE(clips->Find(name), nullptr) << name;
    }
    HyperText& t = Chat();
    // Replaces the small test clips before any text is set, so the emoji made from the prototype
    // carry the shipped ones.
    t.emojiProtype->setData(clips);
    t.setText("so <Love> and <gift>");
    Frames(3);
    ASSERT_EQ(t.emojiList.size(), 2u);
    for (const auto& emoji : t.emojiList) {
        EXPECT_FALSE(emoji->mesh().empty()) << "its sprite is found in the emoji atlas";
    }
    EXPECT_EQ(t.emojiList[0]->ClipName(0), "Love");
}

TEST_F(ChatTextTest, TwoLinesUnderlineAFullLine) {
    HyperText& t = Chat();
    t.setText("one two three four five six seven eight nine ten");
    Frames(2);
    EXPECT_EQ(t.lineCount, 1);
    // The width is 400 and the font size 30. In whole numbers 2 * 400 / 30 is 26, so at least 28
    // underline characters are expected.
    EXPECT_GE(t.underLineCount, 2 * 400 / 30 + 2);
}

TEST_F(ChatTextTest, TheInputShowsEmojiWhileNotEditing) {
    host::GameObject& field = Child("Input");
    Rect(field).setSizeDelta({400, 80});
    // Kept inactive while the children and the text component are put in place, because the input
    // looks for them when it starts.
    field.SetActive(false);
    auto* own = Child("Text", &field.transform()).AddComponent<host::Text>();
    host::GameObject& mask = Child("mask", &field.transform());
    HyperText& shown = Chat(&mask.transform());
    // The test does not assign textToShow. The input has to find this object under its mask by
    // name, so the rename must come before the field is activated.
    shown.gameObject().setName("textToShow");
    auto* input = field.AddComponent<HyperInput>();
    input->setTextComponent(own);
    field.SetActive(true);
    Frames(1);
    ASSERT_EQ(input->textToShow.get(), &shown);
    EXPECT_TRUE(shown.is_input);
    input->AppendMsg("hello <halloween9>");
    Frames(2);
    EXPECT_FALSE(own->gameObject().activeSelf());
    EXPECT_TRUE(shown.gameObject().activeSelf());
    EXPECT_EQ(shown.GetText(), "hello <halloween9>");
    ASSERT_EQ(shown.emojiList.size(), 1u);
    // An ordinary text would scale by 30 / 50 = 0.6; inside an input half of that is expected,
    // 0.3.
    EXPECT_FLOAT_EQ(shown.emojiList[0]->transform().localScale().x, 0.5f * 30 / 50) << "small inside an input";
    // The literal is split because a hex escape takes in as many hex digits as follow it. Joined
    // up, the b after \x01 and the c after \xA0 would become part of those escapes.
    input->ForceAppend(
        std::string("a\x01"
                    "b\xC3\xA9\xE4\xBD\xA0"
                    "c"));
    EXPECT_EQ(input->text(),
              "hello <halloween9>ab\xC3\xA9\xE4\xBD\xA0"
              "c")
        << "control characters skipped, characters of several bytes whole";
    host::PointerEventData click;
    // A click starts editing, which swaps the two texts: the plain one comes back and the emoji
    // view is hidden.
    input->OnPointerClick(click);
    EXPECT_TRUE(own->gameObject().activeSelf());
    EXPECT_FALSE(shown.gameObject().activeSelf());
}

TEST_F(ChatTextTest, ATextWithoutParentSaysSo) {
    // Created at the root with no parent. The component must report this with the object's name
    // and still get through a frame.
    host::GameObject* lone = host::GameObject::Create("Lone", nullptr, true).get();
    ExpectError("null parent Lone");
    lone->AddComponent<HyperText>();
    Frames(1);
}

TEST_F(RichTextTest, TheEmojiTableStopsAtItsFirstBadLine) {
    const auto table = EmojiText::ReadTable(
        "id\tname\tfile\tx\ty\tsize\n1\tsmile\ts\t0.5\t0.25\t0.125\n\n"
        "2\twink\tw\t0\t0\t0.125\textra\n3\tsmile\ts\t0\t0\t1\n"
        "4\tlate\tl\t0\t0\t1\n");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_FLOAT_EQ(table.at("smile").x, 0.5f);
    EXPECT_EQ(table.count("late"), 0u) << "after the repeated name";
    ExpectError("the emoji table cannot read its line 5");
    EXPECT_EQ(EmojiText::ReadTable("h\n5\tbad\tb\tx\t0\t1\n").size(), 0u);
    ExpectError("line 2");
}

TEST_F(RichTextTest, NamedBoxesBecomeSquareEmojiCells) {
    // Drops the cached index, so the next call reads the shipped table and does not return what an
    // earlier test left behind.
    EmojiText::ForgetIndex();
    const auto& index = EmojiText::EmojiIndex();
    ASSERT_TRUE(index.contains("smile")) << "the shipped table";
    const EmojiText::EmojiInfo smile = index.at("smile");
    host::GameObject& o = Child("Emoji");
    Rect(o).setSizeDelta({600, 200});
    auto* t = o.AddComponent<EmojiText>();
    t->setFontSize(30);
    t->setText("hi <quad name=smile size=30 width=2> <quad name=nobody size=30 width=2>!");
    Frames(1);
    const auto& mesh = t->mesh();
    // Quads: h, i, the emoji, the unknown box, "!".
    ASSERT_EQ(mesh.size(), 5u * 6);
    const host::UIVertex* e = &mesh[2 * 6];
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 6; ++i) {
        lo = glm::min(lo, glm::vec2(e[i].position));
        hi = glm::max(hi, glm::vec2(e[i].position));
    }
    // The tag asks for a box twice as wide as it is high, so equal sides prove that the quad was
    // reshaped.
    EXPECT_NEAR(hi.x - lo.x, hi.y - lo.y, 1e-3) << "square";
    // Each cell is drawn slightly inside its edge, by this share of its size, so uv1 starts at the
    // cell's corner plus s.
    const float s = smile.size * EmojiText::kInset;
    EXPECT_NEAR(e[0].uv1.x, smile.x + s, 1e-6) << "lower-left first";
    EXPECT_NEAR(e[0].uv1.y, smile.y + s, 1e-6);
    EXPECT_EQ(mesh[3 * 6].uv1, glm::vec4(0)) << "a name the table lacks stays a plain box";
    // Without rich text the tags are ordinary characters, and no vertex may carry an emoji uv.
    t->setSupportRichText(false);
    Frames(1);
    for (const host::UIVertex& v : t->mesh()) {
        EXPECT_EQ(v.uv1, glm::vec4(0));
    }
}

}  // namespace
}  // namespace ui
