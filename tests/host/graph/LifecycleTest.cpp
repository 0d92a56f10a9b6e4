/*
 * Steps the world frame by frame and checks when component hooks run, how long objects live, and
 * how clones, templates, scenes, routines and timed calls behave. A probe component appends
 * "tag:hook" to one global list, which the fixture empties before each test and the tests compare
 * with the expected order. Some hooks run inside the call that causes them, others only once
 * Frames steps the world, so the place of each Frames call is part of what is tested. The global
 * wake callback is not reset by the fixture, so a test that sets it must clear it again.
 */
#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/Routine.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

std::vector<std::string> g_calls;
// Runs inside every probe's wake, when set.
std::function<void()> g_onAwake;

// Records every hook it receives, and lets a test run code inside one.
class Probe : public Component {
public:
    // Only the per-frame hooks are asked for here; waking, enabling, starting and destroying are
    // recorded without being named.
    Probe() { UseHooks(kUpdate | kLateUpdate | kFixedUpdate); }
    void Awake() override {
        Record("Awake");
        if (g_onAwake) {
            g_onAwake();
        }
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override {
        Record("OnDestroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }
    // The tag is read when the hook runs, so a probe that gets its tag after AddComponent has
    // already recorded "p:Awake".
    void Record(const char* hook) { g_calls.push_back(tag + ":" + hook); }

    // The two callbacks are not among the saved fields, so a clone is not given the behaviour a
    // test attached to the original.
    static void Describe(script::Class<Probe>& c) {
        c.Extends<Component>();
        c.Saved("tag", &Probe::tag);
        c.Saved("target", &Probe::target);
        c.Saved("count", &Probe::count);
    }

    std::string tag = "p";
    Ref<GameObject> target;
    int32_t count = 0;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroy;
};

class LifecycleTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        static bool described = false;
        // std::exchange returns the old value, so the type is described by the first test that
        // gets here and not again in the same process.
        if (!std::exchange(described, true)) {
            script::Describe<Probe>("Tests.Probe", &Probe::Describe);
        }
        g_calls.clear();
    }
    World& world() { return World::Instance(); }
};

// This matches substrings, so "Update" would also pick up LateUpdate and FixedUpdate.
std::vector<std::string> Only(const std::vector<std::string>& calls, std::string_view hook) {
    std::vector<std::string> out;
    for (const auto& c : calls) {
        if (c.find(hook) != std::string::npos) {
            out.push_back(c);
        }
    }
    return out;
}

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    auto object = GameObject::Create("a");
    object->AddComponent<Probe>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));  // inside the adding call
    g_calls.clear();
    Frames(1);
    // 1/60 s is under one fixed step: start, update, late update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Start", "p:Update", "p:LateUpdate"}));
    g_calls.clear();
    Frames(2);
    EXPECT_EQ(Only(g_calls, "FixedUpdate").size(), 2u);  // by 3/60 s the fixed steps at 0.02 and 0.04 have run
    // The list was cleared after the first frame, so this shows that Start does not come again.
    EXPECT_EQ(Only(g_calls, "Start").size(), 0u);
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivation) {
    auto object = GameObject::Create("a");
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>();
    EXPECT_TRUE(g_calls.empty());
    Frames(1);
    EXPECT_TRUE(g_calls.empty());
    object->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    // Disabling the probe gives the one OnDisable. Switching the object off and on afterwards must
    // add neither hook, because the component itself stays disabled.
    probe->setEnabled(false);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Only(g_calls, "OnEnable").size(), 1u);
    EXPECT_EQ(Only(g_calls, "OnDisable").size(), 1u);
}

TEST_F(LifecycleTest, DestructionWaitsForTheFrameEndAndHandlesReadAsAbsent) {
    // The count covers every live object, not just this test's, so later counts are compared with
    // this starting value.
    const int32_t live = Object::LiveCount();
    auto object = GameObject::Create("a");
    auto* probe = object->AddComponent<Probe>();
    Ref<Probe> handle(probe);
    // The id is read now because the handle can no longer be followed once the object is gone.
    const int32_t id = object->GetInstanceID();
    EXPECT_EQ(Object::LiveCount(), live + 3);  // the object, its transform and the probe
    world().Destroy(object.get());
    EXPECT_TRUE(handle);  // still there until the frame ends
    Frames(1);
    EXPECT_EQ(Object::LiveCount(), live);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(object);
    // Following a dead handle throws, so a late write cannot land in freed memory.
    EXPECT_THROW(handle->count = 1, Error);
    EXPECT_EQ(Only(g_calls, "OnDestroy").size(), 1u);
    EXPECT_GT(GameObject::Create("b")->GetInstanceID(), id);
}

TEST_F(LifecycleTest, HooksMayDestroyCreateAndCloneWhileTheWorldWalks) {
    auto root = GameObject::Create("root");
    std::vector<Ref<GameObject>> victims;
    for (int i = 0; i < 5; ++i) {
        auto victim = GameObject::Create("victim" + std::to_string(i));
        victim->AddComponent<Probe>()->tag = "v" + std::to_string(i);
        victims.push_back(victim);
    }
    auto* killer = root->AddComponent<Probe>();
    killer->tag = "k";
    // In the middle of the update walk this destroys five other objects at once, clones its own
    // object, adds a new one and queues itself for destruction.
    killer->onUpdate = [&](Probe& self) {
        for (auto& v : victims) {
            World::Instance().DestroyImmediate(v.get());
        }
        World::Instance().Instantiate(self.gameObject());
        GameObject::Create("spawned")->AddComponent<Probe>()->tag = "s";
        World::Instance().Destroy(&self.gameObject());
        self.onUpdate = nullptr;
    };
    // No target is ever set here, so the destroy hook calls Destroy with the pointer of an empty
    // handle.
    killer->onDestroy = [](Probe& self) { World::Instance().Destroy(self.target.get()); };
    Frames(3);
    for (auto& v : victims) {
        EXPECT_FALSE(v);
    }
    EXPECT_FALSE(root);
    EXPECT_NE(world().Find("spawned"), nullptr);
}

TEST_F(LifecycleTest, CloneCopiesSavedFieldsAndRemapsReferencesInsideTheTree) {
    auto outside = GameObject::Create("outside");
    auto root = GameObject::Create("root");
    auto child = GameObject::Create("child", &root->transform());
    auto* a = root->AddComponent<Probe>();
    a->tag = "a";
    a->count = 7;
    a->target = child;
    auto* b = child->AddComponent<Probe>();
    b->tag = "b";
    b->target = outside;
    // Drops the originals' hooks so that the list compared below holds only what the copies
    // recorded.
    g_calls.clear();
    GameObject* copy = world().Instantiate(*root);
    auto* ca = copy->GetComponent<Probe>();
    auto* cb = copy->transform().Find("child")->gameObject().GetComponent<Probe>();
    EXPECT_EQ(ca->count, 7);
    EXPECT_EQ(ca->target.get(), &cb->gameObject());  // inside the tree: the copy
    EXPECT_EQ(cb->target.get(), outside.get());      // outside: unchanged
    // The tags are already "a" and "b" at Awake, so saved fields are filled in before any hook of
    // the copy runs. The parent's probe wakes and is enabled before the child's.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
}

TEST_F(LifecycleTest, TemplatesSetSavedFieldsAndReportUnknownNames) {
    // The target's path starts at the object holding the component: "Body/Icon" goes through the
    // child Body to the grandchild Icon.
    auto data = nlohmann::json::parse(R"({
        "name": "Panel",
        "components": [{"type": "Tests.Probe", "fields": {"tag": "panel", "count": 3, "target": {"ref": "Body/Icon"}}},
                       {"type": "NoSuchThing"}],
        "children": [{"name": "Body", "active": false, "children": [{"name": "Icon"}]}]
    })");
    Template panel("panel", data);
    // The error is announced before the call that reports it. The unknown component is passed over
    // and the rest of the tree is still made.
    ExpectError("unknown component 'NoSuchThing'");
    GameObject* object = panel.Instantiate();
    auto* probe = object->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 3);
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->name(), "Icon");
    EXPECT_FALSE(probe->target->activeInHierarchy());  // look-ups see inactive children
    EXPECT_EQ(object->transform().Find("Body/Icon"), &probe->target->transform());
}

// A template packs its tree in the frame after its first instantiation and unpacks it whole when made again, then keeps
// it; one instantiated again while its first objects wake is not packed under them.
TEST_F(LifecycleTest, TemplatesMadeOnceArePackedAndUnpackWhole) {
    // The values are picked to show any loss in packing. 0.1 would change if narrowed to float,
    // and -9007199254740993 is -(2^53 + 1), which a double cannot hold exactly. The ids also need
    // different integer widths, up to 4294967296, which is 2^32.
    const auto data = nlohmann::json::parse(R"({
        "name": "Panel \u00e9t\u00e9, a name longer than fifteen bytes",
        "components": [{"type": "Tests.Probe", "fields": {"tag": "panel", "count": -3}}],
        "children": [{"name": "Body", "active": false, "scale": [0.1, 1.5, -2.25, 1e-7, 3.4028235e38],
                      "ids": [0, 255, 65536, 4294967296, -9007199254740993], "none": null, "on": true}]
    })");
    Template panel("panel", data);
    GameObject* first = panel.Instantiate();
    EXPECT_FALSE(panel.packed()) << "packing waits for a later frame";
    Frames(1);
    EXPECT_TRUE(panel.packed());
    GameObject* second = panel.Instantiate();
    EXPECT_FALSE(panel.packed()) << "a template made twice keeps its tree";
    // The unpacked tree must equal the parsed one in full, including entries such as "ids" and
    // "none" that no other check reads.
    EXPECT_EQ(panel.data(), data);
    for (GameObject* made : {first, second}) {
        EXPECT_EQ(made->name(), data["name"]);
        EXPECT_EQ(made->GetComponent<Probe>()->count, -3);
        ASSERT_NE(made->transform().Find("Body"), nullptr);
    }
    // A third instantiation and another frame show that the tree, once unpacked, is not packed
    // again.
    panel.Instantiate();
    Frames(1);
    EXPECT_FALSE(panel.packed());

    Template nested("nested", data);
    int wakes = 0;
    g_onAwake = [&] {
        // Only the first wake instantiates again. Without the count each new probe would make
        // another one, without end.
        if (++wakes == 1) {
            nested.Instantiate();
        }
    };
    GameObject* outer = nested.Instantiate();
    // The callback refers to locals of this test, so it must not stay in the global.
    g_onAwake = nullptr;
    Frames(1);
    EXPECT_EQ(wakes, 2);
    EXPECT_FALSE(nested.packed());
    ASSERT_NE(outer->transform().Find("Body"), nullptr);
    EXPECT_EQ(nested.data(), data);

    // A template gone before its packing frame is not packed.
    auto brief = std::make_unique<Template>("brief", data);
    brief->Instantiate();
    brief.reset();
    // Nothing is checked afterwards: the frame only has to run with the packing due and its
    // template gone.
    Frames(1);
}

TEST_F(LifecycleTest, ScenesLoadInALaterFrameAndUnloadTheirObjects) {
    // A node names another node of the scene from the top: "/A/Inner".
    auto scene = std::make_shared<Template>("level", nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Tests.Probe"}], "children": [{"name": "Inner"}]},
        {"name": "B", "components": [{"type": "Tests.Probe", "fields": {"target": {"ref": "/A/Inner"}}}]}]})"));
    // The source answers null for any other name, which leads to the error expected for "nowhere"
    // below.
    world().SetSceneSource([&](const std::string& name) { return name == "level" ? scene : nullptr; });
    auto load = world().LoadSceneAsync("level");
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(world().Find("A"), nullptr);
    Frames(1);
    EXPECT_TRUE(load->isDone);
    Ref<GameObject> a = world().Find("A");
    ASSERT_TRUE(a);
    // The reference in B crosses from one top-level object to another, so it depends on A's tree
    // as well as its own.
    EXPECT_EQ(world().Find("B")->GetComponent<Probe>()->target.get(), &a->transform().Find("Inner")->gameObject());
    world().UnloadSceneAsync("level");
    Frames(2);
    EXPECT_FALSE(a);
    ExpectError("scene nowhere cannot be loaded");
    world().LoadSceneAsync("nowhere");
    Frames(2);
}

// The loop never ends, so the flag can only be set when the coroutine's frame is destroyed and its
// locals with it. Both arguments are references, so the caller's variables must outlive the
// routine.
Routine Counter(int& steps, bool& cleaned) {
    struct Cleanup {
        bool& flag;
        ~Cleanup() { flag = true; }
    } cleanup{cleaned};
    for (;;) {
        ++steps;
        co_await Seconds(0.1);
    }
}

TEST_F(LifecycleTest, RoutinesStepInsideTheStartAndEndWithTheirOwner) {
    auto object = GameObject::Create("a");
    auto* probe = object->AddComponent<Probe>();
    int steps = 0;
    bool cleaned = false;
    RoutineHandle handle = probe->StartRoutine(Counter(steps, cleaned));
    // The body runs up to its first wait inside StartRoutine, before any frame.
    EXPECT_EQ(steps, 1);
    // One wait of 0.1 s has ended by then and the next has not, which gives one more step.
    Frames(12);  // 0.2 s
    EXPECT_EQ(steps, 2);
    // Switching the object off ends the routine within this call; no frame is stepped before the
    // checks.
    object->SetActive(false);
    EXPECT_TRUE(cleaned);
    EXPECT_TRUE(handle.done());
}

TEST_F(LifecycleTest, InvokesAndRoutinesSurviveTheirOwnersDestructionSafely) {
    auto object = GameObject::Create("a");
    auto* probe = object->AddComponent<Probe>();
    int fired = 0;
    probe->Invoke(Bind(probe, [&](Probe&) { ++fired; }), 0.05f);
    probe->InvokeRepeating([&] { ++fired; }, 0.0f, 0.5f);
    Frames(5);
    // Five frames are about 0.083 s: the single call at 0.05 s and the first repeat at 0 s have
    // fired, and the next repeat is due at 0.5 s.
    EXPECT_EQ(fired, 2);
    world().Destroy(object.get());
    // Sixty frames are one second, long enough for the repeat at 0.5 s to show up if it had
    // outlived its owner.
    Frames(60);
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace host
