#include "host/widgets/CanvasUpdates.h"

#include "host/core/Error.h"
#include "host/graph/World.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"

namespace host {

namespace {
// Rebuilding may dirty further graphics (an effect touching a neighbour); this many rounds end any chain.
constexpr int kMaxRebuildRounds = 4;
}  // namespace

CanvasUpdates& CanvasUpdates::Instance() {
    static CanvasUpdates instance;
    return instance;
}

void CanvasUpdates::Install() {
    World::Instance().AddPhaseHandler(Phase::UIRebuild, [] { Instance().PerformUpdate(); });
}

void CanvasUpdates::QueueGraphic(Graphic& graphic) {
    queue_.emplace_back(&graphic);
}

void CanvasUpdates::LayoutDirty(Graphic& graphic) const {
    if (layoutDirty_) {
        Guarded("layout", [&] { layoutDirty_(graphic); });
    }
}

void CanvasUpdates::PerformUpdate() {
    Canvas::UpdateRootCanvases();
    for (const auto& pass : layoutPasses_) {
        Guarded("layout pass", pass);
    }
    for (int round = 0; round < kMaxRebuildRounds && !queue_.empty(); ++round) {
        building_.swap(queue_);
        for (const Ref<Graphic>& g : building_) {
            // A hidden graphic stays dirty and is built when shown (its enabling queues it again).
            if (g && g->verticesDirty() && g->isActiveAndEnabled()) {
                Guarded("graphic rebuild", [&] { g->Rebuild(); });
            }
        }
        building_.clear();
    }
}

}  // namespace host
