#pragma once

#include <cstdint>
#include <string>

namespace host {

// The size of what frames are drawn into, in pixels: the window's drawable area, or the driver's picture size.
// Never below 1 x 1, so that a minimised or zero-sized window divides by nothing.
class Screen {
public:
    static int32_t width() { return state().width; }
    static int32_t height() { return state().height; }
    static float dpi() { return state().dpi; }
    static void SetSize(int32_t width, int32_t height);
    static void SetDpi(float dpi) { state().dpi = dpi; }
    // The screen's orientation by its shape: "Portrait" when taller than wide, else "LandscapeLeft".
    static std::string orientationName() { return height() > width() ? "Portrait" : "LandscapeLeft"; }
    // How the device is held; a desktop has no sensor for it.
    static std::string deviceOrientationName() { return "Unknown"; }

    static constexpr int32_t kReferenceWidth = 750;
    static constexpr int32_t kReferenceHeight = 1334;

private:
    struct State {
        int32_t width = kReferenceWidth;
        int32_t height = kReferenceHeight;
        float dpi = 96.0f;
    };
    static State& state() {
        static State s;
        return s;
    }
};

inline void Screen::SetSize(int32_t width, int32_t height) {
    state().width = width > 0 ? width : 1;
    state().height = height > 0 ? height : 1;
}

}  // namespace host
