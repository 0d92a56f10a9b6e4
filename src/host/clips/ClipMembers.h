/*
 * Binds a clip component's data, playback calls and handlers to a script class. The properties and
 * playback methods go through the component's own methods, so a change made by a script also
 * reports the pose as changed where a C++ call would.
 */
#pragma once

// The script and template description shared by the clip components. Include in their .cpp files only.

#include "host/clips/ClipComponent.h"
#include "host/script/Class.h"
#include "host/script/Function.h"

namespace host::clips {

template <typename Base>
template <typename T>
void ClipComponent<Base>::DescribeClipMembers(script::Class<T>& c) {
    using Data = std::shared_ptr<ClipData>;
    // This sets savedData_ alone, which Awake later hands to setData; the property of the same
    // name calls setData at once. The cast turns a pointer to a member of the base class, which
    // &T::savedData_ yields, into one to a member of T.
    c.Saved("data", static_cast<Data T::*>(&T::savedData_));
    c.Field("startingClip", static_cast<std::string T::*>(&T::startingClip));
    c.Field("startingLoop", static_cast<bool T::*>(&T::startingLoop));
    c.Property(
        "data", [](T& t) { return t.data(); }, [](T& t, Data data) { t.setData(std::move(data)); });
    c.Property(
        "speed", [](T& t) { return t.speed(); }, [](T& t, float speed) { t.setSpeed(speed); });
    c.Method(
        "Play", [](T& t, const std::string& clip, bool loop, int32_t track) { return t.Play(clip, loop, track); },
        script::Defaults(int32_t{0}));
    c.Method(
        "Stop", [](T& t, int32_t track) { t.Stop(track); }, script::Defaults(int32_t{0}));
    c.Method(
        "IsPlaying", [](T& t, int32_t track) { return t.IsPlaying(track); }, script::Defaults(int32_t{0}));
    c.Method(
        "ClipName", [](T& t, int32_t track) { return t.ClipName(track); }, script::Defaults(int32_t{0}));
    c.Method("OnComplete", [](T& t, std::function<void(std::string)> f) {
        // Replaces the handler set before. The check of `f` lets an empty function silence the
        // callback.
        t.player().onComplete = [f](const std::string& clip) {
            if (f) {
                f(clip);
            }
        };
    });
    c.Method("OnEvent", [](T& t, std::function<void(std::string, std::string)> f) {
        t.player().onEvent = [f](const std::string& clip, const std::string& event) {
            if (f) {
                f(clip, event);
            }
        };
    });
}

}  // namespace host::clips
