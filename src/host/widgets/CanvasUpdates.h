#pragma once

#include "host/graph/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace host {

class Graphic;

// The UI-rebuild phase of the frame: places root canvases for the screen, runs the layout passes, then builds
// the mesh of every graphic marked dirty since the last rebuild, once each. Graphics that nothing changed
// cost nothing.
class CanvasUpdates {
public:
    static CanvasUpdates& Instance();

    // Hooks the rebuild into the world's frame; again after every world reset.
    static void Install();

    void QueueGraphic(Graphic& graphic);
    // Layout runs before graphics rebuild, so that they build at their final size. Passes stay installed.
    void AddLayoutPass(std::function<void()> pass) { layoutPasses_.push_back(std::move(pass)); }
    // Called by graphics whose preferred size may have changed; layout decides what to redo.
    using LayoutDirtyHandler = std::function<void(Graphic&)>;
    void SetLayoutDirtyHandler(LayoutDirtyHandler handler) { layoutDirty_ = std::move(handler); }
    void LayoutDirty(Graphic& graphic) const;

    void PerformUpdate();
    size_t queued() const { return queue_.size(); }

private:
    std::vector<Ref<Graphic>> queue_;
    std::vector<Ref<Graphic>> building_;
    std::vector<std::function<void()>> layoutPasses_;
    LayoutDirtyHandler layoutDirty_;
};

}  // namespace host
