#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <cstdint>
#include <vector>

namespace host {

namespace script {
template <typename T>
class Class;
}

class Camera;
class RectTransform;

// The root of a tree of graphics, or a nested canvas that draws with its own sorting order. A root canvas
// fills the screen: its rectangle is the screen size divided by its scale factor, centred on the world
// origin (overlay) or on the camera's view (camera mode).
class Canvas : public Component {
public:
    ~Canvas() override;
    enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
    // Vertex channels beyond position, colour and uv0 that reach the shaders of this canvas.
    enum ShaderChannels : int32_t {
        kChannelsNone = 0,
        kTexCoord1 = 1,
        kTexCoord2 = 2,
        kTexCoord3 = 4,
        kNormal = 8,
        kTangent = 16,
    };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int32_t sortingOrder = 0;
    bool overrideSorting = false;
    int32_t additionalShaderChannels = kChannelsNone;
    float referencePixelsPerUnit = 100.0f;
    float scaleFactor = 1.0f;  // set by a canvas scaler on the same object

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Draws as its own sorting entry: a root, or a nested canvas with overrideSorting.
    bool drawsSeparately() const { return isRootCanvas() || overrideSorting; }
    // The sorting order it draws with (a plain nested canvas draws with its separate ancestor's).
    int32_t renderOrder();
    // The camera that sees it; nullptr for overlay canvases.
    Camera* eventCamera() const;

    // Sizes and places root canvases for the current screen.
    static void UpdateRootCanvases();
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& all();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<Canvas>& c);

private:
    void PlaceRoot();
};

}  // namespace host
