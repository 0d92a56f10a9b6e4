#pragma once

#include "host/graph/Component.h"

#include <cstdint>
#include <vector>

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

class UITextureLine;

// A showcase of lined texts: five times a second, about half of the lines of its children "txt_1" to "txt_35"
// take random widths and colours.
class LinedTextTests : public host::Component {
public:
    static constexpr int32_t kTexts = 35;
    static constexpr float kPeriod = 0.2f;
    static constexpr float kMinWidth = 1.0f;
    static constexpr float kMaxWidth = 6.0f;

    LinedTextTests();

    std::vector<host::Ref<UITextureLine>> linedTexts;
    float triggerCounter = 0.0f;

    void Start() override;
    void Update() override;
    static void Describe(host::script::Class<LinedTextTests>& c);

private:
    static void shuffle(UITextureLine& line);
};

}  // namespace ui
