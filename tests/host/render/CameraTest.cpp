/*
 * Checks a perspective camera's mapping between world and screen, first point by point and then
 * through a sprite drawn into a DrawList. Both tests share a screen of 750 x 1334, whose centre is
 * (375, 667), and a camera at the origin that looks along +z until it is turned. The expected
 * values come from the tangent of half the field of view.
 */
#include "host/graph/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/DrawList.h"
#include "host/render/Register.h"
#include "host/render/Screen.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

class CameraTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        RegisterRenderClasses();
        HostTest::SetUp();
        Screen::SetSize(750, 1334);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = false;
        // The full angle from bottom to top, so the tests reckon with 15 degrees on each side of
        // the axis.
        camera->fieldOfView = 30.0f;
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PerspectiveShowsItsFieldOfViewFromBottomToTopAndShrinksWithDistance) {
    // Half the height seen at distance 100: 100 * tan(15°), about 26.8.
    const float top = 100.0f * std::tan(glm::radians(15.0f));
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 100}).x, 375.0f, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, top, 100}).y, 1334.0f, 1e-2f);
    // Twice as far away, twice the offset lands on the same edge, here the bottom one at y = 0.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, -top * 2, 200}).y, 0.0f, 1e-2f);
    // The z of a screen point is its distance along the view in world units, and
    // ScreenToWorldPoint takes it back in the same sense.
    EXPECT_NEAR(camera->WorldToScreenPoint({1, 0, 50}).z, 50.0f, 1e-4f);
    const glm::vec3 back = camera->ScreenToWorldPoint({100.0f, 900.0f, 40.0f});
    const glm::vec3 again = camera->WorldToScreenPoint(back);
    EXPECT_NEAR(again.x, 100.0f, 1e-2f);
    EXPECT_NEAR(again.y, 900.0f, 1e-2f);
    EXPECT_NEAR(back.z, 40.0f, 1e-3f);
    // Tilted up by 60 degrees, a point straight up the view's axis lies at the centre.
    camera->transform().setLocalEulerAngles({-60.0f, 0.0f, 0.0f});
    // The view's axis after the tilt is (0, sin 60°, cos 60°); 100 along it is about (0, 86.6,
    // 50). A negative x angle turns the view upwards.
    const glm::vec3 ahead(0.0f, 100.0f * std::sin(glm::radians(60.0f)), 100.0f * std::cos(glm::radians(60.0f)));
    EXPECT_NEAR(camera->WorldToScreenPoint(ahead).y, 667.0f, 1e-2f);
}

TEST_F(CameraTest, WorldSpritesDrawThroughThePerspectiveDivide) {
    auto texture = std::make_shared<Texture>(100, 50);
    auto& object = *GameObject::Create("Tile");
    auto* sprite = object.AddComponent<SpriteRenderer>();
    sprite->sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 100, 50}, glm::vec4(0.0f), glm::vec2(0.5f), 1.0f);
    sprite->subdivisions = 3;
    EXPECT_EQ(sprite->size(), glm::vec2(100.0f, 50.0f));
    // Three subdivisions make 3 x 3 = 9 cells of two triangles, 54 vertices in all.
    ASSERT_EQ(sprite->mesh()->size(), 9u * 6u);
    object.transform().setPosition({0, 0, 100});
    DrawList list;
    DrawList::Item item;
    item.vertices = sprite->mesh();
    // Read from the right: the object's matrix first, then the camera's. The result still needs
    // the division by w, which the list does while adding, so its vertices are in pixels.
    item.toTarget = camera->WorldToScreenMatrix() * object.transform().localToWorldMatrix();
    list.Add(item);
    // Starting values beyond what the sprite can reach, so the first vertex sets both.
    float lo = 1e9f, hi = -1e9f;
    for (const UIVertex& v : list.vertices()) {
        lo = std::min(lo, v.position.x);
        hi = std::max(hi, v.position.x);
    }
    // The focal length in pixels, 667 / tan(15°), about 2489. At distance 100 a width of 100 then
    // covers about 2489 pixels, more than the screen's 750: the list does not cut vertices at the
    // screen's edge.
    const float focal = 667.0f / std::tan(glm::radians(15.0f));
    EXPECT_NEAR(hi - lo, 100.0f * focal / 100.0f, 0.05f);
}

}  // namespace
}  // namespace host
