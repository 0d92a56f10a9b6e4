#pragma once

// The puzzle's scene over the packed content for the screen benchmarks: the host installed as the game has it,
// with silent sound, a fresh preference store and the reference screen, and frames of a fixed step.

#include "host/assets/BuiltinAssets.h"
#include "host/audio/AudioDevice.h"
#include "host/core/Preferences.h"
#include "host/graph/Register.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/input/EventSystem.h"
#include "host/input/Register.h"
#include "host/render/Screen.h"
#include "host/tween/Register.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Register.h"
#include "puzzle/screens/Register.h"

#include <memory>

namespace puzzle_bench {

constexpr double kFrame = 1.0 / 60.0;

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        host::World::Instance().Frame(kFrame);
    }
}

// A host with nothing in it but the puzzle's classes; the store is fresh, so the caller sets what the player has
// done before the scene starts.
inline host::Preferences& InstallHost() {
    host::RegisterGraphClasses();
    host::RegisterWidgetClasses();
    host::RegisterInputClasses();
    host::tween::RegisterTweenClasses();
    minigame_6::RegisterScreensClasses();
    host::audio::AudioDevice::MakeSilent();
    host::World::Instance().Reset();
    host::CanvasUpdates::Install();
    host::EventSystem::Install();
    host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
    host::BuiltinAssets::Instance().SetRoot(VOSSEL_PACKED_CONTENT);
    host::Preferences::Install(std::make_unique<host::Preferences>());
    return host::Preferences::Instance();
}

// The puzzle's scene, started and given its first frames: the home screen, or the game it resumes.
inline void StartScene() {
    host::BuiltinAssets::Instance().Load<host::Template>("scenes/minigame_main6")->InstantiateScene();
    Frames(6);
}

}  // namespace puzzle_bench
