#include "host/clips/ClipGraphic.h"

#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/Function.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/VertexHelper.h"

namespace host::clips {

void ClipGraphic::Awake() {
    if (savedData_ && !player_.data()) {
        setData(savedData_);
    }
    if (player_.data() && !startingClip.empty()) {
        Play(startingClip, startingLoop);
    }
}

void ClipGraphic::OnEnable() {
    Graphic::OnEnable();
    ClipClock::Instance().Add(*this, *this);
}

void ClipGraphic::OnDisable() {
    ClipClock::Instance().Remove(*this);
    Graphic::OnDisable();
}

void ClipGraphic::TickClips(float delta) {
    if (player_.Advance(delta)) {
        SetVerticesDirty();
    }
}

void ClipGraphic::setData(std::shared_ptr<ClipData> data) {
    savedData_ = data;
    player_.SetData(std::move(data));
    SetVerticesDirty();
}

bool ClipGraphic::Play(const std::string& clip, bool loop, int32_t track) {
    const bool started = player_.Play(clip, loop, track);
    SetVerticesDirty();
    return started;
}

void ClipGraphic::Stop(int32_t track) {
    player_.Stop(track);
    SetVerticesDirty();
}

void ClipGraphic::MatchRectToBounds() {
    const Rect b = bounds();
    if (b.width <= 0 || b.height <= 0) {
        return;
    }
    RectTransform& rect = rectTransform();
    rect.setSizeDelta({b.width, b.height});
    rect.setPivot({-b.x / b.width, -b.y / b.height});
}

std::shared_ptr<Texture> ClipGraphic::mainTexture() const {
    return player_.texture() ? player_.texture() : Graphic::mainTexture();
}

void ClipGraphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    player_.BuildTriangles(1.0f, color_, triangles_);
    vh.AddUIVertexTriangleStream(triangles_);
}

void ClipGraphic::Describe(script::Class<ClipGraphic>& c) {
    c.Extends<Graphic>();
    c.Saved("data", &ClipGraphic::savedData_);
    c.Field("startingClip", &ClipGraphic::startingClip);
    c.Field("startingLoop", &ClipGraphic::startingLoop);
    c.Property("data", &ClipGraphic::data, &ClipGraphic::setData);
    c.Property("speed", &ClipGraphic::speed, &ClipGraphic::setSpeed);
    c.Property("bounds", &ClipGraphic::bounds);
    c.Method("Play", &ClipGraphic::Play, script::Defaults(int32_t{0}));
    c.Method("Stop", &ClipGraphic::Stop, script::Defaults(int32_t{0}));
    c.Method("IsPlaying", &ClipGraphic::IsPlaying, script::Defaults(int32_t{0}));
    c.Method("ClipName", &ClipGraphic::ClipName, script::Defaults(int32_t{0}));
    c.Method("MatchRectToBounds", &ClipGraphic::MatchRectToBounds);
    c.Method("OnComplete", [](ClipGraphic& g, std::function<void(std::string)> f) {
        g.player().onComplete = [f](const std::string& clip) {
            if (f) {
                f(clip);
            }
        };
    });
    c.Method("OnEvent", [](ClipGraphic& g, std::function<void(std::string, std::string)> f) {
        g.player().onEvent = [f](const std::string& clip, const std::string& event) {
            if (f) {
                f(clip, event);
            }
        };
    });
}

}  // namespace host::clips
