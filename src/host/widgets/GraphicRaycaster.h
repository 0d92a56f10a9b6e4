#pragma once

#include "host/input/Raycaster.h"

namespace host {

class Canvas;

namespace script {
template <typename T>
class Class;
}

// Hit-tests the graphics of the canvas on its object. What is drawn last is hit first: sibling order reversed,
// and a nested canvas that sorts separately by its sorting order. A graphic that is not a raycast target, or
// sits under a group that does not block, or lies where a rect mask clips, is passed through; a transparent one
// still blocks, and one of scale 0 is never hit. A nested canvas with a raycaster of its own is left to that one.
class GraphicRaycaster : public Raycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int32_t sortOrderPriority() const override;
    Camera* eventCamera() const override;

    static void Describe(script::Class<GraphicRaycaster>& c);

private:
    Canvas* canvas() const;
};

}  // namespace host
