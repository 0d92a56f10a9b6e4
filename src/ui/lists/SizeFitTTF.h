#pragma once

#include "host/widgets/Text.h"

namespace ui {

// A text whose rect takes its preferred width and that scales down so as to stay within `MaxWidth`.
class SizeFitTTF : public host::Text {
public:
    float MaxScale = 1.0f;
    float MaxWidth = -1.0f;  // below 0: the rect's width at the first fit

    void setText(const std::string& text) override;
    void fitSize();
    void Start() override;

    static void Describe(host::script::Class<SizeFitTTF>& c);
};

}  // namespace ui
