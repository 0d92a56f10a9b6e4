#pragma once

// The services fixture with the screens registered, silent sound and the packed content, so that a test can
// start the puzzle's own scene.

#include "puzzle/services/ServicesFixture.h"

#include "host/assets/BuiltinAssets.h"
#include "host/audio/AudioDevice.h"
#include "host/graph/Template.h"
#include "puzzle/screens/Register.h"
#include "puzzle/services/MyEventHandler.h"

namespace minigame_6::testing {

class SceneTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterScreensClasses();
        host::audio::AudioDevice::MakeSilent();
        host::BuiltinAssets::Instance().SetRoot(VOSSEL_PACKED_CONTENT);
        MyEventHandler::Clear();
    }
    void TearDown() override {
        MyEventHandler::Clear();
        host::BuiltinAssets::Instance().SetRoot({});
        ServicesTest::TearDown();
    }

    // Loads the puzzle's scene and lets its starter hand over to the panels.
    void StartScene() {
        auto scene = host::BuiltinAssets::Instance().Load<host::Template>("scenes/minigame_main6");
        ASSERT_NE(scene, nullptr);
        scene->InstantiateScene();
        Frames(6);
    }
};

}  // namespace minigame_6::testing
