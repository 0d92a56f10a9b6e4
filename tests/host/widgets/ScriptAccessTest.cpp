/*
 * Drives widgets from a Lua script and checks the outcome from both sides. Each test builds its
 * objects in C++, the script finds them by name, changes them and leaves its results in globals,
 * and the test reads these back through the table _G and then looks at the C++ components
 * themselves. The script runs to its end inside DoString, so the values it reads, such as the
 * preferred width, must be right without a frame in between.
 */
#include "WidgetFixture.h"
#include "host/render/Material.h"
#include "host/script/Function.h"
#include "host/script/LuaState.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using testing::WidgetTest;

class ScriptAccessTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        lua = std::make_unique<script::LuaState>();
    }
    // The Lua state closes first, while the world its scripts have reached into is still up.
    void TearDown() override {
        lua.reset();
        WidgetTest::TearDown();
    }
    std::unique_ptr<script::LuaState> lua;
};

TEST_F(ScriptAccessTest, ScriptsBuildAndChangeWidgets) {
    GameObject& o = Child("Bar");
    o.AddComponent<Image>();
    Child("Label").AddComponent<Text>();
    lua->DoString(R"(
        local bar = GameObject.Find("Bar")
        local image = bar:GetComponent(typeof(Image))
        image.type = 3
        image.fillAmount = 1.7
        image.color = Color.New(1, 0, 0, 1)
        bar.transform.sizeDelta = Vector2.New(300, 40)
        bar.transform.anchoredPosition = Vector2.New(0, 100)
        local m = Material.New(Shader.Find("UI/Default"))
        m:SetFloat("_Stencil", 3)
        image.material = m
        local copy = Material.New(m)
        copy:SetFloat("_Stencil", 7)
        fill = image.fillAmount
        stencil = image.material:GetFloat("_Stencil")
        local label = GameObject.Find("Label"):GetComponent(typeof(Text))
        label.fontSize = 40
        label.text = "Hello"
        wide = label.preferredWidth
        corners = #bar.transform:GetWorldCorners()
        inside, point = RectTransformUtility.ScreenPointToLocalPointInRectangle(bar.transform, Vector2.New(385, 767), nil)
        localX = point.x
    )",
                  "=test");
    auto globals = lua->GetTable("_G");
    // The script sets 1.7, and the setter clamps it to the full 1.
    EXPECT_FLOAT_EQ(globals.Get<float>("fill"), 1.0f);
    EXPECT_FLOAT_EQ(globals.Get<float>("stencil"), 3.0f);  // the copy is its own material
    EXPECT_GT(globals.Get<float>("wide"), 60.0f);
    EXPECT_EQ(globals.Get<int>("corners"), 4);
    EXPECT_TRUE(globals.Get<bool>("inside"));
    // The bar's centre is at pixel (375, 667 + 100), so the script's point (385, 767) lies 10 to
    // the right of it.
    EXPECT_NEAR(globals.Get<float>("localX"), 10.0f, 1e-3);
    auto* image = o.GetComponent<Image>();
    EXPECT_EQ(image->type(), Image::Type::Filled);
    EXPECT_EQ(image->rectTransform().sizeDelta(), glm::vec2(300, 40));
}

}  // namespace
}  // namespace host
