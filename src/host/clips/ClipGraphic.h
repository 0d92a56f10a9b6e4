#pragma once

#include "host/clips/ClipClock.h"
#include "host/clips/ClipPlayer.h"
#include "host/widgets/Graphic.h"

#include <memory>
#include <string>

namespace host::clips {

// Clips drawn as a UI graphic: its colour tints every part, its rectangle can be matched to the clip data's
// bounds. The starting clip plays when the graphic wakes, once or looping.
class ClipGraphic : public Graphic, public ClipAnimated {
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
    ClipPlayer& player() { return player_; }

    Rect bounds() { return player_.Bounds(); }
    // Sizes and places the rectangle over the bounds, so that layout and hit tests see what the clips cover.
    void MatchRectToBounds();

    std::shared_ptr<Texture> mainTexture() const override;
    static void Describe(script::Class<ClipGraphic>& c);

    std::string startingClip;
    bool startingLoop = false;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<ClipData> savedData_;  // what a template sets; taken at wake
    ClipPlayer player_;
    std::vector<UIVertex> triangles_;
};

}  // namespace host::clips
