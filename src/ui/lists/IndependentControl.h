#pragma once

#include "host/graph/Component.h"

#include <vector>

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Of all panels carrying it, only the one started last is shown; destroying it shows the one before.
class IndependentControl : public host::Component {
public:
    static void IndCtrlEnter(IndependentControl* ctrl);
    static void IndCtrlExit(IndependentControl* ctrl);
    static void UpdateCtrl();

    void Start() override { IndCtrlEnter(this); }
    void OnDestroy() override { IndCtrlExit(this); }

    static void Describe(host::script::Class<IndependentControl>& c);

private:
    static std::vector<IndependentControl*>& s_QueueCtrl();
};

}  // namespace ui
