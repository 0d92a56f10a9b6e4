#pragma once

#include <cstdint>

namespace host {

namespace script {
template <typename R>
class RecordFields;
}

// Space kept free inside a rectangle's edges, in whole units.
struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    int32_t horizontal() const { return left + right; }
    int32_t vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
    static void Fields(script::RecordFields<RectOffset>& f);
};

}  // namespace host
