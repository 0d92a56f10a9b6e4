/*
 * Tests the drawing effects as components on live objects: beams, ripples, alpha fades, corner
 * lines, paths, atlas and skew mesh effects, and scratch cards. Most tests add a component, call
 * its methods and then advance time, with Step for frames of a chosen length or with Frames from
 * the base fixture when a rebuilt mesh is wanted. Several also drive the same components from a
 * LuaState, to check the script bindings and when callbacks run. Expected values are mostly worked
 * out from small round inputs, so a changed formula shows up as a wrong number.
 */
#include "host/graph/World.h"
#include "host/input/PointerEventData.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/script/LuaState.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetFixture.h"
#include "ui/effects/AtlasEffects.h"
#include "ui/effects/CornerLine.h"
#include "ui/effects/Register.h"
#include "ui/effects/ScratchCard.h"
#include "ui/effects/TimedEffects.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

namespace ui {
namespace {

class DrawingEffectsTest : public host::testing::WidgetTest {
protected:
    // The base fixture is set up first, then the effect classes are registered so that tests and
    // scripts can use them.
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterEffectClasses();
        // The static runs AddFolder once per test program; later tests only check the stored
        // result again.
        static const int32_t shaders = host::Shader::AddFolder(VOSSEL_CONTENT_DIR "/shaders");
        ASSERT_GE(shaders, 6);
    }
    // Runs whole world frames, each given the same length in seconds, so Step(0.01, 69) advances
    // 0.69 s in 69 updates rather than in one jump.
    void Step(double seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host::World::Instance().Frame(seconds);
        }
    }
    static float Angle(const host::Transform& t) { return t.localEulerAngles().z; }
    // Brings an Euler angle of 0 to 360 degrees into the range above -180 up to 180, so 270
    // becomes -90 and can be compared with a downward direction.
    static float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
};

// A beam with its two children.
ColorRay& Beam(host::testing::WidgetTest& test, host::GameObject& root) {
    // Both children are created before ColorRay is added, so they are already in place when the
    // component starts.
    host::GameObject& ray = *host::GameObject::Create("ray", &root.transform(), true);
    ray.AddComponent<host::Image>()->setMaterial(host::Material::Create("UI/ColorRay"));
    host::GameObject::Create("img_top", &root.transform(), true);
    (void)test;
    return *root.AddComponent<ColorRay>();
}

TEST_F(DrawingEffectsTest, BeamsPointAtTheirEnd) {
    ColorRay& beam = Beam(*this, Child("Beam"));
    beam.ResetPos({0, 0, 0}, {300, 400, 0}, false);
    // The end lies 500 away, and the squared width is 400 less than the squared distance: 250000 -
    // 400 = 249600, a width of about 499.6.
    EXPECT_NEAR(beam.rayTrans->sizeDelta().x, std::sqrt(249600.0f), 1e-3);
    EXPECT_FLOAT_EQ(beam.rayTrans->sizeDelta().y, 64);
    // The direction to (300, 400) is 53.1301 degrees, and a slanted beam is turned 1.1467 degrees
    // back from it.
    EXPECT_NEAR(Signed(Angle(*beam.rayTrans)), 53.1301f - 1.1467f, 1e-2);
    beam.ResetPos({0, 0, 0}, {0, 300, 0}, false);
    EXPECT_NEAR(Signed(Angle(*beam.rayTrans)), 90, 1e-3) << "upright: no correction";
    beam.ResetPos({0, 0, 0}, {0, -300, 0}, false);
    EXPECT_NEAR(Signed(Angle(*beam.rayTrans)), -90, 1e-3);
    // A beam pointing down puts img_top 20 beyond its end, at -320 instead of -300, and flips it
    // through a negative y scale.
    EXPECT_EQ(beam.img_top->transform().localPosition(), glm::vec3(0, -320, 0));
    EXPECT_FLOAT_EQ(beam.img_top->transform().localScale().y, -1);
    beam.ResetPos({0, 0, 0}, {-300, 400, 0}, false);
    EXPECT_FLOAT_EQ(beam.img_top->transform().localScale().y, 1) << "unmirrored again";
    // A beam to the left mirrors the one to the right: the direction is 180 - 53.1301 degrees and
    // the correction changes its sign.
    EXPECT_NEAR(Signed(Angle(*beam.rayTrans)), 180 - 53.1301f + 1.1467f, 1e-2);
    beam.ResetPos({0, 0, 0}, {12, 5, 0}, false);
    // Here the squared length is 169, less than the 400 taken off above, so a plain square root
    // would give NaN. The width becomes 0 instead, and the angle is the bare direction to (12, 5),
    // 22.62 degrees.
    EXPECT_FLOAT_EQ(beam.rayTrans->sizeDelta().x, 0) << "a beam of 13 has no width";
    EXPECT_FALSE(std::isnan(Angle(*beam.rayTrans)));
    EXPECT_NEAR(Signed(Angle(*beam.rayTrans)), 22.62f, 1e-2) << "and no correction";
}

TEST_F(DrawingEffectsTest, BeamsGrowHoldAndDissolve) {
    Child("Updater").AddComponent<ColorRayUpdater>();
    ColorRay& beam = Beam(*this, Child("Beam"));
    beam.delta_progress = 1;
    beam.delta_stay = 2;
    beam.delta_decress = 4;
    Frames(1);
    beam.ResetPos({0, 0, 0}, {300, 400, 0}, true);
    EXPECT_EQ(beam.rayState, ColorRay::Ray_Progress);
    EXPECT_FALSE(beam.img_top->activeSelf());
    EXPECT_FLOAT_EQ(beam.rayMaterial->GetFloat("_Progress"), 0.2f);
    int stays = 0;
    ColorRay::RayState last = beam.rayState;
    // Two seconds in frames of 0.01 s, within which the beam has to pass through all its states
    // and end in Ray_None.
    for (int i = 0; i < 200; ++i) {
        Step(0.01);
        // Counts entries into Ray_Stay, not the frames spent in it. That is why last is updated
        // only at the end of the loop, after the comparison.
        stays += beam.rayState == ColorRay::Ray_Stay && last != ColorRay::Ray_Stay;
        // The top image starts hidden and has to be visible once the timer reaches 0.97, while the
        // beam is still growing.
        if (beam.rayState == ColorRay::Ray_Progress && beam.rayTimer >= 0.97f) {
            EXPECT_TRUE(beam.img_top->activeSelf());
        }
        last = beam.rayState;
    }
    EXPECT_EQ(stays, 1) << "arrives once";
    EXPECT_EQ(beam.rayState, ColorRay::Ray_None);
    EXPECT_FLOAT_EQ(beam.rayMaterial->GetFloat("_DissoveAlphaClip"), 1.0f);
    EXPECT_FLOAT_EQ(beam.rayMaterial->GetFloat("_Progress"), 0.96f);
}

TEST_F(DrawingEffectsTest, TheTwentyFirstRippleReplacesTheFirst) {
    host::GameObject& o = Child("Camera");
    auto* wave = o.AddComponent<WaterWaveEffect>();
    EXPECT_EQ(wave->OnRenderImage(nullptr), nullptr) << "idle: a plain copy";
    for (int i = 0; i < 21; ++i) {
        wave->AddWavePoint(0, 0);
    }
    // There are 20 slots. The 21st point wraps round and takes the first one, which leaves the
    // count at 21 - 20 = 1 rather than 21.
    EXPECT_EQ(wave->count, 1);
    int drawn = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Step(0.1);
        // Counts the frames in which the effect hands back its own material. All ripples were
        // added before the first frame, so they age together and stop after ten frames of 0.1 s.
        drawn += wave->OnRenderImage(nullptr) == wave->waveMaterial;
    }
    EXPECT_EQ(wave->waveMaterial->GetVectorArray("_center").size(), 20u);
    EXPECT_EQ(drawn, 10) << "until every ripple aged past the limit";
    EXPECT_FALSE(wave->enabledWave);
    EXPECT_EQ(wave->OnRenderImage(nullptr), nullptr);
}

TEST_F(DrawingEffectsTest, AlphaGroupsFadeFromTheLastSetAlpha) {
    host::GameObject& group = Child("Group");
    auto* a = Child("A", &group.transform()).AddComponent<host::Image>();
    auto* hidden = Child("Hidden", &group.transform()).AddComponent<host::Image>();
    hidden->gameObject().SetActive(false);
    auto* fade = group.AddComponent<UIAlphaGroup>();
    fade->SetAlpha(0);
    EXPECT_FLOAT_EQ(a->color().a, 0);
    EXPECT_FLOAT_EQ(hidden->color().a, 1) << "only active graphics";
    // The fade runs from the group alpha 0 to 1, so half of the 0.5 s gives 0.5. The next step
    // goes past the end, at 0.55 s, and the value must stop at 1.
    fade->Fade(1, 0.5f);
    Step(0.25);
    EXPECT_NEAR(a->color().a, 0.5f, 1e-5);
    Step(0.3);
    EXPECT_FLOAT_EQ(a->color().a, 1);
    EXPECT_FALSE(fade->in_anim);
    fade->Fade(0.5f, 0.5f);
    Step(0.25);
    // A fade does not store its end value as the group alpha, which is still the 0 from SetAlpha.
    // Halfway from 0 to 0.5 is 0.25; starting from the visible 1 would give 0.75.
    EXPECT_NEAR(a->color().a, 0.25f, 1e-5) << "from the group alpha, not from where the fade ended";
    // A duration of zero or less puts the target in place on the next frame, without dividing by
    // the duration.
    for (float duration : {0.0f, -1.0f}) {
        fade->Fade(0.8f, duration);
        Step(0.01);
        EXPECT_FLOAT_EQ(a->color().a, 0.8f) << duration;
        EXPECT_FALSE(fade->in_anim);
    }
}

TEST_F(DrawingEffectsTest, LinesCutTheirEndsAndDrawBands) {
    host::GameObject& o = Child("Line");
    o.AddComponent<host::Image>();
    auto* line = o.AddComponent<CornerLine>();
    // The result holds a, b and c of the line a*x + b*y + c = 0, so (0, 1, 0) is y = 0, the x
    // axis.
    EXPECT_EQ(CornerLine::linePara({0, 0, 0}, {100, 0, 0}), glm::vec3(0, 1, 0));
    line->AddLine({100, 0, 0}, CornerLine::End_V, {}, {0, 0}, {0, 0, 0}, CornerLine::End_V, {}, {0, 0}, 0);
    ASSERT_EQ(line->listLinkVerts.size(), 4u);
    // The ends are stored from left to right although the call gave the right one first. Each end
    // has two points, 3 to either side of the centre line.
    const glm::vec3 across[] = {{0, -3, 0}, {0, 3, 0}, {100, -3, 0}, {100, 3, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line->listLinkVerts[i].pos, across[i]);
        EXPECT_FLOAT_EQ(line->listLinkVerts[i].width, 3);
    }
    // With 0 as its last argument, AddLine starts the list afresh, so indexes 0 to 3 now describe
    // this upright line.
    line->AddLine({0, 0, 0}, CornerLine::End_H, {}, {0, 0}, {0, 100, 0}, CornerLine::End_H, {}, {0, 0}, 0);
    const glm::vec3 up[] = {{-3, 0, 0}, {3, 0, 0}, {-3, 100, 0}, {3, 100, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line->listLinkVerts[i].pos, up[i]);
    }
    line->listLinkVerts.pop_back();
    // The list was changed directly, not through AddLine, so the graphic is told to rebuild before
    // the next frame.
    line->RefreshGraphic();
    Frames(1);
    EXPECT_EQ(o.GetComponent<host::Image>()->mesh().size(), 6u) << "fewer than four ends: the image's own mesh";
    line->listLinkVerts.clear();
    line->AddLine({0, 0, 0}, 1, {}, {0, 0}, {100, 0, 0}, 1, {}, {0, 0}, 1);
    // The call before it passed 1 and this one appends too, so both lines are kept; kRebuild also
    // has the mesh redrawn. Two bands of two triangles make 12 vertices.
    line->AddLine({0, 0, 0}, 0, {}, {0, 0}, {0, 100, 0}, 0, {}, {0, 0}, CornerLine::kRebuild);
    Frames(1);
    const auto& mesh = o.GetComponent<host::Image>()->mesh();
    ASSERT_EQ(mesh.size(), 12u);
    EXPECT_EQ(glm::vec3(mesh[0].uv1), glm::vec3(0, 1, 0)) << "the band's centre line";
    EXPECT_FLOAT_EQ(mesh[0].uv2.y, 3);
    EXPECT_EQ(mesh[0].color, host::Color32({0, 0, 0, 255}));
    // The two lines are x = 5 and y = 7. The next pair is parallel and has no crossing, for which
    // the result is the zero vector.
    EXPECT_EQ(CornerLine::crossPoint({1, 0, -5}, {0, 1, -7}), glm::vec3(5, 7, 0));
    EXPECT_EQ(CornerLine::crossPoint({1, 0, 0}, {2, 0, 1}), glm::vec3(0));
}

TEST_F(DrawingEffectsTest, ScriptsRunTheLineOnAMeshOfTheirOwn) {
    host::GameObject& o = Child("Line");
    o.AddComponent<host::Image>();
    o.AddComponent<CornerLine>();
    host::script::LuaState lua;
    // The script calls ModifyMesh on a mesh it built itself, with no frame in between. Once a line
    // exists, the band replaces the script's three vertices instead of being added to them, so the
    // count is 6 and not 9. The xs and ys tables spell out the corner order of both triangles.
    // Indexes past the end must raise Lua errors that pcall can catch.
    lua.DoString(R"(
        local line = GameObject.Find("Line"):GetComponent(typeof(CornerLine))
        local mesh = VertexHelper.New()
        for i = 0, 2 do
            mesh:AddVert(Vector3.New(i, 0, 0), Color.New(1, 1, 1, 1), Vector2.New(0, 0))
        end
        mesh:AddTriangle(0, 1, 2)
        line:ModifyMesh(mesh)
        assert(mesh.currentVertCount == 3, "no segment yet: the mesh stays as it was")

        line.LineColor = Color.New(1, 0, 0, 1)
        local zero, flat = Vector3.New(0, 0, 0), Vector2.New(0, 0)
        line:AddLine(Vector3.New(100, 0, 0), 1, zero, flat, zero, 1, zero, flat, 0)
        line:ModifyMesh(mesh)
        assert(mesh.currentVertCount == 6 and mesh.currentIndexCount == 6, "one band of two triangles")
        local band = mesh:GetUIVertexStream()
        local ys = {-3, 3, -3, -3, 3, 3}
        local xs = {0, 0, 100, 100, 100, 0}
        for i, v in ipairs(band) do
            assert(v.position.x == xs[i] and v.position.y == ys[i], "corner " .. i)
        end
        local first = mesh:PopulateUIVertex(0)
        assert(first.uv1.y == 1 and first.uv2.y == 3 and first.color.r == 1 and first.color.g == 0)
        first.position = Vector3.New(5, 5, 0)
        mesh:SetUIVertex(first, 0)
        assert(mesh:PopulateUIVertex(0).position.x == 5)
        assert(not pcall(function() mesh:PopulateUIVertex(6) end), "a vertex past the end is an error")
        assert(not pcall(function() mesh:AddTriangle(0, 1, 9) end), "so is a triangle past the end")
    )",
                 "=test");
}

TEST_F(DrawingEffectsTest, PathsArriveAtTheirLastButOnePoint) {
    host::GameObject& o = Child("Walker");
    auto* path = o.AddComponent<CatmullPath>();
    // The first and last points only shape the curve, and the walk runs between the two in the
    // middle. Doubling both ends therefore makes it go from 0 to 10.
    for (glm::vec3 p : {glm::vec3(0), glm::vec3(0), glm::vec3(10, 0, 0), glm::vec3(10, 0, 0)}) {
        path->AddWayPoint(p, false);
    }
    host::script::LuaState lua;
    // The callback starts a second run from inside its own call, but only on the first arrival, so
    // exactly two arrivals are possible.
    lua.DoString(R"(
        arrivals = 0
        walker = GameObject.Find("Walker"):GetComponent(typeof(CatmullPath))
        function again()
            arrivals = arrivals + 1
            if arrivals == 1 then walker:StartMove(again) end
        end
        walker:StartMove(again)
    )",
                 "=test");
    Step(0.01);
    EXPECT_NEAR(o.transform().localPosition().x, 6 * 0.01f, 0.01f) << "leaves along the tangent";
    // Together with the step before, 70 frames have passed and the walker is still under way; the
    // 71st brings it to the goal.
    Step(0.01, 69);
    EXPECT_FALSE(path->cat_stay);
    Step(0.01);
    // cat_stay would be true after an arrival, but the callback has already set the walker moving
    // again by the time the frame ends.
    EXPECT_TRUE(path->cat_stay == false) << "arrived, and the function started the next run";
    EXPECT_EQ(lua.GetTable("_G").Get<int32_t>("arrivals"), 1);
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(10, 0, 0));
    path->cat_timescale = 10;
    // Scaled by 10, this frame counts as 3 s, far more than the 0.71 s of the first run. The
    // position must stop at the goal instead of running along the curve beyond it.
    Step(0.3);
    EXPECT_EQ(lua.GetTable("_G").Get<int32_t>("arrivals"), 2) << "a second arrival after a long frame";
    EXPECT_TRUE(path->cat_stay);
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(10, 0, 0)) << "at the goal, however far the frame jumped";
    EXPECT_FALSE(static_cast<bool>(path->stay_func)) << "released after its call";
    // Passing true drops the earlier points, which leaves one, too few for a curve. The empty
    // function is accepted as no callback.
    path->AddWayPoint({1, 1, 1}, true);
    path->StartMove({});
    Step(0.01);
    EXPECT_TRUE(path->cat_stay) << "too few points: over at once";
}

TEST_F(DrawingEffectsTest, AtlasEffectsPackWhereTheSpriteLies) {
    auto texture = std::make_shared<host::Texture>(400, 200);
    auto trimmed = std::make_shared<host::Sprite>(texture, host::Rect{100, 50, 80, 40});
    // With the padding added back, the sprite measures 10 + 80 + 10 by 5 + 40 + 5, which is 100 x
    // 50. The fractions checked below refer to this full size.
    trimmed->setPadding({10, 5, 10, 5});
    host::GameObject& o = Child("Atlas");
    Rect(o).setSizeDelta({1, 1});
    auto* image = o.AddComponent<host::Image>();
    auto* resolver = o.AddComponent<AtlasResolver>();
    Frames(1);
    EXPECT_EQ(image->mesh().size(), 6u) << "no sprite: left as built";
    EXPECT_EQ(image->mesh()[0].uv3, glm::vec4(0));
    image->setSprite(trimmed);
    resolver->strechVectex = true;
    Frames(1);
    const auto& mesh = image->mesh();
    ASSERT_EQ(mesh.size(), 6u);
    for (const host::UIVertex& v : mesh) {
        // The full size of 100 x 50 is divided by the reference size 300, giving 1/3 and 1/6. The
        // left padding is 10 of 100, or 0.1, and the trimmed part fills 0.8 of the full size in
        // both directions.
        EXPECT_NEAR(v.normal.x, 1.0f / 3, 1e-6);
        EXPECT_NEAR(v.normal.y, 1.0f / 6, 1e-6);
        EXPECT_NEAR(v.uv2.x, 0.1f, 1e-6);
        EXPECT_NEAR(v.uv2.w, 0.8f, 1e-6);
        // The trimmed part runs from 0.1 to 0.9 of the full width, so its edges lie 0.4 from the
        // centre, which is 120 after stretching by 300.
        EXPECT_NEAR(std::abs(v.position.x), 0.4f * 300, 1e-3) << "the trimmed quad stretched by the reference size";
        // Texture coordinates stay those of the trimmed rect: 100/400 and 180/400 across, 50/200
        // and 90/200 upwards.
        EXPECT_FLOAT_EQ(v.uv0.x, v.position.x < 0 ? 0.25f : 0.45f);
        EXPECT_FLOAT_EQ(v.uv0.y, v.position.y < 0 ? 0.25f : 0.45f);
    }
    host::GameObject& t = Child("Tile");
    auto* tiled = t.AddComponent<host::Image>();
    tiled->setSprite(trimmed);
    auto* tile = t.AddComponent<AtlasResolverTile>();
    tile->lean = 4;
    tile->leanFilp = true;
    Frames(1);
    EXPECT_FLOAT_EQ(tiled->mesh()[0].tangent.x, 0.001f);
    EXPECT_FLOAT_EQ(tiled->mesh()[0].tangent.y, 16);
    EXPECT_FLOAT_EQ(tiled->mesh()[0].uv0.w, 4);
}

TEST_F(DrawingEffectsTest, SkewShearsAlongX) {
    // The vertex list is shared by all UITextureSkew objects, and _ProcessVertices works on it in
    // place. The test therefore refills it before use and reads the results from the same
    // reference.
    auto& list = UITextureSkew::Scratch();
    host::GameObject& o = Child("Skew");
    auto* skew = o.AddComponent<UITextureSkew>();
    list.assign(2, host::UIVertex{});
    list[0].position = {0, 10, 0};
    list[1].position = {5, 0, 0};
    skew->_ProcessVertices();
    EXPECT_EQ(list[0].position, glm::vec3(2.5f, 10, 0));
    EXPECT_EQ(list[1].position, glm::vec3(5, 0, 0));
    skew->skewType = UITextureSkew::SkewType::Center;
    skew->skewX = 0;
    skew->skewY = 1;
    list[0].position = {-2, 0, 0};
    list[1].position = {2, 0, 0};
    skew->_ProcessVertices();
    // The drop of 4 at x = -2 is the square of the distance from the centre, which lies midway
    // between the two points.
    EXPECT_FLOAT_EQ(list[0].position.y, -4) << "bent into a parabola";
    skew->skewAccuracy = 0;
    // The point still has y = -4 from the previous call. A second skew would move it further, so
    // an unchanged value shows that nothing was applied.
    skew->_ProcessVertices();
    EXPECT_FLOAT_EQ(list[0].position.y, -4) << "a zero divisor skews nothing";
}

// A card of 200 x 100 texels at the centre of the screen (screen pixels = canvas units here).
class ScratchTest : public DrawingEffectsTest {
protected:
    ScratchReceiver& Card() {
        host::GameObject& o = Child("Card");
        Rect(o).setSizeDelta({200, 100});
        return *o.AddComponent<ScratchReceiver>();
    }
    // Turns an offset from the card's centre into a screen position. Offsets from -100 to 100
    // across and -50 to 50 upwards lie on the card, so Screen(500, 0) misses it.
    static glm::vec2 Screen(float x, float y) { return {375 + x, 667 + y}; }
};

TEST_F(ScratchTest, ACardTriggersOnceAtEightyPercent) {
    ScratchReceiver& card = Card();
    int triggers = 0;
    host::script::LuaState lua;
    lua.DoString(R"(
        triggers = 0
        card = GameObject.Find("Card"):GetComponent(typeof(ScratchReceiver))
        card:SetTrigger(function(go) triggers = triggers + 1; assert(go.name == "Card") end)
    )",
                 "=test");
    card.OnScratch(Screen(500, 0), nullptr);
    // The surface is set up by the first scratch that hits, so a miss must leave the card
    // uninitialised.
    EXPECT_FALSE(card.isInited) << "outside the card";
    card.OnScratch(Screen(0, 0), nullptr);
    EXPECT_EQ(card.pixelCount, 20000);
    EXPECT_EQ(card.surfTex->format(), host::Texture::Format::RGBA4444) << "an unseen surface: four bits a channel";
    // One dab marks more than 200 but at most 18 * 18 = 324 texels; the upper bound is used again
    // below.
    EXPECT_LE(card.markedPixels, 18 * 18);
    EXPECT_GT(card.markedPixels, 200);
    // Points 4 apart are closer together than a dab is wide, so the sweep leaves no strip unmarked
    // and must reach the threshold.
    for (int y = -50; y <= 50 && !card.triggered; y += 4) {
        for (int x = -100; x <= 100 && !card.triggered; x += 4) {
            card.OnScratch(Screen(static_cast<float>(x), static_cast<float>(y)), nullptr);
        }
    }
    EXPECT_TRUE(card.triggered);
    EXPECT_GE(card.markedPixels, 16000);
    // The threshold is 80 percent of 20000, which is 16000. The loops stop at the dab that crosses
    // it, so the count can exceed it by less than one dab.
    EXPECT_LT(card.markedPixels, 16000 + 18 * 18);
    // Scratching goes on after the trigger to show that the function is not called a second time.
    for (int x = -100; x <= 100; x += 2) {
        card.OnScratch(Screen(static_cast<float>(x), 40), nullptr);
    }
    triggers = lua.GetTable("_G").Get<int32_t>("triggers");
    EXPECT_EQ(triggers, 1);
}

TEST_F(ScratchTest, FunctionsSetDuringTheirCallStand) {
    ScratchReceiver& card = Card();
    // 0.001 of 20000 texels is 20, and a single dab marks more than 200, so each of the two
    // scratches below triggers on its own.
    card.fillThreshold = 0.001f;
    host::script::LuaState lua;
    // The function resets the card and sets itself again during its own call. If the card cleared
    // its function after the call returned, this new one would be lost and the count would stay at
    // 1.
    lua.DoString(R"(
        calls = 0
        card = GameObject.Find("Card"):GetComponent(typeof(ScratchReceiver))
        function next_card() calls = calls + 1; card:Reset(); card:SetTrigger(next_card) end
        card:SetTrigger(next_card)
    )",
                 "=test");
    card.OnScratch(Screen(0, 0), nullptr);
    card.OnScratch(Screen(50, 0), nullptr);
    EXPECT_EQ(lua.GetTable("_G").Get<int32_t>("calls"), 2) << "the next card triggers too";
}

TEST_F(ScratchTest, FastDragsLeaveNoGaps) {
    ScratchReceiver& card = Card();
    card.radius = 1;
    host::GameObject& input = Child("Input");
    auto* scratcher = input.AddComponent<ScreenScratcher>();
    scratcher->receivers = {host::Ref<ScratchReceiver>(card)};
    host::PointerEventData e;
    e.position = Screen(-80, 0);
    scratcher->OnBeginDrag(e);
    scratcher->OnDrag(e);
    // Read after the first dab, so the difference below counts only the texels added on the way to
    // the next position.
    const int32_t first = card.markedPixels;
    e.position = Screen(-69.5f, 0);
    scratcher->OnDrag(e);
    // The drag covers 10.5 texels, which gives ten whole steps. Neighbouring dabs overlap, so each
    // step adds 2 new texels, while a dab standing alone adds 3, as the next check shows.
    EXPECT_EQ(card.markedPixels - first, 10 * 2) << "ten points a texel apart";
    // A step of 0 cannot divide the way into points, so the move of 69.5 texels is not filled in.
    scratcher->lerpStep = 0;
    e.position = Screen(0, 0);
    const int32_t before = card.markedPixels;
    scratcher->OnDrag(e);
    EXPECT_EQ(card.markedPixels - before, 3) << "no step: the event's point alone";
    int starts = 0;
    host::script::LuaState lua;
    lua.DoString(R"(
        starts = 0
        GameObject.Find("Input"):GetComponent(typeof(ScreenScratcher)):SetStartFunc(function() starts = starts + 1 end)
    )",
                 "=test");
    e.position = Screen(50, 0);
    const int32_t held = card.markedPixels;
    // With a start function set, the first drag event calls it and marks nothing. The second event
    // scratches as usual and must not call it again.
    scratcher->OnDrag(e);
    EXPECT_EQ(card.markedPixels, held) << "the first event only starts";
    scratcher->OnDrag(e);
    EXPECT_GT(card.markedPixels, held);
    starts = lua.GetTable("_G").Get<int32_t>("starts");
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace ui
