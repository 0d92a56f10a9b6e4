// Costs of drawing widgets, with the figures that matter as counters:
//  - 1,000 images of one atlas: the draw calls they take (1) and the time of a frame's collection;
//  - a still frame: meshes rebuilt (0) and the time of the frame before any GL call;
//  - 1,000 images moved every frame: the time before GL is called (the budget is 1 ms).

#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/render/DrawList.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Screen.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Image.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Register.h"

#include <benchmark/benchmark.h>

namespace {

// The grid in Scene has 30 columns, so 1,000 images fill 33 full rows and leave 10 cells in a
// 34th.
constexpr int kImages = 1000;

// Resets the world first, so each benchmark starts from its own canvas and the images of an
// earlier one do not add to its figures. The returned pointers are for the current world only: the
// next call resets it.
std::vector<host::RectTransform*> Scene() {
    host::RegisterWidgetClasses();
    host::World::Instance().Reset();
    host::CanvasUpdates::Install();
    host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
    auto* canvas = host::GameObject::Create("Canvas", nullptr, true).get();
    canvas->AddComponent<host::Canvas>();
    auto atlas = std::make_shared<host::Texture>(64, 64);
    std::vector<std::shared_ptr<host::Sprite>> sprites;
    for (int i = 0; i < 4; ++i) {
        // Four 16x16 regions side by side, at x = 0, 16, 32 and 48. They differ in region but
        // share one texture, which the single draw call depends on.
        sprites.push_back(std::make_shared<host::Sprite>(atlas, host::Rect{16.0f * i, 0, 16, 16}));
    }
    std::vector<host::RectTransform*> rects;
    for (int i = 0; i < kImages; ++i) {
        auto* o = host::GameObject::Create("Cell", &canvas->transform(), true).get();
        auto& rect = static_cast<host::RectTransform&>(o->transform());
        rect.setSizeDelta({20, 20});
        // The row comes from an integer division: i = 31 is column 1, row 1, placed at (-308,
        // -578).
        rect.setAnchoredPosition({(i % 30) * 22.0f - 330, (i / 30) * 22.0f - 600});
        o->AddComponent<host::Image>()->setSprite(sprites[static_cast<size_t>(i) % sprites.size()]);
        rects.push_back(&rect);
    }
    // One frame runs here so that the work of the first one stays out of the timed loops and the
    // rebuild counts.
    host::World::Instance().Frame(1.0 / 60.0);
    return rects;
}

void BM_ThousandImagesOneAtlas(benchmark::State& state) {
    Scene();
    // The device takes its size from the screen, which Scene has set, so Scene has to run before
    // this.
    auto device = host::GraphicsDevice::CreateHeadless(host::Screen::width(), host::Screen::height());
    host::DrawList list;
    for (auto _ : state) {
        host::Presenter::Collect(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // Drawn once, after the timed loop: the time covers collection alone, and the draw only
    // supplies the counters.
    device->BeginFrame(host::Color{});
    device->Draw(list);
    state.counters["draw_calls"] = device->stats().drawCalls;
    state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_ThousandImagesOneAtlas)->Unit(benchmark::kMicrosecond);

void BM_StillFrame(benchmark::State& state) {
    Scene();
    host::DrawList list;
    // Read after Scene, so the meshes built for its first frame are not counted.
    const uint64_t before = host::Graphic::rebuildCount();
    int64_t frames = 0;
    for (auto _ : state) {
        host::World::Instance().Frame(1.0 / 60.0);
        host::Presenter::Collect(list);
        ++frames;
    }
    state.counters["meshes_rebuilt_per_frame"] =
        static_cast<double>(host::Graphic::rebuildCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

// Moving a transform rebuilds no mesh: the move reaches only the drawing matrix.
void BM_ThousandImagesMoving(benchmark::State& state) {
    auto rects = Scene();
    host::DrawList list;
    float t = 0;
    const uint64_t before = host::Graphic::rebuildCount();
    for (auto _ : state) {
        t += 1.0f;
        for (host::RectTransform* r : rects) {
            const glm::vec2 p = r->anchoredPosition();
            // Odd steps move down by 1 and even ones back up, so y goes -600, -601, -600: every
            // image changes each frame without drifting away.
            r->setAnchoredPosition({p.x, p.y + (static_cast<int>(t) % 2 == 0 ? 1.0f : -1.0f)});
        }
        host::World::Instance().Frame(1.0 / 60.0);
        host::Presenter::Collect(list);
    }
    // A total over the whole run, not a figure per frame as in BM_StillFrame.
    state.counters["meshes_rebuilt"] = static_cast<double>(host::Graphic::rebuildCount() - before);
}
BENCHMARK(BM_ThousandImagesMoving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
