/*
 * Owns a 2D navigation surface, refreshes its mesh over several frames and answers position, path
 * and tree-cell queries. Awake prepares the surface, and InitBake starts the routine that builds
 * the mesh; until data exists, the mesh queries return their fallback answers. Obstacle changes
 * become requests in updateQueue, from which Update starts at most one routine per interval while
 * activeUpdateTasks is below its limit. The tree queries depend on PrecalculateValidCells having
 * run, because it fills the per-block lists that they index by a zero-based block number.
 */
#include "scene/LumberyardNavigationManager.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshSurface2D.h"
#include "host/physics/Collider2D.h"
#include "host/render/Tilemap.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace scene {

namespace {

constexpr int32_t kNavTileSize = 256;
constexpr int kBakeDelayFrames = 3;
// The queue may hold this many requests; the 21st makes EnqueueUpdateRequest merge the lesser
// ones.
constexpr size_t kMostQueued = 20;
constexpr int32_t kSpawnTries = 20;
constexpr float kSpawnSpread = 2.0f;
constexpr float kWalkableReach = 0.5f;
constexpr float kSpawnFallbackReach = 4.0f;
constexpr int32_t kSpacingTries = 10;
constexpr int32_t kTreesBetweenPauses = 3;
constexpr float kTreePause = 0.1f;
// GetSpawnerPos returns this when it has no cell to offer, so its callers must compare against it
// before using the position.
const glm::vec3 kNoPosition{-1.0f, -1.0f, -1.0f};

// Draws points in the square around the origin and rejects those outside the circle, which keeps
// the spread even over the area; scaling a random angle and radius directly would crowd the
// centre.
glm::vec2 InsideUnitCircle() {
    auto& random = host::Random::Engine();
    for (;;) {
        const glm::vec2 p(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

bool InMask(int32_t layer, int32_t mask) {
    // The range test must come first, since shifting a 32-bit value by 32 or more, or by a
    // negative amount, is undefined. The unsigned cast lets layer 31 work too. Layer 3 with mask 8
    // gives true.
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

}  // namespace

void LumberyardNavigationManager::Log(const std::string& line) const {
    if (debugLogs) {
        host::LogInfo("{}", line);
    }
}

void LumberyardNavigationManager::Awake() {
    // A surface that is already assigned wins, then one on the same object, and only then is a new
    // one added, so the settings below have a surface to go to.
    if (!surface2D) {
        surface2D = gameObject().GetComponent<host::NavMeshSurface2D>();
    }
    if (!surface2D) {
        surface2D = gameObject().AddComponent<host::NavMeshSurface2D>();
    }
    surface2D->defaultArea = "Walkable";
    surface2D->layerMask = obstaclesLayer;
    surface2D->walkableLayer = walkableLayer;
    surface2D->tileSize = kNavTileSize;
    // The walkable colliders' extent, with the origin in it.
    worldBoundsMin = worldBoundsMax = glm::vec2(0.0f);
    const std::vector<host::Transform*> roots = host::World::Instance().RootsOf(gameObject());
    for (host::Transform* root : roots) {
        for (host::Collider2D* collider : root->gameObject().GetComponentsInChildren<host::Collider2D>(true)) {
            if (!InMask(collider->gameObject().layer(), walkableLayer)) {
                continue;
            }
            for (const glm::vec2& corner : collider->WorldOutline()) {
                // Because both corners start at zero, a single collider from x = 5 to x = 9 gives
                // bounds from 0 to 9, not from 5.
                worldBoundsMin = glm::min(worldBoundsMin, corner);
                worldBoundsMax = glm::max(worldBoundsMax, corner);
            }
        }
    }
}

void LumberyardNavigationManager::OnDestroy() {
    // The routines use surface2D, so they are stopped before its data is removed; otherwise a bake
    // or update could resume on a surface that has just been emptied.
    StopAllRoutines();
    if (surface2D && surface2D->hasData()) {
        surface2D->RemoveData();
    }
}

void LumberyardNavigationManager::InitBake() {
    StartRoutine(DelayedBake());
}

host::Routine LumberyardNavigationManager::DelayedBake() {
    // The map is looked up only after these three frame ends, so objects placed under the parent
    // in the meantime are found and take part in the bake.
    for (int i = 0; i < kBakeDelayFrames; ++i) {
        co_await host::EndOfFrame();
    }
    Log("[NavigationManager] Performing delayed full bake");
    if (surface2D) {
        host::Transform* parent = transform().parent();
        // The map is searched for beside this object, under the same parent. Without a parent or a
        // child of that name, collectParent becomes null and the build still runs.
        host::Transform* map = parent ? parent->Find("LumberyardMap") : nullptr;
        surface2D->collectParent = map;
        surface2D->BuildNavMesh();
    }
    Log("[NavigationManager] Full navmesh baked");
}

glm::ivec2 LumberyardNavigationManager::ChunkOf(glm::vec2 p) const {
    // Floor rather than a plain cast keeps the chunks equal in size across zero: with a cell size
    // of 10, x = 9.9 is in chunk 0 and x = -0.5 in chunk -1, where a cast would put both in 0.
    // gridCellSize must not be zero.
    return {static_cast<int32_t>(std::floor(p.x / gridCellSize)), static_cast<int32_t>(std::floor(p.y / gridCellSize))};
}

void LumberyardNavigationManager::AddDynamicObstacle(host::GameObject* obstacle, bool update) {
    if (!obstacle) {
        host::Fail("an obstacle is needed");
    }
    // insert reports whether the identity was new, so adding the same obstacle twice stops here
    // and queues no second request. With update false the obstacle is recorded without a refresh,
    // which lets a caller add many and ask once.
    if (!trackedObstacles.insert(obstacle->GetInstanceID()).second) {
        if (debugLogs) {
            host::LogWarning("[NavigationManager] Obstacle {} is already tracked", obstacle->name());
        }
        return;
    }
    if (update) {
        RequestNavMeshUpdate(glm::vec2(obstacle->transform().position()));
    }
}

void LumberyardNavigationManager::RemoveDynamicObstacle(host::GameObject* obstacle, bool update) {
    if (!obstacle) {
        host::Fail("an obstacle is needed");
    }
    // Both the identity and the position are read from the obstacle, so it must still exist when
    // it is removed here. An obstacle that was not tracked leaves the queue alone.
    if (trackedObstacles.erase(obstacle->GetInstanceID()) == 0) {
        if (debugLogs) {
            host::LogWarning("[NavigationManager] Obstacle {} not found in tracked obstacles", obstacle->name());
        }
        return;
    }
    if (update) {
        RequestNavMeshUpdate(glm::vec2(obstacle->transform().position()));
    }
}

void LumberyardNavigationManager::RequestNavMeshUpdate(glm::vec2 position) {
    EnqueueUpdateRequest(
        {std::make_shared<std::vector<glm::ivec2>>(1, ChunkOf(position)), NavMeshUpdatePriority::Normal});
}

void LumberyardNavigationManager::EnqueueUpdateRequest(NavMeshUpdateRequest request) {
    // The request goes in before the size is checked, so the newest one takes part in the merge as
    // well.
    updateQueue.push_back(std::move(request));
    if (updateQueue.size() > kMostQueued) {
        MergeLowPriority();
    }
}

void LumberyardNavigationManager::MergeLowPriority() {
    // The merge collects into a fresh list because copies of a request share chunkCoords through
    // the pointer; appending to an existing list would also change the request that a running
    // update holds.
    auto merged = std::make_shared<std::vector<glm::ivec2>>();
    std::vector<NavMeshUpdateRequest> kept;
    for (const NavMeshUpdateRequest& r : updateQueue) {
        if (r.priority <= NavMeshUpdatePriority::Normal) {
            // Low and Normal requests are joined in queue order and duplicate chunks stay. For
            // example, 21 Normal requests of one chunk each become one Normal request of 21
            // chunks, while High and Critical ones keep their own entries.
            merged->insert(merged->end(), r.chunkCoords->begin(), r.chunkCoords->end());
        } else {
            kept.push_back(r);
        }
    }
    updateQueue = std::move(kept);
    if (!merged->empty()) {
        EnqueueUpdateRequest({merged, NavMeshUpdatePriority::Normal});
    }
}

void LumberyardNavigationManager::Update() {
    const float now = host::Time::time();
    // An empty queue leaves lastUpdateTime as it was, so a request that arrives after a quiet
    // spell starts on the next Update instead of waiting out a new interval.
    if (updateQueue.empty() || now - lastUpdateTime < updateInterval) {
        return;
    }
    // The stable sort puts the highest priority first and keeps requests of equal priority in
    // order of arrival; a plain sort could let later ones overtake.
    std::stable_sort(
        updateQueue.begin(), updateQueue.end(),
        [](const NavMeshUpdateRequest& a, const NavMeshUpdateRequest& b) { return a.priority > b.priority; });
    if (activeUpdateTasks < maxAsyncTasks) {
        NavMeshUpdateRequest request = updateQueue.front();
        updateQueue.erase(updateQueue.begin());
        StartRoutine(RunUpdate(std::move(request)));
    }
    // The time moves on even when no slot was free, so a blocked request is tried again one
    // interval later, not on the next frame. At 0.5 seconds that means at most about two starts a
    // second.
    lastUpdateTime = now;
}

// The request is taken by value because the routine lives on after Update has erased the queue
// entry. Each way out must lower activeUpdateTasks again, or the slot stays taken and Update
// eventually starts nothing more.
host::Routine LumberyardNavigationManager::RunUpdate(NavMeshUpdateRequest request) {
    ++activeUpdateTasks;
    co_await host::NextFrame();
    // Before the first bake there is nothing to update: the request ends and frees its slot.
    if (!surface2D || !surface2D->hasData()) {
        --activeUpdateTasks;
        co_return;
    }
    {
        // The inner block ends the update handle's life before the slot is given back.
        // UpdateNavMesh takes no chunks, so the request's list only supplies the count for the
        // log.
        host::NavMeshUpdate update = surface2D->UpdateNavMesh();
        while (!update.isDone()) {
            co_await host::NextFrame();
        }
    }
    --activeUpdateTasks;
    Log(fmt::format("[NavigationManager] Async update completed for {} chunks", request.chunkCoords->size()));
}

int32_t LumberyardNavigationManager::GetAgentID() const {
    return surface2D ? surface2D->agentTypeID : 0;
}

// Tries up to 20 random points within 2 units and returns the first that has mesh within 0.5, as
// drawn and not moved onto the mesh. After that it takes the mesh point found near ori with a
// reach of 4. Getting ori back can mean no mesh or no hit, so it does not prove that the place is
// walkable.
glm::vec3 LumberyardNavigationManager::GetSpawnPos(glm::vec3 ori) const {
    const host::NavMesh* mesh = surface2D && surface2D->hasData() ? surface2D->mesh().get() : nullptr;
    if (!mesh) {
        return ori;
    }
    for (int32_t i = 0; i < kSpawnTries; ++i) {
        const glm::vec2 offset = InsideUnitCircle() * kSpawnSpread;
        const glm::vec3 candidate(ori.x + offset.x, ori.y + offset.y, ori.z);
        if (mesh->NearestPoint(candidate, kWalkableReach)) {
            return candidate;
        }
    }
    if (auto hit = mesh->NearestPoint(ori, kSpawnFallbackReach)) {
        return *hit;
    }
    return ori;
}

bool LumberyardNavigationManager::IsPositionWalkable(glm::vec3 position) const {
    // The hasData test guards the mesh access, so before the first bake each position counts as
    // not walkable.
    return surface2D && surface2D->hasData() && surface2D->mesh()->NearestPoint(position, kWalkableReach);
}

bool LumberyardNavigationManager::CanReach(glm::vec3 position, host::NavMeshAgent* agent) const {
    // Only a complete path counts; one that stops short of the position is a no, and so is a null
    // agent.
    return agent && agent->CalculatePath(position).status == host::NavMeshPathStatus::PathComplete;
}

void LumberyardNavigationManager::PrecalculateValidCells(host::Transform* nodeMap, int32_t blockCount) {
    if (!nodeMap) {
        host::Fail("the tree cells need their map");
    }
    // The five lists are parallel, with one entry per block, so they are cleared and refilled
    // together. Calling this again also restarts the cell cursors that GetSpawnerPos advances.
    validCells.clear();
    placedTreePositions.clear();
    currentCellIndex.clear();
    tilemaps.clear();
    blockArea.clear();
    for (int32_t b = 0; b < blockCount; ++b) {
        // Child names count from one while the lists count from zero: block 0 reads TreeTile1 and
        // node_area1.
        const int32_t n = b + 1;
        std::vector<glm::ivec3> cells;
        host::Transform* trees = nodeMap->Find(fmt::format("TreeTile{}", n));
        host::Transform* area = nodeMap->Find(fmt::format("node_area{}", n));
        host::Tilemap* map = trees ? trees->gameObject().GetComponent<host::Tilemap>() : nullptr;
        if (map) {
            const auto [lo, hi] = map->cellBounds();
            // The upper bound is left out: lo.x = -2 and hi.x = 3 test the columns -2 to 2.
            for (int32_t i = lo.x; i < hi.x; ++i) {
                for (int32_t j = lo.y; j < hi.y; ++j) {
                    if (map->HasTile({i, j})) {
                        cells.emplace_back(i, j, 0);
                    }
                }
            }
        }
        // A Fisher-Yates shuffle from the back: four cells swap at k = 3, 2 and 1. Empty and
        // single-cell lists skip the loop. It relies on Range leaving out its upper bound, so that
        // r lies in 0 to k.
        for (size_t k = cells.size(); k-- > 1;) {
            const auto r = static_cast<size_t>(host::Random::Engine().Range(0, static_cast<int32_t>(k) + 1));
            std::swap(cells[k], cells[r]);
        }
        // A block whose tilemap is missing still gets its entries, with no cells and a null map,
        // because skipping it would shift the index of each later block.
        validCells.push_back(std::move(cells));
        placedTreePositions.emplace_back();
        currentCellIndex.push_back(0);
        tilemaps.emplace_back(map);
        blockArea.emplace_back(area ? &area->gameObject() : nullptr);
    }
}

host::Tilemap* LumberyardNavigationManager::BlockMap(int32_t blockIndex) const {
    // One check covers the callers' other list lookups too, since PrecalculateValidCells gives
    // those lists the same length. It also catches a tilemap that was absent from the start.
    if (blockIndex < 0 || static_cast<size_t>(blockIndex) >= tilemaps.size() || !tilemaps[blockIndex]) {
        host::Fail("there is no block {}", blockIndex);
    }
    return tilemaps[static_cast<size_t>(blockIndex)].get();
}

glm::vec3 LumberyardNavigationManager::GetRandomPos(int32_t blockIndex) const {
    const host::Tilemap* map = BlockMap(blockIndex);
    const auto& cells = validCells[static_cast<size_t>(blockIndex)];
    if (cells.empty()) {
        host::Fail("block {} has no tree cells", blockIndex);
    }
    auto& random = host::Random::Engine();
    // The cell is drawn with replacement and currentCellIndex stays put, so the same cell may come
    // up again and GetSpawnerPos loses none.
    const glm::ivec3 cell = cells[static_cast<size_t>(random.Range(0, static_cast<int32_t>(cells.size())))];
    const float rx = random.Value(), ry = random.Value();
    return map->CellToWorld(glm::ivec2(cell)) + map->tileAnchor +
           glm::vec3(map->cellSize.x * rx, map->cellSize.y * ry, 0.0f);
}

int32_t LumberyardNavigationManager::GetPlayerTilemapIndex(glm::vec3 p, int32_t blockCount) const {
    for (int32_t b = 0; b < blockCount && static_cast<size_t>(b) < blockArea.size(); ++b) {
        const host::GameObject* area = blockArea[static_cast<size_t>(b)].get();
        const host::Transform* c1 = area ? area->transform().Find("pos_1") : nullptr;
        const host::Transform* c2 = area ? area->transform().Find("pos_2") : nullptr;
        if (!c1 || !c2) {
            continue;
        }
        const glm::vec3 p1 = c1->position(), p2 = c2->position();
        // pos_1 is the upper left corner and pos_2 the lower right. The top edge is excluded and
        // the bottom included, so of two stacked blocks just one owns the shared edge: with
        // corners (0, 10) and (8, 0), the point (3, 0) is inside and (3, 10) is not.
        if (p1.x <= p.x && p.x <= p2.x && p2.y <= p.y && p.y < p1.y) {
            return b;
        }
    }
    return -1;
}

bool LumberyardNavigationManager::SpacingOk(int32_t block, glm::vec3 position, float minSpacing) const {
    if (placedTreePositions.empty()) {
        return true;
    }
    const auto& placed = placedTreePositions[static_cast<size_t>(block)];
    glm::vec2 at(position);
    for (int32_t t = 0; t < kSpacingTries; ++t) {
        const bool clear = std::none_of(placed.begin(), placed.end(),
                                        [&](glm::ivec2 q) { return glm::distance(glm::vec2(q), at) < minSpacing; });
        if (clear) {
            return true;
        }
        at += InsideUnitCircle() * minSpacing * 0.5f;
    }
    return false;
}

glm::vec3 LumberyardNavigationManager::GetSpawnerPos(int32_t blockIndex, float minSpacing, int32_t maxAttempts) {
    // This check also makes the loop below finite, as attempt starts at 1 and must reach a
    // positive maxAttempts.
    if (maxAttempts <= 0) {
        return kNoPosition;
    }
    const host::Tilemap* map = BlockMap(blockIndex);
    auto& next = currentCellIndex[static_cast<size_t>(blockIndex)];
    const auto& cells = validCells[static_cast<size_t>(blockIndex)];
    auto& random = host::Random::Engine();
    for (int32_t attempt = 1;; ++attempt) {
        if (static_cast<size_t>(next) >= cells.size()) {
            return kNoPosition;
        }
        // next is a reference into currentCellIndex, so a cell is used up even if its candidate is
        // rejected, and later calls carry on behind it. When the shuffled cells run out, the block
        // yields kNoPosition until the cells are calculated again.
        const glm::ivec3 cell = cells[static_cast<size_t>(next++)];
        const float rx = random.Range(-0.5f, 0.5f), ry = random.Range(-0.5f, 0.5f);
        const glm::vec3 candidate = map->CellToWorld(glm::ivec2(cell)) + map->tileAnchor +
                                    glm::vec3(map->cellSize.x * rx, map->cellSize.y * ry, 0.0f);
        // The last attempt is accepted whatever its spacing: with maxAttempts 3, the third
        // candidate is returned even when it is too close.
        if (SpacingOk(blockIndex, candidate, minSpacing) || attempt >= maxAttempts) {
            return candidate;
        }
    }
}

float LumberyardNavigationManager::CalculatePathLength(const std::vector<glm::vec3>& corners) {
    float total = 0.0f;
    // Starting at 1 pairs each corner with the one before it, so an empty or single-corner path
    // has length 0. Corners (0, 0), (3, 4) and (3, 10) give 5 + 6 = 11.
    for (size_t i = 1; i < corners.size(); ++i) {
        total += glm::distance(corners[i - 1], corners[i]);
    }
    return total;
}

void LumberyardNavigationManager::GetNearestTreeToPlayer(host::NavMeshAgent* playerAgent,
                                                         std::vector<glm::vec3> treePos, host::script::Function lua) {
    if (!playerAgent) {
        host::Fail("the nearest tree needs the player's agent");
    }
    // The search spans several frames, so the list and callback are moved into the routine and the
    // answer arrives through the callback, not as a return value.
    StartRoutine(NearestTree(playerAgent, std::move(treePos), std::move(lua)));
}

host::Routine LumberyardNavigationManager::NearestTree(host::Ref<host::NavMeshAgent> agent,
                                                       std::vector<glm::vec3> trees, host::script::Function lua) {
    size_t best = 0;
    float shortest = std::numeric_limits<float>::max();
    int32_t processed = 0;
    for (size_t i = 0; i < trees.size(); ++i) {
        // The agent may be destroyed during a pause, so it is tested again before each path; if it
        // is gone, the search ends without calling the script.
        if (!agent) {
            co_return;
        }
        // A tree that no path reaches counts as processed and is passed over.
        const host::NavMeshPath path = agent->CalculatePath(trees[i]);
        ++processed;
        const float length = CalculatePathLength(path.corners);
        // The strict comparison keeps the earlier of two equally near trees. Paths of zero length
        // are passed over, since they would otherwise beat each real walk.
        if (path.status == host::NavMeshPathStatus::PathComplete && length > 0.0f && length < shortest) {
            shortest = length;
            best = i;
        }
        // Path searches are spread over time: ten trees pause after the third, sixth and ninth,
        // which adds about 0.3 seconds.
        if (processed % kTreesBetweenPauses == 0) {
            co_await host::Seconds(kTreePause);
        }
    }
    // Lua lists count from one, so the index is shifted before it is handed over.
    lua.Call(static_cast<int32_t>(best + 1));
}

void LumberyardNavigationManager::Describe(host::script::Class<LumberyardNavigationManager>& c) {
    c.Extends<host::Component>();
    // The strings are the names under which the members are described, so a C++ rename leaves them
    // valid, while changing a string affects whoever uses that name.
    c.Field("surface2D", &LumberyardNavigationManager::surface2D);
    c.Field("obstaclesLayer", &LumberyardNavigationManager::obstaclesLayer);
    c.Field("walkableLayer", &LumberyardNavigationManager::walkableLayer);
    c.Saved("gridCellSize", &LumberyardNavigationManager::gridCellSize);
    c.Saved("updateInterval", &LumberyardNavigationManager::updateInterval);
    c.Saved("maxAsyncTasks", &LumberyardNavigationManager::maxAsyncTasks);
    c.Saved("showNavMesh", &LumberyardNavigationManager::showNavMesh);
    c.Saved("debugLogs", &LumberyardNavigationManager::debugLogs);
    c.Method("InitBake", &LumberyardNavigationManager::InitBake);
    c.Method("AddDynamicObstacle", &LumberyardNavigationManager::AddDynamicObstacle);
    c.Method("RemoveDynamicObstacle", &LumberyardNavigationManager::RemoveDynamicObstacle);
    c.Method("RequestNavMeshUpdate", &LumberyardNavigationManager::RequestNavMeshUpdate);
    c.Method("GetAgentID", &LumberyardNavigationManager::GetAgentID);
    c.Method("GetSpawnPos", &LumberyardNavigationManager::GetSpawnPos);
    c.Method("IsPositionWalkable", &LumberyardNavigationManager::IsPositionWalkable);
    c.Method("CanReach", &LumberyardNavigationManager::CanReach);
    c.Method("PrecalculateValidCells", &LumberyardNavigationManager::PrecalculateValidCells);
    c.Method("GetRandomPos", &LumberyardNavigationManager::GetRandomPos);
    c.Method("GetPlayerTilemapIndex", &LumberyardNavigationManager::GetPlayerTilemapIndex);
    c.Method("GetSpawnerPos", &LumberyardNavigationManager::GetSpawnerPos);
    c.Method("GetNearestTreeToPlayer", &LumberyardNavigationManager::GetNearestTreeToPlayer);
}

}  // namespace scene
