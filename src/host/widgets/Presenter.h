#pragma once

#include "host/render/DrawList.h"

#include <memory>
#include <vector>

namespace host {

class Camera;
class Graphic;
class GraphicsDevice;
class Texture;

// Turns the scene into a frame: canvases and renderers sorted by sorting order (overlay canvases above the
// camera's view), each canvas in hierarchy order, so that neighbours sharing a texture and material draw as
// one batch. Collecting touches no GL; drawing hands the list to the device.
class Presenter {
public:
    // What the frame shows, into `list` (cleared first). Dirty graphics are rebuilt first.
    static void Collect(DrawList& list);
    // Every enabled graphic of an active canvas with the camera its canvas is seen through (nullptr for
    // overlays), topmost first: the order in which hits are tested. Transparent graphics count.
    struct HitCandidate {
        Graphic* graphic = nullptr;
        Camera* camera = nullptr;
    };
    static void HitOrder(std::vector<HitCandidate>& out);
    // Collects and draws a frame, runs the main camera's image effect, and shows it.
    static void DrawFrame(GraphicsDevice& device);
    // Draws every frame into `device` in the world's draw phase, until called with nullptr; again after a reset.
    static void Install(GraphicsDevice* device);
};

}  // namespace host
