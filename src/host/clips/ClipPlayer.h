#pragma once

#include "host/clips/ClipData.h"
#include "host/render/UIVertex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {
class Sprite;
class Texture;
}  // namespace host

namespace host::clips {

// Plays clips of one clip data on tracks (a later track's parts cover an earlier one's) and builds the mesh of
// the current pose. A clip that does not loop holds its last frame once complete. The clip graphic and the
// clip renderer each own one.
class ClipPlayer {
public:
    using CompleteHandler = std::function<void(const std::string& clip)>;
    using EventHandler = std::function<void(const std::string& clip, const std::string& event)>;

    void SetData(std::shared_ptr<ClipData> data);
    const std::shared_ptr<ClipData>& data() const { return data_; }

    // Starts `clip` from its beginning on `track`; an unknown name is an error line and changes nothing.
    bool Play(std::string_view clip, bool loop, int32_t track = 0);
    void Stop(int32_t track = 0);
    void StopAll();
    // A clip is on the track and, unless it loops, not yet complete.
    bool IsPlaying(int32_t track = 0) const;
    std::string ClipName(int32_t track = 0) const;
    float Time(int32_t track = 0) const;

    float speed = 1.0f;
    // Called when a clip reaches its end (a looping one at the end of every cycle), and at its events.
    CompleteHandler onComplete;
    EventHandler onEvent;

    // Moves every track by `delta` × speed, running the handlers of what it crosses; answers whether the
    // pose may have changed.
    bool Advance(float delta);

    // A quad for each shown part, tinted, as a triangle list: in pixels times `unitScale`, or in world units
    // (pixels over each sprite's pixels per unit) when `unitScale` is 0. Parts of another texture than the
    // first part's are left out.
    void BuildTriangles(float unitScale, const Color& tint, std::vector<UIVertex>& out);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The area every pose of every clip covers, in pixels around the origin.
    Rect Bounds();

private:
    struct Track {
        const Clip* clip = nullptr;
        bool loop = false;
        bool fresh = true;  // nothing crossed yet: events at time 0 are still ahead
        bool done = false;
        float time = 0;
    };
    struct Quad {
        glm::vec2 corners[4];
    };

    // Events of `track`'s clip in (from, to] (from 0 inclusive when fresh); false when a handler changed course.
    bool FireEvents(const Clip& clip, float from, float to, bool fresh, uint32_t version);
    bool Notify(const std::function<void()>& call, uint32_t version);
    bool AdvanceTrack(size_t index, float delta, uint32_t version);
    std::vector<KeyFrame> Pose() const;
    const Sprite* SpriteOf(const std::string& name);
    static Quad Place(const Sprite& sprite, const KeyFrame& pose, float scale);

    std::shared_ptr<ClipData> data_;
    std::vector<Track> tracks_;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::shared_ptr<Texture> texture_;
    std::optional<Rect> bounds_;
    uint32_t version_ = 0;
};

}  // namespace host::clips
