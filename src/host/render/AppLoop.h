#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace host {

class GraphicsDevice;
class InputSink;
class Window;

// The desktop's main loop: a window, a device drawing into it, and world frames paced by vsync (or by the
// client's frame rate when lower). Minimising pauses the world and waits for events without drawing; closing
// the window, SIGINT, SIGTERM and `Application::Quit` run the world's quit hooks and end the loop.
class AppLoop {
public:
    struct Options {
        std::string title = "Vossel";
        // 0 x 0: fitted to the desktop's usable height at the reference aspect.
        int32_t width = 0;
        int32_t height = 0;
    };

    // Throws an error naming the cause when no window can be opened.
    explicit AppLoop(const Options& options);
    ~AppLoop();

    GraphicsDevice& device();
    Window& window();
    void SetInputSink(InputSink* sink) { sink_ = sink; }
    // Frames a second the client asks for; 0 or less follows the display's refresh.
    static void SetTargetFrameRate(int32_t rate);
    static int32_t targetFrameRate();

    // Runs until quit; answers the process exit code.
    int Run();
    void RequestQuit() { quit_ = true; }

private:
    void Pump();
    void SyncScreen();

    std::unique_ptr<Window> window_;
    std::unique_ptr<GraphicsDevice> device_;
    InputSink* sink_ = nullptr;
    bool quit_ = false;
    bool minimised_ = false;
    uint64_t start_ = 0;
};

}  // namespace host
