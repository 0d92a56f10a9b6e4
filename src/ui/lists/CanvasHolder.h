#pragma once

#include "host/graph/Component.h"

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// A marker: the effect batching leaves the sorting order of a renderer on an object that carries it.
class CanvasHolder : public host::Component {
public:
    static void Describe(host::script::Class<CanvasHolder>& c);
};

}  // namespace ui
