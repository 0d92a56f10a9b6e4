#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/graph/Routine.h"
#include "host/script/Function.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace host {
class GameObject;
class NavMeshAgent;
class NavMeshSurface2D;
class Tilemap;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

// The lumber yard's navigation service: bakes the walkable map into a navigation mesh a few frames after it is
// asked, keeps it current through a small prioritised queue of asynchronous updates, and answers the scripts:
// spawn points, walkability and reach, the shuffled tree cells of each block, which block holds a position, and
// which tree an agent reaches by the shortest walk.
class LumberyardNavigationManager : public host::Component {
public:
    enum class NavMeshUpdatePriority : int32_t { Low = 0, Normal = 1, High = 2, Critical = 3 };
    struct NavMeshUpdateRequest {
        std::shared_ptr<std::vector<glm::ivec2>> chunkCoords;
        NavMeshUpdatePriority priority = NavMeshUpdatePriority::Normal;
        bool operator==(const NavMeshUpdateRequest&) const = default;
    };

    LumberyardNavigationManager() { UseHooks(host::kUpdate); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InitBake();
    void AddDynamicObstacle(host::GameObject* obstacle, bool update);
    void RemoveDynamicObstacle(host::GameObject* obstacle, bool update);
    void RequestNavMeshUpdate(glm::vec2 position);
    int32_t GetAgentID() const;
    glm::vec3 GetSpawnPos(glm::vec3 ori_pos) const;
    bool IsPositionWalkable(glm::vec3 position) const;
    bool CanReach(glm::vec3 position, host::NavMeshAgent* agent) const;
    void PrecalculateValidCells(host::Transform* nodeMap, int32_t blockCount);
    glm::vec3 GetRandomPos(int32_t blockIndex) const;
    int32_t GetPlayerTilemapIndex(glm::vec3 worldPos, int32_t blockCount) const;
    glm::vec3 GetSpawnerPos(int32_t blockIndex, float minSpacing, int32_t maxAttempts);
    void GetNearestTreeToPlayer(host::NavMeshAgent* playerAgent, std::vector<glm::vec3> treePos,
                                host::script::Function lua);
    void EnqueueUpdateRequest(NavMeshUpdateRequest request);
    static float CalculatePathLength(const std::vector<glm::vec3>& corners);

    static void Describe(host::script::Class<LumberyardNavigationManager>& c);

    host::Ref<host::NavMeshSurface2D> surface2D;
    int32_t obstaclesLayer = 0;
    int32_t walkableLayer = 0;
    float gridCellSize = 10.0f;
    float updateInterval = 0.5f;
    int32_t maxAsyncTasks = 2;
    bool showNavMesh = true;
    bool debugLogs = true;
    std::vector<NavMeshUpdateRequest> updateQueue;
    int32_t activeUpdateTasks = 0;
    float lastUpdateTime = 0.0f;
    glm::vec2 worldBoundsMin{0.0f}, worldBoundsMax{0.0f};
    std::vector<std::vector<glm::ivec3>> validCells;
    std::vector<std::vector<glm::ivec2>> placedTreePositions;
    std::vector<int32_t> currentCellIndex;

private:
    glm::ivec2 ChunkOf(glm::vec2 position) const;
    void MergeLowPriority();
    bool SpacingOk(int32_t block, glm::vec3 position, float minSpacing) const;
    host::Tilemap* BlockMap(int32_t blockIndex) const;
    void Log(const std::string& line) const;
    host::Routine DelayedBake();
    host::Routine RunUpdate(NavMeshUpdateRequest request);
    host::Routine NearestTree(host::Ref<host::NavMeshAgent> agent, std::vector<glm::vec3> trees,
                              host::script::Function lua);

    std::set<int32_t> trackedObstacles;  // by identity
    std::vector<host::Ref<host::Tilemap>> tilemaps;
    std::vector<host::Ref<host::GameObject>> blockArea;
};

}  // namespace scene
