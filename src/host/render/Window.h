#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace host {

// A resizable, high-DPI aware desktop window with an OpenGL ES 3 context, paced by vsync.
class Window {
public:
    // Throws an error naming the cause when no window can be opened (no display, no OpenGL ES 3). A zero size
    // fits the window to the desktop's height.
    Window(const std::string& title, int32_t width, int32_t height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window's size in screen points, and its drawable area in pixels (larger on high-DPI screens).
    std::pair<int32_t, int32_t> size() const;
    std::pair<int32_t, int32_t> drawableSize() const;

    void MakeCurrent();
    void Swap();

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace host
