#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <cstdint>
#include <vector>

namespace host {
class RectTransform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Stacks its elements along one axis from their content (a text's preferred size, else the rect) and sizes
// its rect to the stack: it grows past its size at waking, and with `is_reduce` also shrinks to it. After each
// reset it lays out in three frames in a row, so that sizes that settle over a frame or two are seen.
class EnPreferredLayout : public host::Component {
public:
    EnPreferredLayout() { UseHooks(host::kUpdate); }

    std::vector<host::Ref<host::RectTransform>> childElts;
    std::vector<float> childSpacing;
    host::Ref<EnPreferredLayout> parentLayout;
    bool is_reduce = false;
    bool align = false;
    int32_t layoutType = 0;  // 0 horizontal, 1 vertical
    float spacing = 0.0f;
    float minSize = -1.0f;
    float left = 0.0f, right = 0.0f, upper = 0.0f, lower = 0.0f;
    bool alwaysDirty = false;

    void Flush(bool manual);
    void SetDirty();
    void AddElt(host::RectTransform* elt);
    void RemoveElt(host::RectTransform* elt);
    bool Settled() const { return setted; }

    void Awake() override;
    void Update() override;

    static void Describe(host::script::Class<EnPreferredLayout>& c);

private:
    void _setDirty();
    host::Vector2 Stack();
    void Resize(int axis, float size) const;

    bool setted = false;
    int32_t dirtyCount = 0;
    float oriWidth = 100.0f, oriHeight = 100.0f;
    float preferredWidth = 100.0f, preferredHeight = 100.0f;
    host::Ref<host::RectTransform> m_rectTrans;
};

}  // namespace ui
