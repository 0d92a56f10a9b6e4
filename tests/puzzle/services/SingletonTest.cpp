// The service singleton: found in the scene or made once, a second copy removing its own object, and a
// destroyed instance replaced on the next use.

#include "support/HostFixture.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "puzzle/services/Singleton.h"

#include <gtest/gtest.h>

namespace minigame_6 {
namespace {

class Probe : public Singleton<Probe> {
public:
    // The holder's name checked below, "Probe (Singleton)", matches this constant and not the name
    // "Tests.SingletonProbe" given to Describe.
    static constexpr const char* kClassName = "Probe";
};

class SingletonTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        static bool described = false;
        // std::exchange hands back the old value, so the class is described before the first test
        // only, although SetUp runs for each one.
        if (!std::exchange(described, true)) {
            host::script::Describe<Probe>("Tests.SingletonProbe");
        }
    }
};

TEST_F(SingletonTest, CreatesItsHolderOnceOnFirstUse) {
    Probe& first = Singleton<Probe>::Instance();
    EXPECT_EQ(first.gameObject().name(), "Probe (Singleton)");
    EXPECT_EQ(&Singleton<Probe>::Instance(), &first);
    EXPECT_EQ(host::World::Instance().FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(SingletonTest, SecondCopyInTheSceneRemovesItsObject) {
    auto a = host::GameObject::Create("a");
    Probe* kept = a->AddComponent<Probe>();
    auto b = host::GameObject::Create("b");
    b->AddComponent<Probe>();
    // The duplicate's object goes by the end of a frame, after which its handle tests false while
    // a's still holds.
    Frames(1);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(&Singleton<Probe>::Instance(), kept);
}

TEST_F(SingletonTest, FindsAnInstanceAlreadyInTheSceneAndReplacesADestroyedOne) {
    auto placed = host::GameObject::Create("placed");
    Probe* probe = placed->AddComponent<Probe>();
    // The id is copied now because probe must not be read once its object is destroyed. Ids are
    // compared rather than addresses, since a new instance could land at the old address.
    const int32_t placedId = probe->GetInstanceID();
    EXPECT_EQ(&Singleton<Probe>::Instance(), probe);
    host::World::Instance().Destroy(placed.get());
    Frames(1);
    Probe& fresh = Singleton<Probe>::Instance();
    EXPECT_NE(fresh.GetInstanceID(), placedId);
    EXPECT_EQ(fresh.gameObject().name(), "Probe (Singleton)");
}

}  // namespace
}  // namespace minigame_6
