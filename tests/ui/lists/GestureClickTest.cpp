/*
 * Presses an object for a given number of frames and compares which script callbacks it reports,
 * and in what order. The callbacks are Lua closures that append their word and the object's name
 * to one global string, which the C++ side reads back after the finger is lifted.
 */
#include "ListsFixture.h"
#include "host/script/Function.h"
#include "ui/lists/GestureClick.h"

#include <gtest/gtest.h>

#include <string>

namespace ui::testing {
namespace {

class GestureClickTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        Box("Key", kScreenCentre, {200, 80}).AddComponent<GestureClick>();
        Frames(1);
        // AddClick takes the callbacks in the order click, long, hold, exit. Each note is a
        // closure over its own word, and the name in brackets proves that the object is passed
        // along.
        lua->DoString(R"(
            heard = ""
            local function note(word) return function(go) heard = heard .. word .. "(" .. go.name .. ") " end end
            local gesture = GameObject.Find("Key"):GetComponent(typeof(GestureClick))
            gesture:AddClick(note("click"), note("long"), note("hold"), note("exit"))
        )",
                      "=test");
    }
    // Empties the record first, so the result holds a single press even when cases follow one
    // another on the same object.
    std::string Press(int32_t frames) {
        lua->DoString("heard = ''", "=reset");
        fingers.Down(kScreenCentre);
        Frames(frames);
        fingers.Up(kScreenCentre);
        return lua->GetTable("_G").Get<std::string>("heard");
    }
};

// The presses last 0.5, 1.5 and 2.5 seconds. Hold is told once a press has lasted long enough, and
// after a still longer one "long" takes the place of the click. The exit arrives before the click
// because lifting the finger leaves the object first.
TEST_F(GestureClickTest, TheLengthOfAPressDecidesWhatIsTold) {
    struct Case {
        int32_t frames;  // at 60 a second
        const char* heard;
    };
    const Case cases[] = {
        {30, "exit(Key) click(Key) "},
        {90, "hold(Key) exit(Key) click(Key) "},
        {150, "hold(Key) long(Key) exit(Key) "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Press(c.frames), c.heard) << c.frames << " frames";
    }
}

TEST_F(GestureClickTest, APressThatLeavesTheObjectNeverTurnsLong) {
    fingers.Down(kScreenCentre);
    // The object is 80 high, so 400 pixels up is well outside it. The finger stays down for the
    // 2.5 seconds that would otherwise give a long press.
    fingers.Move(kScreenCentre + glm::vec2(0, 400));
    Frames(150);
    fingers.Up(kScreenCentre + glm::vec2(0, 400));
    const std::string heard = lua->GetTable("_G").Get<std::string>("heard");
    EXPECT_EQ(heard.find("long"), std::string::npos);
    EXPECT_EQ(heard.find("click"), std::string::npos);
}

}  // namespace
}  // namespace ui::testing
