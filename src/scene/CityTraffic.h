#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/script/Function.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace host {
class GameObject;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

class CityVehicle;
class SiblingSwitchLink;

// The city map's traffic: cars drive a grid of crossings whose lights cycle through twelve phases, keep their
// distance, yield to the map's own walker and rest out of sight between trips; walkers follow the pavement
// graph, switch drawing layers at buildings and leave at the map's edge. Headings are the screen's diagonals:
// 0 up-left, 1 down-left, 2 down-right, 3 up-right.
class CityTraffic : public host::Component {
public:
    struct CrossNode {
        bool outMap = false;
        uint8_t stateless = 0;
        std::array<glm::vec2, 8> corners{};
        std::array<int16_t, 4> prevs{-1, -1, -1, -1};
        std::array<int16_t, 4> nexts{-1, -1, -1, -1};
        std::array<int16_t, 4> lastTurns{-1, -1, -1, -1};
        int32_t state = 0;
        float stateTimer = 0.0f;
    };
    struct RoadNode {
        glm::vec2 pos{0.0f};
        std::vector<int16_t> nexts;
        std::vector<int16_t> outlets;
        bool isConnector = false;
        bool isLower = false;
    };
    struct BlockNode {
        uint8_t id = 0;
        std::vector<int16_t> corners;
    };

    static constexpr std::array<float, 12> s_stateSec{1.2f, 0.3f, 0.6f, 2.4f, 0.6f, 1.2f,
                                                      1.2f, 0.3f, 0.6f, 2.4f, 0.6f, 1.2f};

    CityTraffic() { UseHooks(host::kUpdate); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetVehicleCallback(host::script::Function v_callback, host::script::Function s_callback);
    void AddVehicles(int32_t times);
    int32_t SrcCount() const { return srcCount; }
    glm::vec2 RoadRandPos(glm::vec2 viewSize) const;
    void FinishTarget(CityVehicle* vehicle, int32_t target);
    void WalkerBorn(int32_t bornIdx, int32_t wId, host::GameObject* tr_walker, float speed);
    void WalkerBornRandom(std::vector<int32_t> blocks, host::Transform* walker_root);
    void WalkerExit(int32_t tag);
    int32_t WalkerDir(int32_t tag) const;
    void SetWalkerSpeed(int32_t tag, float speed);

    // A resting car's trip from its source; when it cannot leave yet it tries again next frame.
    void StartTarget(int32_t tag);
    // The exit choice at crossing `cross`: true when the car got a route, else it waits there.
    bool moveAcross(CityVehicle& car, int32_t cross);
    bool mayCollide(const CityVehicle& car) const;
    bool shouldYield(const CityVehicle& car, CityVehicle& walker) const;
    void checkState(CrossNode& node) const;
    // The first agent with the tag (cars come first), or none.
    CityVehicle* FindByTag(int32_t tag) const;
    int32_t CarCount() const;

    static void Describe(host::script::Class<CityTraffic>& c);

    std::vector<CrossNode> vehicleCrosses;
    std::vector<int16_t> vehicleStarts;
    std::vector<BlockNode> walkStartBlocks;
    std::vector<RoadNode> walkNodes;
    int32_t srcCount = 0;
    int32_t crossCount = 0;
    std::vector<host::Ref<CityVehicle>> listVehicles;
    glm::vec2 area{1.0f, 1.0f};
    bool walkLand = false;
    std::vector<host::Ref<SiblingSwitchLink>> listWalkLinks;

private:
    void ChangePhases(float dt, size_t agents);
    void FinishWalker(CityVehicle& walker, int32_t node);
    void calcHierachy(CityVehicle& walker, int32_t node, bool entering);
    void walker_out(CityVehicle& walker);
    void TakeLabelBack(CityVehicle& walker);
    void SetUpWalkLinks();
    void Remove(const CityVehicle& agent);

    host::script::Function vehicle_callback, start_callback;
    host::Ref<host::Transform> nodeVehicles;
};

}  // namespace scene
