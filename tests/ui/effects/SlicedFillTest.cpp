/*
 * Checks how a fill amount cuts the mesh of a nine-sliced image, and what happens when there is no
 * sliced mesh to cut. Bar builds an object holding an Image and a SlicedFill, returns the effect
 * and leaves the image in a member, so a test sets the amount on one and reads the result from the
 * other. The mesh follows only once a frame has run, so mesh checks come after Frames(1), while
 * the amount itself can be read back at once.
 */
#include "host/graph/World.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetFixture.h"
#include "ui/effects/Register.h"
#include "ui/effects/SlicedFill.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui {
namespace {

using Method = SlicedFill::FillMethod;

// The effect classes are registered after the base set-up and before a test adds a SlicedFill.
class SlicedFillTest : public host::testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterEffectClasses();
    }

    // A 300 x 100 image sliced from a 100 x 100 sprite with borders of 20 on every side.
    SlicedFill& Bar(host::Image::Type type = host::Image::Type::Sliced) {
        host::GameObject& o = Child("Bar");
        Rect(o).setSizeDelta({300, 100});
        image = o.AddComponent<host::Image>();
        image->setSprite(std::make_shared<host::Sprite>(std::make_shared<host::Texture>(100, 100),
                                                        host::Rect{0, 0, 100, 100}, glm::vec4(20.0f)));
        image->setType(type);
        return *o.AddComponent<SlicedFill>();
    }

    // Borrowed from the object that Bar creates. It dangles once the image is destroyed, so the
    // last test stops using it from there on.
    host::Image* image = nullptr;
};

// Positions run from -150 to 150 across and -50 to 50 up. Filling 0.05 from the left covers 15 of
// 300 units and ends at -135, inside the 20 unit cap, so u is 15/20 of the 0.2 border: 0.15. At
// 0.95 the edge is 135, 5 units into the far cap, so u is 0.8 + 5/20 * 0.2 = 0.85.
TEST_F(SlicedFillTest, CutsTheBandAtTheEdgeAndDropsWhatLiesBeyond) {
    struct Case {
        Method method;
        float fill;
        size_t vertices;
        float edge;     // the cut coordinate along the fill axis
        float texture;  // u or v there
    };
    // The vertex counts are whole bands of three quads with six vertices each: 18 for the starting
    // cap, 36 with the middle, 54 with the far cap. A fill of 0 still leaves one band, collapsed
    // onto the starting edge.
    const Case cases[] = {
        {Method::HorizontalLeft, 0.05f, 18, -135, 0.15f},  {Method::HorizontalLeft, 0.5f, 36, 0, 0.5f},
        {Method::HorizontalLeft, 0.95f, 54, 135, 0.85f},   {Method::HorizontalLeft, 1.0f, 54, 150, 1.0f},
        {Method::HorizontalLeft, 0.0f, 18, -150, 0.0f},    {Method::HorizontalRight, 0.5f, 36, 0, 0.5f},
        {Method::HorizontalRight, 0.95f, 54, -135, 0.15f}, {Method::VerticalBottom, 0.5f, 36, 0, 0.5f},
        {Method::VerticalTop, 0.25f, 36, 25, 0.75f},       {Method::VerticalTop, 1.0f, 54, -50, 0.0f},
    };
    SlicedFill& fill = Bar();
    for (const Case& c : cases) {
        fill.fillMethod = c.method;
        fill.setFillAmount(c.fill);
        Frames(1);
        const std::vector<host::UIVertex>& mesh = image->mesh();
        // Must be an assertion: on an empty mesh max_element would return end(), which the next
        // step dereferences.
        ASSERT_EQ(mesh.size(), c.vertices) << static_cast<int>(c.method) << " at " << c.fill;
        const int axis = c.method == Method::HorizontalLeft || c.method == Method::HorizontalRight ? 0 : 1;
        const bool fromLow = c.method == Method::HorizontalLeft || c.method == Method::VerticalBottom;
        auto outer = [&](const host::UIVertex& a, const host::UIVertex& b) {
            return fromLow ? a.position[axis] < b.position[axis] : a.position[axis] > b.position[axis];
        };
        // The comparison turns round for fills from the right or the top, so the maximum is the
        // vertex farthest along the fill direction either way.
        const host::UIVertex& far = *std::max_element(mesh.begin(), mesh.end(), outer);
        EXPECT_NEAR(far.position[axis], c.edge, 1e-3f) << static_cast<int>(c.method) << " at " << c.fill;
        EXPECT_NEAR(far.uv0[axis], c.texture, 1e-5f) << static_cast<int>(c.method) << " at " << c.fill;
        // The starting cap keeps its 20 units unless the edge lies inside it.
        const float half = axis == 0 ? 150.0f : 50.0f;
        const float capEdge = fromLow ? 20.0f - half : half - 20.0f;
        const bool capKept = std::any_of(mesh.begin(), mesh.end(), [&](const host::UIVertex& v) {
            return std::abs(v.position[axis] - capEdge) < 1e-3f;
        });
        // The limit of 0.1 suits the rows above, where just 0.05 and 0 end inside the cap. The cap
        // really ends at 20/300 of the width but 20/100 of the height, so a vertical row between
        // 0.1 and 0.2 would need another limit.
        EXPECT_EQ(capKept, c.fill >= 0.1f) << static_cast<int>(c.method) << " at " << c.fill;
    }
}

// With a Filled image the amount is handed on to the image's own fillAmount, and values outside 0
// to 1 are clamped before they are stored.
TEST_F(SlicedFillTest, AmountsClampAndUnslicedImagesFillThemselves) {
    SlicedFill& fill = Bar(host::Image::Type::Filled);
    fill.setFillAmount(1.7f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    fill.setFillAmount(-0.3f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
    fill.setFillAmount(0.4f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);

    image->setType(host::Image::Type::Sliced);
    image->setFillCenter(false);
    Frames(1);
    // Eight quads of six vertices remain without the centre. The amount is still 0.4 here, so a
    // cut would have shown as a smaller count.
    EXPECT_EQ(image->mesh().size(), 48u) << "without its centre the mesh is left whole";

    host::World::Instance().Destroy(image);
    Frames(1);
    fill.setFillAmount(0.5f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f) << "an image taken away reads as none";
}

}  // namespace
}  // namespace ui
