/*
 * Tests the Event listener list from C++ and from Lua scripts. Invoke runs listeners in the order
 * they were added and has to survive a list that changes under it, owners that are destroyed and
 * listeners that fail. Copies of an event share one list, so a change made through one copy shows
 * in the others.
 */
#include "host/core/Error.h"
#include "host/graph/World.h"
#include "host/input/Event.h"
#include "host/input/Register.h"
#include "host/input/ScriptValues.h"
#include "host/script/Class.h"
#include "host/script/LuaState.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// A component that owns an event, as a widget does.
class Clicker : public Component {
public:
    static void Describe(script::Class<Clicker>& c) {
        c.Extends<Component>();
        c.Property("onClick", &Clicker::onClick);
        c.Property("onValue", &Clicker::onValue);
    }
    Event<> onClick;
    Event<float> onValue;
};

class Listener : public Component {
public:
    void Heard() { ++heard; }
    int32_t heard = 0;
};

class EventTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        RegisterInputClasses();
        // Lasts over all tests of the process, while SetUp runs for each. The exchange returns the
        // old value, so only the first test describes the class.
        static bool described = false;
        if (!std::exchange(described, true)) {
            script::Describe<Clicker>("Vossel.Clicker", &Clicker::Describe);
        }
    }
};

TEST_F(EventTest, ListenersRunInOrderAndTheListMayChangeWhileItRuns) {
    Event<int32_t> event;
    std::vector<std::string> calls;
    int32_t second = 0;
    // Takes "second" by reference, because that id exists only once the next listener has been
    // added.
    event.AddListener([&](int32_t v) {
        calls.push_back("a" + std::to_string(v));
        event.RemoveListener(second);                                                     // skipped at once
        event.AddListener([&](int32_t w) { calls.push_back("c" + std::to_string(w)); });  // from the next call on
    });
    second = event.AddListener([&](int32_t v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    calls.clear();
    Event<int32_t> copy = event;  // shares the listeners
    // "a2" removes the already removed listener without effect and adds another "c". Only the "c"
    // from the first call runs now, which leaves one "a" and two "c", hence the count of 3.
    copy.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "c2"}));
    EXPECT_EQ(event.listenerCount(), 3);
    event.RemoveAllListeners();
    EXPECT_EQ(copy.listenerCount(), 0);
}

TEST_F(EventTest, AListenerBoundToADestroyedOwnerIsSkippedAndAThrowingOneIsLogged) {
    Event<> event;
    auto object = GameObject::Create("owner");
    auto* owner = object->AddComponent<Listener>();
    // Added first, so the owner's count of 1 shows that a throw does not end the call.
    event.AddListener([] { throw Error("listener failed"); });
    event.AddListener(owner, &Listener::Heard);
    ExpectError("listener failed");
    event.Invoke();
    EXPECT_EQ(owner->heard, 1);
    // The bound component goes with its object, so its counter is not read after this.
    World::Instance().DestroyImmediate(object.get());
    event.Invoke();  // no crash, nothing heard
}

TEST_F(EventTest, ScriptsAddRemoveAndInvokeListeners) {
    auto lua = std::make_unique<script::LuaState>();
    auto object = GameObject::Create("button");
    auto* clicker = object->AddComponent<Clicker>();
    lua->DoString(R"(
        local c = GameObject.Find("button"):GetComponent(typeof(Vossel.Clicker))
        clicks, sum = 0, 0
        local function count() clicks = clicks + 1 end
        c.onClick:AddListener(count)
        c.onClick:AddListener(function() clicks = clicks + 10 end)
        c.onValue:AddListener(function(v) sum = sum + v end)
        remove = function() c.onClick:RemoveListener(count) end
        fail = function() c.onClick:AddListener(function() error("bad click") end) end
    )",
                  "=test");
    clicker->onClick.Invoke();
    clicker->onValue.Invoke(2.5f);
    // Works because the script passes the same function value it added.
    lua->DoString("remove()", "=test");
    clicker->onClick.Invoke();
    auto globals = lua->GetTable("_G");
    // The first call adds 1 and 10; after the removal the second adds only 10.
    EXPECT_EQ(globals.Get<int32_t>("clicks"), 21);
    EXPECT_FLOAT_EQ(globals.Get<float>("sum"), 2.5f);
    lua->DoString("fail()", "=test");
    ExpectError("bad click");
    clicker->onClick.Invoke();
    // The failing listener adds nothing, and the one before it still adds its 10.
    EXPECT_EQ(globals.Get<int32_t>("clicks"), 31);
}

}  // namespace
}  // namespace host
