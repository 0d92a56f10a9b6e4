// The event dispatcher: newest-first delivery, counts, deferred removal during broadcasts, and failures
// that stop at the broadcast.

#include "support/HostFixture.h"

#include "host/graph/GameObject.h"
#include "puzzle/services/EventBrocast.h"
#include "puzzle/services/MyEventHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace minigame_6 {
namespace {

using Data = MyEventHandler::Data;
using Handler = MyEventHandler::GameEventHandler;

// Registers small listeners under event names, broadcasts, and compares the names they append to
// this list with the expected order of calls. The dispatcher's handlers are static and this list
// is global, so both are emptied before each test. Many cases hook code into a listener that runs
// in the middle of a broadcast and there adds, removes, nests or throws. A second broadcast then
// often shows which handlers are left and in what order.
std::vector<std::string> g_calls;

class Listener : public host::Component {
public:
    void OnEvent(const Data& data) {
        // The call is recorded before the hook runs, so a listener whose hook throws is still in
        // the list. A payload must begin with an int32_t, which is appended to the name: C with 7
        // gives C:7.
        g_calls.push_back(name() + (data ? ":" + std::to_string(std::get<int32_t>(data->front())) : ""));
        if (onEvent) {
            onEvent();
        }
    }
    void Other(const Data&) { g_calls.push_back(name() + ".Other"); }
    std::function<void()> onEvent;
};

class MyEventHandlerTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        MyEventHandler::Clear();
        g_calls.clear();
        for (const char* name : {"A", "B", "C"}) {
            auto object = host::GameObject::Create(name);
            Listener* listener = object->AddComponent<Listener>();
            listener->setName(name);
            listeners.push_back(listener);
        }
    }
    void TearDown() override {
        // The handlers point at this test's listeners, so they go before the base class tears
        // down.
        MyEventHandler::Clear();
        HostTest::TearDown();
    }

    // Makes a new handler object on each call. It can still remove one made earlier, because
    // handlers compare by target and function.
    static Handler On(Listener* l) { return Handler(l, &Listener::OnEvent); }
    // C is registered last and so is called first, which makes it the place for hooks that must
    // act while B and A are still to come.
    void RegisterAll() {
        for (Listener* l : listeners) {
            MyEventHandler::Register("E", On(l));
        }
    }

    std::vector<Listener*> listeners;
};

TEST_F(MyEventHandlerTest, BroadcastCallsNewestFirstUpToTheCount) {
    RegisterAll();
    // Zero and negative counts still call one handler, the newest. The smallest int32_t is there
    // because negating it or counting down from it would overflow.
    const std::vector<std::pair<int32_t, std::vector<std::string>>> cases{
        {1, {"C"}}, {2, {"C", "B"}}, {MyEventHandler::kEveryHandler, {"C", "B", "A"}},
        {0, {"C"}}, {-5, {"C"}},     {std::numeric_limits<int32_t>::min(), {"C"}}};
    for (const auto& [count, expected] : cases) {
        g_calls.clear();
        MyEventHandler::Brocast("E", count, std::nullopt);
        EXPECT_EQ(g_calls, expected) << count;
    }
    g_calls.clear();
    MyEventHandler::BrocastOnce("E", Data{{7}});
    EXPECT_EQ(g_calls, std::vector<std::string>{"C:7"});
}

TEST_F(MyEventHandlerTest, HandlersAreEqualByTargetAndFunction) {
    MyEventHandler::Register("E", On(listeners[0]));
    // The second registration is reported and dropped, so A appears once in the broadcast below.
    // The same target with another function is a handler of its own.
    ExpectError("This event handler is already registered!");
    MyEventHandler::Register("E", On(listeners[0]));
    MyEventHandler::Register("E", Handler(listeners[0], &Listener::Other));
    MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Other", "A"}));

    MyEventHandler::Unregister("E", On(listeners[0]));
    MyEventHandler::Unregister("E", Handler(listeners[0], &Listener::Other));
    EXPECT_FALSE(MyEventHandler::IsEventRegistered("E"));
    // The event went away with its last handler, so one more removal finds no event and logs a
    // line instead of failing.
    MyEventHandler::Unregister("E", On(listeners[0]));
    EXPECT_NE(
        std::find_if(lines().begin(), lines().end(),
                     [](const std::string& l) { return l == "UnMapEvent eventName: E This event is not registered!"; }),
        lines().end());
}

TEST_F(MyEventHandlerTest, UnknownEventDoesNothing) {
    const size_t before = lines().size();
    MyEventHandler::Brocast("nobody", 3, std::nullopt);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(lines().size(), before);
}

TEST_F(MyEventHandlerTest, RemovalsDuringABroadcastWaitForItsEnd) {
    RegisterAll();
    // C runs first and removes all three handlers, itself included. B and A are still called, and
    // the event stays registered until the broadcast has ended.
    listeners[2]->onEvent = [this] {
        MyEventHandler::Unregister("E", On(listeners[0]));
        MyEventHandler::Unregister("E", On(listeners[1]));
        MyEventHandler::Unregister("E", On(listeners[2]));
        EXPECT_TRUE(MyEventHandler::IsEventRegistered("E"));
    };
    MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_FALSE(MyEventHandler::IsEventRegistered("E"));
}

TEST_F(MyEventHandlerTest, AHandlerRemovedAndAddedAgainDuringABroadcastStays) {
    RegisterAll();
    listeners[2]->onEvent = [this] {
        MyEventHandler::Unregister("E", On(listeners[1]));
        MyEventHandler::Unregister("E", On(listeners[2]));
        // HasHandlersLeft leaves out handlers that are waiting to be removed, whereas
        // IsEventRegistered stays true as long as the event is there. The two therefore differ
        // once A, B and C have all been removed inside the broadcast.
        EXPECT_TRUE(MyEventHandler::HasHandlersLeft("E")) << "A stays";
        MyEventHandler::Unregister("E", On(listeners[0]));
        EXPECT_TRUE(MyEventHandler::IsEventRegistered("E"));
        EXPECT_FALSE(MyEventHandler::HasHandlersLeft("E")) << "every handler is leaving";
        // Registering C again cancels its pending removal. It must not be taken for a duplicate,
        // although its old entry has not been removed yet.
        MyEventHandler::Register("E", On(listeners[2]));
        EXPECT_TRUE(MyEventHandler::HasHandlersLeft("E"));
    };
    const size_t before = lines().size();
    MyEventHandler::BrocastOnce("E");
    EXPECT_EQ(lines().size(), before) << "no line about a handler registered twice";
    g_calls.clear();
    // Without this, C would repeat its removals in the next broadcast.
    listeners[2]->onEvent = {};
    MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C"}));
}

// Registering again during a broadcast: a handler on its way out takes the newest place, one that was never
// registered stays registered, and the last of several calls decides.
TEST_F(MyEventHandlerTest, AHandlerRegisteredAgainDuringABroadcastTakesTheNewestPlace) {
    auto object = host::GameObject::Create("D");
    Listener* d = object->AddComponent<Listener>();
    d->setName("D");
    struct Case {
        const char* what;
        std::function<void()> during;
        std::vector<std::string> next;
    };
    // Each hook runs in C's call, and the last column is the order of the following broadcast. A
    // moves from the oldest place to the newest when added again, is gone when a removal comes
    // last, and D gets the newest place although its removal had nothing to remove.
    const std::vector<Case> cases = {
        {"removed, added",
         [&] {
             MyEventHandler::Unregister("E", On(listeners[0]));
             MyEventHandler::Register("E", On(listeners[0]));
         },
         {"A", "C", "B"}},
        {"removed, added, removed",
         [&] {
             MyEventHandler::Unregister("E", On(listeners[0]));
             MyEventHandler::Register("E", On(listeners[0]));
             MyEventHandler::Unregister("E", On(listeners[0]));
         },
         {"C", "B"}},
        {"never registered, removed, added",
         [&] {
             MyEventHandler::Unregister("E", On(d));
             MyEventHandler::Register("E", On(d));
         },
         {"D", "C", "B", "A"}},
    };
    for (const Case& c : cases) {
        // Each case starts from A, B and C in their first order, free of what the case before
        // moved or added.
        MyEventHandler::Clear();
        RegisterAll();
        listeners[2]->onEvent = c.during;
        g_calls.clear();
        const size_t before = lines().size();
        MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
        // The running broadcast keeps the order it began with: A is not called early or twice, and
        // D is not called at all.
        EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B", "A"})) << c.what << ": the broadcast itself";
        EXPECT_EQ(lines().size(), before) << c.what << ": nothing to report";
        listeners[2]->onEvent = {};
        g_calls.clear();
        MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
        EXPECT_EQ(g_calls, c.next) << c.what;
    }
}

TEST_F(MyEventHandlerTest, NestedBroadcastOfTheSameEventKeepsRemovalsForTheOuterEnd) {
    RegisterAll();
    int depth = 0;
    listeners[2]->onEvent = [&] {
        // The depth check stops C from starting broadcasts without end, as the inner one calls C
        // again.
        if (depth++ == 0) {
            MyEventHandler::Unregister("E", On(listeners[0]));
            MyEventHandler::BrocastOnce("E");
            EXPECT_TRUE(MyEventHandler::IsEventRegistered("E"));
        }
    };
    MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
    // The second C comes from the inner broadcast. A still follows, so the end of the inner
    // broadcast has not carried out the removal that the outer one is holding.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "C", "B", "A"}));
    g_calls.clear();
    MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B"}));
}

TEST_F(MyEventHandlerTest, HandlerAddedDuringABroadcastIsNotCalledByIt) {
    MyEventHandler::Register("E", On(listeners[0]));
    // B becomes the newest handler while A is running. Even with the count for every handler it
    // has to wait for the next broadcast.
    listeners[0]->onEvent = [this] { MyEventHandler::Register("E", On(listeners[1])); };
    MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
    EXPECT_EQ(g_calls, std::vector<std::string>{"A"});
}

TEST_F(MyEventHandlerTest, FailingHandlerEndsItsBroadcastOnly) {
    RegisterAll();
    listeners[1]->onEvent = [] { throw std::runtime_error("boom"); };
    // The exception is logged and does not reach the caller. A is skipped in this broadcast, but
    // the handlers stay registered, as the next one shows by calling C and B again.
    ExpectError("EventName: E Message: boom; StackTrace: ; EventName:E");
    MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B"}));
    // Clearing the dispatcher from a handler ends the broadcast without a word.
    listeners[1]->onEvent = [] { MyEventHandler::Clear(); };
    g_calls.clear();
    MyEventHandler::Brocast("E", MyEventHandler::kEveryHandler, std::nullopt);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B"}));
    EXPECT_FALSE(MyEventHandler::IsEventRegistered("E"));
}

TEST_F(MyEventHandlerTest, HandlerOfADestroyedTargetDoesNothing) {
    RegisterAll();
    host::World::Instance().DestroyImmediate(&listeners[2]->gameObject());
    // The handler of the destroyed C still uses up one of the two calls, so B is reached and A is
    // not.
    MyEventHandler::Brocast("E", 2, std::nullopt);
    EXPECT_EQ(g_calls, std::vector<std::string>{"B"});
}

TEST_F(MyEventHandlerTest, UnregisterAllSparesEventsBeingBroadcast) {
    RegisterAll();
    MyEventHandler::Register("F", On(listeners[0]));
    // Called from within E's broadcast, this removes F but leaves E with its handlers. They are
    // not marked for later removal either, so E is still there afterwards and needs the second
    // call below.
    listeners[2]->onEvent = [] { MyEventHandler::UnregisterAll(); };
    MyEventHandler::BrocastOnce("E");
    EXPECT_TRUE(MyEventHandler::IsEventRegistered("E"));
    EXPECT_FALSE(MyEventHandler::IsEventRegistered("F"));
    listeners[2]->onEvent = nullptr;
    MyEventHandler::UnregisterAll();
    EXPECT_FALSE(MyEventHandler::IsEventRegistered("E"));
}

TEST_F(MyEventHandlerTest, BackKeyPressReachesOnlyTheNewestHolder) {
    using Quillet_2025::Assets::Scripts::Manager::EventBrocast;
    for (Listener* l : listeners) {
        MyEventHandler::Register(EventBrocast::kBackKeyEvent, On(l));
    }
    bool pressed = false;
    // The source answers true once for each press and then resets itself, so the second frame
    // after a press finds nothing and C is called a single time.
    EventBrocast::SetBackKeySource([&pressed] { return std::exchange(pressed, false); });
    host::GameObject::Create("events")->AddComponent<EventBrocast>();
    Frames(2);
    EXPECT_TRUE(g_calls.empty());
    pressed = true;
    Frames(2);
    EXPECT_EQ(g_calls, std::vector<std::string>{"C"});
    // The source refers to a local variable, so it has to be taken out before the test returns.
    EventBrocast::SetBackKeySource(nullptr);
}

}  // namespace
}  // namespace minigame_6
