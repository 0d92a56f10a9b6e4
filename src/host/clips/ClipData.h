#pragma once

#include "host/core/Math.h"
#include "host/graph/Asset.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::clips {

// The look of one part at one moment. Between two key frames position, rotation, scale and colour change
// linearly; the sprite switches at the key frame. An empty sprite hides the part.
struct KeyFrame {
    float time = 0;
    std::string sprite;
    Vector2 position{0.0f};
    float rotation = 0;  // degrees, counter-clockwise
    Vector2 scale{1.0f};
    Color color;
};

struct PartKeys {
    std::string part;
    std::vector<KeyFrame> keys;  // by time
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    float duration = 0;
    std::vector<PartKeys> parts;    // in the data's draw order
    std::vector<ClipEvent> events;  // by time
};

// Key-frame animation data standing in for skeletal animation: parts drawn in order, each a sprite placed,
// turned, scaled and tinted by key frames, and named clips of those key frames with events. Read from JSON:
//
//   {"atlas": "effects", "parts": ["ring", "spark"], "bounds": [-120, -120, 240, 240],
//    "clips": {"burst": {"duration": 0.5,
//                        "keys": {"ring": [{"t": 0, "sprite": "ring", "scale": [0.2, 0.2], "color": "#FFFFFF00"},
//                                          {"t": 0.3, "scale": [1, 1], "color": "#FFFFFF"}]},
//                        "events": [{"t": 0.3, "name": "hit"}]}}}
//
// A key frame leaves out what stays as in the key before it. Sprites are looked up as "atlas/sprite" (or by
// their name alone without an atlas). Without "bounds", the bounds are those of every key frame's sprite.
class ClipData final : public Asset {
public:
    // The data of JSON text, or null after an error line that names the data and what is wrong.
    static std::shared_ptr<ClipData> FromJson(std::string name, std::string_view json);
    // The same, throwing that error instead (the asset loader's form).
    static std::shared_ptr<ClipData> ReadJson(std::string name, std::string_view json);

    const std::vector<std::string>& parts() const { return parts_; }
    const std::vector<Clip>& clips() const { return clips_; }
    const Clip* Find(std::string_view clip) const;
    const std::string& atlas() const { return atlas_; }
    // The path a sprite name is looked up by.
    std::string SpritePath(const std::string& sprite) const;
    // The area the parts cover, in pixels around the origin; given, or measured once sprites are known.
    const std::optional<Rect>& declaredBounds() const { return bounds_; }

    // The pose of a part of `clip` at `time`: the key frames around it, mixed.
    static KeyFrame Sample(const PartKeys& part, float time);

private:
    void Parse(std::string_view json);

    std::string atlas_;
    std::vector<std::string> parts_;
    std::vector<Clip> clips_;
    std::optional<Rect> bounds_;
};

}  // namespace host::clips
