#include "host/clips/ClipRenderer.h"

#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/Function.h"
#include "host/script/ValueClasses.h"

namespace host::clips {

void ClipRenderer::Awake() {
    if (savedData_ && !player_.data()) {
        setData(savedData_);
    }
    if (player_.data() && !startingClip.empty()) {
        Play(startingClip, startingLoop);
    }
}

void ClipRenderer::OnEnable() {
    Renderer::OnEnable();
    ClipClock::Instance().Add(*this, *this);
}

void ClipRenderer::OnDisable() {
    ClipClock::Instance().Remove(*this);
    Renderer::OnDisable();
}

void ClipRenderer::TickClips(float delta) {
    dirty_ = player_.Advance(delta) || dirty_;
}

void ClipRenderer::setData(std::shared_ptr<ClipData> data) {
    savedData_ = data;
    player_.SetData(std::move(data));
    dirty_ = true;
}

bool ClipRenderer::Play(const std::string& clip, bool loop, int32_t track) {
    dirty_ = true;
    return player_.Play(clip, loop, track);
}

void ClipRenderer::Stop(int32_t track) {
    dirty_ = true;
    player_.Stop(track);
}

void ClipRenderer::setColor(const Color& color) {
    color_ = color;
    dirty_ = true;
}

Rect ClipRenderer::bounds() {
    const Rect b = player_.Bounds();
    const float scale = 1.0f / Sprite::kDefaultPixelsPerUnit;
    return {b.x * scale, b.y * scale, b.width * scale, b.height * scale};
}

const UIVertexList* ClipRenderer::mesh() {
    if (dirty_) {
        dirty_ = false;
        player_.BuildTriangles(0.0f, color_, triangles_);
    }
    return triangles_.empty() ? nullptr : &triangles_;
}

std::shared_ptr<Texture> ClipRenderer::mainTexture() const {
    return player_.texture() ? player_.texture() : Renderer::mainTexture();
}

void ClipRenderer::Describe(script::Class<ClipRenderer>& c) {
    c.Extends<Renderer>();
    c.Saved("data", &ClipRenderer::savedData_);
    c.Saved("color", &ClipRenderer::color_);
    c.Field("startingClip", &ClipRenderer::startingClip);
    c.Field("startingLoop", &ClipRenderer::startingLoop);
    c.Property("data", &ClipRenderer::data, &ClipRenderer::setData);
    c.Property("speed", &ClipRenderer::speed, &ClipRenderer::setSpeed);
    c.Property("color", &ClipRenderer::color, [](ClipRenderer& r, Color color) { r.setColor(color); });
    c.Property("bounds", &ClipRenderer::bounds);
    c.Method("Play", &ClipRenderer::Play, script::Defaults(int32_t{0}));
    c.Method("Stop", &ClipRenderer::Stop, script::Defaults(int32_t{0}));
    c.Method("IsPlaying", &ClipRenderer::IsPlaying, script::Defaults(int32_t{0}));
    c.Method("ClipName", &ClipRenderer::ClipName, script::Defaults(int32_t{0}));
    c.Method("OnComplete", [](ClipRenderer& r, std::function<void(std::string)> f) {
        r.player().onComplete = [f](const std::string& clip) {
            if (f) {
                f(clip);
            }
        };
    });
    c.Method("OnEvent", [](ClipRenderer& r, std::function<void(std::string, std::string)> f) {
        r.player().onEvent = [f](const std::string& clip, const std::string& event) {
            if (f) {
                f(clip, event);
            }
        };
    });
}

}  // namespace host::clips
