/*
 * Gives scene tests a ready world: the classes are registered, then a canvas and a script state
 * are built and one frame is run. Derived tests add objects with Child and drive scripts through
 * Run and Global, and Renew swaps the whole world for a new one mid-test.
 */
#pragma once

#include "host/graph/GameObject.h"
#include "host/render/Screen.h"
#include "host/script/LuaState.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Register.h"
#include "scene/Register.h"
#include "support/HostFixture.h"

#include <memory>
#include <string>

namespace scene::testing {

// A world with an overlay canvas and a script state that sees the scene components.
class SceneTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        host::RegisterWidgetClasses();
        RegisterSceneClasses();
        HostTest::SetUp();
        BuildWorld();
    }
    // A fresh world: an empty scene with the canvas and a new script state.
    void Renew() {
        // The script state goes before the world, here and in TearDown, so it does not outlive the
        // objects its scripts may hold.
        lua.reset();
        host::World::Instance().Reset();
        BuildWorld();
    }
    void BuildWorld() {
        host::CanvasUpdates::Install();
        host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
        canvasObject = host::GameObject::Create("Canvas", nullptr, true).get();
        canvasObject->AddComponent<host::Canvas>();
        lua = std::make_unique<host::script::LuaState>();
        Frames(1);
    }
    void TearDown() override {
        lua.reset();
        HostTest::TearDown();
    }

    host::GameObject& Child(const char* name, host::Transform* parent = nullptr, glm::vec2 at = glm::vec2(0.0f)) {
        // Without a parent the object goes under the canvas.
        auto& o = *host::GameObject::Create(name, parent ? parent : &canvasObject->transform(), true);
        Rect(o).setAnchoredPosition(at);
        return o;
    }
    // The cast is unchecked, so the object must have been created with a rect transform, as Child
    // does.
    static host::RectTransform& Rect(host::GameObject& o) { return static_cast<host::RectTransform&>(o.transform()); }
    void Run(const std::string& code) { lua->DoString(code, "=test"); }
    template <typename T>
    T Global(const std::string& name) {
        return lua->GetTable("_G").Get<T>(name);
    }

    host::GameObject* canvasObject = nullptr;
    std::unique_ptr<host::script::LuaState> lua;
};

}  // namespace scene::testing
