#pragma once

#include "host/clips/ClipClock.h"
#include "host/clips/ClipPlayer.h"
#include "host/render/Renderer.h"

#include <memory>
#include <string>

namespace host::clips {

// Clips drawn in the world, seen by the main camera: sprites at their pixels per unit, tinted by `color`.
// The starting clip plays when the renderer wakes, once or looping.
class ClipRenderer : public Renderer, public ClipAnimated {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void TickClips(float delta) override;

    const std::shared_ptr<ClipData>& data() const { return player_.data(); }
    void setData(std::shared_ptr<ClipData> data);
    bool Play(const std::string& clip, bool loop, int32_t track = 0);
    void Stop(int32_t track = 0);
    bool IsPlaying(int32_t track = 0) const { return player_.IsPlaying(track); }
    std::string ClipName(int32_t track = 0) const { return player_.ClipName(track); }
    float speed() const { return player_.speed; }
    void setSpeed(float speed) { player_.speed = speed; }
    const Color& color() const { return color_; }
    void setColor(const Color& color);
    ClipPlayer& player() { return player_; }
    // In world units around the object's origin.
    Rect bounds();

    const UIVertexList* mesh() override;
    std::shared_ptr<Texture> mainTexture() const override;
    static void Describe(script::Class<ClipRenderer>& c);

    std::string startingClip;
    bool startingLoop = false;

private:
    std::shared_ptr<ClipData> savedData_;
    ClipPlayer player_;
    Color color_;
    UIVertexList triangles_;
    bool dirty_ = true;
};

}  // namespace host::clips
