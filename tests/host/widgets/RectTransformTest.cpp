/*
 * Checks how rectangles get their size and place from anchors, pivot, size delta and parent, and
 * how templates, reparenting, screen points and a camera canvas work with them. The fixture's
 * canvas is 750 by 1334 units and centred on the world origin, so its edges lie at x = -375 and
 * 375 and y = -667 and 667, while screen pixels count from the lower left corner. The expected
 * numbers are sums of these. Rectangles are read straight after their setters, but meshes and the
 * canvas's own fit to a screen or camera are read after Frames(1).
 */
#include "WidgetFixture.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/render/Camera.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace host {
namespace {

using testing::WidgetTest;

class RectTransformTest : public WidgetTest {};

TEST_F(RectTransformTest, RectObjectsAndTemplatesGetARectTransform) {
    GameObject& made = Child("Made");
    EXPECT_NE(dynamic_cast<RectTransform*>(&made.transform()), nullptr);
    Template t("panel", nlohmann::json::parse(R"({"name": "Panel", "rect": true,
        "transform": {"sizeDelta": [200, 80], "anchorMin": [0, 0], "anchorMax": [1, 0]}})"));
    GameObject* built = t.Instantiate(&canvasObject->transform());
    auto* rect = dynamic_cast<RectTransform*>(&built->transform());
    ASSERT_NE(rect, nullptr);
    // The size delta is added to the span between the anchors. Across, the anchors run from 0 to 1
    // of the canvas, so 750 + 200 = 950; upwards both sit at 0, so the height is the 80 alone.
    EXPECT_FLOAT_EQ(rect->rect().width, 750 + 200);
    EXPECT_FLOAT_EQ(rect->rect().height, 80);
}

TEST_F(RectTransformTest, ATemplateAtTheRootHasItsRectsAtOnce) {
    Template t("board", nlohmann::json::parse(R"({"name": "Root", "rect": true, "children": [
        {"name": "Card", "rect": true, "transform": {"sizeDelta": [300, 200]}, "components": [{"type": "Image"}],
         "children": [{"name": "Dot", "rect": true, "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                  "sizeDelta": [0, 0]}}]}]})"));
    // No parent and no frame in between: the rectangles below have to be right as soon as
    // Instantiate returns.
    GameObject* root = t.Instantiate(nullptr);
    auto& card = static_cast<RectTransform&>(*root->transform().Find("Card"));
    EXPECT_FLOAT_EQ(card.rect().width, 300);
    EXPECT_FLOAT_EQ(card.rect().height, 200);
    // The dot stretches over its whole parent with a size delta of 0, so it takes the card's 300
    // and not the size of the root.
    EXPECT_FLOAT_EQ(static_cast<RectTransform&>(*root->transform().Find("Card/Dot")).rect().width, 300);
}

TEST_F(RectTransformTest, TemplatesDescribeWidgets) {
    Template t("popup", nlohmann::json::parse(R"({"name": "Popup", "rect": true,
        "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 3}},
                       {"type": "CanvasGroup", "fields": {"alpha": 0.5}}],
        "children": [
          {"name": "Card", "rect": true, "transform": {"sizeDelta": [300, 200]},
           "components": [{"type": "Image", "fields": {"type": 1, "fillCenter": false, "color": [1, 0, 0, 1]}},
                          {"type": "Outline", "fields": {"effectDistance": [2, 2]}}]},
          {"name": "Title", "rect": true,
           "components": [{"type": "Text", "fields": {"text": "Hi", "fontSize": 40, "alignment": 4}}]}]})"));
    GameObject* popup = t.Instantiate(&canvasObject->transform());
    // The checks on mesh and quads below need a frame, in which the canvas rebuilds what it draws.
    Frames(1);
    EXPECT_EQ(popup->GetComponent<Canvas>()->sortingOrder, 3);
    auto* card = popup->transform().Find("Card")->gameObject().GetComponent<Image>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->type(), Image::Type::Sliced);
    EXPECT_FALSE(card->fillCenter());
    EXPECT_EQ(card->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(card->mesh().size(), 6u * 5u);  // no sprite: one quad, four outline copies under it
    auto* title = popup->transform().Find("Title")->gameObject().GetComponent<Text>();
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    // One quad for each of the two letters of "Hi".
    EXPECT_EQ(title->cachedTextGenerator().quadSources().size(), 2u);
    // A clone is a working copy.
    GameObject* copy = World::Instance().Instantiate(*popup, &canvasObject->transform());
    Frames(1);
    // Two glyphs at six vertices each give 12, so the copied text has laid out and built a mesh of
    // its own.
    EXPECT_EQ(copy->transform().Find("Title")->gameObject().GetComponent<Text>()->mesh().size(), 12u);
}

TEST_F(RectTransformTest, CanvasFillsTheScreenAndAnchorsFollowTheParent) {
    EXPECT_FLOAT_EQ(Rect(*canvasObject).rect().width, 750);
    EXPECT_FLOAT_EQ(Rect(*canvasObject).rect().height, 1334);
    RectTransform& corner = Rect(Child("Corner"));
    corner.setAnchorMin({1, 1});
    corner.setAnchorMax({1, 1});
    corner.setPivot({1, 1});
    corner.setSizeDelta({100, 50});
    corner.setAnchoredPosition({-24, -24});
    // The corners run from lower left (0) through upper left (1) to upper right (2). With the
    // pivot at the upper right, the anchored position moves that very corner, and the left edge
    // lies the width of 100 further in: 375 - 24 - 100 = 375 - 124.
    const auto world = corner.GetWorldCorners();
    EXPECT_FLOAT_EQ(world[2].x, 375 - 24);  // upper right, 24 units in from the corner
    EXPECT_FLOAT_EQ(world[2].y, 667 - 24);
    EXPECT_FLOAT_EQ(world[0].x, 375 - 124);
    // A larger screen: the canvas grows, the corner stays in its corner.
    Screen::SetSize(1500, 2668 * 2);
    Frames(1);
    // The scale factor stays 1, so the canvas is 5336 units high on this screen and its top edge
    // moves to 5336 / 2 = 2668.
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 1.0f);
    EXPECT_FLOAT_EQ(corner.GetWorldCorners()[2].y, 2668 - 24);
}

TEST_F(RectTransformTest, AMoveToAParentWithOtherAnchorsKeepsTheWorldPlace) {
    RectTransform& left = Rect(Child("Left"));
    left.setAnchorMin({0, 0.5f});
    left.setAnchorMax({0, 0.5f});
    // Anchored to the middle of the left edge, the pivot lands at x = -375 + 125 = -250 in the
    // world.
    left.setAnchoredPosition({125, 0});
    RectTransform& stretch = Rect(Child("Stretch"));
    stretch.setAnchorMin({0, 0});
    stretch.setAnchorMax({1, 1});
    stretch.setSizeDelta({0, 0});
    const glm::vec3 before = left.position();
    // With true as second argument the world position is kept, though the new parent differs.
    // Going there and back must not add up an error, so both moves are compared with the same
    // starting point.
    left.SetParent(&stretch, true);
    EXPECT_NEAR(glm::distance(left.position(), before), 0.0f, 1e-3f);
    left.SetParent(canvasObject ? &canvasObject->transform() : nullptr, true);
    EXPECT_NEAR(glm::distance(left.position(), before), 0.0f, 1e-3f);
}

TEST_F(RectTransformTest, OffsetsInsetsAndSizes) {
    RectTransform& r = Rect(Child("Stretch"));
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    r.setOffsetMin({10, 20});
    r.setOffsetMax({-30, -40});
    // The offsets are the distances of the lower left and upper right corners from their anchors:
    // 10 + 30 = 40 units go from the width and 20 + 40 = 60 from the height.
    EXPECT_FLOAT_EQ(r.rect().width, 750 - 40);
    EXPECT_FLOAT_EQ(r.rect().height, 1334 - 60);
    EXPECT_EQ(r.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(r.offsetMax(), glm::vec2(-30, -40));
    // The anchors stay stretched, so a width of 300 means a size delta of 300 - 750 = -450.
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(r.rect().width, 300);
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    const auto corners = r.GetWorldCorners();
    // The top edge lies 10 below the canvas's top at 657, and the height of 50 puts the lower edge
    // at 607.
    EXPECT_FLOAT_EQ(corners[1].y, 667 - 10);
    EXPECT_FLOAT_EQ(corners[0].y, 667 - 60);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectangle) {
    RectTransform& r = Rect(Child("Box"));
    r.setSizeDelta({100, 100});
    r.setAnchoredPosition({50, 0});
    glm::vec2 local;
    // The box is centred on pixel (425, 667), and with the pivot in its middle the local point is
    // the distance from there: (435, 647) gives (10, -20).
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(r, {375 + 50 + 10, 667 - 20}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, -20, 1e-3);
    // The box covers x from 375 to 475, so 474 is inside and 476 is outside.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(r, {375 + 99, 667}, nullptr));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(r, {375 + 101, 667}, nullptr));
    // A scale of zero leaves no area and a matrix without an inverse; even the point at the box's
    // centre must then count as outside.
    r.setLocalScale(glm::vec3(0.0f));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(r, {375 + 50, 667}, nullptr));
}

TEST_F(RectTransformTest, CameraCanvasFillsTheViewAndTakesHits) {
    auto* cameraObject = GameObject::Create("Camera").get();
    cameraObject->transform().setPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 5, 0}).y, 1334, 1e-3);  // 10 world units high
    // The z of a screen point is the distance from the camera, so 10 reaches the plane z = 0,
    // where the lower edge of the view lies at y = -5.
    EXPECT_NEAR(camera->ScreenToWorldPoint({375, 0, 10}).y, -5, 1e-4);
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // The canvas takes its size and place from the camera in this frame, before the box below is
    // laid out in it.
    Frames(1);
    GameObject& box = Child("Box");
    Rect(box).setSizeDelta({100, 100});
    Rect(box).setAnchoredPosition({200, 0});
    auto* image = box.AddComponent<Image>();
    const glm::vec2 screen = RectTransform::WorldToScreenPoint(camera, Rect(box).position());
    EXPECT_NEAR(screen.x, 375 + 200, 1e-2);
    EXPECT_NEAR(screen.y, 667, 1e-2);
    // The box is centred on x = 575 and covers 525 to 625: pixel 615 hits it and 635 misses.
    EXPECT_TRUE(image->Raycast({375 + 240, 667}, camera));
    EXPECT_FALSE(image->Raycast({375 + 260, 667}, camera));
}

}  // namespace
}  // namespace host
