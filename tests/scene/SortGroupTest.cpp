/*
 * Checks how a SortGroup shifts its children's sorting orders by a base while keeping the orders
 * they were given. Build makes the group and runs a frame; the tests then sort from outside or
 * switch children on, and Orders reads the result back through the stored renderer pointers. Build
 * appends to those pointers, so they must be cleared before it runs again.
 */
#include "SceneFixture.h"
#include "host/render/Renderer.h"
#include "scene/SortGroup.h"

#include <gtest/gtest.h>

namespace scene {
namespace {

class SortGroupTest : public testing::SceneTest {
protected:
    // A group with two sprites (orders 1 and 3) and a third child, switched off, with order 2.
    SortGroup& Build(int32_t baseOrder) {
        auto& root = *host::GameObject::Create("House");
        group = root.AddComponent<SortGroup>();
        group->BaseOrder = baseOrder;
        // The part with order 2 comes last, so sprites.back() is the child switched off here and
        // switched on again by the tests.
        for (int32_t order : {1, 3, 2}) {
            auto& part = *host::GameObject::Create("Part", &root.transform());
            part.AddComponent<host::Renderer>()->sortingOrder = order;
            sprites.push_back(part.GetComponent<host::Renderer>());
        }
        sprites.back()->gameObject().SetActive(false);
        Frames(1);
        return *group;
    }
    std::vector<int32_t> Orders() const {
        std::vector<int32_t> out;
        for (auto* s : sprites) {
            out.push_back(s->sortingOrder);
        }
        return out;
    }

    SortGroup* group = nullptr;
    std::vector<host::Renderer*> sprites;
};

TEST_F(SortGroupTest, SortingFromOutsideKeepsTheRelativeOrders) {
    Build(-9999999).Sort(-5000);
    EXPECT_EQ(Orders(), (std::vector<int32_t>{-4999, -4997, 2}));
    // A sort counts from the order first given, not from the last result: 1 became -4999 and now
    // becomes -4000 + 1 = -3999.
    group->Sort(-4000);
    EXPECT_EQ(Orders(), (std::vector<int32_t>{-3999, -3997, 2}));
}

TEST_F(SortGroupTest, OnlyAGroupWithItsOwnBaseReSortsWhenAChildAppears) {
    // With base -9999999 the new child sets off no sort and 1, 3, 2 stay; with 10 each order rises
    // by 10.
    const struct {
        int32_t base;
        std::vector<int32_t> after;
    } cases[] = {
        {-9999999, {1, 3, 2}},
        {10, {11, 13, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        Build(c.base);
        sprites.back()->gameObject().SetActive(true);
        Frames(1);
        EXPECT_EQ(Orders(), c.after);
        Renew();
        sprites.clear();
    }
}

TEST_F(SortGroupTest, AnotherChildDoesNotShiftSpritesSortedBefore) {
    Build(100);
    sprites.back()->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Orders(), (std::vector<int32_t>{101, 103, 102}));
    auto& extra = *host::GameObject::Create("Extra", &group->transform());
    extra.AddComponent<host::Renderer>()->sortingOrder = 5;
    Frames(1);
    EXPECT_EQ(Orders(), (std::vector<int32_t>{101, 103, 102}));  // not 201, 203, 202
    EXPECT_EQ(extra.GetComponent<host::Renderer>()->sortingOrder, 105);
}

}  // namespace
}  // namespace scene
