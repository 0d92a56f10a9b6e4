/*
 * Exercises TileLand2D on a small land: which tiles are land or locked, how a footprint snaps and
 * fits, how buildings rank, and how camera and selector move. SetUp builds the object tree and
 * lets one frame pass; the tests then call the component directly, through Lua, or with simulated
 * touches and drags. Positions turn into tile coordinates as u = (3.1426x - 5.2244y) / 2 and v =
 * (3.1426x + 5.2244y) / 2, which the numbers of the search and selector tests follow. Content
 * scale times camera size equals screenFit, so a zoom also changes how far the camera may pan.
 */
#include "SceneFixture.h"
#include "host/input/Input.h"
#include "host/input/PointerEventData.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Register.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "scene/SortGroup.h"
#include "scene/TileLand2D.h"

#include <gtest/gtest.h>

namespace scene {
namespace {

TEST(TileGrid, FootprintsSnapByTruncationOrToTheEvenNeighbour) {
    // An odd count truncates the centre toward zero and spreads evenly around it: 5.9 with 3 tiles
    // gives 5 - 1 to 5 + 1, and -0.7 lands on tile 0 just as 0.7 does. An even count rounds to the
    // nearest whole number, halves to the even one, and takes the tiles on both sides of it: 2.5
    // goes to 2 and gives 1..2, 3.5 goes to 4 and gives 3..4.
    const struct {
        float c;
        int32_t n, first, last;
    } cases[] = {{0.7f, 1, 0, 0}, {-0.7f, 1, 0, 0}, {2.5f, 2, 1, 2}, {3.5f, 2, 3, 4}, {5.9f, 3, 4, 6}, {2.4f, 2, 1, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(TileLand2D::FootprintSpan(c.c, c.n), std::make_pair(c.first, c.last)) << c.c << " " << c.n;
    }
}

// A land of columns 0..5, rows 0..5 (column 3 has no bounds, column 2 lacks row 1), seen on a 750 x 1334 screen.
class TileLandTest : public testing::SceneTest {
protected:
    void SetUp() override {
        host::RegisterPhysicsClasses();
        SceneTest::SetUp();
        auto& root = *host::GameObject::Create("Land");
        // The root stays off while its tree and fields are filled, so the component first runs
        // with camera, selector and bounds in place.
        root.SetActive(false);
        land = root.AddComponent<TileLand2D>();
        land->cam = host::GameObject::Create("MapCamera", &root.transform())->AddComponent<host::Camera>();
        land->tileRoot = &host::GameObject::Create("tiles", &root.transform())->transform();
        selector = &host::GameObject::Create("selector", &root.transform())->transform();
        auto& adjust = *host::GameObject::Create("adjust", selector);
        // The parts are told apart by index: 1 is the footprint sprite, 2 to 5 mark the sides that
        // fit and 6 to 9 those that do not, both in the order of the FitCheck flags.
        for (int32_t k = 0; k < 10; ++k) {
            auto& part = *host::GameObject::Create("part" + std::to_string(k), &adjust.transform());
            if (k == 1) {
                footprint = part.AddComponent<host::SpriteRenderer>();
            }
        }
        land->trSelector = selector;
        // This box is the 20 x 12 extent that limits the camera and the dragged selector.
        host::GameObject::Create("root_collider", &root.transform())->AddComponent<host::BoxCollider2D>()->size = {20,
                                                                                                                   12};
        land->boundX = {0, 5};
        for (int32_t c : {0, 1, 2, 4, 5}) {
            land->listBounds.push_back({c, 0, 5});
        }
        land->listExceptSecs.push_back({2, 1, 1});
        land->camSizeBounds = {1.0f, 100.0f};
        root.SetActive(true);
        Frames(1);
    }
    // The flags come in the order low rows, high columns, high rows, low columns; true means that
    // side is free.
    std::array<bool, 4> Flags(int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
        std::array<bool, 4> flags{};
        land->FitCheck(xs, ys, xe, ye, flags);
        return flags;
    }
    host::Transform& Camera() { return land->cam->transform(); }

    TileLand2D* land = nullptr;
    host::Transform* selector = nullptr;
    host::SpriteRenderer* footprint = nullptr;
};

TEST_F(TileLandTest, TilesAreLandInsideTheirColumnsBoundsAndOutsideExceptions) {
    EXPECT_TRUE(land->checkTile(0, 0, true));
    EXPECT_TRUE(land->checkTile(5, 5, false));
    EXPECT_FALSE(land->checkTile(6, 0, true));
    EXPECT_FALSE(land->checkTile(0, 6, true));
    EXPECT_FALSE(land->checkTile(3, 2, true));  // no bounds for the column
    EXPECT_FALSE(land->checkTile(2, 1, true));
    EXPECT_TRUE(land->checkTile(2, 2, true));
}

TEST_F(TileLandTest, LockedKindsBlockByWhatIsBeingPlaced) {
    // Kind 0 blocks whatever is placed, kind 1 only what goes under, kind 5 only what does not.
    // With true as its third argument checkTile ignores locks and asks for land alone.
    land->AddLockedArea(0, 0, 1, 1, 0);
    land->AddLockedArea(1, 0, 1, 1, 1);
    land->AddLockedArea(2, 0, 1, 1, 5);
    EXPECT_EQ(land->listLockedBuild.back(), (TileLand2D::Vector4Int{2, 0, 2, 0}));
    const struct {
        bool under;
        bool common, underTile, build;
    } cases[] = {{false, false, true, false}, {true, false, false, true}};
    for (const auto& c : cases) {
        land->selectingUnder = c.under;
        EXPECT_EQ(land->checkTile(0, 0, false), c.common);
        EXPECT_EQ(land->checkTile(1, 0, false), c.underTile);
        EXPECT_EQ(land->checkTile(2, 0, false), c.build);
        EXPECT_TRUE(land->checkTile(0, 0, true));
    }
    land->AddLockedArea(3, 4, 2, 2, 1);
    EXPECT_EQ(land->listLockedUnder.back(), (TileLand2D::Vector4Int{3, 4, 4, 5}));
    land->RemoveLockedArea(3, 4, 2);  // the wrong kind leaves it
    EXPECT_EQ(land->listLockedUnder.size(), 2u);
    land->RemoveLockedArea(3, 4, 1);
    EXPECT_EQ(land->listLockedUnder.size(), 1u);
}

TEST_F(TileLandTest, FitFlagsTellTheBlockedSidesAndMiddleLinesCountForBoth) {
    EXPECT_EQ(Flags(0, 2, 2, 3), (std::array<bool, 4>{true, true, true, true}));
    land->AddLockedArea(0, 2, 1, 1, 2);
    // Tile (0, 2) lies in the low column and the low row of columns 0..2, rows 2..3, so flags 3
    // and 0 fall.
    EXPECT_EQ(Flags(0, 2, 2, 3), (std::array<bool, 4>{false, true, true, false}));
    land->RemoveLockedArea(0, 2, 2);
    land->AddLockedArea(1, 2, 1, 1, 2);  // on the middle column
    // Column 1 is the middle of three and belongs to both column sides, so flags 1 and 3 fall
    // together. Two rows have no middle, so of the row sides only the low one falls.
    EXPECT_EQ(Flags(0, 2, 2, 3), (std::array<bool, 4>{false, false, true, false}));
    std::array<bool, 4> flags{};
    EXPECT_TRUE(land->FitCheck(4, 4, 3, 3, flags));  // an empty range fits
    // CheckArea takes a corner and a size, so this asks about the same columns 0..2 and rows 2..3
    // as above. Lua counts from 1: sides[3] is flag 2, the high rows.
    Run(R"(
        local land = GameObject.Find("Land"):GetComponent(typeof(TileLand2D))
        fits, sides = land:CheckArea(0, 2, 3, 2)
        side2 = sides[3]
        area = land:findArea(Vector3.New(0, 0, 0), 2, 2, 3)
    )");
    EXPECT_FALSE(Global<bool>("fits"));
    EXPECT_TRUE(Global<bool>("side2"));
}

TEST_F(TileLandTest, TheFreeAreaSearchTriesAroundTheTileOfAPosition) {
    EXPECT_EQ(land->findArea({0.0f, 0.0f, 0.0f}, 2, 2, 0), glm::vec2(0.0f));
    // Position (1.3, 0) lies on tile (2, 2): 2 x 2 from there or (2, 1) meets column 3, so (1, 2) comes next.
    EXPECT_EQ(land->findArea({1.3f, 0.0f, 9.0f}, 2, 2, 2), glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(land->findArea({1.3f, 0.0f, 0.0f}, 1, 1, 1), glm::vec2(2.0f, 2.0f));
    EXPECT_EQ(land->findArea({1.3f, 0.0f, 0.0f}, 9, 9, 3), glm::vec2(0.0f));
}

TEST_F(TileLandTest, BuildingsFurtherBackRankLower) {
    land->AddLockedArea(0, 0, 1, 1, 0);
    land->AddSortNode(0, 0, footprint);
    EXPECT_TRUE(land->listSortDatas.empty());  // only a common rectangle there
    auto* group = host::GameObject::Create("House")->AddComponent<SortGroup>();
    land->AddSortRoot(0, 0, group);
    ASSERT_EQ(land->listSortDatas.size(), 1u);
    land->SortNodes();
    EXPECT_EQ(land->listSortDatas[0].o, 0);
    land->RemoveSortNode(0, 0);
    // Three in a column, each one row above the next; a fourth 7 rows away ranks alone.
    std::vector<host::Renderer*> sprites;
    // Higher rows are further back: row 0 has rows 2 and 4 behind it and gets 2, row 2 gets 1 and
    // row 4 gets 0, each added to -5000. The rectangles are of kind 2 because a tile with only a
    // common one takes no sort node.
    for (int32_t row : {0, 2, 4, 11}) {
        land->AddLockedArea(1, row, 1, 1, 2);
        sprites.push_back(host::GameObject::Create("b")->AddComponent<host::SpriteRenderer>());
        land->AddSortNode(1, row, sprites.back());
    }
    land->SortNodes();
    EXPECT_EQ(sprites[0]->sortingOrder, -5000 + 2);
    EXPECT_EQ(sprites[1]->sortingOrder, -5000 + 1);
    EXPECT_EQ(sprites[2]->sortingOrder, -5000);
    EXPECT_EQ(sprites[3]->sortingOrder, -5000);  // 7 rows behind the nearest: not ranked against it
}

TEST_F(TileLandTest, ZoomAndPanStayWithinTheLandAndScaleBounds) {
    const float fit = 667.0f;
    EXPECT_FLOAT_EQ(land->screenFit, fit);
    EXPECT_FLOAT_EQ(land->cam->orthographicSize, fit / 100.0f);
    EXPECT_FLOAT_EQ(land->GetContentScale(), 100.0f);
    land->SetScaleBounds(0.5f, 2.0f);
    // A scale of 4 is cut to 2, which reads back as 200 and makes the camera size 667 / 200 =
    // 3.335.
    land->SetContentScale(4.0f);
    EXPECT_FLOAT_EQ(land->GetContentScale(), 200.0f);  // held at the bound
    // Size 3.335 shows 3.75 x 6.67 units of a 20 x 12 land: the camera may go 8.125 sideways and 2.665 up.
    Camera().setLocalPosition({0, 0, -10});
    host::PointerEventData e;
    // The camera moves against the finger, so a huge negative drag pushes it to its upper limits,
    // (20 - 3.75) / 2 and (12 - 6.67) / 2.
    e.delta = {-100000.0f, -100000.0f};
    land->OnDrag(e);
    EXPECT_NEAR(Camera().localPosition().x, 8.125f, 1e-3f);
    EXPECT_NEAR(Camera().localPosition().y, 2.665f, 1e-3f);
    EXPECT_FLOAT_EQ(Camera().localPosition().z, -10.0f);
    // Wider than the land: below the lower bound takes it, anything else the upper one.
    land->SetScaleBounds(0.01f, 2.0f);
    // The view is now 750 / 5 = 150 units wide, so the limits cross: (150 - 20) / 2 = 65 is the
    // lower and -65 the upper one. The move to 100 below is not under 65 and therefore ends at
    // -65.
    land->SetContentScale(0.05f);
    EXPECT_GT(land->camBounds.x, land->camBounds.y);
    EXPECT_FLOAT_EQ(Camera().localPosition().x, land->camBounds.x);  // 8.125 lies below the lower bound 65
    land->MoveTo({100.0f, 0.0f, 0.0f}, 0.05f, 0.0f, false);
    EXPECT_FLOAT_EQ(Camera().localPosition().x, land->camBounds.y);
}

TEST_F(TileLandTest, APinchZoomsAboutThePointBetweenTheFingers) {
    land->camSizeBounds = {0.5f, 20.0f};
    land->SetContentScale(2.0f);
    Camera().setLocalPosition({0.5f, 0.2f, -10.0f});
    const glm::vec2 a(200.0f, 700.0f), b(400.0f, 700.0f);
    const glm::vec2 mid = (a + b) * 0.5f - glm::vec2(375.0f, 667.0f);
    // The world point under the fingers' midpoint, as the component reckons it.
    auto under = [&] {
        return glm::vec2(Camera().localPosition()) + mid * land->cam->orthographicSize / land->screenFit;
    };
    const glm::vec2 before = under();
    host::Input::FingerDown(0, a);
    host::Input::FingerDown(1, b);
    host::Input::Sample();
    land->LateUpdate();  // the pinch starts
    EXPECT_FLOAT_EQ(land->zoomStartDist, 200.0f);
    host::Input::FingerMove(0, a - glm::vec2(50.0f, 0.0f));
    host::Input::FingerMove(1, b + glm::vec2(50.0f, 0.0f));
    host::Input::Sample();
    // The fingers' distance grows from 200 to 300, so the size falls from 3.335 to about 2.223. To
    // keep the world point (0.125, 0.365) under the midpoint, which is (-75, 33) pixels off the
    // screen's centre, the camera goes from (0.5, 0.2) to about (0.375, 0.255).
    land->LateUpdate();
    EXPECT_NEAR(land->cam->orthographicSize, 6.67f / 2.0f * 200.0f / 300.0f, 1e-3f);
    EXPECT_NEAR(under().x, before.x, 1e-3f);
    EXPECT_NEAR(under().y, before.y, 1e-3f);
    // A finger outside the screen holds the pinch as it is.
    host::Input::FingerMove(1, {900.0f, 700.0f});
    host::Input::Sample();
    const float size = land->cam->orthographicSize;
    land->LateUpdate();
    EXPECT_FLOAT_EQ(land->cam->orthographicSize, size);
    EXPECT_FLOAT_EQ(land->zoomStartDist, 200.0f);
    host::Input::FingerUp(0, a);
    host::Input::FingerUp(1, b);
    host::Input::Sample();
    host::Input::Sample();  // ended touches are gone a sample later
    land->LateUpdate();
    EXPECT_FLOAT_EQ(land->zoomStartDist, -1.0f);
    // Input is shared through static calls, so its touches are cleared before the next test.
    host::Input::Reset();
}

TEST_F(TileLandTest, TweenedMovesGiveInputBackEvenWhenInterrupted) {
    land->camSizeBounds = {0.1f, 100.0f};
    // With true as the last argument the component is disabled while the tween runs and enabled
    // again when it ends.
    land->MoveTo({2.0f, 1.0f, 0.0f}, 1.0f, 0.5f, true);
    EXPECT_FALSE(land->enabled());
    Frames(10);
    land->MoveTo({1.0f, 1.0f, 0.0f}, 1.5f, 0.5f, true);  // the first move's recovery carries over
    Frames(40);
    EXPECT_TRUE(land->enabled());
    EXPECT_NEAR(land->GetContentScale(), 150.0f, 0.01f);
    land->MoveTo({0.0f, 0.0f, 0.0f}, 1.0f, 0.5f, true);
    Frames(5);
    // This call does not disable the component itself, but it stops a tween that still owed the
    // recovery, so it has to enable the component at once.
    land->MoveTo({0.5f, 0.0f, 0.0f}, 1.0f, 0.0f, false);  // at once: on again now
    EXPECT_TRUE(land->enabled());
    EXPECT_FLOAT_EQ(Camera().localPosition().x, 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(Camera().localPosition().x, 0.5f);  // the stopped tween does not come back
}

TEST_F(TileLandTest, TheSelectorSnapsToTheGridAndShowsWhetherItFits) {
    Run(R"(
        local land = GameObject.Find("Land"):GetComponent(typeof(TileLand2D))
        selects = {}
        land:SetLuaListener(nil, function(fits) selects[#selects + 1] = fits end)
    )");
    selector->setLocalPosition({1.3f, 0.0f, 0.0f});  // tile (2, 2)
    land->SwitchSelectMode(true, {0.0f, 0.0f}, {1.0f, 1.0f}, 1, 1, false);
    EXPECT_TRUE(selector->gameObject().activeSelf());
    EXPECT_EQ(land->SelectorFitX(), 2);
    EXPECT_EQ(land->SelectorFitY(), 2);
    EXPECT_EQ(footprint->color, land->colorAble);
    const glm::vec3 adjust = selector->GetChild(0)->localPosition();
    // Tile (2, 2) has its middle at u = v = 2.5, which is x = 5 / 3.1426 = 1.591; adjust makes up
    // the 0.291 by which the selector at 1.3 falls short.
    EXPECT_NEAR(adjust.x, 10 * 0.1591f - 1.3f, 1e-4f);
    EXPECT_NEAR(adjust.y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(footprint->transform().localScale().x, 11.25f);
    selector->setLocalPosition({1.55f, 0.0f, 0.0f});  // a 2 x 2 over (1, 1)-(2, 2) takes the missing (2, 1)
    land->SwitchSelectMode(true, {0.0f, 0.0f}, {1.0f, 1.0f}, 2, 2, false);
    // A footprint that does not fit answers 0, although its low column here is 1. Column 0 is also
    // a real answer, as in the 3 x 2 case below, where the colour tells the two apart.
    EXPECT_EQ(land->SelectorFitX(), 0);
    EXPECT_EQ(footprint->color, land->colorUnable);
    const host::Transform& adjusted = *selector->GetChild(0);
    EXPECT_TRUE(adjusted.GetChild(6)->gameObject().activeSelf());   // low rows
    EXPECT_TRUE(adjusted.GetChild(7)->gameObject().activeSelf());   // high columns
    EXPECT_FALSE(adjusted.GetChild(8)->gameObject().activeSelf());  // high rows fit
    EXPECT_TRUE(adjusted.GetChild(4)->gameObject().activeSelf());
    Run("n_selects = #selects; last_fits = selects[#selects]");
    EXPECT_EQ(Global<int>("n_selects"), 2);
    EXPECT_FALSE(Global<bool>("last_fits"));
    // A 3 x 2 footprint, dragged from columns 0..2 (rows 3..4) onto 1..3, where column 3 is no land.
    selector->setLocalPosition({5.5f / 3.1426f, 2.5f / 5.2244f, 0.0f});  // u 1.5, v 4
    land->SwitchSelectMode(true, {0.0f, 0.0f}, {1.0f, 1.0f}, 3, 2, false);
    EXPECT_EQ(land->SelectorFitX(), 0);
    EXPECT_EQ(land->SelectorFitY(), 3);
    EXPECT_EQ(footprint->color, host::Color(0.576f, 1.0f, 0.165f, 0.5f));
    selector->setLocalPosition({6.5f / 3.1426f, 1.5f / 5.2244f, 0.0f});  // u 2.5, v 4
    land->mainSelecting = true;                                          // as while dragged: snapped each frame
    Frames(1);
    land->mainSelecting = false;
    EXPECT_EQ(land->SelectorFitX(), 0);
    EXPECT_EQ(land->SelectorFitY(), 0);
    EXPECT_EQ(footprint->color, host::Color(1.0f, 0.333f, 0.243f, 0.5f));
    // Only the low-column side (3) fits: its marker of fitting shows, and the others' markers of not fitting.
    const bool fitsShown[] = {false, false, false, true};
    // Column 3 fails in rows 3 and 4 alike, so both row sides fail along with the high columns,
    // while columns 1 and 2 are whole.
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(adjusted.GetChild(2 + k)->gameObject().activeSelf(), fitsShown[k]) << "side " << k;
        EXPECT_EQ(adjusted.GetChild(6 + k)->gameObject().activeSelf(), !fitsShown[k]) << "side " << k;
    }
    land->SwitchSelectMode(false, {0.0f, 0.0f}, {0.0f, 0.0f}, 0, 0, false);
    EXPECT_FALSE(selector->gameObject().activeSelf());
}

TEST_F(TileLandTest, ASelectorDraggedToTheViewsEdgeScrollsTheCameraUntilTheLandEnds) {
    // At scale 100 a pixel is 0.01 units: the view is 7.5 x 13.34 units, so the camera goes 6.25 either way.
    ASSERT_FLOAT_EQ(land->GetContentScale(), 100.0f);
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Camera().setLocalPosition({0, 0, -10});
        selector->setLocalPosition({0, 0, 0});
        land->SwitchSelectMode(true, {0.0f, 0.0f}, {1.0f, 1.0f}, 3, 2, false);
        host::PointerEventData e;
        e.pressPosition = {375.0f, 667.0f};  // on the selector
        land->OnBeginDrag(e);
        ASSERT_TRUE(land->mainSelecting);
        e.delta = {side * 300.0f, 0.0f};  // 3 units out: 0.75 short of the edge, farther than 0.51 of the selector
        land->OnDrag(e);
        EXPECT_FALSE(land->landExtending);
        Frames(1);
        EXPECT_FLOAT_EQ(Camera().localPosition().x, 0.0f);
        e.delta = {side * 30.0f, 0.0f};  // 0.45 from the edge: within reach of it
        land->OnDrag(e);
        ASSERT_TRUE(land->landExtending);
        // At 3.3 the selector is 0.45 from the edge, 0.06 deeper than the reach of 0.51, which
        // makes a step of 1.8 units a frame.
        const float step = side * (3.3f - 3.75f + 0.51f) * 0.3f * 100.0f;
        EXPECT_NEAR(land->camExtendingRevise.x, step, 1e-3f);
        Frames(1);
        EXPECT_NEAR(Camera().localPosition().x, step, 1e-3f) << "the camera scrolls on its own";
        EXPECT_NEAR(selector->localPosition().x, side * 3.3f + step, 1e-3f) << "and takes the selector along";
        // Steps of 1.8 pass the limit of 6.25 on the fourth frame, so 20 more are ample. Carried
        // all the way, the selector would come to 3.3 + 6.25 = 9.55; it stops at 9.5, half a unit
        // inside the land's edge at 10.
        Frames(20);
        EXPECT_NEAR(Camera().localPosition().x, side * 6.25f, 1e-3f) << "until the land ends";
        EXPECT_NEAR(selector->localPosition().x, side * 9.5f, 1e-3f) << "the selector stays on the land";
        land->OnEndDrag(e);
        EXPECT_FALSE(land->landExtending);
        Frames(1);
        EXPECT_NEAR(Camera().localPosition().x, side * 6.25f, 1e-3f);
    }
}

}  // namespace
}  // namespace scene
