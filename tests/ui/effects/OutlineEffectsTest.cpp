/*
 * Exercises the two outline mesh effects and the components around them at three depths. Some
 * tests hand a built quad straight to ModifyMesh and compare the resulting vertex stream, others
 * run frames and watch component state, and the last one draws to a headless device and reads
 * pixels back. Class registration and the shader folder are set up once and shared by later tests,
 * and the graphics device is held in a static member until the suite ends. Colours and widths
 * travel to the shaders inside spare vertex channels, so many expectations are about which number
 * sits in which channel.
 */
#include "host/core/Random.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/script/Class.h"
#include "host/widgets/Image.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"
#include "host/widgets/VertexHelper.h"
#include "host/widgets/WidgetFixture.h"
#include "support/Pixels.h"
#include "ui/effects/EnableBatch.h"
#include "ui/effects/GlyphGrowth.h"
#include "ui/effects/LinedTextTests.h"
#include "ui/effects/Register.h"
#include "ui/effects/UITextureLine.h"
#include "ui/effects/UITextureOutline.h"

#include <gtest/gtest.h>

#include <utility>

namespace ui {
namespace {

using host::UIVertex;

// Side in pixels of both the screen and the render target. The two must match for canvas units to
// equal pixels, and half of it, 100, is where the canvas centre lands.
constexpr int32_t kSize = 200;

// Counts how often its object is switched off.
class OffCounter : public host::Component {
public:
    void OnDisable() override { ++offs; }
    static void Describe(host::script::Class<OffCounter>& c) { c.Extends<host::Component>(); }
    int32_t offs = 0;
};

class OutlineEffectsTest : public host::testing::WidgetTest {
protected:
    // Runs before each test, but two parts happen once per process. The flag is flipped by the
    // same expression that reads it, so OffCounter is described a single time, and the static
    // shader count is computed on the first call and merely checked again afterwards.
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterEffectClasses();
        static bool described = false;
        if (!std::exchange(described, true)) {
            host::script::Describe<OffCounter>("Tests.OffCounter", &OffCounter::Describe);
        }
        static const int32_t shaders = host::Shader::AddFolder(VOSSEL_CONTENT_DIR "/shaders");
        ASSERT_GE(shaders, 4);
    }
    // The device is a static member, so without this reset it would stay alive until static
    // destruction, after the test run is over.
    static void TearDownTestSuite() { device_.reset(); }

    // A glyph quad as text lays it out: top left, top right, bottom right, bottom left.
    static host::VertexHelper Glyph(glm::vec2 min, glm::vec2 max, const glm::vec2 (&uv)[4]) {
        host::VertexHelper vh;
        const glm::vec2 corners[4] = {{min.x, max.y}, {max.x, max.y}, {max.x, min.y}, {min.x, min.y}};
        UIVertex quad[4];
        for (int i = 0; i < 4; ++i) {
            quad[i] = UIVertex::Make(glm::vec3(corners[i], 0.5f), {}, uv[i]);
        }
        vh.AddUIVertexQuad(quad);
        return vh;
    }

    // The four widths all differ, so a value packed into the wrong channel shows up in the checks.
    // Outline and outer shadow together make the growth of 2 + 1 = 3 units that the line test
    // expects.
    UITextureLine& Line() {
        host::GameObject& o = Child("Text");
        o.AddComponent<host::Image>();
        auto* line = o.AddComponent<UITextureLine>();
        line->OutlineWidth = 2;
        line->OutShadowWidth = 1;
        line->InShadowWidthX = 4;
        line->InShadowWidthY = 5;
        line->OutlineColor = {1, 0, 0, 1};
        line->InlineColor = {0, 1, 0, 1};
        return *line;
    }

    // Both boxes are given as min x, min y, max x, max y. Only the extremes are compared, so
    // vertex order and the pairing of position with uv go unchecked here. An empty mesh leaves the
    // starting bounds of 1e9 in place and fails.
    static void ExpectBox(const std::vector<UIVertex>& mesh, glm::vec4 positions, glm::vec4 uvs) {
        glm::vec2 lo(1e9f), hi(-1e9f), uvLo(1e9f), uvHi(-1e9f);
        for (const UIVertex& v : mesh) {
            lo = glm::min(lo, glm::vec2(v.position)), hi = glm::max(hi, glm::vec2(v.position));
            uvLo = glm::min(uvLo, glm::vec2(v.uv0)), uvHi = glm::max(uvHi, glm::vec2(v.uv0));
            EXPECT_FLOAT_EQ(v.position.z, 0.5f);
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(lo[i], positions[i], 1e-4f);
            EXPECT_NEAR(hi[i], positions[i + 2], 1e-4f);
            EXPECT_NEAR(uvLo[i], uvs[i], 1e-5f);
            EXPECT_NEAR(uvHi[i], uvs[i + 2], 1e-5f);
        }
    }

    // Needs device_ to exist and a frame to have been drawn. The whole frame is read back on each
    // call. Colours come as red, green, blue, alpha from the high byte down, so opaque red is
    // 0xFF0000FF, and y grows upwards.
    uint32_t Pixel(int32_t x, int32_t y) { return vossel::testing::PixelAt(device_->ReadPixels(), kSize, kSize, x, y); }

    static inline std::unique_ptr<host::GraphicsDevice> device_;
};

TEST_F(OutlineEffectsTest, LineGrowsGlyphsAndPacksItsChannels) {
    UITextureLine& line = Line();
    host::VertexHelper vh = Glyph({0, 0}, {10, 20}, {{0.1f, 0.9f}, {0.3f, 0.9f}, {0.3f, 0.5f}, {0.1f, 0.5f}});
    line.ModifyMesh(vh);
    std::vector<UIVertex> mesh;
    vh.GetUIVertexStream(mesh);
    // One quad leaves the stream as two triangles, hence six vertices. The assertion also guards
    // the access to mesh[0] below.
    ASSERT_EQ(mesh.size(), 6u);
    // 16 by 26 on the same centre; the uv box grows by 3 units' worth of texture on each side.
    ExpectBox(mesh, {-3, -3, 13, 23}, {0.1f - 0.06f, 0.5f - 0.06f, 0.3f + 0.06f, 0.9f + 0.06f});
    const UIVertex& v = mesh[0];
    // The unused normal carries the inner shadow widths, X then Y. The next checks follow the rest
    // of the packing: outline and outer shadow widths in uv0.zw, the uv box before growth in uv1
    // as min and max, the outline colour in uv2 and the inline colour in uv3.
    EXPECT_EQ(v.normal, glm::vec3(4, 5, 0));
    EXPECT_EQ(glm::vec2(v.uv0.z, v.uv0.w), glm::vec2(2, 1));
    EXPECT_EQ(v.uv1, glm::vec4(0.1f, 0.5f, 0.3f, 0.9f));
    EXPECT_EQ(v.uv2, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(v.uv3, glm::vec4(0, 1, 0, 1));

    // A glyph stored turned in the atlas: moving along X walks its v.
    vh = Glyph({0, 0}, {10, 20}, {{0.1f, 0.5f}, {0.1f, 0.9f}, {0.3f, 0.9f}, {0.3f, 0.5f}});
    // Here 10 units along X cover 0.4 of v, or 0.04 per unit, and 20 units along Y cover 0.2 of u,
    // or 0.01 per unit. Growing by 3 units therefore adds 0.12 to v and 0.03 to u, where the
    // upright glyph gained 0.06 on both.
    line.ModifyMesh(vh);
    vh.GetUIVertexStream(mesh);
    ExpectBox(mesh, {-3, -3, 13, 23}, {0.1f - 0.03f, 0.5f - 0.12f, 0.3f + 0.03f, 0.9f + 0.12f});
    for (const UIVertex& turned : mesh) {
        // For a turned glyph the shadow widths swap places and change sign, so (4, 5) becomes (-5,
        // -4). The inline alpha of 1 arrives as -1, which sets these vertices apart from upright
        // ones.
        EXPECT_EQ(turned.normal, glm::vec3(-5, -4, 0));
        EXPECT_EQ(turned.uv3.w, -1.0f);
    }
}

TEST_F(OutlineEffectsTest, OutlinePacksItsColourWhenItStarts) {
    host::GameObject& o = Child("Text");
    o.AddComponent<host::Image>();
    auto* outline = o.AddComponent<UITextureOutline>();
    outline->OutlineColor = {0.1f, 0.2f, 0.3f, 0.4f};
    outline->OutlineWidth = 2;
    // The colour is packed during this frame, so it has to be set before it. ModifyMesh below then
    // uses the packed copy.
    Frames(1);
    outline->OutlineColor = {1, 1, 1, 1};  // packed already: no change until a refresh
    host::VertexHelper vh = Glyph({0, 0}, {10, 20}, {{0.1f, 0.9f}, {0.3f, 0.9f}, {0.3f, 0.5f}, {0.1f, 0.5f}});
    outline->ModifyMesh(vh);
    std::vector<UIVertex> mesh;
    vh.GetUIVertexStream(mesh);
    // The outline has no shadow, so the box grows by its width of 2 alone. At 0.02 of texture per
    // unit that is 0.04 on each side.
    ExpectBox(mesh, {-2, -2, 12, 22}, {0.1f - 0.04f, 0.5f - 0.04f, 0.3f + 0.04f, 0.9f + 0.04f});
    // The width sits in normal.z. The colour is split over two channels: red and green go to
    // uv3.xy, blue and alpha to tangent.zw. The original uv box is split as well, its minimum in
    // uv1.xy and its maximum in uv2.xy.
    EXPECT_EQ(mesh[0].normal, glm::vec3(0, 0, 2));
    EXPECT_EQ(mesh[0].tangent, glm::vec4(0, 0, 0.3f, 0.4f));
    EXPECT_EQ(mesh[0].uv1, glm::vec4(0.1f, 0.5f, 0, 0));
    EXPECT_EQ(mesh[0].uv2, glm::vec4(0.3f, 0.9f, 0, 0));
    EXPECT_EQ(mesh[0].uv3, glm::vec4(0.1f, 0.2f, 0, 0));
    constexpr int32_t kAll = host::Canvas::kTexCoord1 | host::Canvas::kTexCoord2 | host::Canvas::kTexCoord3 |
                             host::Canvas::kNormal | host::Canvas::kTangent;
    // The effect has to switch on the canvas channels it packs data into. Masking with kAll lets
    // further channels be on without failing the check.
    EXPECT_EQ(canvas->additionalShaderChannels & kAll, kAll);
}

TEST_F(OutlineEffectsTest, LeftoverVerticesStayAsTheyWere) {
    // Seven vertices are two whole triangles and one left over. Vertex 6 starts at (6, 0, 0), and
    // as the callback writes 9 into the z of the first vertex it gets, a third, partial call would
    // show there.
    std::vector<UIVertex> stream(7);
    for (size_t i = 0; i < stream.size(); ++i) {
        stream[i].position = glm::vec3(static_cast<float>(i), static_cast<float>(i % 2), 0.0f);
    }
    int triangles = 0;
    ForEachTriangle(stream, [&](UIVertex& a, UIVertex&, UIVertex&) {
        ++triangles;
        a.position.z = 9;
    });
    EXPECT_EQ(triangles, 2);
    EXPECT_EQ(stream[6].position, glm::vec3(6, 0, 0));
    std::vector<UIVertex> two(2);
    // Fewer than three vertices must give no call at all, so the running count stays at 2.
    ForEachTriangle(two, [&](UIVertex&, UIVertex&, UIVertex&) { ++triangles; });
    EXPECT_EQ(triangles, 2);
}

TEST_F(OutlineEffectsTest, LinesShareOneMaterialAndReactivateOnce) {
    auto dual = host::Material::Create("UI/DualLine");
    dual->setName("DualLineText");
    host::GameObject& first = Child("First");
    first.AddComponent<host::Image>()->setMaterial(dual);
    first.AddComponent<UITextureLine>();
    host::GameObject& second = Child("Second");
    // This image starts on a different shader, so the checks below prove that the component
    // replaces the material and does not merely accept a matching one.
    second.AddComponent<host::Image>()->setMaterial(host::Material::Create("UI/Default"));
    second.AddComponent<UITextureLine>();
    ASSERT_TRUE(UITextureLine::s_sharedMat);
    EXPECT_EQ(first.GetComponent<host::Image>()->material(), UITextureLine::s_sharedMat);
    EXPECT_EQ(second.GetComponent<host::Image>()->material(), UITextureLine::s_sharedMat);
    EXPECT_EQ(UITextureLine::s_sharedMat->shader()->name(), "UI/DualLine");

    auto* line = first.GetComponent<UITextureLine>();
    // Counts OnDisable calls, because an object that is switched off and on again within one frame
    // looks unchanged from outside.
    auto* counter = first.AddComponent<OffCounter>();
    for (int frame = 1; frame <= 5; ++frame) {
        Frames(1);
        // The counter climbs 1, 2, 3 and then stays at 3. The object is switched off once, in the
        // frame where it reaches 3, and the later frames show that this does not repeat.
        EXPECT_EQ(line->forceUpdated, std::min(frame, 3));
        EXPECT_EQ(counter->offs, frame < 3 ? 0 : 1) << "frame " << frame;
    }
    EXPECT_TRUE(first.activeSelf());
}

TEST_F(OutlineEffectsTest, TheShowcaseShufflesSomeOfItsNumberedLinesFiveTimesASecond) {
    // A fixed seed makes the draws repeatable, which the bounds on the number of changes rely on.
    host::Random::SeedEngine(3);
    host::GameObject& holder = Child("Showcase");
    std::vector<UITextureLine*> lines;
    // Creation order differs from number order, so the list can only come out right by sorting on
    // the number. The last two names must be left out: one has a number outside the range taken,
    // the other has none.
    for (const char* name : {"txt_3", "txt_1", "txt_36", "label"}) {
        host::GameObject& text = Child(name, &holder.transform());
        text.AddComponent<host::Image>();
        lines.push_back(text.AddComponent<UITextureLine>());
    }
    auto* showcase = holder.AddComponent<LinedTextTests>();
    Frames(1);
    ASSERT_EQ(showcase->linedTexts.size(), 2u);
    EXPECT_EQ(showcase->linedTexts[0].get(), lines[1]) << "in number order";
    EXPECT_EQ(showcase->linedTexts[1].get(), lines[0]);

    std::vector<int> changedAt;
    std::vector<int> changes(2, 0);
    // Kept in the order of linedTexts, which is the reverse of the order of creation, so index i
    // means the same line here and in the loop.
    float seen[2] = {lines[1]->OutShadowWidth, lines[0]->OutShadowWidth};
    // Frame 1 has already run. Counting on to 600 covers ten seconds at sixty frames a second.
    for (int frame = 2; frame <= 600; ++frame) {
        Frames(1);
        bool changed = false;
        for (int i = 0; i < 2; ++i) {
            const UITextureLine& line = *showcase->linedTexts[static_cast<size_t>(i)];
            // A new outer shadow width stands for a shuffle of the whole line. The other widths
            // and the colour are checked at that moment.
            if (line.OutShadowWidth != seen[i]) {
                seen[i] = line.OutShadowWidth;
                ++changes[static_cast<size_t>(i)];
                changed = true;
                for (float w : {line.OutlineWidth, line.OutShadowWidth, line.InShadowWidthX, line.InShadowWidthY}) {
                    EXPECT_GE(w, 1.0f);
                    EXPECT_LE(w, 6.0f);
                }
                EXPECT_EQ(line.OutlineColor.a, 1.0f);
            }
        }
        if (changed) {
            changedAt.push_back(frame);
        }
    }
    for (size_t i = 1; i < changedAt.size(); ++i) {
        // A fifth of a second is 12 frames; 11 leaves one frame for rounding of the accumulated
        // time.
        EXPECT_GE(changedAt[i] - changedAt[i - 1], 11) << "at most one shuffle each fifth of a second";
    }
    // About fifty shuffles in ten seconds, each changing a line on an even draw of 1 to 9.
    for (int count : changes) {
        // Four of the nine draws are even, so about 50 * 4 / 9 = 22 changes per line are likely,
        // and the bounds leave wide room around that.
        EXPECT_GT(count, 10);
        EXPECT_LT(count, 40);
    }
    EXPECT_EQ(lines[2]->OutShadowWidth, 0.0f) << "txt_36 is not one of them";
    EXPECT_EQ(lines[3]->OutShadowWidth, 0.0f);
}

TEST_F(OutlineEffectsTest, GreyOutRecoloursTheOutline) {
    UITextureLine& line = Line();
    host::GameObject& button = line.gameObject();
    EnableBatch::Batch(&button, false);
    EXPECT_EQ(line.OutlineColor, (host::Color{0.35f, 0.35f, 0.35f, 1}));
    // Greying twice must not save the grey as the colour to return to. A single enable afterwards
    // has to bring the red back.
    EnableBatch::Batch(&button, false);
    EnableBatch::Batch(&button, true);
    EXPECT_EQ(line.OutlineColor, (host::Color{1, 0, 0, 1}));
    Frames(1);
    EXPECT_EQ(line.vOutlineColor, glm::vec4(1, 0, 0, 1)) << "copied at the rebuild";
}

TEST_F(OutlineEffectsTest, ShadersDrawTheOutlineAroundTheShape) {
    host::Screen::SetSize(kSize, kSize);
    // Created by the first test that draws and then kept, so tests that read no pixels do without
    // a device.
    if (!device_) {
        device_ = host::GraphicsDevice::CreateHeadless(kSize, kSize);
    }
    // Positions are relative to the canvas centre, so x = -50 lands on pixel 50 and x = 50 on
    // pixel 150. Each box gets a material of its own.
    auto box = [&](const char* name, float x, const char* shader) -> host::GameObject& {
        host::GameObject& o = Child(name);
        Rect(o).setSizeDelta({40, 40});
        Rect(o).setAnchoredPosition({x, 0});
        auto* image = o.AddComponent<host::Image>();
        image->setMaterial(host::Material::Create(shader));
        image->setColor({1, 1, 1, 1});
        return o;
    };
    auto* line = box("Lined", -50, "UI/DualLine").AddComponent<UITextureLine>();
    line->OutlineWidth = 6;
    line->OutlineColor = {1, 0, 0, 1};
    line->InlineColor = {0, 1, 0, 1};
    auto* outline = box("Outlined", 50, "UI/ui_text_outline").AddComponent<UITextureOutline>();
    outline->OutlineWidth = 6;
    outline->OutlineColor = {0, 0, 1, 1};
    Frames(2);
    host::Presenter::DrawFrame(*device_);
    // Centres at x 50 and 150, y 100; the shapes span 20 units either side, the outlines 6 more.
    EXPECT_EQ(Pixel(50, 100), 0x00FF00FFu) << "inner fill";
    // The shape ends 20 from its centre and the outline 26, so a sample at 23 is in the middle of
    // the band, away from blended edges.
    EXPECT_EQ(Pixel(50 - 23, 100), 0xFF0000FFu) << "outline left";
    EXPECT_EQ(Pixel(50, 100 + 23), 0xFF0000FFu) << "outline top";
    EXPECT_EQ(Pixel(150, 100), 0xFFFFFFFFu) << "the graphic's own colour";
    EXPECT_EQ(Pixel(150 + 23, 100), 0x0000FFFFu) << "outline right";
    // The low byte is masked off, so alpha does not count here. The last check does the same, at
    // 29 from the centre, 3 pixels past the outline, where the background shows.
    EXPECT_EQ(Pixel(150, 100 - 23) & 0xFFFFFF00u, 0x0000FF00u) << "outline bottom";
    EXPECT_EQ(Pixel(50 - 29, 100) & 0xFFFFFF00u, 0x1B215000u) << "nothing beyond the outline";
}

}  // namespace
}  // namespace ui
