/*
 * Checks how messages travel from the facade through the controller to subscribed views, and how
 * the facade creates and looks up its managers. Views register a list of message names with the
 * controller; SendMessageCommand then calls OnMessage on those that listed the name. Facade and
 * controller are singletons, so the tests rely on the fixture to reset the registry between runs.
 * Manager tests need an object named "GameManager" to exist before StartUp, because the managers
 * become components of it.
 */
#include "FrameworkFixture.h"
#include "framework/Controller.h"
#include "framework/GameManager.h"
#include "framework/TimerManager.h"
#include "host/script/Class.h"

#include <gtest/gtest.h>

namespace {

// Records the names it hears in order of arrival, so tests can check both how often and in what
// order messages came.
class Listener : public IView {
public:
    void OnMessage(const IMessage& message) override { heard.push_back(message.Name()); }
    std::vector<std::string> heard;
};

class FacadeTest : public vossel::testing::FrameworkTest {};

TEST_F(FacadeTest, MessagesDescribeThemselves) {
    // A message without body or type prints the word null in their place instead of leaving the
    // line empty.
    EXPECT_EQ(Message("StartUp").ToString(), "Notification Name: StartUp\nBody:null\nType:null");
    EXPECT_EQ(Message("A", std::string("b"), "c").ToString(), "Notification Name: A\nBody:b\nType:c");
}

TEST_F(FacadeTest, ViewSubscriptionsAppendOnlyNewNamesAndRemoveFirstOccurrences) {
    Listener v;
    auto& controller = Controller::Instance();
    // A first registration keeps the list as given, duplicates included. The later one adds only
    // names not yet present, so {"A", "B"} appends just B.
    controller.RegisterViewCommand(&v, {"A", "A"});
    EXPECT_EQ(controller.ViewNames(&v), (std::vector<std::string>{"A", "A"}));
    controller.RegisterViewCommand(&v, {"A", "B"});
    EXPECT_EQ(controller.ViewNames(&v), (std::vector<std::string>{"A", "A", "B"}));
    AppFacade::Instance().SendMessageCommand("B");
    EXPECT_EQ(v.heard, (std::vector<std::string>{"B"}));
    // Each listed name removes one occurrence, so A must be given twice. The view stays subscribed
    // with an empty list, and the next message no longer reaches it.
    controller.RemoveViewCommand(&v, {"A", "A", "B"});
    EXPECT_TRUE(controller.IsSubscribed(&v));
    EXPECT_TRUE(controller.ViewNames(&v).empty());
    AppFacade::Instance().SendMessageCommand("UpdateMessage", std::string("Extract Well!!!"));
    EXPECT_EQ(v.heard.size(), 1u);
}

// A view that destroys another one while a message is on its way to both.
class Destroyer : public Listener {
public:
    void OnMessage(const IMessage& message) override {
        Listener::OnMessage(message);
        // Resets the owner's unique_ptr through a pointer to it, so the test can see that doomed
        // has become null.
        victim->reset();
    }
    std::unique_ptr<Listener>* victim = nullptr;
};

TEST_F(FacadeTest, AViewThatGoesHearsNothingMoreEvenWhenAnotherDestroysItMidMessage) {
    auto destroyer = std::make_unique<Destroyer>();
    auto doomed = std::make_unique<Listener>();
    auto last = std::make_unique<Listener>();
    // Kept because doomed is null by the time the controller is asked about this address.
    const IView* doomedAddress = doomed.get();
    destroyer->victim = &doomed;
    auto& controller = Controller::Instance();
    // Order matters: the destroyer is registered ahead of doomed, so doomed is gone before its
    // turn, and last shows that delivery carries on past the gap.
    for (IView* view : std::initializer_list<IView*>{destroyer.get(), doomed.get(), last.get()}) {
        controller.RegisterViewCommand(view, {"Go"});
    }
    AppFacade::Instance().SendMessageCommand("Go");
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(destroyer->heard, std::vector<std::string>{"Go"});
    EXPECT_EQ(last->heard, std::vector<std::string>{"Go"}) << "the views after it still hear";
    EXPECT_FALSE(controller.IsSubscribed(const_cast<IView*>(doomedAddress))) << "its subscriptions went with it";
    destroyer.reset();
    AppFacade::Instance().SendMessageCommand("Go");
    EXPECT_EQ(last->heard, (std::vector<std::string>{"Go", "Go"}));
    controller.RemoveViewCommand(last.get(), {"Go"});
}

TEST_F(FacadeTest, StartUpAddsTheSevenManagersOnceInOrder) {
    host::Ref<host::GameObject> object = host::GameObject::Create("GameManager");
    auto& facade = AppFacade::Instance();
    facade.StartUp();
    facade.StartUp();
    const std::vector<std::string> names = {"LuaManager",     "PanelManager",    "SoundManager", "TimeManager",
                                            "NetworkManager", "ResourceManager", "GameManager"};
    ASSERT_EQ(object->components().size(), names.size() + 1);
    // The object's first component is not a manager, hence the offset: names[0] is compared with
    // component 1. The second StartUp must not have added anything, which the size check above
    // covers.
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(facade.GetManager<host::Component>(names[i]), object->components()[i + 1].get()) << names[i];
    }
    EXPECT_NE(facade.GetManager<Vossel::TimerManager>("TimeManager"), nullptr);
    EXPECT_EQ(facade.GetManager<host::Component>("ThreadManager"), nullptr);
    EXPECT_EQ(facade.GetManager<host::Component>("ObjectPoolManager"), nullptr);
    // An unknown name gives null, but a known name asked for as the wrong type throws. Adding
    // under a name already taken returns the existing manager and adds no component.
    EXPECT_THROW(facade.GetManager<Vossel::GameManager>("LuaManager"), host::Error);
    EXPECT_EQ(facade.AddManager<Vossel::TimerManager>("TimeManager"),
              facade.GetManager<Vossel::TimerManager>("TimeManager"));
    EXPECT_EQ(object->components().size(), names.size() + 1);
}

TEST_F(FacadeTest, TheGameManagerWakesBeforeItIsRegistered) {
    class Probe : public Vossel::GameManager {
    public:
        void Awake() override {
            sawLua = AppFacade::Instance().GetManager<host::Component>("LuaManager") != nullptr;
            sawSelf = AppFacade::Instance().GetManager<host::Component>("GameManager") != nullptr;
        }
        // Each flag starts at the opposite of what the test expects, so neither check can pass
        // unless Awake has run.
        bool sawLua = false, sawSelf = true;
    };
    // A static initialiser runs once per process, so repeating the test does not describe the
    // class a second time.
    static const bool described = [] {
        host::script::Describe<Probe>("FacadeTestProbe",
                                      [](host::script::Class<Probe>& c) { c.Extends<Vossel::GameManager>(); });
        return true;
    }();
    (void)described;
    Probe* probe = nullptr;
    // The factory captures the local probe by reference and must not run after the test ends. The
    // slots are therefore reset right after StartUp, ahead of the ASSERT, which can return early.
    AppFacade::SetManagerFactory(
        "GameManager", [&](host::GameObject& o) -> host::Component* { return probe = o.AddComponent<Probe>(); });
    host::GameObject::Create("GameManager");
    AppFacade::Instance().StartUp();
    AppFacade::ResetManagerSlots();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->sawLua);
    EXPECT_FALSE(probe->sawSelf);
}

}  // namespace
