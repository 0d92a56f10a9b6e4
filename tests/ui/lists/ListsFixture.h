#pragma once

#include "host/render/Camera.h"
#include "host/script/LuaState.h"
#include "host/widgets/InteractionFixture.h"
#include "ui/lists/Register.h"

#include <memory>

namespace ui::testing {

// The interaction world with the list components described and a Lua state for script callbacks.
class ListsTest : public host::testing::InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        RegisterListClasses();
        lua = std::make_unique<host::script::LuaState>();
        // As in the first scene: a camera named for the UI beside an overlay canvas, which draws without one.
        host::GameObject::Create("UICamera", nullptr, false)->AddComponent<host::Camera>();
    }
    void TearDown() override {
        host::World::Instance().Reset();
        lua.reset();
        InteractionTest::TearDown();
    }

    std::unique_ptr<host::script::LuaState> lua;
};

}  // namespace ui::testing
