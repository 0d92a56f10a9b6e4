// The cost of one frame of city traffic with 200 cars on a grid of 36 crossings with lights, everything but the
// drawing: the lights, the exit choices, the car-ahead and lane rules and the motion. The frame is timed after
// a minute of traffic, when the cars are spread over the map.

#include "host/graph/GameObject.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/render/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Register.h"
#include "scene/CityTraffic.h"
#include "scene/CityVehicle.h"
#include "scene/Register.h"

#include <benchmark/benchmark.h>

namespace {

using scene::CityTraffic;

// Six by six gives the 36 crossings; the outer ring of edge nodes adds six on each side, 60 nodes
// in all.
constexpr int kGrid = 6;
constexpr float kStep = 160.0f;
// Indexed by heading: 0 up-left, 1 down-left, 2 down-right, 3 up-right. From heading h, (h + 1) %
// 4 is a left turn and (h + 3) % 4 points to the right-hand side.
const glm::vec2 kUnit[4] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};

// Grid crossing (i, j) lies i steps up-right and j steps up-left of the origin; (-1 or kGrid) are the edges.
int Index(int i, int j) {
    // Crossings take 0 to 35, then each side takes six: 36 to 41 for j below the grid, 42 to 47
    // for j past it, 48 to 53 for i below and 54 to 59 for i past. A corner of the ring has no
    // index of its own: (-1, -1) would give 35, which is crossing (5, 5), so callers must leave
    // corners out.
    if (i >= 0 && i < kGrid && j >= 0 && j < kGrid) {
        return i * kGrid + j;
    }
    const int edge = kGrid * kGrid;
    if (j < 0)
        return edge + i;
    if (j >= kGrid)
        return edge + kGrid + i;
    if (i < 0)
        return edge + 2 * kGrid + j;
    return edge + 3 * kGrid + j;
}

CityTraffic::CrossNode Node(int i, int j, bool edge) {
    CityTraffic::CrossNode n;
    n.outMap = edge;
    // Half a step along each diagonal: (1, 0) lies at (1080, 280) and (0, 1) at (920, 280).
    const glm::vec2 c = glm::vec2(1000, 200) + kStep * (float(i) * kUnit[3] + float(j) * kUnit[0]) * 0.5f;
    for (int k = 0; k < 4; ++k) {
        // Slot k is the point before the centre for heading k + 1, slot 4 + k the point past it
        // for heading k. Both sit 8 units to the right of their heading, so going straight on
        // keeps one line. For k = 0 they are c + (16, 32) and c + (-16, 32).
        const int h = (k + 1) % 4;
        const glm::vec2 lane = 8.0f * kUnit[(h + 3) % 4];
        n.corners[static_cast<size_t>(k)] = c - 24.0f * kUnit[h] + lane;
        n.corners[static_cast<size_t>(4 + k)] = c + 24.0f * kUnit[k] + 8.0f * kUnit[(k + 3) % 4];
    }
    return n;
}

std::vector<CityTraffic::CrossNode> Grid(std::vector<int16_t>& starts) {
    std::vector<CityTraffic::CrossNode> nodes(static_cast<size_t>(kGrid * kGrid + 4 * kGrid));
    const int step[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};  // by heading: (di, dj)
    for (int i = -1; i <= kGrid; ++i) {
        for (int j = -1; j <= kGrid; ++j) {
            const bool inI = i >= 0 && i < kGrid, inJ = j >= 0 && j < kGrid;
            if (!inI && !inJ) {
                continue;
            }
            const bool edge = !(inI && inJ);
            CityTraffic::CrossNode n = Node(i, j, edge);
            for (int h = 0; h < 4; ++h) {
                const int ni = i + step[h][0], nj = j + step[h][1];
                const bool nInI = ni >= 0 && ni < kGrid, nInJ = nj >= 0 && nj < kGrid;
                // An edge node links just to the crossing beside it, not along the rim: (-1, 2)
                // keeps (0, 2) and drops (-1, 3), (-1, 1) and (-2, 2).
                if ((!nInI && !nInJ) || (edge && !(nInI && nInJ)) || ni < -1 || ni > kGrid || nj < -1 || nj > kGrid) {
                    continue;
                }
                n.nexts[static_cast<size_t>(h)] = static_cast<int16_t>(Index(ni, nj));
                // Roads run both ways, so the neighbour on side h is also the one cars come from
                // on that side: prevs goes by side, not by the heading of the arriving car.
                n.prevs[static_cast<size_t>(h)] = static_cast<int16_t>(Index(ni, nj));
            }
            nodes[static_cast<size_t>(Index(i, j))] = n;
            if (edge) {
                starts.push_back(static_cast<int16_t>(Index(i, j)));
            }
        }
    }
    return nodes;
}

void BM_CityFrame(benchmark::State& state) {
    host::RegisterWidgetClasses();
    scene::RegisterSceneClasses();
    host::World::Instance().Reset();
    host::CanvasUpdates::Install();
    host::Screen::SetSize(750, 1334);
    auto& canvas = *host::GameObject::Create("Canvas", nullptr, true);
    canvas.AddComponent<host::Canvas>();
    auto& panel = *host::GameObject::Create("Panel", &canvas.transform(), true);
    static_cast<host::RectTransform&>(panel.transform()).setSizeDelta({2000, 1500});
    auto& holder = *host::GameObject::Create("Traffic", &panel.transform(), true);
    holder.SetActive(false);
    auto* traffic = holder.AddComponent<CityTraffic>();
    std::vector<int16_t> starts;
    traffic->vehicleCrosses = Grid(starts);
    // Of the 24 edge nodes the first 20 stay, which drops 56 to 59; ten cars for each of the 20
    // make the 200.
    starts.resize(20);
    traffic->vehicleStarts = starts;
    auto& cars = *host::GameObject::Create("node_vehicles", &holder.transform(), true);
    for (size_t k = 0; k < starts.size(); ++k) {
        auto& car = *host::GameObject::Create("act_vehicle" + std::to_string(k), &cars.transform(), true);
        for (int p = 0; p < 4; ++p) {
            host::GameObject::Create("pic", &car.transform(), true);
        }
        car.AddComponent<scene::CityVehicle>();
    }
    holder.SetActive(true);
    host::World::Instance().Frame(1.0 / 60.0);
    traffic->AddVehicles(10);
    // 3,600 steps, outside the timed loop. The library may call this function several times to
    // settle its iteration count, and each call rebuilds the map and repeats this minute.
    for (int f = 0; f < 60 * 60; ++f) {
        host::World::Instance().Frame(1.0 / 60.0);
    }
    for (auto _ : state) {
        host::World::Instance().Frame(1.0 / 60.0);
    }
    state.counters["agents"] = static_cast<double>(traffic->listVehicles.size());
    host::World::Instance().Reset();
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
