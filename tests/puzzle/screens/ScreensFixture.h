/*
 * Drives the puzzle's real scene from tests. SetUp prepares screens, input and content, and the
 * test itself then calls StartScene, since loading needs the content root that SetUp has set. Tap
 * turns a scene object into a screen point and hands it to the fingers, which run frames through
 * the same fixture that owns the clock. GameScreensTest adds the stored values of a returning
 * player on top.
 */
#pragma once

// The puzzle's scene over the packed content, with silent sound and a finger through the real device layer.

#include "../../host/input/Fingers.h"
#include "puzzle/services/ServicesFixture.h"

#include "host/assets/BuiltinAssets.h"
#include "host/audio/AudioDevice.h"
#include "host/graph/Template.h"
#include "host/graph/Transform.h"
#include "host/input/EventSystem.h"
#include "host/render/Screen.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/RectTransform.h"
#include "puzzle/play/GamePanelCalls.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/PlayLinks.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/screens/Register.h"
#include "puzzle/services/MyEventHandler.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6::testing {

class ScreensTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterScreensClasses();
        host::audio::AudioDevice::MakeSilent();
        host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
        host::CanvasUpdates::Install();
        host::EventSystem::Install();
        host::BuiltinAssets::Instance().SetRoot(VOSSEL_PACKED_CONTENT);
        MyEventHandler::Clear();
    }
    void TearDown() override {
        MyEventHandler::Clear();
        host::BuiltinAssets::Instance().SetRoot({});
        ServicesTest::TearDown();
    }

    // The six frames let the scene's starter hand over to the panels. A failed ASSERT_NE leaves
    // this function alone, so the calling test still runs on.
    void StartScene() {
        auto scene = host::BuiltinAssets::Instance().Load<host::Template>("scenes/minigame_main6");
        ASSERT_NE(scene, nullptr);
        scene->InstantiateScene();
        Frames(6);
    }

    // The screen point (origin bottom left) of a transform's centre.
    static glm::vec2 ScreenOf(const host::Transform& t) {
        glm::vec3 centre = t.position();
        // A rect's centre comes from its local rect: x = -20 with width 100 gives 30, which
        // TransformPoint then takes to world space.
        if (const auto* rect = dynamic_cast<const host::RectTransform*>(&t)) {
            const host::Rect r = rect->rect();
            centre = rect->TransformPoint({r.x + r.width / 2.0f, r.y + r.height / 2.0f, 0.0f});
        }
        return host::RectTransform::WorldToScreenPoint(nullptr, centre);
    }
    void Tap(const host::Transform* t) {
        ASSERT_NE(t, nullptr);
        fingers.Tap(ScreenOf(*t));
    }
    // The cast drops a part frame and the added one makes up for it: 0.5 seconds runs 31 frames at
    // 60 a second.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
    bool Logged(const std::string& text) const {
        return std::ranges::any_of(lines(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    host::testing::Fingers fingers{[this](int n) { Frames(n); }};
};

// The scene of a player past the tutorial who has accepted the privacy notice; the play's links to the bar are
// reset after each test.
class GameScreensTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // 99 is the step that DataManager::SetGuideOver stores.
        Store().SetInt("GUIDE_STEP", 99);
        Store().SetInt("ACCEPT_PRIVACY", 1);
    }
    // The play's links go first, before the base class takes down the services.
    void TearDown() override {
        PlayLinks::Install({});
        GamePanelCalls::Locator() = nullptr;
        ScreensTest::TearDown();
    }
    GamePanel* Bar() { return UIManager::Instance().GetUI<GamePanel>(UIPanelName::GamePanel); }
    Minigame6GameManager& Game() { return Minigame6GameManager::Instance(); }
};

}  // namespace minigame_6::testing
