#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace host {
class Camera;
class Image;
class RectTransform;
class Texture;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// A scratch surface over an image: a round brush clears texels of a surface texture that the "UI/scratch" shader
// shows the image through; once a share of the surface is cleared a script function hears of it, once.
class ScratchReceiver : public host::Component {
public:
    static inline host::Color Transp{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr const char* kShader = "UI/scratch";
    static constexpr const char* kSurface = "_SurfTex";

    host::Ref<host::RectTransform> rect;
    std::shared_ptr<host::Texture> surfTex;
    host::Ref<host::Image> mainImage;
    int32_t radius = 9;
    float fillThreshold = 0.8f;
    int32_t pixelCount = 0;
    int32_t markedPixels = 0;
    host::script::Function triggerFunc;
    bool triggered = false;
    host::script::Function startScratchFunc;
    bool scratchStarted = false;
    bool isInited = false;

    void initScratch();
    void Reset();
    void resetTexture();
    void OnScratch(glm::vec2 point, host::Camera* camera);
    void SetStartFunc(host::script::Function func);
    void SetTrigger(host::script::Function func);
    void ClearAll();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(host::script::Class<ScratchReceiver>& c);

private:
    void ApplySurfTex();
    std::shared_ptr<host::Texture> copyOfImage() const;
};

// The input side of a scratch card: drags over it feed brush points to its receivers, close enough together that
// a fast drag leaves no gaps.
class ScreenScratcher : public host::Component, public host::BeginDragHandler, public host::DragHandler {
public:
    std::vector<host::Ref<ScratchReceiver>> receivers;
    float lerpStep = 1.0f;
    glm::vec2 lastDragPos{0.0f};
    bool newDrag = true;
    bool isEnabled = true;
    bool scratchStarted = false;
    host::script::Function startFunc;

    void SetStartFunc(host::script::Function func);
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;

    void Start() override;
    void OnDestroy() override;
    static void Describe(host::script::Class<ScreenScratcher>& c);

private:
    void scratchAt(glm::vec2 point, host::Camera* camera);
};

}  // namespace ui
