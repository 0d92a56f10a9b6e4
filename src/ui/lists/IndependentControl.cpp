/*
 * Keeps one shared list of controls in the order they started and activates only the object of the
 * last. Entering and leaving both end in UpdateCtrl, which sets the whole list anew.
 */
#include "ui/lists/IndependentControl.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"

#include <algorithm>

namespace ui {

std::vector<IndependentControl*>& IndependentControl::s_QueueCtrl() {
    // Holds plain pointers, so a control must leave through IndCtrlExit before it is gone.
    static std::vector<IndependentControl*> queue;
    return queue;
}

void IndependentControl::IndCtrlEnter(IndependentControl* ctrl) {
    s_QueueCtrl().push_back(ctrl);
    UpdateCtrl();
}

void IndependentControl::IndCtrlExit(IndependentControl* ctrl) {
    auto& queue = s_QueueCtrl();
    queue.erase(std::remove(queue.begin(), queue.end(), ctrl), queue.end());
    UpdateCtrl();
}

void IndependentControl::UpdateCtrl() {
    const auto& queue = s_QueueCtrl();
    for (size_t i = 0; i < queue.size(); ++i) {
        // A control about to be destroyed is not touched but keeps its place; the one before it
        // appears once the exit removes it.
        if (!queue[i]->destroyPending()) {
            queue[i]->gameObject().SetActive(i + 1 == queue.size());
        }
    }
}

void IndependentControl::Describe(host::script::Class<IndependentControl>& c) {
    c.Extends<host::Component>();
}

}  // namespace ui
