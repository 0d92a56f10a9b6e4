/*
 * Handles the music, sound and vibration switches for panels that derive from it. AudioManager
 * holds the real states; the panel keeps none of its own and only shows one of two nodes per
 * switch. A derived panel calls BindSwitches once while it is set up and ShowSwitchStates whenever
 * it is shown.
 */
#include "puzzle/screens/SoundSwitchPanel.h"

#include "host/script/Class.h"
#include "host/widgets/Dropdown.h"
#include "puzzle/services/AudioManager.h"

namespace minigame_6 {

namespace {

// Exactly one of the two looks is active when both exist; a missing one is skipped, so a template
// may leave either out.
void ShowLook(host::GameObject* on, host::GameObject* off, bool isOn) {
    if (on) {
        on->SetActive(isOn);
    }
    if (off) {
        off->SetActive(!isOn);
    }
}

}  // namespace

// Binding adds click handlers and a listener, so it belongs in the one-time setup and not in Show.
void SoundSwitchPanel::BindSwitches() {
    node_music_on = InfoObject("node_music/btn_switch/node_on");
    node_music_off = InfoObject("node_music/btn_switch/node_off");
    node_sound_on = InfoObject("node_sound/btn_switch/node_on");
    node_sound_off = InfoObject("node_sound/btn_switch/node_off");
    node_vibration_on = InfoObject("node_vibration/btn_switch/node_on");
    node_vibration_off = InfoObject("node_vibration/btn_switch/node_off");
    AddClick(InfoChild("node_music/btn_switch"), [this] { ClickMusic(); });
    AddClick(InfoChild("node_sound/btn_switch"), [this] { ClickSound(); });
    AddClick(InfoChild("node_vibration/btn_switch"), [this] { ClickVibrate(); });
    if (host::Transform* list = InfoChild("node_language/node_dropdown")) {
        node_dropdown = list->gameObject().GetComponent<host::Dropdown>();
    }
    if (node_dropdown) {
        // The chosen entry is ignored: picking a language only plays the click sound.
        node_dropdown->onValueChanged.AddListener(
            this, [](SoundSwitchPanel&, int32_t) { AudioManager::Instance().BtnClick(); });
    }
}

// Only the looks change here; the Set methods of this class do not write back to AudioManager.
void SoundSwitchPanel::ShowSwitchStates() {
    const AudioManager& audio = AudioManager::Instance();
    SetMusicState(audio.musicState);
    SetSoundState(audio.soundState);
    SetVibrateState(audio.vibrate);
}

void SoundSwitchPanel::SetMusicState(bool isOn) {
    ShowLook(node_music_on.get(), node_music_off.get(), isOn);
}

void SoundSwitchPanel::SetSoundState(bool isOn) {
    ShowLook(node_sound_on.get(), node_sound_off.get(), isOn);
}

void SoundSwitchPanel::SetVibrateState(bool isOn) {
    ShowLook(node_vibration_on.get(), node_vibration_off.get(), isOn);
}

void SoundSwitchPanel::ClickMusic() {
    AudioManager& audio = AudioManager::Instance();
    // The click is asked for before the switch flips, so it falls under the old state.
    audio.BtnClick();
    audio.SetMusicState(!audio.musicState);
    // The state is read back after the change, so the look follows what the manager holds. If
    // music was on, the manager is told false and the off node shows.
    SetMusicState(audio.musicState);
}

void SoundSwitchPanel::ClickSound() {
    AudioManager& audio = AudioManager::Instance();
    // Here the order matters most, as the click is itself a sound: switching sound off asks for it
    // while sound is still on.
    audio.BtnClick();
    audio.SetSoundState(!audio.soundState);
    SetSoundState(audio.soundState);
}

void SoundSwitchPanel::ClickVibrate() {
    AudioManager& audio = AudioManager::Instance();
    audio.BtnClick();
    audio.SetVibrateState(!audio.vibrate);
    SetVibrateState(audio.vibrate);
}

void SoundSwitchPanel::Describe(host::script::Class<SoundSwitchPanel>& c) {
    c.Extends<UI_Common>();
    c.Method("SetMusicState", &SoundSwitchPanel::SetMusicState);
    c.Method("SetSoundState", &SoundSwitchPanel::SetSoundState);
    c.Method("SetVibrateState", &SoundSwitchPanel::SetVibrateState);
    c.Method("ClickMusic", &SoundSwitchPanel::ClickMusic);
    c.Method("ClickSound", &SoundSwitchPanel::ClickSound);
    c.Method("ClickVibrate", &SoundSwitchPanel::ClickVibrate);
}

}  // namespace minigame_6
