#pragma once

#include "host/graph/Component.h"

namespace host {

namespace script {
template <typename T>
class Class;
}

// Clips the graphics below it to its rectangle (its screen-aligned bounds), for drawing and for hits.
class RectMask2D : public Component {
public:
    static void Describe(script::Class<RectMask2D>& c);
};

}  // namespace host
