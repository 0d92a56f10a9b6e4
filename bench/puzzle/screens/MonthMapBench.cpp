// The monthly challenge map over the packed content, measured before GL is called:
//  - the worst frame of its first opening, which loads the month's template and makes its path of a hundred
//    levels;
//  - a frame of scrolling the path with the finger (frame and collection) and its draw calls (each node's
//    number is drawn from the font between two nodes, so a node and its number take a call each).

#include "PuzzleScene.h"

#include "host/graph/World.h"
#include "host/input/Input.h"
#include "host/render/DrawList.h"
#include "host/render/GraphicsDevice.h"
#include "host/widgets/Presenter.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/NewChallengeLevelPanel.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/UIManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using minigame_6::UIManager;
using minigame_6::UIPanelName;

using puzzle_bench::kFrame;
constexpr const char* kLevel = "3_1##";

double TimedFrame() {
    host::DrawList list;
    const auto start = std::chrono::steady_clock::now();
    host::World::Instance().Frame(kFrame);
    host::Presenter::Collect(list);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

// The home screen of a player past the tutorial, with this month's levels stored.
void StartHome() {
    host::Preferences& store = puzzle_bench::InstallHost();
    store.SetInt("GUIDE_STEP", 99);
    store.SetInt("ACCEPT_PRIVACY", 1);
    puzzle_bench::StartScene();
    auto& data = minigame_6::DataManager::Instance();
    const host::DateTime& month = data.SelectedChallengeDate;
    for (int32_t level = 1; level <= minigame_6::DataManager::LEVEL_MAX; ++level) {
        data.SaveDownloadLevelData(month.Year(), month.Month(), level, kLevel);
    }
    data.SetCurrentLevel(month.Year(), month.Month(), 40);
}

void BM_MonthMapFirstOpen(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartHome();
        state.ResumeTiming();
        UIManager::Instance().GetUI<minigame_6::MainPanel>(UIPanelName::MainPanel)->ClickChallenge();
        for (int i = 0; i < 30; ++i) {
            worst = std::max(worst, TimedFrame());
        }
    }
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_MonthMapFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MonthMapScrollFrame(benchmark::State& state) {
    StartHome();
    UIManager::Instance().GetUI<minigame_6::MainPanel>(UIPanelName::MainPanel)->ClickChallenge();
    for (int i = 0; i < 60; ++i) {
        host::World::Instance().Frame(kFrame);
    }
    auto device = host::GraphicsDevice::CreateHeadless(host::Screen::width(), host::Screen::height());
    const glm::vec2 at{375.0f, 700.0f};
    host::Input::FingerDown(0, at);
    host::World::Instance().Frame(kFrame);
    host::DrawList list;
    int32_t step = 0;
    for (auto _ : state) {
        // Up and down by a few pixels a frame, so that the path moves every frame.
        const float y = 700.0f + 12.0f * static_cast<float>(step % 40 < 20 ? step % 20 : 20 - step % 20);
        ++step;
        host::Input::FingerMove(0, {at.x, y});
        host::World::Instance().Frame(kFrame);
        host::Presenter::Collect(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    device->BeginFrame(host::Color{});
    device->Draw(list);
    state.counters["draw_calls"] = device->stats().drawCalls;
    host::Input::FingerUp(0, at);
    host::World::Instance().Frame(kFrame);
}
BENCHMARK(BM_MonthMapScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
