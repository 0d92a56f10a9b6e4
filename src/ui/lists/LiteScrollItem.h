#pragma once

#include "host/graph/Component.h"

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Marks a child of a scroll view's content as an item that the view lays out itself.
class LiteScrollItem : public host::Component {
public:
    static void Describe(host::script::Class<LiteScrollItem>& c);
};

}  // namespace ui
