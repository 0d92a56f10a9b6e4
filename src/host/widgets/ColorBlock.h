#pragma once

#include "host/core/Math.h"

namespace host {

namespace script {
template <typename R>
class RecordFields;
}

// The tints of a selectable's states; each is multiplied by `colorMultiplier` before it is applied.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
    static void Fields(script::RecordFields<ColorBlock>& f);
};

}  // namespace host
