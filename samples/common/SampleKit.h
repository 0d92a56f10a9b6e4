#pragma once

// What the samples share: a rounded card sprite, placing a node, and their main function. Header only, so that
// each sample stays one small library.

#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/input/EventSystem.h"
#include "host/input/PlatformInput.h"
#include "host/render/AppLoop.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Screen.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/GraphicRaycaster.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace samples {

inline uint32_t Rgba(uint32_t rgb, uint8_t alpha) {
    return (rgb << 8) | alpha;
}

// A white rounded square whose corners are the slicing borders.
inline std::shared_ptr<host::Sprite> RoundedSprite() {
    constexpr int32_t kSide = 64;
    constexpr float kRadius = 20.0f;
    auto texture = std::make_shared<host::Texture>(kSide, kSide);
    for (int32_t y = 0; y < kSide; ++y) {
        for (int32_t x = 0; x < kSide; ++x) {
            const float cx = std::clamp(x + 0.5f, kRadius, kSide - kRadius);
            const float cy = std::clamp(y + 0.5f, kRadius, kSide - kRadius);
            const float coverage = std::clamp(kRadius - std::hypot(x + 0.5f - cx, y + 0.5f - cy) + 0.5f, 0.0f, 1.0f);
            texture->SetPixel(x, y, Rgba(0xFFFFFF, static_cast<uint8_t>(coverage * 255)));
        }
    }
    return std::make_shared<host::Sprite>(texture, host::Rect{0, 0, kSide, kSide}, glm::vec4(kRadius));
}

inline host::GameObject& Node(const char* name, host::Transform& parent, glm::vec2 position, glm::vec2 size) {
    host::GameObject& o = *host::GameObject::Create(name, &parent, true);
    auto& rect = static_cast<host::RectTransform&>(o.transform());
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return o;
}

// A scaled canvas of the reference size, the content's shaders known (from the folder named by `shaders`).
inline host::GameObject* NewCanvas(const char* shaders) {
    static const bool added = host::Shader::AddFolder(shaders) > 0;
    (void)added;
    host::GameObject* canvasObject = host::GameObject::Create("Canvas", nullptr, true).get();
    canvasObject->AddComponent<host::Canvas>();
    canvasObject->AddComponent<host::CanvasScaler>();
    return canvasObject;
}

// A sample's program: in a window, or with --shot FILE drawn once without one into a picture.
inline int RunSample(int argc, char** argv, const char* title, host::GameObject* (*build)()) {
    std::string shot;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--shot") == 0) {
            shot = argv[i + 1];
        }
    }
    try {
        if (!shot.empty()) {
            host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
            auto device = host::GraphicsDevice::CreateHeadless(host::Screen::width(), host::Screen::height());
            build();
            host::World::Instance().Frame(1.0 / 60.0);
            host::Presenter::DrawFrame(*device);
            const bool written = device->Capture(shot);
            host::World::Instance().Quit();
            return written ? 0 : 1;
        }
        host::AppLoop loop({title, 0, 0});
        host::Presenter::Install(&loop.device());
        host::EventSystem::Install();
        host::PlatformInput input;
        loop.SetInputSink(&input);
        build();
        for (host::Canvas* canvas : host::Canvas::all()) {
            if (canvas->isRootCanvas() && !canvas->gameObject().GetComponent<host::GraphicRaycaster>()) {
                canvas->gameObject().AddComponent<host::GraphicRaycaster>();  // the sample's widgets take touches
            }
        }
        const int code = loop.Run();
        host::Presenter::Install(nullptr);
        return code;
    } catch (const std::exception& e) {
        host::LogError("{}", e.what());
        return 1;
    }
}

}  // namespace samples
