/*
 * Checks the static scene helpers and the instance pool against small object trees built inside
 * each test. Where children matter, a test gets a numbered row from Parent, calls a helper on it
 * and compares single properties or the on/off string from Active. Frames moves the scene on where
 * a result takes time, such as the fade. Errors that a test provokes on purpose are announced with
 * ExpectError before the call that raises them.
 */
#include "FrameworkFixture.h"
#include "framework/CommonUtils.h"
#include "framework/InstancePool.h"
#include "framework/UIInterface.h"
#include "framework/Util.h"
#include "host/input/EventSystem.h"
#include "host/physics/Collider2D.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/GraphicRaycaster.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Register.h"

#include <gtest/gtest.h>

namespace {

using Vossel::Util;

class SceneHelpersTest : public vossel::testing::FrameworkTest {
protected:
    // A parent with children named c0..c(n-1).
    host::Transform& Parent(int children) {
        // The returned reference belongs to the object held in parent_, so a second call in one
        // test would replace the tree behind the first reference.
        parent_ = host::GameObject::Create("parent");
        for (int i = 0; i < children; ++i) {
            host::GameObject::Create("c" + std::to_string(i), &parent_->transform());
        }
        return parent_->transform();
    }
    // Reads each child's own switch in child order, one digit a child: with children 0 and 1 on
    // out of five, the result is "11000".
    static std::string Active(const host::Transform& t) {
        std::string flags;
        for (host::Transform* child : t.children()) {
            flags += child->gameObject().activeSelf() ? '1' : '0';
        }
        return flags;
    }
    host::Ref<host::GameObject> parent_;
};

TEST_F(SceneHelpersTest, ChildLookupsCountsAndPlacements) {
    host::Transform& p = Parent(3);
    // A grandchild makes the slash path "c1/deep" below a real two-step lookup.
    host::GameObject::Create("deep", p.GetChild(1));
    EXPECT_EQ(Util::Child(&p, "c1/deep")->name(), "deep");
    EXPECT_EQ(Util::Peer(p.GetChild(0), "c2")->name(), "c2");
    EXPECT_EQ(Util::Child(&p, "none"), nullptr);
    EXPECT_EQ(Util::Child(nullptr, "c1"), nullptr);
    p.GetChild(2)->gameObject().SetActive(false);
    EXPECT_EQ(Util::GetValidChildCount(&p), 2);
    // SetActiveX is checked by position: hiding puts the local x at 10000, showing puts it back to
    // 0.
    Util::SetActiveX(p.GetChild(0), false);
    EXPECT_EQ(p.GetChild(0)->localPosition().x, 10000.0f);
    Util::SetActiveX(p.GetChild(0), true);
    EXPECT_EQ(p.GetChild(0)->localPosition().x, 0.0f);
    Util::ActiveChildren(&p, false);
    EXPECT_EQ(Active(p), "000");
    Util::ClearChild(&p);
    // The count is read after a frame, so the children need not be gone when ClearChild returns.
    Frames(1);
    EXPECT_EQ(p.childCount(), 0);
}

TEST_F(SceneHelpersTest, ColliderFadeRaycastAndVideoHelpers) {
    host::Transform& p = Parent(2);
    auto* box = p.GetChild(0)->gameObject().AddComponent<host::BoxCollider2D>();
    // The four numbers are offset x and y, then size x and y.
    Util::AdjustBoxCollider2D(&p.GetChild(0)->gameObject(), 1.5f, -2.0f, 3.0f, 4.0f);
    EXPECT_EQ(box->offset, glm::vec2(1.5f, -2.0f));
    EXPECT_EQ(box->size, glm::vec2(3.0f, 4.0f));
    Util::AdjustBoxCollider2D(&p.GetChild(1)->gameObject(), 1, 1, 1, 1);  // no collider: nothing happens
    Util::AdjustBoxCollider2D(nullptr, 1, 1, 1, 1);

    // The fade reaches every enabled sprite renderer at and below the transform, and no other.
    auto* top = p.gameObject().AddComponent<host::SpriteRenderer>();
    auto* deep = p.GetChild(1)->gameObject().AddComponent<host::SpriteRenderer>();
    auto* off = p.GetChild(0)->gameObject().AddComponent<host::SpriteRenderer>();
    // Disabled before the fade starts, this renderer must keep its alpha of 1 although it sits
    // below the faded transform.
    off->setEnabled(false);
    Util::FadeGroup(&p, 0.0f, 0.2f);
    // At 60 frames a second, 30 frames are 0.5 seconds, well past the 0.2 second fade.
    Frames(30);
    EXPECT_FLOAT_EQ(top->color.a, 0.0f);
    EXPECT_FLOAT_EQ(deep->color.a, 0.0f);
    EXPECT_FLOAT_EQ(off->color.a, 1.0f);

    // The top hit is the last-drawn image under the point; empty space gives nothing.
    host::RegisterWidgetClasses();
    host::CanvasUpdates::Install();
    host::EventSystem::Install();
    host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
    host::Ref<host::GameObject> canvas = host::GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<host::Canvas>();
    canvas->AddComponent<host::GraphicRaycaster>();
    // Both images have the same size and no position of their own, so they cover each other and
    // the draw order alone decides the hit. The later sibling, "over", is drawn last.
    for (const char* name : {"under", "over"}) {
        host::Ref<host::GameObject> image = host::GameObject::Create(name, &canvas->transform(), true);
        static_cast<host::RectTransform&>(image->transform()).setSizeDelta({100.0f, 100.0f});
        image->AddComponent<host::Image>();
    }
    Frames(1);
    host::GameObject* hit = Util::GetTopRaycastObject(375.0f, 667.0f);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "over");
    EXPECT_EQ(Util::GetTopRaycastObject(20.0f, 20.0f), nullptr);
    EXPECT_EQ(Util::PlayVideo(canvas.get(), true), 0.0f);
}

TEST_F(SceneHelpersTest, ChildRangesHideAndShow) {
    host::Transform& p = Parent(5);
    // A count of -1 reaches to the last child: from index 2 of five, children 2, 3 and 4 go off.
    CommonUtils::HideChildren(&p, 2, -1);
    EXPECT_EQ(Active(p), "11000");
    CommonUtils::ActiveChildren(&p, 1, 2);
    EXPECT_EQ(Active(p), "11100");
    p.GetChild(0)->gameObject().SetActive(false);
    CommonUtils::ActiveChildren(&p, 1, 2);
    EXPECT_EQ(Active(p), "01100") << "children before the range are left as they were";
    // Here the end is -1 + 3 = 2 and the start is raised to 0, so children 0 and 1 go off and
    // child 2 stays on.
    CommonUtils::HideChildren(&p, -1, 3);  // the end is start + count, the start at least 0
    EXPECT_EQ(Active(p), "00100");
}

TEST_F(SceneHelpersTest, ReusedChildrenAndSpareOnesHidden) {
    // These belong to the two failing FindChild calls near the end, by name and by index 9.
    ExpectError("Can't find child by name: missing");
    ExpectError("Can't find child by index :9");
    host::Transform& p = Parent(2);
    auto prefab = host::GameObject::Create("item");
    // Prefab and parent get different layers so that the check for 5 proves the new child takes
    // its parent's layer.
    prefab->setLayer(0);
    parent_->setLayer(5);
    // Index 5 lies past the two existing children, so a new one is appended and lands at index 2,
    // not 5.
    host::GameObject* third = UIInterface::AddChildMtp(&p, 5, prefab.get(), "third");
    EXPECT_EQ(p.childCount(), 3);
    EXPECT_EQ(p.GetChild(2), &third->transform());
    EXPECT_EQ(third->layer(), 5);
    // Index 0 is taken, so the existing child comes back and no copy named "x" is made.
    EXPECT_EQ(UIInterface::AddChildMtp(&p, 0, prefab.get(), "x"), &p.GetChild(0)->gameObject());
    UIInterface::HideSpareChild(&p, 1);
    EXPECT_EQ(Active(p), "100");
    EXPECT_EQ(UIInterface::FindChild(&p, "missing"), nullptr);
    EXPECT_EQ(UIInterface::FindChild(&p, 9), nullptr);
    // Given a prefab, a failed lookup by name creates the child instead of returning null.
    EXPECT_EQ(UIInterface::FindChild(&p, "made", prefab.get())->name(), "made");
    EXPECT_EQ(UIInterface::AddChild(&p, nullptr, "none"), nullptr);
}

TEST_F(SceneHelpersTest, InstancePoolHandsOutWhatItHoldsAndNeverGrows) {
    ExpectError("Trying to add object to incorrect pool coins ");
    auto prefab = host::GameObject::Create("coin");
    auto root = host::GameObject::Create("pool");
    // Declared after the prefab and the root, the pool is destroyed before this test lets go of
    // either.
    Vossel::InstancePool pool("coins", prefab.get(), 2, 2, &root->transform());
    EXPECT_EQ(root->transform().childCount(), 2);
    host::GameObject* a = pool.NextAvailableObject();
    host::GameObject* b = pool.NextAvailableObject();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool.NextAvailableObject(), nullptr);
    // A return under another pool's name raises the expected error. The next line returns the same
    // object under the right name, which switches it off and makes it available again.
    pool.ReturnObjectToPool("gems", a);
    pool.ReturnObjectToPool("coins", a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.NextAvailableObject(), a);
}

}  // namespace
