#pragma once

#include "host/core/Math.h"
#include "host/render/DrawList.h"
#include "host/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

class Window;

// Draws frames with OpenGL ES 3, either without a window (EGL with no surface, for the driver and tests) or
// into a window. A frame is drawn into an off-screen target of the renderer's size, so that it can always be
// captured; a window then shows it.
class GraphicsDevice {
public:
    struct Stats {
        int32_t drawCalls = 0;
        int32_t vertices = 0;
        int32_t textureUploads = 0;
    };

    // Throws an error naming the cause when EGL or OpenGL ES 3 cannot be started.
    static std::unique_ptr<GraphicsDevice> CreateHeadless(int32_t width, int32_t height);
    // Draws into the window's OpenGL ES context, at the size of its drawable area.
    static std::unique_ptr<GraphicsDevice> CreateForWindow(Window& window);
    // The renderer made last and still alive, or nullptr.
    static GraphicsDevice* Current();

    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // A zero or negative size is taken as 1 x 1.
    void Resize(int32_t width, int32_t height);

    void BeginFrame(const Color& clear);
    void Draw(const DrawList& list);
    // Shows the frame in the window, if there is one.
    void EndFrame();

    // Writes the last frame to a PNG, or a JPEG when the path ends in ".jpg" or ".jpeg". Answers whether it
    // was written; a failure logs an error.
    bool Capture(const std::string& path);
    // The last frame as a texture (for image effects).
    std::shared_ptr<Texture> CopyFrame();
    // The last frame as RGBA bytes, top row first.
    std::vector<uint8_t> ReadPixels();

    const Stats& stats() const { return stats_; }

    // Where the context comes from and where a finished frame goes (defined with the renderer).
    struct Backend;

private:
    struct Gpu;
    GraphicsDevice(std::unique_ptr<Backend> backend, int32_t width, int32_t height);

    void CreateTarget();
    void BindTexture(const Texture& texture, int32_t unit);
    void GiveBackIdleCopies();
    void ApplyRenderState(const Material& material, const std::optional<Rect>& clip);

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Gpu> gpu_;
    int32_t width_ = 1;
    int32_t height_ = 1;
    uint32_t contextId_ = 0;
    uint64_t frame_ = 0;
    bool texelsGivenBack_ = false;  // since the frame began
    Stats stats_;
};

// Called by textures that go away (and for a copy that another renderer replaced): frees their copy on the
// graphics card if its renderer still lives.
void ReleaseTextureCopy(uint32_t name, uint32_t context);

}  // namespace host
