#pragma once

#include "host/graph/Component.h"

#include <cstdint>

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// At start moves its four corner images under the decoration node of its grandparent, in front of it, then
// removes itself.
class TileBlock : public host::Component {
public:
    bool CrossTexture = false;
    bool IgnoreCrossAdjust = false;
    int32_t TopLeft = 3;
    int32_t TopRight = 3;

    void Start() override;

    static void Describe(host::script::Class<TileBlock>& c);
};

}  // namespace ui
