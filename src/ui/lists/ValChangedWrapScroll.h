#pragma once

#include "host/script/Function.h"
#include "host/widgets/ScrollRect.h"

#include <cstdint>

namespace ui {

// A scroll rect that sorts its position into a left, middle and right zone and calls the zone's script function
// at every change of the position.
class ValChangedWrapScroll : public host::ScrollRect {
public:
    glm::vec2 valChanged{0.0f};
    float LeftThreshold = 0.3f;
    float RightThreshold = 0.7f;
    int32_t curIndex = -1;  // -1 left, 0 middle, 1 right

    void OnValueChanged(glm::vec2 value);
    void RefreshIndex() const;
    void SetValChanged(glm::vec2 value) { Classify(value); }
    void SetLeftThreshold(float num);
    void SetRightThreshold(float num);
    void SetLeftFunction(host::script::Function func);
    void SetMidFunction(host::script::Function func);
    void SetRightFunction(host::script::Function func);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(host::script::Class<ValChangedWrapScroll>& c);

private:
    void Classify(glm::vec2 value);
    static void Replace(host::script::Function& held, host::script::Function func);

    host::script::Function leftFunction, midFunction, rightFunction;
};

}  // namespace ui
