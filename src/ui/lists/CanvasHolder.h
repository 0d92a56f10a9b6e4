#pragma once

#include "host/graph/Component.h"

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Marks a node whose renderer keeps its own sorting order when an effect batcher walks over it.
class CanvasHolder : public host::Component {
public:
    static void Describe(host::script::Class<CanvasHolder>& c);
};

}  // namespace ui
