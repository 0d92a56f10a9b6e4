// The classic game on its real screen over the packed content, measured before GL is called:
//  - a frame of dragging a piece over the board (frame and collection; the budget is 0.5 ms for the median
//    frame) and the draw calls of that frame (at most 30);
//  - the worst frame of a drop that clears two lines and deals a new tray (the budget is 4 ms), each frame at
//    its best of five runs; the worst of any run is given too.

#include "PuzzleScene.h"

#include "host/graph/World.h"
#include "host/input/Input.h"
#include "host/render/DrawList.h"
#include "host/render/GraphicsDevice.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/RectTransform.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/services/UIManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using minigame_6::Minigame6GameManager;
using minigame_6::UIManager;
using minigame_6::UIPanelName;

using puzzle_bench::Frames;
using puzzle_bench::kFrame;
constexpr size_t kDropFrames = 120;  // two seconds: the drop, the clear and its effects, and the new tray
constexpr double kNever = 1e9;

// A saved classic game with the two bottom lines one cell short of full, resumed from the home screen.
minigame_6::GamePanel& StartGame() {
    host::Preferences& store = puzzle_bench::InstallHost();
    std::string board;
    for (int32_t y = 0; y < 2; ++y) {
        for (int32_t x = 0; x < 7; ++x) {
            board += fmt::format("{},{}_{}=", x, y, (x + y) % 8 + 1);
        }
    }
    store.SetString("MAPDATA_CLASSIC", board);
    store.SetString("BLOCKDATA_CLASSIC", "1_3,,,");  // one vertical bar; its drop empties the tray
    store.SetInt("GUIDE_STEP", 99);
    store.SetInt("ACCEPT_PRIVACY", 1);
    puzzle_bench::StartScene();
    UIManager::Instance().GetUI<minigame_6::MainPanel>(UIPanelName::MainPanel)->ClickClassical();
    Frames(180);
    return *UIManager::Instance().GetUI<minigame_6::GamePanel>(UIPanelName::GamePanel);
}

glm::vec2 Screen(const glm::vec3& world) {
    return host::RectTransform::WorldToScreenPoint(nullptr, world);
}

// The finger's point that puts the lifted piece of slot 0 with its centre on a board point.
glm::vec2 FingerFor(minigame_6::GamePanel& bar, glm::vec3 rest, glm::vec2 boardPoint) {
    host::Transform& holder = *Minigame6GameManager::Instance().CubeBornPos[0];
    const glm::vec3 target = bar.node_map->TransformPoint({boardPoint, 0.0f});
    const glm::vec3 lift = holder.parent()->TransformPoint({0.0f, minigame_6::DraggableBlock::OffsetY(), 0.0f}) -
                           holder.parent()->position();
    return Screen(rest + (target - rest - lift) / minigame_6::DraggableBlock::OFFSET_RATE);
}

void BM_DragFrame(benchmark::State& state) {
    minigame_6::GamePanel& bar = StartGame();
    auto device = host::GraphicsDevice::CreateHeadless(host::Screen::width(), host::Screen::height());
    const glm::vec3 rest = Minigame6GameManager::Instance().CubeBornPos[0]->position();
    host::Input::FingerDown(0, Screen(rest));
    Frames(2);
    host::DrawList list;
    int32_t step = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        // Over the board's cells, one a frame, so that the preview moves every frame.
        const float x = -252.0f + 84.0f * static_cast<float>(step % 7);
        const float y = -168.0f + 84.0f * static_cast<float>((step / 7) % 5);
        ++step;
        const auto start = std::chrono::steady_clock::now();
        host::Input::FingerMove(0, FingerFor(bar, rest, {x, y}));
        host::World::Instance().Frame(kFrame);
        host::Presenter::Collect(list);
        benchmark::DoNotOptimize(list.vertices().data());
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    device->BeginFrame(host::Color{});
    device->Draw(list);
    state.counters["draw_calls"] = device->stats().drawCalls;
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    host::Input::FingerUp(0, FingerFor(bar, rest, {0.0f, 0.0f}));
    Frames(2);
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

void BM_WorstFrameOfADrop(benchmark::State& state) {
    double worst = 0;
    // Every run plays the same drop: the figure is the worst frame with each frame at its best run, so that a
    // frame that lost the processor on a busy machine does not stand for the cost of that frame.
    std::vector<double> best(kDropFrames, kNever);
    for (auto _ : state) {
        state.PauseTiming();
        minigame_6::GamePanel& bar = StartGame();
        const glm::vec3 rest = Minigame6GameManager::Instance().CubeBornPos[0]->position();
        const glm::vec2 from = Screen(rest);
        const glm::vec2 to = FingerFor(bar, rest, {294.0f, -252.0f});  // the bar's centre between [7, 0] and [7, 1]
        state.ResumeTiming();
        host::Input::FingerDown(0, from);
        Frames(1);
        for (int i = 0; i < 8; ++i) {
            const float f = static_cast<float>(i + 1) / 8.0f;
            host::Input::FingerMove(0, from + (to - from) * f);
            Frames(1);
        }
        Frames(4);
        host::DrawList list;
        host::Input::FingerUp(0, to);
        // The drop, the clear and its effects, and the new tray.
        for (size_t i = 0; i < kDropFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            host::World::Instance().Frame(kFrame);
            host::Presenter::Collect(list);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            worst = std::max(worst, took.count());
            best[i] = std::min(best[i], took.count());
        }
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_frame_best_run_ms"] = *std::max_element(best.begin(), best.end());
    // 1 when the drop cleared the two lines (the figure is meaningless otherwise).
    state.counters["cleared"] = Minigame6GameManager::Instance().MapCube(0, 0)->IsEmpty() ? 1 : 0;
}
BENCHMARK(BM_WorstFrameOfADrop)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
