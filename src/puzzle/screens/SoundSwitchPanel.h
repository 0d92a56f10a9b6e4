#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

namespace host {
class Dropdown;
}

namespace minigame_6 {

// The pause and settings pop-ups alike: music, sound-effects and vibration switches under "node_info" that
// show and flip the sound manager's stored states, and a language list whose changes only click.
class SoundSwitchPanel : public UI_Common {
public:
    void SetMusicState(bool isOn);
    void SetSoundState(bool isOn);
    void SetVibrateState(bool isOn);
    void ClickMusic();
    void ClickSound();
    void ClickVibrate();

    static void Describe(host::script::Class<SoundSwitchPanel>& c);

    host::Ref<host::GameObject> node_music_on;
    host::Ref<host::GameObject> node_music_off;
    host::Ref<host::GameObject> node_sound_on;
    host::Ref<host::GameObject> node_sound_off;
    host::Ref<host::GameObject> node_vibration_on;
    host::Ref<host::GameObject> node_vibration_off;
    host::Ref<host::Dropdown> node_dropdown;

protected:
    // Finds the switches and the list and wires them; call once from InitComponent.
    void BindSwitches();
    // Every switch shows the sound manager's current state.
    void ShowSwitchStates();
    host::Transform* InfoChild(const std::string& path) { return findChild("node_info/" + path); }
    host::GameObject* InfoObject(const std::string& path) { return findObject("node_info/" + path); }
};

}  // namespace minigame_6
