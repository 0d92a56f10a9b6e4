/*
 * Moves clips along on tracks, calls the handlers for what is crossed, and turns the resulting
 * pose into triangles. Advance steps each live track through AdvanceTrack; BuildTriangles then
 * asks Pose for one key frame per part and places its sprite. Handlers may call back into the
 * player, so Play, Stop, StopAll and SetData raise version_ when they change the tracks, and a
 * step that finds it raised after a handler ends at once. Tracks point into the clips of data_ and
 * must not outlive it.
 */
#include "host/clips/ClipPlayer.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/render/Sprite.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace host::clips {

namespace {

// A frame that crosses more cycles of a looping clip than this skips the handlers of the ones in between.
constexpr int32_t kMaxCyclesPerStep = 100;
constexpr int32_t kMaxTracks = 16;

}  // namespace

// The tracks point into the old data's clips, and the sprites were looked up under its atlas, so
// everything derived from the old data is dropped with it.
void ClipPlayer::SetData(std::shared_ptr<ClipData> data) {
    ++version_;
    data_ = std::move(data);
    tracks_.clear();
    sprites_.clear();
    texture_ = nullptr;
    bounds_.reset();
}

bool ClipPlayer::Play(std::string_view clip, bool loop, int32_t track) {
    const Clip* found = data_ ? data_->Find(clip) : nullptr;
    if (!found) {
        LogError("no clip '{}' in clip data '{}'", clip, data_ ? data_->name() : std::string("(none)"));
        return false;
    }
    if (track < 0 || track >= kMaxTracks) {
        LogError("clip track {} is out of range", track);
        return false;
    }
    ++version_;
    // Tracks skipped over have no clip and are passed by: playing on track 2 first makes three,
    // with 0 and 1 empty. The range check above bounds this growth.
    if (static_cast<size_t>(track) >= tracks_.size()) {
        tracks_.resize(static_cast<size_t>(track) + 1);
    }
    tracks_[static_cast<size_t>(track)] = Track{found, loop};
    return true;
}

void ClipPlayer::Stop(int32_t track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) {
        ++version_;
        tracks_[static_cast<size_t>(track)] = Track{};
    }
}

void ClipPlayer::StopAll() {
    ++version_;
    tracks_.clear();
}

bool ClipPlayer::IsPlaying(int32_t track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() && tracks_[track].clip && !tracks_[track].done;
}

std::string ClipPlayer::ClipName(int32_t track) const {
    const bool has = track >= 0 && static_cast<size_t>(track) < tracks_.size() && tracks_[track].clip;
    return has ? tracks_[track].clip->name : std::string();
}

float ClipPlayer::Time(int32_t track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track].time : 0.0f;
}

// False means that the handler changed the tracks. Callers must then return without using their
// Track or Clip references, which may no longer exist.
bool ClipPlayer::Notify(const std::function<void()>& call, uint32_t version) {
    Guarded("clip callback", call);
    return version_ == version;
}

bool ClipPlayer::FireEvents(const Clip& clip, float from, float to, bool fresh, uint32_t version) {
    if (!onEvent) {
        return true;
    }
    for (const ClipEvent& e : clip.events) {
        // Open at `from`, so an event on the border of two steps fires once: of the steps 0 to 0.3
        // and 0.3 to 0.5, the first fires an event at 0.3. A fresh start includes `from`, or
        // events at 0 would be missed.
        if ((e.time > from || (fresh && e.time >= from)) && e.time <= to) {
            // The copy keeps the function alive should the handler assign a new onEvent while it
            // runs.
            EventHandler handler = onEvent;
            if (!Notify([&] { handler(clip.name, e.name); }, version)) {
                return false;
            }
        }
    }
    return true;
}

// Cuts the step at each end of the clip. A looping clip of length 0.5 at time 0.4 with a step of
// 0.3 aims for 0.7: it fires the events in (0.4, 0.5], completes, then goes on from 0 to 0.2,
// events at 0 included.
bool ClipPlayer::AdvanceTrack(size_t index, float delta, uint32_t version) {
    Track& track = tracks_[index];
    const Clip& clip = *track.clip;
    const float duration = clip.duration;
    float from = track.time;
    float to = from + delta * speed;
    bool fresh = track.fresh;
    int32_t cycles = 0;
    // Every end the step crosses: the last for a clip played once, each cycle's for a looping one.
    while (to >= duration) {
        track.time = duration;
        track.fresh = false;
        if (!FireEvents(clip, from, duration, fresh, version)) {
            return false;
        }
        if (!track.loop) {
            // Set before the handler runs, so that a new clip the handler plays on this track is
            // not marked done.
            track.done = true;
            CompleteHandler handler = onComplete;
            return !handler || Notify([&] { handler(clip.name); }, version);
        }
        if (onComplete) {
            CompleteHandler handler = onComplete;
            if (!Notify([&] { handler(clip.name); }, version)) {
                return false;
            }
        }
        Track& again = tracks_[index];
        // Without this exit the loop would run to the cycle limit, and std::fmod by 0 would make
        // the time NaN.
        if (duration <= 0) {
            again.time = 0;  // a looping clip of no length ends a cycle every frame
            return true;
        }
        // A clip of length 0.5 given a step of 60 from its start has 120 ends to cross: 100 run
        // their handlers, then std::fmod drops the other whole cycles and keeps the place within
        // one.
        if (++cycles >= kMaxCyclesPerStep) {
            to = std::fmod(to, duration);
        } else {
            to -= duration;
        }
        from = 0;
        fresh = true;
        again.time = 0;
        again.fresh = true;
    }
    Track& current = tracks_[index];
    current.time = to;
    current.fresh = false;
    return FireEvents(clip, from, to, fresh, version);
}

bool ClipPlayer::Advance(float delta) {
    if (!std::isfinite(delta) || delta < 0) {
        // A step of 0 still goes through the tracks, so a clip just played fires its events at
        // time 0.
        delta = 0;
    }
    bool changed = false;
    const uint32_t version = version_;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (!tracks_[i].clip || tracks_[i].done) {
            continue;
        }
        changed = true;
        if (!AdvanceTrack(i, delta, version)) {
            return true;  // a handler played, stopped or replaced something: the rest waits for the next frame
        }
    }
    return changed;
}

// Gives one key frame per entry of the data's part list, so tracks do not alter the draw order. A
// later track replaces a part's key frame whole, without mixing, and a completed clip still
// counts, at its end time.
std::vector<KeyFrame> ClipPlayer::Pose() const {
    std::vector<KeyFrame> pose(data_ ? data_->parts().size() : 0);
    std::vector<bool> shown(pose.size(), false);
    for (const Track& track : tracks_) {
        if (!track.clip) {
            continue;
        }
        for (const PartKeys& part : track.clip->parts) {
            const auto& parts = data_->parts();
            const size_t slot = static_cast<size_t>(std::find(parts.begin(), parts.end(), part.part) - parts.begin());
            pose[slot] = ClipData::Sample(part, track.time);
            shown[slot] = true;
        }
    }
    for (size_t i = 0; i < pose.size(); ++i) {
        if (!shown[i]) {
            pose[i].sprite.clear();
        }
    }
    return pose;
}

// A failed lookup is kept as null too, so a missing sprite is logged once and not every frame.
// sprites_ owns the result, which holds until SetData.
const Sprite* ClipPlayer::SpriteOf(const std::string& name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        auto sprite = std::dynamic_pointer_cast<Sprite>(AssetLookup::Find(typeid(Sprite), data_->SpritePath(name)));
        if (!sprite) {
            LogError("clip data '{}' names sprite '{}', which is not found", data_->name(), data_->SpritePath(name));
        }
        it = sprites_.emplace(name, std::move(sprite)).first;
    }
    return it->second.get();
}

ClipPlayer::Quad ClipPlayer::Place(const Sprite& sprite, const KeyFrame& pose, float scale) {
    const glm::vec2 pivot = sprite.pivot() * sprite.size();
    // The corners are relative to the pivot: size 100 by 100, pivot 0.5, padding 10 and 20 and a
    // rect of 60 by 40 give min (-40, -30) and max (20, 10).
    const glm::vec2 min = glm::vec2(sprite.padding().x, sprite.padding().y) - pivot;
    const glm::vec2 max = min + glm::vec2(sprite.rect().width, sprite.rect().height);
    const float radians = glm::radians(pose.rotation);
    const float c = std::cos(radians), s = std::sin(radians);
    Quad quad{{{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}}};
    for (glm::vec2& p : quad.corners) {
        const glm::vec2 scaled = p * pose.scale;
        // Scale, then turn, then move: (10, 0) with scale 2, 90 degrees and position (5, 0)
        // becomes (20, 0), (0, 20), then (5, 20). The position is in pixels, so `scale` applies to
        // it as well.
        p = (glm::vec2(scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c) + pose.position) * scale;
    }
    return quad;
}

void ClipPlayer::BuildTriangles(float unitScale, const Color& tint, std::vector<UIVertex>& out) {
    out.clear();
    texture_ = nullptr;
    if (!data_) {
        return;
    }
    for (const KeyFrame& part : Pose()) {
        const Sprite* sprite = part.sprite.empty() ? nullptr : SpriteOf(part.sprite);
        if (!sprite || (texture_ && sprite->texture() != texture_)) {
            continue;
        }
        texture_ = sprite->texture();
        const Quad quad = Place(*sprite, part, unitScale > 0 ? unitScale : 1.0f / sprite->pixelsPerUnit());
        const Rect uv = sprite->uvRect();
        const glm::vec2 uvs[4] = {
            {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
        const Color32 color = Color32::From(part.color * tint);
        // Two triangles sharing the diagonal from corner 0 to 2. `uvs` must keep the corner order
        // of Place.
        for (int corner : {0, 1, 2, 2, 3, 0}) {
            out.push_back(UIVertex::Make(glm::vec3(quad.corners[corner], 0.0f), color, uvs[corner]));
        }
    }
}

Rect ClipPlayer::Bounds() {
    if (!data_) {
        return {};
    }
    if (data_->declaredBounds()) {
        return *data_->declaredBounds();
    }
    if (!bounds_) {
        // The inverted start lets the first corner set both limits. If no sprite is found, lo
        // stays above hi and the result is an empty rectangle.
        glm::vec2 lo(INFINITY), hi(-INFINITY);
        for (const Clip& clip : data_->clips()) {
            for (const PartKeys& part : clip.parts) {
                for (const KeyFrame& key : part.keys) {
                    const Sprite* sprite = key.sprite.empty() ? nullptr : SpriteOf(key.sprite);
                    if (!sprite) {
                        continue;
                    }
                    for (const glm::vec2& p : Place(*sprite, key, 1.0f).corners) {
                        lo = glm::min(lo, p);
                        hi = glm::max(hi, p);
                    }
                }
            }
        }
        bounds_ = lo.x <= hi.x ? Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y} : Rect{};
    }
    return *bounds_;
}

}  // namespace host::clips
