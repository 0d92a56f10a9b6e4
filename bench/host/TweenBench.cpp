// The cost of animation: a frame in which 1,000 objects are moved by 1,000 tweens (each its own endless
// back-and-forth move), against the same frame with the objects standing still; then the same for 1,000
// images of a canvas, with the UI rebuild of the frame and the collection of what it draws (GL is not called).

#include "host/graph/GameObject.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/render/DrawList.h"
#include "host/render/Screen.h"
#include "host/tween/RectTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Image.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/Register.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

constexpr int kObjects = 1000;
constexpr int kFrames = 600;

// Seconds of `frames` frames, each followed by `after` (what the frame hands to GL, where there is any).
double TimeFrames(int frames, const std::function<void()>& after) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        host::World::Instance().Frame(1.0 / 60.0);
        if (after) {
            after();
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times frames with the objects that `build` makes standing still, then once `animate` has given each its
// tween; reports both frames and the difference.
template <typename Build, typename Animate>
void StillThenMoving(benchmark::State& state, Build build, Animate animate, const std::function<void()>& after = {}) {
    double still = 0, moving = 0;
    for (auto _ : state) {
        host::World::Instance().Reset();
        auto objects = build();
        TimeFrames(2, after);
        still += TimeFrames(kFrames, after);
        for (int i = 0; i < kObjects; ++i) {
            const float x = static_cast<float>(i % 40) * 10.0f;
            animate(*objects[i], x, 0.5f + 0.001f * static_cast<float>(i)).SetLoops(-1, host::tween::LoopType::Yoyo);
        }
        TimeFrames(2, after);
        moving += TimeFrames(kFrames, after);
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["still_frame_us"] = still / frames * 1e6;
    state.counters["tween_frame_us"] = moving / frames * 1e6;
    state.counters["tweens_us"] = (moving - still) / frames * 1e6;
    host::World::Instance().Reset();
}

void BM_ThousandTweensFrame(benchmark::State& state) {
    host::RegisterGraphClasses();
    StillThenMoving(
        state,
        [] {
            auto root = host::GameObject::Create("root");
            std::vector<host::Transform*> nodes;
            for (int i = 0; i < kObjects; ++i) {
                nodes.push_back(&host::GameObject::Create("node", &root->transform())->transform());
            }
            return nodes;
        },
        [](host::Transform& t, float x, float d) {
            return host::tween::LocalMove(t, {x, 100.0f, 0.0f}, d);
        });
}
BENCHMARK(BM_ThousandTweensFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ThousandImagesFrame(benchmark::State& state) {
    host::DrawList list;
    host::RegisterWidgetClasses();
    host::RegisterGraphClasses();
    StillThenMoving(
        state,
        [] {
            host::CanvasUpdates::Install();
            host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
            auto canvas = host::GameObject::Create("Canvas", nullptr, true);
            canvas->AddComponent<host::Canvas>();
            std::vector<host::RectTransform*> rects;
            for (int i = 0; i < kObjects; ++i) {
                auto image = host::GameObject::Create("image", &canvas->transform(), true);
                image->AddComponent<host::Image>();
                rects.push_back(static_cast<host::RectTransform*>(&image->transform()));
            }
            return rects;
        },
        [](host::RectTransform& r, float x, float d) {
            return host::tween::AnchorPos(r, {x, 100.0f}, d);
        },
        [&list] { host::Presenter::Collect(list); });
}
BENCHMARK(BM_ThousandImagesFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
