// The cost of a frame of scrolling a recycling list of 100,000 rows against one of 100 rows, in one run: both
// move 50 pixels a frame over the same seven copies. Reported: microseconds a frame and their ratio.

#include "host/graph/GameObject.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Register.h"
#include "ui/lists/RecurWrapScroll.h"
#include "ui/lists/RecurWrapScrollItem.h"
#include "ui/lists/Register.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kFrames = 600;
constexpr float kStep = 50.0f;  // pixels a frame

// The cast is unchecked, so the object must have been made with a RectTransform.
host::RectTransform& Rect(host::GameObject& o) {
    return static_cast<host::RectTransform&>(o.transform());
}

void HangFromTop(host::RectTransform& rect) {
    rect.setAnchorMin({0.5f, 1});
    rect.setAnchorMax({0.5f, 1});
    rect.setPivot({0.5f, 1});
}

// Seconds a frame of scrolling a list of `rows`.
double ScrollFrame(int rows) {
    auto& world = host::World::Instance();
    world.Reset();
    host::CanvasUpdates::Install();
    host::GameObject& canvas = *host::GameObject::Create("Canvas", nullptr, true);
    canvas.AddComponent<host::Canvas>();
    host::GameObject& view = *host::GameObject::Create("View", &canvas.transform(), true);
    Rect(view).setSizeDelta({300, 1000});
    host::GameObject& column = *host::GameObject::Create("Content", &view.transform(), true);
    HangFromTop(Rect(column));
    // The template hangs on the canvas, outside the scrolled content, and is switched off below,
    // so it is not a row itself.
    host::GameObject& cell = *host::GameObject::Create("Cell", &canvas.transform(), true);
    HangFromTop(Rect(cell));
    Rect(cell).setSizeDelta({300, 180});
    cell.AddComponent<ui::RecurWrapScrollItem>();
    cell.SetActive(false);
    auto* list = view.AddComponent<ui::RecurWrapScroll>();
    list->viewport = &Rect(view);
    list->content = &Rect(column);
    list->vertical = true;
    list->fSpacing = 20;
    list->AddRecurElt(cell, "cell", true, 0);
    for (int i = 0; i < rows; ++i) {
        list->AddListElt("cell", i == 0, i == rows - 1);
    }
    // Lays the list out before the area is read and the clock starts, so building the rows stays
    // out of the figure.
    world.Frame(1.0 / 60.0);
    const float area = list->NormalizedArea().y;
    const auto start = std::chrono::steady_clock::now();
    float offset = 0.0f;
    for (int i = 0; i < kFrames; ++i) {
        // A row takes 180 + 20 = 200 pixels and 600 frames move 30,000, or 150 rows. The 100-row
        // list is only about 20,000 long, so it jumps back to the start on the way; the long one
        // never does.
        offset = offset + kStep > area ? 0.0f : offset + kStep;
        // The position is 1 at offset 0 and falls towards 0 as the offset nears the area, which
        // must be above zero: the rows have to overflow the view.
        list->ScrollToPosition({0.0f, 1.0f - offset / area}, 0.0f, false);
        world.Frame(1.0 / 60.0);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    world.Reset();
    return seconds / kFrames;
}

void BM_LongListFrameRatio(benchmark::State& state) {
    host::RegisterGraphClasses();
    host::RegisterWidgetClasses();
    ui::RegisterListClasses();
    double small = 0, large = 0;
    // Both lists run in each pass, so a slow spell of the machine tends to weigh on both. The
    // benchmark's own time also includes building 100,000 rows; the counters hold the scrolling
    // alone.
    for (auto _ : state) {
        small += ScrollFrame(100);
        large += ScrollFrame(100'000);
    }
    state.counters["rows100_us"] = small / state.iterations() * 1e6;
    state.counters["rows100000_us"] = large / state.iterations() * 1e6;
    // Both sums cover the same passes, so the count cancels out. A ratio near 1 means the cost of
    // a frame does not grow with the rows.
    state.counters["ratio"] = large / small;
}
BENCHMARK(BM_LongListFrameRatio)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
