/*
 * Checks navigation, draw-order and text-bubble components by running them in a live host scene
 * and stepping it frame by frame. The navigation cases share one small yard: the fixture lays out
 * its colliders and wakes a manager, Bake turns them into a navmesh, and later update requests
 * pass through a queue to background bakes whose ends show up as log lines. Cases that need such
 * an update to land therefore wait on the log under a real-time deadline, not on a frame count.
 * The last two cases use objects of their own and leave the yard unbaked.
 */
#include "SceneFixture.h"
#include "host/core/Time.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshSurface2D.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Register.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/Tilemap.h"
#include "host/text/TextRenderer.h"
#include "scene/LumbertardAdaptiveBg.h"
#include "scene/LumberyardDynamicSortingOrder.h"
#include "scene/LumberyardNavigationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace scene {
namespace {

constexpr int32_t kGround = 0;
constexpr int32_t kObstacle = 3;

// A yard of 10 x 6 around the origin with a wall across x = 0 from y = -1 up, the manager beside the map.
class LumberyardTest : public testing::SceneTest {
protected:
    void SetUp() override {
        host::RegisterPhysicsClasses();
        SceneTest::SetUp();
        auto& yard = *host::GameObject::Create("Yard");
        map = host::GameObject::Create("LumberyardMap", &yard.transform()).get();
        Box("ground", {0, 0}, {10, 6}, kGround);
        // Centred at y = 1 and 4 high, the wall covers y from -1 to 3. The ground ends at 3 too,
        // so the sole way across is the strip from y = -3 to -1.
        Box("wall", {0, 1}, {0.4f, 4}, kObstacle);
        auto& holder = *host::GameObject::Create("Navigation", &yard.transform());
        // The holder sleeps until both masks are set, so the manager wakes with its layers known
        // rather than with defaults.
        holder.SetActive(false);
        manager = holder.AddComponent<LumberyardNavigationManager>();
        // Masks hold one bit per layer: layer 0 gives 1 and layer 3 gives 8.
        manager->walkableLayer = 1 << kGround;
        manager->obstaclesLayer = 1 << kObstacle;
        holder.SetActive(true);
    }
    host::GameObject& Box(const char* name, glm::vec2 at, glm::vec2 size, int32_t layer) {
        auto& o = *host::GameObject::Create(name, &map->transform());
        o.transform().setPosition({at, 0.0f});
        o.setLayer(layer);
        o.AddComponent<host::BoxCollider2D>()->size = size;
        return o;
    }
    size_t Logged(const std::string& text) const {
        return static_cast<size_t>(std::count_if(
            lines().begin(), lines().end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // Three frames is the exact wait for a full bake: the first test finds no data after two.
    // Cases that need a mesh call this before they ask for paths or updates.
    void Bake() {
        manager->InitBake();
        Frames(3);
    }

    host::GameObject* map = nullptr;
    LumberyardNavigationManager* manager = nullptr;
};

TEST_F(LumberyardTest, TheBakeFollowsThreeFrameEndsAndAnswersWalkability) {
    EXPECT_TRUE(manager->surface2D);
    manager->InitBake();
    Frames(2);
    EXPECT_FALSE(manager->surface2D->hasData());
    Frames(1);
    ASSERT_TRUE(manager->surface2D->hasData());
    EXPECT_EQ(Logged("[NavigationManager] Performing delayed full bake"), 1u);
    EXPECT_EQ(Logged("[NavigationManager] Full navmesh baked"), 1u);
    EXPECT_TRUE(manager->IsPositionWalkable({2, 2, 0}));
    EXPECT_FALSE(manager->IsPositionWalkable({0, 7, 0}));
    // This point lies inside the wall, so the answer has to be moved to walkable ground nearby.
    const glm::vec3 spawn = manager->GetSpawnPos({0, 2, 0});
    EXPECT_TRUE(manager->IsPositionWalkable(spawn));
    EXPECT_EQ(manager->GetSpawnPos({40, 40, 1}), glm::vec3(40, 40, 1));  // nothing near: the position itself
}

TEST_F(LumberyardTest, QueuedUpdatesMergeAndStartOneAnInterval) {
    Bake();
    // The 21 positions differ, so the merged entry holds 21 chunks. The three equal requests that
    // follow are expected to end as three updates of one chunk, which makes the four completions
    // the loop waits for.
    for (int i = 0; i < 21; ++i) {
        manager->RequestNavMeshUpdate({static_cast<float>(i), 0.0f});
    }
    ASSERT_EQ(manager->updateQueue.size(), 1u);
    EXPECT_EQ(manager->updateQueue[0].chunkCoords->size(), 21u);
    for (int i = 0; i < 3; ++i) {
        manager->RequestNavMeshUpdate({0.0f, 0.0f});
    }
    // The bakes run on a worker: frames go on until they land, in real time.
    int32_t most = 0;
    // The deadline uses the real clock because the worker does not follow game time. If an update
    // gets stuck, the loop ends after 20 s and the checks below fail instead of the test hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const float start = host::Time::time();
    while (Logged("Async update completed") < 4 && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        most = std::max(most, manager->activeUpdateTasks);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Logged("[NavigationManager] Async update completed for 21 chunks"), 1u);
    EXPECT_EQ(Logged("Async update completed for 1 chunks"), 3u);
    // Four starts have three gaps between them, and 3 x 0.5 s is 1.5 s of game time.
    EXPECT_GE(host::Time::time() - start, 1.5f);  // one start each half second
    // Sampled after every frame, the number of updates running at once may reach two but not
    // three, and it must fall back to zero once they land.
    EXPECT_LE(most, 2);
    EXPECT_EQ(manager->activeUpdateTasks, 0);
}

TEST_F(LumberyardTest, ANewObstacleReroutesOnceItsUpdateLands) {
    Bake();
    auto& player = *host::GameObject::Create("Player");
    player.transform().setPosition({-3, -2, 0});
    auto* agent = player.AddComponent<host::NavMeshAgent>();
    const glm::vec3 goal(3, -2, 0);
    // Sums the corner-to-corner distances in the plane. An incomplete path gives -1, which no
    // length check below accepts, so a partial path cannot pass for a short one.
    auto length = [&] {
        const host::NavMeshPath path = agent->CalculatePath(goal);
        float total = 0.0f;
        for (size_t i = 1; i < path.corners.size(); ++i) {
            total += glm::distance(glm::vec2(path.corners[i - 1]), glm::vec2(path.corners[i]));
        }
        return path.status == host::NavMeshPathStatus::PathComplete ? total : -1.0f;
    };
    // From (-3, -2) to (3, -2) the line runs 1 below the wall's foot at y = -1, so it stays
    // straight and 6 long.
    EXPECT_NEAR(length(), 6.0f, 0.05f) << "straight along below the wall";
    // A round rock on the way, below the wall's foot: the way goes round it.
    auto& rock = *host::GameObject::Create("rock", &map->transform());
    rock.transform().setPosition({0, -2, 0});
    rock.setLayer(kObstacle);
    rock.AddComponent<host::CircleCollider2D>()->radius = 0.5f;
    manager->AddDynamicObstacle(&rock, true);
    EXPECT_NEAR(length(), 6.0f, 0.05f) << "the old mesh serves until the update lands";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Logged("Async update completed for 1 chunks") < 1 && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const float round = length();
    // Hugging the bare circle would take about 6.08: two tangents of 2.96 and an arc of 0.17. A
    // result over 6.1 shows that the path also keeps some clearance.
    EXPECT_GT(round, 6.1f);
    EXPECT_LT(round, 7.5f);
    // The length alone could hide a corner inside the rock, so every corner must lie further from
    // its centre than the radius of 0.5.
    for (const glm::vec3& c : agent->CalculatePath(goal).corners) {
        EXPECT_GT(glm::distance(glm::vec2(c), glm::vec2(0, -2)), 0.5f);
    }
}

TEST_F(LumberyardTest, AnUpdateBeforeTheFirstBakeEndsAndFreesItsSlot) {
    manager->RequestNavMeshUpdate({1.0f, 1.0f});
    // At 60 frames a second this is about 0.67 s, longer than the half second between update
    // starts. The request is taken from the queue, finds no baked data and has to give its slot
    // back without logging a completion.
    Frames(40);  // past the first interval, and a frame for the routine
    EXPECT_TRUE(manager->updateQueue.empty());
    EXPECT_EQ(manager->activeUpdateTasks, 0);
    EXPECT_FALSE(manager->surface2D->hasData());
    EXPECT_EQ(Logged("Async update completed"), 0u);
}

TEST_F(LumberyardTest, TheNearestTreeIsNearestByPathAndUnreachableTreesArePassedOver) {
    Bake();
    auto& player = *host::GameObject::Create("Player");
    player.transform().setPosition({-3, 2, 0});
    auto* agent = player.AddComponent<host::NavMeshAgent>();
    EXPECT_TRUE(manager->CanReach({3, 2, 0}, agent));
    EXPECT_FALSE(manager->CanReach({40, 2, 0}, agent));
    // The value 0 means that the callback has not run, since the script indices start at 1. The
    // first tree is 4 away in a straight line, but the way under the wall's foot is over 7.5 long,
    // so the second tree at 4.6 wins. The fourth is at the player's own position, and its zero
    // distance must not win.
    Run(R"(
        nearest = 0
        local manager = GameObject.Find("Navigation"):GetComponent(typeof(LumberyardNavigationManager))
        local agent = GameObject.Find("Player"):GetComponent(typeof(NavMeshAgent))
        -- Behind the wall 4 away as the crow flies; 4.6 away on open ground; out of the yard; where it stands.
        manager:GetNearestTreeToPlayer(agent, { Vector3.New(1, 2, 0), Vector3.New(-3, -2.6, 0),
                                                Vector3.New(40, 40, 0), Vector3.New(-3, 2, 0) },
                                       function(i) nearest = i end)
    )");
    Frames(1);
    EXPECT_EQ(Global<int>("nearest"), 0);  // paused after the third tree
    Frames(8);
    EXPECT_EQ(Global<int>("nearest"), 2);
}

TEST_F(LumberyardTest, BlocksHandOutTheirShuffledTreeCellsAndKnowTheirArea) {
    auto& node = *host::GameObject::Create("Blocks");
    // Names count blocks from 1 while the manager's index counts from 0, so "TreeTile1" and
    // "node_area1" belong to block 0.
    auto* trees = host::GameObject::Create("TreeTile1", &node.transform())->AddComponent<host::Tilemap>();
    trees->tiles = {{0, 0}, {2, 0}, {1, 1}};
    auto& area = *host::GameObject::Create("node_area1", &node.transform());
    host::GameObject::Create("pos_1", &area.transform())->transform().setPosition({0, 5, 0});
    host::GameObject::Create("pos_2", &area.transform())->transform().setPosition({5, 0, 0});
    manager->PrecalculateValidCells(&node.transform(), 1);
    ASSERT_EQ(manager->validCells[0].size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const glm::vec3 p = manager->GetSpawnerPos(0, 1.0f, 3);
        EXPECT_NE(p, glm::vec3(-1.0f));
        EXPECT_LE(p.x, 3.5f);
    }
    // Three cells allow three draws. With the block used up, the answer is (-1, -1, -1), which
    // callers must test for before placing anything.
    EXPECT_EQ(manager->GetSpawnerPos(0, 1.0f, 3), glm::vec3(-1.0f));
    EXPECT_EQ(manager->GetSpawnerPos(0, 1.0f, 0), glm::vec3(-1.0f));
    const glm::vec3 random = manager->GetRandomPos(0);
    EXPECT_GE(random.x, 0.5f);
    EXPECT_LE(random.x, 3.5f);
    // The two markers span x from 0 to 5 and y from 0 to 5. The lower height counts as inside and
    // the upper one does not, and -1 means that no block holds the point.
    EXPECT_EQ(manager->GetPlayerTilemapIndex({1, 0, 0}, 1), 0);   // on pos_2's height: inside
    EXPECT_EQ(manager->GetPlayerTilemapIndex({1, 5, 0}, 1), -1);  // on pos_1's height: outside
    EXPECT_EQ(manager->GetPlayerTilemapIndex({6, 1, 0}, 1), -1);
}

TEST_F(LumberyardTest, DrawOrdersFollowHeightAndAMissingSpriteIsAnError) {
    auto& tree = *host::GameObject::Create("Tree");
    // Kept inactive so that the sorting component wakes with the sprite and the position already
    // there.
    tree.SetActive(false);
    auto* sprite = tree.AddComponent<host::SpriteRenderer>();
    tree.AddComponent<LumberyardDynamicSortingOrder>();
    tree.transform().setPosition({0, 1.234f, 0});
    tree.SetActive(true);
    // The expected orders fit 10000 - 100 * y: a height of 1.234 gives 9876.6, stored as 9877, and
    // -2 gives 10200. Lower objects thus get higher orders.
    EXPECT_EQ(sprite->sortingOrder, 9877);
    tree.transform().setPosition({0, 1.239f, 0});  // within the threshold
    Frames(1);
    EXPECT_EQ(sprite->sortingOrder, 9877);
    tree.transform().setPosition({0, -2.0f, 0});
    Frames(1);
    EXPECT_EQ(sprite->sortingOrder, 10200);
    // Announced beforehand because the object is active, so the component wakes inside
    // AddComponent and reports the error there. It then switches itself off.
    ExpectError("Missing Renderer on Bare");
    auto* bare = host::GameObject::Create("Bare")->AddComponent<LumberyardDynamicSortingOrder>();
    EXPECT_FALSE(bare->enabled());
}

TEST_F(LumberyardTest, ABubbleGrowsToItsTextWithinItsLimitsAndPinsItByAlignment) {
    auto& bubble = *host::GameObject::Create("Bubble");
    // Asleep until the background has its 2 x 1 size, because that is the size ResetBackgroundSize
    // must return to at the end.
    bubble.SetActive(false);
    auto* background = bubble.AddComponent<host::SpriteRenderer>();
    background->drawMode = host::SpriteRenderer::DrawMode::Sliced;
    background->setSize({2.0f, 1.0f});
    auto* text = host::GameObject::Create("Text", &bubble.transform())->AddComponent<host::TextRenderer>();
    text->text = "Timber!";
    auto* fit = bubble.AddComponent<LumbertardAdaptiveBg>();
    // Without the transition, the size after one frame is the final one and can be compared
    // exactly.
    fit->enableSmoothTransition = false;
    bubble.SetActive(true);
    Frames(1);
    const host::Rect b = text->bounds();
    ASSERT_GT(b.width, 0.0f);
    // The padding is 0.5 on the left and right and 0.3 above and below, hence + 1.0 and + 0.6. The
    // limits apply to the padded size: 1 to 10 wide, 0.5 to 5 high.
    EXPECT_NEAR(background->size().x, std::clamp(b.width + 1.0f, 1.0f, 10.0f), 1e-4f);
    EXPECT_NEAR(background->size().y, std::clamp(b.height + 0.6f, 0.5f, 5.0f), 1e-4f);
    text->alignment = host::TextAnchor::MiddleLeft;
    fit->SetText(std::string(60, 'W'));
    Frames(1);
    EXPECT_FLOAT_EQ(background->size().x, 10.0f);  // held at the widest
    // Left-aligned text starts at the background's left edge plus the padding: half of 10 is 5,
    // less 0.5, so x is -4.5.
    EXPECT_FLOAT_EQ(text->transform().localPosition().x, -(5.0f - 0.5f));
    fit->ResetBackgroundSize();
    EXPECT_EQ(background->size(), glm::vec2(2.0f, 1.0f));
}

}  // namespace
}  // namespace scene
