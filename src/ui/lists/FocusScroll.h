#pragma once

#include "ui/lists/LiteScroll.h"

#include <vector>

namespace ui {

// A scroll view that shrinks its children and shifts them sideways as they move away from the viewport's middle.
class FocusScroll : public LiteScroll {
public:
    float ScaleRatio = 0.1f;   // scale lost per 100 pixels from the middle line
    float FocusRatio = -0.1f;  // sideways shift of an item at scale 0, as a share of the viewport size

    static void Describe(host::script::Class<FocusScroll>& c);

protected:
    void afterInit() override;
    void afterLateUpdate() override;

private:
    host::Vector3 focusOffset{1.0f};
    std::vector<host::Ref<host::RectTransform>> listElts;
    std::vector<host::Vector3> posElts;
};

}  // namespace ui
