#pragma once

#include "host/script/Function.h"
#include "host/widgets/Image.h"

#include <map>
#include <vector>

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// An image whose hit test a script decides: the predicate gets the touched point in pixels from the lower-left
// corner (of the sprite for simple images, of the rect for sliced ones). Without a predicate nothing hits it.
class AlphaBtnImage : public host::Image {
public:
    void SetAlphaData(host::script::Table t);
    void SetCheckFunc(host::script::Function func) { checkFunc = std::move(func); }
    bool IsRaycastLocationValid(const glm::vec2& screenPoint, const host::Camera* eventCamera) const override;

    const std::map<int32_t, std::vector<int32_t>>& alphaData() const { return CFGAlpha; }

    static void Describe(host::script::Class<AlphaBtnImage>& c);

private:
    std::map<int32_t, std::vector<int32_t>> CFGAlpha;
    host::script::Function checkFunc;
};

}  // namespace ui
