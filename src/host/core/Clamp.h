#pragma once

namespace host {

// std::clamp for values that scripts set: NaN, which std::clamp lets through, lands on `low`.
inline float Clamp(float value, float low, float high) {
    return value > low ? (value < high ? value : high) : low;
}

}  // namespace host
