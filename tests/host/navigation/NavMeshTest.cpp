/*
 * Bakes navigation meshes from 2D colliders and checks the paths, nearest points and agent walks
 * they give. SetUp builds a small yard under one map object, and Box adds more ground or wall to
 * it. A test bakes the surface first and then queries its mesh directly or through an agent;
 * colliders added later count after an update or a new bake. The last test needs no mesh and uses
 * the same yard to check which colliders lie under a pointer.
 */
#include "host/graph/GameObject.h"
#include "host/input/PointerEventData.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshSurface2D.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2DRaycaster.h"
#include "host/physics/Register.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace host {
namespace {

// Layer numbers, not masks: the surface takes them as bits, 1 << 0 = 1 for ground and 1 << 3 = 8
// for walls.
constexpr int32_t kGround = 0;
constexpr int32_t kWall = 3;

// Ground 10 x 6 around the origin with a wall across x = 0 from y = -1 up: the way round lies below it.
class NavMeshTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        RegisterPhysicsClasses();
        HostTest::SetUp();
        auto& root = *GameObject::Create("Yard");
        map = GameObject::Create("Map", &root.transform()).get();
        Box("ground", {0, 0}, {10, 6}, kGround);
        // Covers x from -0.2 to 0.2 and y from -1 to 3. The ground ends at y = 3 too, so there is
        // no way over the top, while a gap 2 high stays open between y = -3 and -1.
        wall = &Box("wall", {0, 1}, {0.4f, 4}, kWall);
        surface = root.AddComponent<NavMeshSurface2D>();
        // Colliders are gathered below the map, so what a test wants baked has to be created
        // there, as Box does.
        surface->collectParent = &map->transform();
        surface->walkableLayer = 1 << kGround;
        surface->layerMask = 1 << kWall;
    }
    GameObject& Box(const char* name, glm::vec2 at, glm::vec2 size, int32_t layer) {
        auto& holder = *GameObject::Create(name, &map->transform());
        holder.transform().setPosition({at, 0.0f});
        holder.setLayer(layer);
        holder.AddComponent<BoxCollider2D>()->size = size;
        return holder;
    }
    // Adds up the path's segments in the plane, leaving z out. Counting starts at the second
    // corner, so a path with no corner or just one has length 0.
    static float Length(const NavMeshPath& path) {
        float total = 0.0f;
        for (size_t i = 1; i < path.corners.size(); ++i) {
            total += glm::distance(glm::vec2(path.corners[i - 1]), glm::vec2(path.corners[i]));
        }
        return total;
    }

    GameObject* map = nullptr;
    GameObject* wall = nullptr;
    NavMeshSurface2D* surface = nullptr;
};

TEST_F(NavMeshTest, PathsGoRoundHolesAndNearestPointsStayOnTheGround) {
    surface->BuildNavMesh();
    ASSERT_TRUE(surface->hasData());
    const NavMeshPath path = surface->mesh()->CalculatePath({-3, 2, 0}, {3, 2, 0});
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Two corners would be start and goal joined by a straight line, which the wall forbids.
    EXPECT_GT(path.corners.size(), 2u);
    // Straight across is 6. Round the wall's lower corners at x = -0.2 and 0.2, y = -1 it is about
    // 4.1 + 0.4 + 4.1 = 8.6, so 6.5 tells the two apart.
    EXPECT_GT(Length(path), 6.5f);  // round the wall, not through it
    for (const glm::vec3& c : path.corners) {
        // The 0.05 lets a corner sit slightly above the wall's lower edge, as the mesh follows
        // that edge in steps of a cell.
        EXPECT_FALSE(std::fabs(c.x) < 0.2f && c.y > -1.0f + 0.05f) << c.x << "," << c.y;
    }
    EXPECT_TRUE(surface->mesh()->NearestPoint({1, 1, 0}, 0.5f));
    // From the wall's middle line the ground is 0.2 away on either side, beyond the reach of 0.1.
    EXPECT_FALSE(surface->mesh()->NearestPoint({0, 2, 0}, 0.1f));  // inside the wall
    // The yard ends at x = 5, so the nearest ground is 15 away and a reach of 4 finds nothing.
    EXPECT_FALSE(surface->mesh()->NearestPoint({20, 0, 0}, 4.0f));
    // A goal far off the mesh makes the path invalid; it is not replaced by the closest point that
    // can be reached.
    const NavMeshPath nowhere = surface->mesh()->CalculatePath({-3, 2, 0}, {40, 40, 0});
    EXPECT_EQ(nowhere.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshTest, TilesJoinAtTheirEdgesAndCirclesBakeAsGroundOrHoles) {
    // A round post below the wall and a round island off the yard's right end, joined to it by a strip.
    auto& post = *GameObject::Create("post", &map->transform());
    // The straight line from start to goal passes about 0.2 from this centre, well inside the
    // radius of 0.6, so a path has to bend round the post.
    post.transform().setPosition({-1.5f, -1.5f, 0});
    post.setLayer(kWall);
    post.AddComponent<CircleCollider2D>()->radius = 0.6f;
    auto& island = *GameObject::Create("island", &map->transform());
    island.transform().setPosition({7, 0, 0});
    island.transform().setLocalScale({2, 1, 1});  // scaled as the physics step scales it: by the larger axis
    // Radius 1 times the larger scale 2 gives 2, so the island spans x from 5 to 9 and meets the
    // yard in a single point. Its layer is not set here: it bakes as ground because a new object's
    // layer equals kGround.
    island.AddComponent<CircleCollider2D>()->radius = 1.0f;
    // Runs from x = 4.75 to 6.25, overlapping both yard and island, which gives them a join wide
    // enough to walk.
    Box("strip", {5.5f, 0}, {1.5f, 0.6f}, kGround);
    const glm::vec3 from(-3, -1.5f, 0), to(8.5f, 0, 0);
    // 0.05 a cell: 64 cells make tiles 3.2 wide, so the yard (-5 .. 9 by -3 .. 3) takes 5 x 2 of them.
    surface->tileSize = 64;
    surface->BuildNavMesh();
    ASSERT_TRUE(surface->hasData());
    // The area is 14 by 6: 14 / 3.2 = 4.4 and 6 / 3.2 = 1.9 round up to 5 and 2.
    EXPECT_EQ(surface->mesh()->tileCount(), 10);
    const NavMeshPath tiled = surface->mesh()->CalculatePath(from, to);
    ASSERT_EQ(tiled.status, NavMeshPathStatus::PathComplete) << "across tile edges and onto the island";
    for (const glm::vec3& c : tiled.corners) {
        EXPECT_GT(glm::distance(glm::vec2(c), glm::vec2(-1.5f, -1.5f)), 0.6f) << "round the post";
    }
    EXPECT_FALSE(surface->mesh()->NearestPoint({-1.5f, -1.5f, 0}, 0.3f)) << "inside the post";
    EXPECT_TRUE(surface->mesh()->NearestPoint({8.8f, 0, 0}, 0.1f)) << "the island reaches 2 from its centre";
    // A tile size of 0 bakes the whole area as one tile. The path taken before is a value of its
    // own, so it can still be compared after the new bake.
    surface->tileSize = 0;
    surface->BuildNavMesh();
    EXPECT_EQ(surface->mesh()->tileCount(), 1);
    const NavMeshPath whole = surface->mesh()->CalculatePath(from, to);
    ASSERT_EQ(whole.status, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(Length(tiled), Length(whole), 0.25f) << "tiles change the mesh, not the way";
}

TEST_F(NavMeshTest, AnUpdateTakesANewObstacleInALaterPollAndAgentsWalkTheMesh) {
    surface->BuildNavMesh();
    auto& agentObject = *GameObject::Create("Walker");
    agentObject.transform().setPosition({-3, -2, 0});
    auto* agent = agentObject.AddComponent<NavMeshAgent>();
    agent->speed = 4.0f;
    const float open = Length(agent->CalculatePath({3, -2, 0}));
    // At y = -2 the line runs below the wall's end at -1, so the way is straight and 6 long.
    EXPECT_NEAR(open, 6.0f, 0.1f);
    // Covers y from -3.1 to -0.9, reaching past the ground's lower edge and into the wall, so no
    // slit is left at either end.
    Box("crate", {0, -2}, {0.6f, 2.2f}, kWall);  // closes the way below the wall
    NavMeshUpdate update = surface->UpdateNavMesh();
    // The polling itself carries the update to its end; no frame runs in between, hence the empty
    // body.
    while (!update.isDone()) {
    }
    // The goal still lies on the ground but is cut off, so the status may be partial or invalid,
    // just not complete.
    EXPECT_NE(agent->CalculatePath({3, -2, 0}).status, NavMeshPathStatus::PathComplete);
    surface->RemoveData();
    EXPECT_EQ(agent->CalculatePath({3, -2, 0}).status, NavMeshPathStatus::PathInvalid);
    surface->BuildNavMesh();
    // This goal is on the walker's own side, as the crate still closes the gap. It is 4 away, one
    // second at speed 4, and 120 frames give two seconds.
    EXPECT_TRUE(agent->SetDestination({-3, 2, 0}));
    Frames(120);
    EXPECT_NEAR(glm::distance(glm::vec2(agentObject.transform().position()), glm::vec2(-3, 2)), 0.0f, 0.05f);
    // Arriving ends the path by itself; nothing here calls for a stop.
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshTest, PointersHitTheCollidersUnderThemTopSpriteFirst) {
    Screen::SetSize(750, 1334);
    auto& eye = *GameObject::Create("Eye");
    eye.transform().setPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    auto* caster = eye.AddComponent<Physics2DRaycaster>();
    // The ground has no sprite, so the wall with its sorting order of 5 has to come first in the
    // hits.
    wall->AddComponent<SpriteRenderer>()->sortingOrder = 5;
    PointerEventData e;
    std::vector<RaycastResult> hits;
    // The wall's centre (0, 1) on screen: 100 pixels a unit around the centre.
    e.position = {375.0f, 667.0f + 1334.0f / 10.0f};
    caster->Raycast(e, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), wall);
    EXPECT_EQ(hits[1].gameObject->name(), "ground");
    // The pointer's y of 667 + 133.4 = 800.4 has to map back to world y = 1, the height of the
    // wall's centre.
    EXPECT_NEAR(hits[0].worldPosition.y, 1.0f, 1e-3f);
    // Emptied by hand, so the last check speaks of the second cast alone.
    hits.clear();
    e.position = {5.0f, 5.0f};  // outside the yard
    caster->Raycast(e, hits);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace host
