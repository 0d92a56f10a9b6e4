/*
 * Checks the mesh an image builds, when it is rebuilt, and how it takes hits. Tests change an
 * image or its parents, run a frame so that pending changes reach the mesh, then read vertices or
 * the global rebuild counter. Hit tests ask the image directly or collect candidates through
 * Presenter. The counter is shared by all graphics, so tests compare it with a value taken
 * beforehand.
 */
#include "WidgetFixture.h"
#include "host/graph/World.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/widgets/BaseMeshEffect.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/VertexHelper.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using testing::WidgetTest;

// A 100 x 100 sprite with 20-pixel borders, in a 200 x 100 texture at x = 100.
std::shared_ptr<Sprite> BorderedSprite() {
    // The sprite covers the right half of the texture, so its u runs from 100 / 200 = 0.5 to 1,
    // and a 20-pixel border is 0.1 wide in u.
    auto texture = std::make_shared<Texture>(200, 100);
    return std::make_shared<Sprite>(texture, host::Rect{100, 0, 100, 100}, glm::vec4(20.0f));
}

class Shift : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        for (auto& v : stream) {
            v.position.x += dx;
        }
        // The stream is a separate copy of the triangles. Without the clear, the shifted ones
        // would be added to the originals and double the mesh.
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }
    float dx = 0;
};

class ImageTest : public WidgetTest {
protected:
    Image& MakeImage(glm::vec2 size) {
        GameObject& o = Child("Image");
        Rect(o).setSizeDelta(size);
        Image* image = o.AddComponent<Image>();
        // Runs the first build here, so that callers start from a finished mesh and a steady
        // rebuild count.
        Frames(1);
        return *image;
    }
};

TEST_F(ImageTest, SlicedImageIsNineQuadsColumnByColumn) {
    Image& image = MakeImage({300, 100});
    image.setSprite(BorderedSprite());
    image.setType(Image::Type::Sliced);
    Frames(1);
    const auto& mesh = image.mesh();
    // Nine quads of two triangles, six vertices each.
    ASSERT_EQ(mesh.size(), 54u);
    // Borders keep their 20 units while the middle stretches: 300 wide around the centre gives
    // -150, -130, 130 and 150.
    const float xs[4] = {-150, -130, 130, 150};
    const float ys[4] = {-50, -30, 30, 50};
    const float us[4] = {0.5f, 0.6f, 0.9f, 1.0f};
    for (int cx = 0; cx < 3; ++cx) {
        for (int ry = 0; ry < 3; ++ry) {
            // A column holds three quads, 18 vertices, with rows going up from the bottom; column
            // 2, row 1 starts at 42.
            const UIVertex* q = &mesh[static_cast<size_t>(18 * cx + 6 * ry)];
            // lower-left, upper-left, upper-right, upper-right, lower-right, lower-left
            EXPECT_FLOAT_EQ(q[0].position.x, xs[cx]);
            EXPECT_FLOAT_EQ(q[0].position.y, ys[ry]);
            EXPECT_FLOAT_EQ(q[1].position.y, ys[ry + 1]);
            EXPECT_FLOAT_EQ(q[2].position.x, xs[cx + 1]);
            EXPECT_EQ(q[2].position, q[3].position);
            EXPECT_FLOAT_EQ(q[4].position.y, ys[ry]);
            EXPECT_EQ(q[5].position, q[0].position);
            EXPECT_FLOAT_EQ(q[0].uv0.x, us[cx]);
            EXPECT_FLOAT_EQ(q[2].uv0.x, us[cx + 1]);
        }
    }
    image.setFillCenter(false);
    Frames(1);
    // Without the centre quad, 54 - 6 = 48.
    EXPECT_EQ(image.mesh().size(), 48u);
}

TEST_F(ImageTest, FilledImagesCoverTheirShare) {
    Image& image = MakeImage({100, 100});
    image.setType(Image::Type::Filled);
    // Adds up the triangle areas, half the length of each cross product, as a share of the full
    // square. Degenerate triangles add nothing, so the result does not depend on how a fill is cut
    // up.
    auto area = [&] {
        double sum = 0;
        const auto& m = image.mesh();
        for (size_t i = 0; i + 2 < m.size(); i += 3) {
            const glm::vec3 a = m[i + 1].position - m[i].position, b = m[i + 2].position - m[i].position;
            sum += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return sum / (100.0 * 100.0);
    };
    struct Case {
        Image::FillMethod method;
        int32_t origin;
        bool clockwise;
        float amount;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.25f}, {Image::FillMethod::Vertical, 1, true, 0.6f},
        {Image::FillMethod::Radial90, 2, false, 0.5f},   {Image::FillMethod::Radial180, 1, true, 0.3f},
        {Image::FillMethod::Radial360, 0, true, 0.375f}, {Image::FillMethod::Radial360, 3, false, 0.9f},
        {Image::FillMethod::Radial360, 2, true, 1.0f},   {Image::FillMethod::Radial360, 0, true, 0.0f},
    };
    for (const Case& c : cases) {
        image.setFillMethod(c.method);
        image.setFillOrigin(c.origin);
        image.setFillClockwise(c.clockwise);
        image.setFillAmount(c.amount);
        Frames(1);
        // Radial fills sweep angles in the unit square; at multiples of 1/8 the share of area matches.
        if (c.method == Image::FillMethod::Radial180 || c.amount == 0.9f) {
            EXPECT_GT(area(), 0.0);
            EXPECT_LT(area(), 1.0);
        } else {
            EXPECT_NEAR(area(), c.amount, 1e-4) << static_cast<int>(c.method) << " " << c.amount;
        }
    }
    // A horizontal fill from the right keeps the right edge and cuts the texture with it.
    image.setFillMethod(Image::FillMethod::Horizontal);
    image.setFillOrigin(1);
    image.setFillAmount(0.25f);
    Frames(1);
    // The last quarter of a width from -50 to 50 starts at 25, and its u at 0.75.
    EXPECT_FLOAT_EQ(image.mesh()[0].position.x, 25);
    EXPECT_FLOAT_EQ(image.mesh()[0].uv0.x, 0.75f);
}

TEST_F(ImageTest, StillFramesRebuildNothingAndEffectsApplyInOrder) {
    Image& image = MakeImage({10, 10});
    const uint64_t before = Graphic::rebuildCount();
    Frames(3);
    EXPECT_EQ(Graphic::rebuildCount(), before);
    auto* first = image.gameObject().AddComponent<Shift>();
    auto* second = image.gameObject().AddComponent<Shift>();
    first->dx = 100;
    second->dx = 1000;
    // A disabled effect stays on the object but is left out of the build, so the left edge at -5
    // moves by 100 alone.
    second->setEnabled(false);
    Frames(1);
    EXPECT_FLOAT_EQ(image.mesh()[0].position.x, -5 + 100);
    second->setEnabled(true);
    image.setColor(Color{1, 0, 0, 1});
    image.setColor(Color{0, 1, 0, 1});
    Frames(1);
    // One rebuild came with the effects and one with this frame: enabling an effect and setting
    // the colour twice are gathered into a single build that uses the last colour.
    EXPECT_EQ(Graphic::rebuildCount(), before + 2);
    EXPECT_FLOAT_EQ(image.mesh()[0].position.x, -5 + 1100);
    EXPECT_EQ(image.mesh()[0].color, (Color32{0, 255, 0, 255}));
}

TEST_F(ImageTest, RaycastHonoursPaddingGroupsAndAlpha) {
    Image& image = MakeImage({100, 100});
    // The middle of the 750 x 1334 canvas, where the image reaches 50 units to each side.
    const glm::vec2 centre(375, 667);
    EXPECT_TRUE(image.Raycast(centre + glm::vec2(45, 0), nullptr));
    // The third component trims the right edge: hits now end at 50 - 10 = 40, so 45 misses.
    image.raycastPadding = glm::vec4(0, 0, 10, 0);
    EXPECT_FALSE(image.Raycast(centre + glm::vec2(45, 0), nullptr));
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_FALSE(image.Raycast(centre, nullptr));
    group->blocksRaycasts = true;
    EXPECT_TRUE(image.Raycast(centre, nullptr));
    image.raycastTarget = false;
    EXPECT_FALSE(image.Raycast(centre, nullptr));
    image.raycastTarget = true;
    // A rect clip above hides what lies outside it from hits too.
    canvasObject->AddComponent<RectMask2D>();
    // A 50-wide clip reaches 25 to each side, so 30 misses and 20 hits although the image itself
    // covers both.
    Rect(*canvasObject).setSizeDelta({50, 1334});
    EXPECT_FALSE(image.Raycast(centre + glm::vec2(30, 0), nullptr));
    EXPECT_TRUE(image.Raycast(centre + glm::vec2(20, 0), nullptr));
    // Back to full width, so that the clip has no part in the alpha checks below.
    Rect(*canvasObject).setSizeDelta({750, 1334});
    // Left half opaque, right half clear.
    auto texture = std::make_shared<Texture>(2, 1);
    texture->SetPixel(0, 0, 0xFFFFFFFFu);
    // The lowest byte is alpha, 0 here. An offset of 20 lies at 0.7 of the image's width and falls
    // on this pixel, while -20 lies at 0.3 on the opaque one.
    texture->SetPixel(1, 0, 0xFFFFFF00u);
    image.setSprite(std::make_shared<Sprite>(texture, host::Rect{0, 0, 2, 1}));
    image.alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_TRUE(image.Raycast(centre + glm::vec2(-20, 0), nullptr));
    EXPECT_FALSE(image.Raycast(centre + glm::vec2(20, 0), nullptr));
}

TEST_F(ImageTest, HitOrderIsTopmostFirstAcrossSortingOrders) {
    Image& back = MakeImage({100, 100});
    Image& front = MakeImage({100, 100});
    front.setColor(Color{1, 1, 1, 0});  // a transparent image still blocks
    GameObject& raised = Child("Raised");
    Image* top = raised.AddComponent<Image>();
    auto* sorted = raised.AddComponent<Canvas>();
    sorted->overrideSorting = true;
    sorted->sortingOrder = -1;
    std::vector<Presenter::HitCandidate> hits;
    Presenter::HitOrder(hits);
    ASSERT_EQ(hits.size(), 3u);
    // The image made later is drawn over its sibling and so comes first, even with zero alpha.
    EXPECT_EQ(hits[0].graphic, &front);
    EXPECT_EQ(hits[1].graphic, &back);
    EXPECT_EQ(hits[2].graphic, top);  // order -1 lies under the root canvas
    EXPECT_EQ(hits[0].camera, nullptr);
    front.gameObject().SetActive(false);
    // The vector still holds the three old hits; the call must replace them, or the hidden image
    // would stay in front.
    Presenter::HitOrder(hits);
    EXPECT_EQ(hits[0].graphic, &back);
}

TEST_F(ImageTest, NativeSizeAndAspect) {
    Image& image = MakeImage({10, 10});
    image.setSprite(BorderedSprite());
    image.SetNativeSize();
    // The native size is that of the sprite's own rectangle, not of the 200 x 100 texture.
    EXPECT_EQ(image.rectTransform().sizeDelta(), glm::vec2(100, 100));
    image.rectTransform().setSizeDelta({200, 100});
    image.setPreserveAspect(true);
    Frames(1);
    // A square sprite in a 200 x 100 rectangle is limited by the height and centred, from -50 to
    // 50.
    EXPECT_FLOAT_EQ(image.mesh()[0].position.x, -50);
    EXPECT_FLOAT_EQ(image.mesh()[2].position.x, 50);
}

// Panels kept hidden for reuse hold no vertices: a graphic gives its mesh back when hidden, however it is hidden,
// is not built while hidden even when changed, and shows the mesh of its current state when shown again.
TEST_F(ImageTest, HiddenGraphicsHoldNoMeshAndRebuildWhenShown) {
    enum class Hide { Object, Parent, Component };
    for (Hide hide : {Hide::Object, Hide::Parent, Hide::Component}) {
        SCOPED_TRACE(static_cast<int>(hide));
        GameObject& panel = Child("Panel");
        GameObject& o = Child("Image", &panel.transform());
        Rect(o).setSizeDelta({300, 100});
        Image* image = o.AddComponent<Image>();
        image->setType(Image::Type::Sliced);
        image->setSprite(BorderedSprite());
        Frames(1);
        // A copy, because hiding the image empties the mesh it came from.
        const std::vector<UIVertex> shown = image->mesh();
        ASSERT_EQ(shown.size(), 9u * 6u);
        const auto setShown = [&](bool on) {
            switch (hide) {
                case Hide::Object:
                    o.SetActive(on);
                    break;
                case Hide::Parent:
                    panel.SetActive(on);
                    break;
                case Hide::Component:
                    image->setEnabled(on);
                    break;
            }
        };
        setShown(false);
        EXPECT_TRUE(image->mesh().empty());
        // An empty vector may still own its storage; zero capacity shows that the memory was given
        // back.
        EXPECT_EQ(image->mesh().capacity(), 0u);
        const uint64_t before = Graphic::rebuildCount();
        image->setColor(Color{1, 0, 0, 1});
        Frames(2);
        EXPECT_EQ(Graphic::rebuildCount(), before) << "a hidden graphic was built";
        EXPECT_TRUE(image->mesh().empty());
        setShown(true);
        Frames(1);
        // The colour set while hidden and the return to view cost one build together.
        EXPECT_EQ(Graphic::rebuildCount(), before + 1);
        ASSERT_EQ(image->mesh().size(), shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(image->mesh()[i].position, shown[i].position);
            EXPECT_EQ(image->mesh()[i].uv0, shown[i].uv0);
            EXPECT_EQ(image->mesh()[i].color, (Color32{255, 0, 0, 255}));
        }
        // Removes this round's objects, and the frame lets the removal finish before the next
        // round counts rebuilds.
        World::Instance().Destroy(&panel);
        Frames(1);
    }
}

// A panel made and hidden in the same frame (a month map not on show) builds nothing until it is shown.
TEST_F(ImageTest, AGraphicHiddenBeforeItsFirstBuildIsBuiltWhenShown) {
    // Taken before the image exists, and MakeImage is not used, because the frame it runs would
    // already build the mesh.
    const uint64_t before = Graphic::rebuildCount();
    GameObject& o = Child("Image");
    Rect(o).setSizeDelta({10, 10});
    Image* image = o.AddComponent<Image>();
    o.SetActive(false);
    Frames(2);
    EXPECT_EQ(Graphic::rebuildCount(), before);
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(Graphic::rebuildCount(), before + 1);
    EXPECT_EQ(image->mesh().size(), 6u);
}

}  // namespace
}  // namespace host
