#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <string>

namespace host {
namespace script {
template <typename T>
class Class;
}
class Text;
}  // namespace host

namespace minigame_6 {

// Fits the width of the text beside it to its content, between textSizeMinWidth and textSizeMaxWidth units;
// past the largest width best fit shrinks the font instead.
class TextWidthCtrl : public host::Component {
public:
    TextWidthCtrl();
    void Start() override;
    void Update() override { UpdateTextSize(false); }
    void UpdateTextSize(bool force);

    static void Describe(host::script::Class<TextWidthCtrl>& c);

    int32_t textSizeMinWidth = 100;
    int32_t textSizeMaxWidth = 500;
    bool bestFit = true;
    host::Ref<host::Text> targetText;
    std::string lastText;
};

}  // namespace minigame_6
