#pragma once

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
    }
    void TearDown() override {
        host::World::Instance().Reset();
        lua.reset();
        InteractionTest::TearDown();
    }

    std::unique_ptr<host::script::LuaState> lua;
};

}  // namespace ui::testing
