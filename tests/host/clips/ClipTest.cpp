/*
 * Checks key-frame clips from JSON text to the finished mesh. ClipData parses and samples the
 * keys, ClipPlayer moves time along and calls the event and completion handlers, and ClipGraphic
 * and ClipRenderer turn the current pose into vertices for a canvas or the world. The fixture
 * parses the "burst" data, stands in for the asset system with a lookup that knows a few sprites,
 * and gives that data to the graphics it makes. Time moves through direct Advance calls or through
 * frames.
 */
#include "host/assets/AssetTypes.h"
#include "host/clips/ClipGraphic.h"
#include "host/clips/ClipRenderer.h"
#include "host/clips/Register.h"
#include "host/core/Error.h"
#include "host/graph/Asset.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/script/LuaState.h"
#include "host/widgets/WidgetFixture.h"

#include <gtest/gtest.h>

namespace host::clips {
namespace {

// Two parts: a ring that grows and fades in, and a spark that moves right and switches sprites half-way.
constexpr const char* kBurst = R"({
    "atlas": "fx",
    "parts": ["ring", "spark"],
    "clips": {
        "burst": {
            "duration": 1,
            "keys": {
                "ring": [{"t": 0, "sprite": "ring", "scale": 0.5, "color": "#FFFFFF00"},
                         {"t": 1, "scale": [1, 1], "color": [1, 1, 1, 1]}],
                "spark": [{"t": 0.5, "sprite": "spark2", "pos": [100, 0]},
                          {"t": 0, "sprite": "spark1", "pos": [0, 0], "rot": 90}]
            },
            "events": [{"t": 0.5, "name": "hit"}, {"t": 0, "name": "go"}, {"t": 1, "name": "end"}]
        },
        "idle": {"duration": 0.5, "keys": {"spark": [{"t": 0, "sprite": "spark1", "pos": [0, 50]}]}}
    }
})";

class ClipTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterClipClasses();
        atlas = std::make_shared<Texture>(256, 256);
        other = std::make_shared<Texture>(16, 16);
        // The lookup holds this fixture's pointer, so it must be taken out again before the
        // fixture goes. Sprite names arrive with the atlas in front: "ring" in data with the atlas
        // "fx" is asked for as "fx/ring".
        AssetLookup::Install([this](std::type_index type, std::string_view path) -> std::shared_ptr<Asset> {
            if (type != typeid(Sprite)) {
                return nullptr;
            }
            if (path == "fx/ring") {
                return std::make_shared<Sprite>(atlas, host::Rect{0, 0, 100, 100});
            }
            if (path == "fx/spark1" || path == "fx/spark2") {
                // Both spark sprites share one rectangle, 20 wide and 10 high; the numbers in the
                // position and bounds checks come from it.
                return std::make_shared<Sprite>(atlas, host::Rect{100, 0, 20, 10});
            }
            // The one sprite that lies on another texture than the rest, for the test with mixed
            // sprites.
            if (path == "fx/foreign") {
                return std::make_shared<Sprite>(other, host::Rect{0, 0, 16, 16});
            }
            return nullptr;
        });
        data = ClipData::FromJson("burst", kBurst);
        ASSERT_TRUE(data);
    }
    void TearDown() override {
        AssetLookup::Install(nullptr);
        WidgetTest::TearDown();
    }
    // Goes under the canvas with the name "fx", by which the script test finds it. The data is set
    // but nothing plays until the test says so.
    ClipGraphic& MakeGraphic() {
        auto* graphic = Child("fx").AddComponent<ClipGraphic>();
        graphic->setData(data);
        return *graphic;
    }
    void Seconds(double seconds) {
        // Rounds to whole frames at 60 a second: 0.25 seconds are 15 frames.
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
            Frames(1);
        }
    }

    std::shared_ptr<Texture> atlas, other;
    std::shared_ptr<ClipData> data;
};

TEST_F(ClipTest, KeyFramesInheritAndMix) {
    const Clip* burst = data->Find("burst");
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->events.front().name, "go");  // sorted by time
    // The parts keep the order of the "parts" list, so 0 is the ring and 1 the spark, here and in
    // the mesh.
    const PartKeys& ring = burst->parts[0];
    const PartKeys& spark = burst->parts[1];
    EXPECT_EQ(ring.keys[1].sprite, "ring");  // left out, so as before
    // Half-way between scale 0.5 and 1 lies 0.75, and between alpha 0 and 1 lies 0.5.
    const KeyFrame half = ClipData::Sample(ring, 0.5f);
    EXPECT_FLOAT_EQ(half.scale.x, 0.75f);
    EXPECT_FLOAT_EQ(half.color.a, 0.5f);
    EXPECT_EQ(ClipData::Sample(spark, 0.25f).sprite, "spark1");  // sprites switch at the key frame
    EXPECT_FLOAT_EQ(ClipData::Sample(spark, 0.25f).position.x, 50);
    // The JSON lists the spark's later key first. The keys have to be sorted by time before
    // left-out fields are filled in, or the key at 0.5 would not get the 90 degrees from the key
    // at 0.
    EXPECT_FLOAT_EQ(ClipData::Sample(spark, 0.25f).rotation, 90);  // the later key takes the rotation on
    EXPECT_EQ(ClipData::Sample(spark, 0.75f).sprite, "spark2");
    // A time past the last key gives that key's values and does not run on beyond them.
    EXPECT_FLOAT_EQ(ClipData::Sample(spark, 2).position.x, 100);
}

TEST_F(ClipTest, BrokenDataGivesAnErrorLineAndNoData) {
    const char* broken[] = {
        "{",
        "[]",
        R"({"parts": ["a"]})",
        R"({"parts": ["a"], "clips": {"c": {"duration": -1}}})",
        R"({"parts": ["a"], "clips": {"c": {"duration": "long"}}})",
        R"({"parts": ["a"], "clips": {"c": {"duration": 1, "keys": {"b": [{"t": 0}]}}}})",
        R"({"parts": ["a"], "clips": {"c": {"duration": 1, "keys": {"a": [{"t": 0, "color": "#12"}]}}}})",
        R"({"parts": ["a"], "clips": {"c": {"duration": 1, "keys": {"a": [{"pos": [0, 0]}]}}}})",
        R"({"parts": ["a"], "clips": {"c": {"duration": 1, "keys": {"a": [{"t": 0, "position": [0, 0]}]}}}})",
        R"({"parts": ["a"], "clips": {"c": {"duration": 1, "events": [{"t": 0}]}}})",
        R"({"parts": [1], "clips": {"c": {"duration": 1}}})",
    };
    ExpectError("broken clip data 'bad'");
    for (const char* json : broken) {
        EXPECT_EQ(ClipData::FromJson("bad", json), nullptr) << json;
    }
    // Each text gives exactly one error line, however it is broken.
    EXPECT_EQ(errors().size(), std::size(broken));
}

TEST_F(ClipTest, ClipFilesAreAnAssetType) {
    const AssetType* type = AssetTypes::ForFile("fx/burst.clip.json");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->type, std::type_index(typeid(ClipData)));
    const std::string_view text(kBurst);
    // The span views the constant's own characters without copying them; they last for the whole
    // program.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    auto loaded = std::dynamic_pointer_cast<ClipData>(type->load(AssetData{"fx/burst", "burst.clip.json", bytes, {}}));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->Find("idle"));
    // Empty input is not valid JSON. Through the asset type it throws, where FromJson gives null
    // and an error line.
    EXPECT_THROW(type->load(AssetData{"bad", "bad.clip.json", {}, {}}), Error);
}

TEST_F(ClipTest, APlayOnceHoldsItsLastFrameAndReportsItsEnd) {
    ClipPlayer player;
    player.SetData(data);
    std::vector<std::string> calls;
    player.onComplete = [&](const std::string& clip) { calls.push_back("complete " + clip); };
    player.onEvent = [&](const std::string&, const std::string& e) { calls.push_back(e); };
    ASSERT_TRUE(player.Play("burst", false));
    player.Advance(0.25f);
    // An event at time 0 belongs to the first step after Play, so "go" is heard although the clip
    // only just began.
    EXPECT_EQ(calls, std::vector<std::string>{"go"});
    player.Advance(5);
    // A step of 5 goes far past the end. The events on the way are still called in order, the
    // completion comes after the event at the end itself, and time stops at 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"go", "hit", "end", "complete burst"}));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 1);
    EXPECT_EQ(player.ClipName(), "burst");  // held
    player.Advance(1);
    // A finished clip stays quiet: more time calls no handler again.
    EXPECT_EQ(calls.size(), 4u);

    calls.clear();
    player.speed = 2;
    player.Play("burst", true);
    // 1.25 at speed 2 is 2.5 of clip time. The two full rounds each call their three events and
    // the completion, and the third stops at 0.5, where "hit" is due and counts as reached.
    player.Advance(1.25f);  // two and a half cycles
    EXPECT_EQ(calls, (std::vector<std::string>{"go", "hit", "end", "complete burst", "go", "hit", "end",
                                               "complete burst", "go", "hit"}));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.5f, 1e-5f);
}

TEST_F(ClipTest, HandlersMayPlayTheNextClipAndUnknownNamesAreRefused) {
    ClipPlayer player;
    player.SetData(data);
    player.onComplete = [&](const std::string& clip) {
        if (clip == "burst") {
            // Play is called from inside Advance here, so Advance must not put the finished clip
            // back once the handler returns.
            player.Play("idle", true);
        }
    };
    player.Play("burst", false);
    player.Advance(1.5f);
    EXPECT_EQ(player.ClipName(), "idle");
    EXPECT_TRUE(player.IsPlaying());
    ExpectError("no clip 'nope' in clip data 'burst'");
    EXPECT_FALSE(player.Play("nope", false));
    // A refused name leaves the running clip alone.
    EXPECT_EQ(player.ClipName(), "idle");
}

TEST_F(ClipTest, GraphicDrawsEachPartTintedAndMovesWithTheClip) {
    ClipGraphic& graphic = MakeGraphic();
    graphic.setColor({1, 0, 0, 1});
    graphic.Play("burst", false);
    Frames(1);
    // Each part is a quad of two triangles, six vertices, in part order: the ring has 0 to 5 and
    // the spark 6 to 11.
    ASSERT_EQ(graphic.mesh().size(), 12u);  // two parts
    EXPECT_EQ(graphic.mainTexture(), atlas);
    // The colour multiplies the key's white, so a graphic with no green leaves none in the
    // vertices.
    EXPECT_EQ(graphic.mesh()[0].color.g, 0);  // tinted red
    const float sparkX = graphic.mesh()[6].position.x;
    Seconds(0.25);
    EXPECT_GT(graphic.mesh()[6].position.x, sparkX);
    // A later track covers the parts it animates.
    graphic.Play("idle", true, 1);
    Frames(1);
    // idle puts the spark at y = 50 with no rotation, and its sprite is 10 high. The 90 degrees
    // from burst on the lower track no longer apply to it.
    EXPECT_NEAR(graphic.mesh()[6].position.y, 50 - 5, 1e-3f);  // unturned: half its height below
}

TEST_F(ClipTest, HiddenGraphicsStandStillAndRectsMatchTheBounds) {
    ClipGraphic& graphic = MakeGraphic();
    graphic.Play("burst", false);
    graphic.gameObject().SetActive(false);
    Seconds(0.5);
    // Half a second passed while the object was inactive and none of it was counted, so the clip
    // goes on from where it was.
    EXPECT_FLOAT_EQ(graphic.player().Time(), 0);
    graphic.gameObject().SetActive(true);
    Seconds(0.5);
    EXPECT_NEAR(graphic.player().Time(), 0.5f, 1e-3f);

    // The spark, turned upright, reaches x = 100 + 5; the ring covers -50 .. 50 at full size.
    const host::Rect b = graphic.bounds();
    // At 0.5 seconds the ring is drawn at scale 0.75 and reaches just -37.5. The bounds still say
    // -50, so they cover the clip's whole run and not the current pose.
    EXPECT_FLOAT_EQ(b.x, -50);
    EXPECT_FLOAT_EQ(b.xMax(), 105);
    graphic.MatchRectToBounds();
    EXPECT_FLOAT_EQ(graphic.rectTransform().sizeDelta().x, 155);
    // From -50 to 105 is a width of 155. The pivot at 50/155 keeps the clip's origin in place
    // while the rectangle takes the new size.
    EXPECT_FLOAT_EQ(graphic.rectTransform().pivot().x, 50.0f / 155);
}

TEST_F(ClipTest, AMissingOrForeignSpriteIsReportedAndLeftOut) {
    // Part a has a sprite on the atlas, b one on another texture and c one that the lookup does
    // not know.
    auto mixed = ClipData::FromJson("mixed", R"({"atlas": "fx", "parts": ["a", "b", "c"], "clips": {"c": {
        "duration": 1, "keys": {"a": [{"t": 0, "sprite": "ring"}], "b": [{"t": 0, "sprite": "foreign"}],
                                "c": [{"t": 0, "sprite": "gone"}]}}}})");
    ASSERT_TRUE(mixed);
    ClipGraphic& graphic = MakeGraphic();
    graphic.setData(mixed);
    graphic.Play("c", false);
    ExpectError("names sprite 'fx/gone'");
    Frames(2);
    // One quad remains, part a's. The mesh is drawn with a single main texture, so the foreign
    // sprite cannot share it.
    EXPECT_EQ(graphic.mesh().size(), 6u);
    EXPECT_EQ(errors().size(), 1u);  // once, not every frame
}

TEST_F(ClipTest, RendererDrawsInWorldUnits) {
    auto object = GameObject::Create("world fx");
    auto* renderer = object->AddComponent<ClipRenderer>();
    renderer->setData(data);
    renderer->setColor({1, 1, 1, 0.5f});
    renderer->Play("idle", false);
    // No frame runs between Play and this call, so the mesh has to show the clip's first pose
    // already.
    const UIVertexList* mesh = renderer->mesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->size(), 6u);
    EXPECT_NEAR((*mesh)[0].position.y, 0.45f, 1e-5f);  // (50 - 5) pixels at 100 pixels per unit
    // 0.5 of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ((*mesh)[0].color.a, 128);
    EXPECT_EQ(renderer->mainTexture(), atlas);
}

TEST_F(ClipTest, AClonedGraphicPlaysItsStartingClip) {
    ClipGraphic& graphic = MakeGraphic();
    // Play is never called on the original, so what the clone plays can come only from these two
    // fields, copied with the component.
    graphic.startingClip = "idle";
    graphic.startingLoop = true;
    GameObject* copy = World::Instance().Instantiate(graphic.gameObject(), &canvasObject->transform());
    auto* clone = copy->GetComponent<ClipGraphic>();
    ASSERT_TRUE(clone);
    // The clip is already set when Instantiate returns, before a frame has run.
    EXPECT_EQ(clone->ClipName(), "idle");
    EXPECT_TRUE(clone->IsPlaying());
}

TEST_F(ClipTest, ScriptsPlayClipsAndHearTheirEnd) {
    ClipGraphic& graphic = MakeGraphic();
    script::LuaState lua;
    lua.DoString(R"(
        local g = GameObject.Find("fx"):GetComponent(ClipGraphic)
        g.speed = 2
        g:OnComplete(function(name) ended = name end)
        g:OnEvent(function(name, event) last = event end)
        started = g:Play("burst", false)
    )",
                 "=test");
    // At speed 2 the one-second clip takes 0.5 seconds, so 0.6 go safely past its end.
    Seconds(0.6);
    auto globals = lua.GetTable("_G");
    EXPECT_TRUE(globals.Get<bool>("started"));
    EXPECT_EQ(globals.Get<std::string>("ended"), "burst");
    // The event at the clip's end is the last of the three, so its name is the one that stays.
    EXPECT_EQ(globals.Get<std::string>("last"), "end");
    EXPECT_FALSE(graphic.IsPlaying());
}

}  // namespace
}  // namespace host::clips
