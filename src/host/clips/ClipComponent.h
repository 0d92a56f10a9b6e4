#pragma once

#include "host/clips/ClipClock.h"
#include "host/clips/ClipPlayer.h"

#include <memory>
#include <string>

namespace host {
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace host::clips {

// What the clip graphic and the clip renderer share: a player moved by the clip clock while the component is
// enabled, clip data that templates set, and a starting clip played when the component wakes.
template <typename Base>
class ClipComponent : public Base, public ClipAnimated {
public:
    void Awake() override {
        Base::Awake();
        if (savedData_ && !player_.data()) {
            setData(savedData_);
        }
        if (player_.data() && !startingClip.empty()) {
            Play(startingClip, startingLoop);
        }
    }
    void OnEnable() override {
        Base::OnEnable();
        ClipClock::Instance().Add(*this, *this);
    }
    void OnDisable() override {
        ClipClock::Instance().Remove(*this);
        Base::OnDisable();
    }
    void TickClips(float delta) override {
        if (player_.Advance(delta)) {
            PoseChanged();
        }
    }

    const std::shared_ptr<ClipData>& data() const { return player_.data(); }
    void setData(std::shared_ptr<ClipData> data) {
        savedData_ = data;
        player_.SetData(std::move(data));
        PoseChanged();
    }
    bool Play(const std::string& clip, bool loop, int32_t track = 0) {
        const bool started = player_.Play(clip, loop, track);
        PoseChanged();
        return started;
    }
    void Stop(int32_t track = 0) {
        player_.Stop(track);
        PoseChanged();
    }
    bool IsPlaying(int32_t track = 0) const { return player_.IsPlaying(track); }
    std::string ClipName(int32_t track = 0) const { return player_.ClipName(track); }
    float speed() const { return player_.speed; }
    void setSpeed(float speed) { player_.speed = speed; }
    ClipPlayer& player() { return player_; }

    // The members every clip component shows to scripts and templates (defined in ClipMembers.h).
    template <typename T>
    static void DescribeClipMembers(script::Class<T>& c);

    std::string startingClip;
    bool startingLoop = false;

protected:
    virtual void PoseChanged() = 0;

    std::shared_ptr<ClipData> savedData_;  // what a template sets; taken at wake
    ClipPlayer player_;
};

}  // namespace host::clips
