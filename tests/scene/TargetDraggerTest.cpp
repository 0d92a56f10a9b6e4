/*
 * Plays drags against a TargetDragger and checks the codes it reports to Lua, where the element
 * ends up and whether the component stays enabled. Build places zone and element and gives the
 * dragger a Lua callback that appends to the global codes; Play turns a string of letters into
 * events and frames; CodeText joins the codes. A drag reports 0 at its begin, 1 on entering the
 * zone, 2 once held there and 3 when it fails.
 */
#include "SceneFixture.h"
#include "host/graph/World.h"
#include "host/input/PointerEventData.h"
#include "scene/TargetDragger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scene {
namespace {

// The zone is 100 x 100 around (200, 0): x in [150, 250), y in [-50, 50).
class TargetDraggerTest : public testing::SceneTest {
protected:
    TargetDragger& Build(glm::vec2 start) {
        auto& zone = Child("Zone", nullptr, {200.0f, 0.0f});
        Rect(zone).setSizeDelta({100.0f, 100.0f});
        element = &Child("Element", nullptr, start);
        auto* dragger = element->AddComponent<TargetDragger>();
        // The script starts with a new codes table, so each Build begins without reports. It finds
        // its objects by name, so the scene has to be renewed before another Build: a second
        // Element would make Find ambiguous.
        Run(R"(
            codes = {}
            local dragger = GameObject.Find("Element"):GetComponent(typeof(TargetDragger))
            dragger.Target = GameObject.Find("Zone").transform
            dragger:SetTargetTrigger(function(code) codes[#codes + 1] = code end)
        )");
        Frames(1);  // starts
        return *dragger;
    }
    // Plays a drag: 'b' begin, 'r' a move 100 to the right, 's' a move of no distance, 'f' a frame, 'e' end.
    void Play(TargetDragger& dragger, const std::string& steps) {
        host::PointerEventData event;
        for (char step : steps) {
            event.delta = step == 'r' ? glm::vec2(100.0f, 0.0f) : glm::vec2(0.0f);
            switch (step) {
                case 'b':
                    dragger.OnBeginDrag(event);
                    break;
                case 'r':
                case 's':
                    dragger.OnDrag(event);
                    break;
                case 'f':
                    Frames(1);
                    break;
                case 'e':
                    dragger.OnEndDrag(event);
                    break;
                default:
                    // FAIL() returns from Play alone and needs it to be void; the calling test
                    // goes on.
                    FAIL() << step;
            }
        }
    }
    std::string CodeText() {
        lua->DoString("text = table.concat(codes, ',')", "=test");
        return Global<std::string>("text");
    }
    float X() const { return Rect(*element).anchoredPosition().x; }

    host::GameObject* element = nullptr;
};

TEST_F(TargetDraggerTest, DragsReportTheirSteps) {
    struct Case {
        const char* name;
        glm::vec2 start;
        const char* steps;
        const char* codes;
        float endX;
        bool on;
    };
    // In "brrrrre" x goes to 100, 200 (inside, 1) and 300 (outside, 3); the last two moves do
    // nothing and the end adds no second 3. In "brrsfrre" the frame at 200 completes the hold: 2
    // is reported, the component goes off and later moves leave x at 200.
    const Case cases[] = {
        {"never reaches the zone", {0, 0}, "bre", "0,3", 100, true},
        {"enters and leaves, then stops following", {0, 0}, "brrrrre", "0,1,3", 300, true},
        {"enters and stays", {0, 0}, "brrsfrre", "0,1,2", 200, false},
        {"released too early", {150, -50}, "bse", "0,1,3", 150, true},
        {"lower-left edge is inside", {150, -50}, "bsff", "0,1,2", 150, false},
        {"upper and right edges are outside", {250, 49}, "bsffe", "0,3", 250, true},
        {"a new drag after a failure starts again", {0, 0}, "brebrsf", "0,3,0,1,2", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TargetDragger& dragger = Build(c.start);
        Play(dragger, c.steps);
        EXPECT_EQ(CodeText(), c.codes);
        EXPECT_FLOAT_EQ(X(), c.endX);
        EXPECT_EQ(dragger.enabled(), c.on);
        Renew();
    }
}

TEST_F(TargetDraggerTest, AReleaseAfterTheHoldTimeBeforeTheFrameStepStillSucceeds) {
    TargetDragger& dragger = Build({200.0f, 0.0f});
    Play(dragger, "bs");
    // Releases arrive in the input phase, before the frame step of the same frame.
    host::World::Instance().AddPhaseHandler(host::Phase::Input, [&] {
        host::PointerEventData event;
        dragger.OnEndDrag(event);
    });
    // The release comes before the dragger's own step in this frame, but the hold time has passed
    // by then, so OnEndDrag has to lead to 2 and not to 3.
    Frames(1);
    EXPECT_EQ(CodeText(), "0,1,2");
    EXPECT_FALSE(dragger.enabled());
}

TEST_F(TargetDraggerTest, ASecondTriggerReplacesTheFirst) {
    TargetDragger& dragger = Build({0.0f, 0.0f});
    Run(R"(
        second = {}
        GameObject.Find("Element"):GetComponent(typeof(TargetDragger)):SetTargetTrigger(function(code) second[#second + 1] = code end)
    )");
    // A begin and a release outside the zone report 0 and 3, so the new callback gets two codes.
    Play(dragger, "be");
    EXPECT_EQ(CodeText(), "");
    Run("n2 = #second");
    EXPECT_EQ(Global<int>("n2"), 2);
}

}  // namespace
}  // namespace scene
