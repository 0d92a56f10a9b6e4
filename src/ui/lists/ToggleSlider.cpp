/*
 * Shows an integer value through toggles, a mark and a plate, each optional; SetValue stores the
 * value and CalcArea applies it.
 */
#include "ui/lists/ToggleSlider.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Image.h"

namespace ui {

void ToggleSlider::SetValue(int32_t value) {
    toggleValue = value;
    CalcArea();
}

void ToggleSlider::CalcArea() {
    const int32_t v = toggleValue;
    // A value equal to the toggle count is accepted and hides them all: with three toggles, 3
    // matches no index. Other values out of range stay stored but leave the display as it was.
    if (v < 0 || v > static_cast<int32_t>(listToggles.size())) {
        return;
    }
    const auto at = static_cast<size_t>(v);
    for (size_t i = 0; i < listToggles.size(); ++i) {
        if (listToggles[i]) {
            listToggles[i]->gameObject().SetActive(i == at);
        }
    }
    // A list of one entry is ignored, so the mark keeps its place; the plate's colours follow the
    // same rule.
    if (toggleMark && listTogglesPoses.size() > 1 && at < listTogglesPoses.size() && listTogglesPoses[at]) {
        toggleMark->setLocalPosition(listTogglesPoses[at]->localPosition());
    }
    if (imgPlate && plateColorToggles.size() > 1 && at < plateColorToggles.size()) {
        imgPlate->setColor(plateColorToggles[at]);
    }
}

void ToggleSlider::Describe(host::script::Class<ToggleSlider>& c) {
    using T = ToggleSlider;
    c.Extends<host::Component>();
    // Setting the property goes through SetValue and refreshes the display, while the field below
    // it is the bare number.
    c.Property("Value", &T::Value, &T::SetValue);
    c.Field("toggleValue", &T::toggleValue);
    c.Field("listToggles", &T::listToggles);
    c.Field("listTogglesPoses", &T::listTogglesPoses);
    c.Field("toggleMark", &T::toggleMark);
    c.Field("imgPlate", &T::imgPlate);
    c.Field("plateColorToggles", &T::plateColorToggles);
}

}  // namespace ui
