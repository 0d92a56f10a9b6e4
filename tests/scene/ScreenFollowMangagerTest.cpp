/*
 * Tests a crowd runner game from its pure helpers up to whole runs. RunnerTest builds the play
 * area, Start adds the road and sets the runner up from script with a callback that records its
 * reports, Gate places obstacles at a chosen screen height, and Drag begins the run. Frames then
 * move the road, test the gates against the squad and play out fights. The order matters: the road
 * must exist before set-up can finish, and gates are placed from the depth the runner holds.
 * Reports come back as text, where 0 marks a start, 1 a trigger, 8 a win and 9 a lost squad.
 */
#include "SceneFixture.h"
#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/LuaManager.h"
#include "framework/Register.h"
#include "host/graph/Template.h"
#include "host/input/PointerEventData.h"
#include "host/render/Camera.h"
#include "host/widgets/Text.h"
#include "scene/ScreenFollowMangager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace scene {
namespace {

using Runner = ScreenFollowMangager;

constexpr float kH = 1334.0f;

TEST(CrowdRows, SizesFollowTheSquareRootWithBellShapedRowsBeyondThree) {
    // The rows of a case add up to its n: for 20, 3 + 5 + 5 + 4 + 3. Four members still make a
    // plain 2 by 2 square, while 16 already spread over five rows with narrow ends.
    const struct {
        int32_t n;
        std::vector<int32_t> rows;
    } cases[] = {
        {0, {}},
        {1, {1}},
        {2, {2}},
        {4, {2, 2}},
        {5, {2, 2, 1}},
        {10, {3, 4, 3}},
        {15, {5, 5, 5}},
        {16, {2, 4, 4, 4, 2}},
        {20, {3, 5, 5, 4, 3}},
        {50, {5, 8, 8, 9, 8, 7, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Runner::CalRowsCount(c.n), c.rows) << c.n;
    }
    EXPECT_EQ(Runner::CalRowsCount(1600), std::vector<int32_t>(40, 40));
    // Rows stop growing at 40 members. 1700 would need a side of about 41.2, but fills 42 rows of
    // 40, which is 1680, and puts the other 20 in a last row.
    std::vector<int32_t> big(42, 40);
    big.push_back(20);
    EXPECT_EQ(Runner::CalRowsCount(1700), big);
}

TEST(CrowdGates, KindsComeFromTheNameAfterFiveCharacters) {
    EXPECT_EQ(Runner::getMoveType("gate_buff"), Runner::MoveType::Buff);
    EXPECT_EQ(Runner::getMoveType("gate_trigger2"), Runner::MoveType::Trigger);
    EXPECT_EQ(Runner::getMoveType("gate_change3"), Runner::MoveType::HitChange3);
    EXPECT_EQ(Runner::getMoveType("gate_complete"), Runner::MoveType::Complete);
    // Matching is case-sensitive, and an unknown or empty rest falls back to the common kind. A
    // name shorter than five characters is an error instead.
    EXPECT_EQ(Runner::getMoveType("gate_Buff"), Runner::MoveType::HitCommon);
    EXPECT_EQ(Runner::getMoveType("gate_"), Runner::MoveType::HitCommon);
    EXPECT_THROW(Runner::getMoveType("gate"), host::Error);
    // Five characters, not five bytes.
    EXPECT_EQ(Runner::getMoveType("g\u00E4te_buff"), Runner::MoveType::Buff);
    EXPECT_EQ(Runner::getMoveType("\u95E8\u95E8\u95E8\u95E8_complete"), Runner::MoveType::Complete);
    // Four characters but twelve bytes: a byte count would wrongly accept this name.
    EXPECT_THROW(Runner::getMoveType("\u95E8\u95E8\u95E8\u95E8"), host::Error);
}

// The play area (750 x 1334) with the runner and its siblings, and the road branch, as a scene would hold them.
class RunnerTest : public testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The script manager set up below brings its own state, so the base one is dropped. Tests
        // here must call Lua and the Global below, since Run would use the empty pointer.
        lua.reset();
        Vossel::RegisterFrameworkClasses();
        // The script manager, whose state the trigger report's table comes from.
        Vossel::AppConst::Reset();
        Vossel::AppConst::SetTemplateSource([](const std::string&) {
            return std::make_shared<host::Template>(
                "AppConst", nlohmann::json{{"name", "AppConst"}, {"components", {{{"type", "Vossel.AppConst"}}}}});
        });
        host::GameObject::Create("GameManager");
        AppFacade::Instance().AddManager<Vossel::LuaManager>("LuaManager");
        manager = AppFacade::Instance().GetManager<Vossel::LuaManager>("LuaManager");
        canvasObject->setTag("UIRoot");
        // Starts in camera mode so that the set-up test can see the runner switch it to overlay.
        canvasObject->GetComponent<host::Canvas>()->renderMode = host::Canvas::RenderMode::ScreenSpaceCamera;
        auto& area = Child("Area");
        Rect(area).setSizeDelta({750.0f, kH});
        runnerObject = &Child("Runner", &area.transform());
        // Anchors at the two corners with no size of its own stretch the runner over the whole 750
        // x 1334 area.
        Rect(*runnerObject).setAnchorMin({0, 0});
        Rect(*runnerObject).setAnchorMax({1, 1});
        Rect(*runnerObject).setSizeDelta({0, 0});
        auto& pc = Child("pc1", &area.transform());
        Child("img_npc", &pc.transform());
        Child("npc1", &area.transform());
        for (const char* name : {"pc_count", "npc_count"}) {
            Child("txt", &Child(name, &area.transform()).transform()).AddComponent<host::Text>();
        }
        auto& end = Child("node_end", &area.transform());
        Child("flag", &end.transform());
        Child("node_card", &area.transform());
        runner = runnerObject->AddComponent<Runner>();
    }
    // Goes straight to the host's tear-down, because the base script state is already gone. The
    // registry and the template source are global and would otherwise leak into the next test.
    void TearDown() override {
        Facade::ResetRegistry();
        Vossel::AppConst::SetTemplateSource(nullptr);
        Vossel::AppConst::Reset();
        HostTest::TearDown();
    }
    // Kept apart from SetUp so that a test can call Init while the road is still absent. The two
    // tiles stand 907 apart, which is the length of one tile.
    void BuildRoad() {
        auto& road = *host::GameObject::Create("FollowTargetsRoot");
        camera = host::GameObject::Create("Camera", &road.transform())->AddComponent<host::Camera>();
        camera->orthographic = false;
        auto& node = *host::GameObject::Create("node_target", &road.transform());
        host::GameObject::Create("recur_bg1", &node.transform())->transform().setLocalPosition({-33.65f, 700.0f, 0});
        host::GameObject::Create("recur_bg2", &node.transform())->transform().setLocalPosition({-33.65f, 1607.0f, 0});
    }
    void Lua(const std::string& code) { manager->GetLuaState()->DoString(code, "=test"); }
    template <typename T>
    T Global(const std::string& name) {
        return manager->GetLuaState()->GetTable("_G").Get<T>(name);
    }
    // Set up with a callback that records every report as text.
    void Start(float speed = 0.0f) {
        BuildRoad();
        Lua(R"(
            reports = {}
            runner = GameObject.Find("Runner"):GetComponent(typeof(ScreenFollowMangager))
            runner:Init(10, function(code, t)
                local line = tostring(code)
                if t then line = line .. ":" .. t.obj_move.gameObject.name .. ":" .. t.worldy .. ":" .. t.after_type end
                reports[#reports + 1] = line
            end)
        )");
        runner->targetMoveSpeed = speed;
        runner->fullViewThreshold = 100000.0f;
    }
    std::string Reports() {
        Lua("report_text = table.concat(reports, ',')");
        return Global<std::string>("report_text");
    }
    // The first drag after set-up starts the run and reports 0; later ones just steer.
    void Drag(float dx) {
        host::PointerEventData e;
        e.delta = {dx, 0.0f};
        runner->OnBeginDrag(e);
        runner->OnDrag(e);
    }
    // A gate anchored at the bottom edge whose road position puts it `height` above the bottom while the road
    // stands at 0, with one child barrier per x given (600 wide, 600 high) and its text.
    host::RectTransform& Gate(const char* name, float height, std::initializer_list<float> xs, const char* text = "",
                              float worldOffset = 0.0f) {
        auto& gate = Child(name, &runnerObject->transform());
        Rect(gate).setAnchorMin({0.5f, 0.0f});
        Rect(gate).setAnchorMax({0.5f, 0.0f});
        int32_t k = 0;
        for (float x : xs) {
            auto& barrier = Child(("b" + std::to_string(k++)).c_str(), &gate.transform(), {x, 0.0f});
            Rect(barrier).setSizeDelta({600.0f, 600.0f});
            Child("label", &barrier.transform()).AddComponent<host::Text>()->setText(text);
        }
        // The camera sees 30 degrees, so heights from 0 to 1334 map to angles from 45 to 75
        // degrees. A height of 317 gives about 52.1 degrees, and the depth is targetZ times its
        // tangent. The squad stands near 467 above the bottom, 150 above such a gate and so within
        // its 600-high barrier.
        const double angle = std::numbers::pi / 4 + height / kH * std::numbers::pi / 6;
        runner->AddMove(&Rect(gate), static_cast<float>(runner->targetZ * std::tan(angle)) + worldOffset, 0);
        return Rect(gate);
    }
    std::string CountText() { return drive("pc_count/txt")->GetComponent<host::Text>()->text(); }
    host::GameObject* drive(const char* path) {
        return canvasObject->transform().Find(std::string("Area/") + path)
                   ? &canvasObject->transform().Find(std::string("Area/") + path)->gameObject()
                   : nullptr;
    }

    Vossel::LuaManager* manager = nullptr;
    host::GameObject* runnerObject = nullptr;
    Runner* runner = nullptr;
    host::Camera* camera = nullptr;
};

TEST_F(RunnerTest, SetUpWaitsForTheRoadThenLaysOutOneMember) {
    Lua(R"(GameObject.Find("Runner"):GetComponent(typeof(ScreenFollowMangager)):Init(5, nil))");
    host::PointerEventData e;
    // A drag before set-up is done must be ignored, not remembered, or the run would start with no
    // squad.
    runner->OnBeginDrag(e);  // not set up yet: starts nothing
    EXPECT_FALSE(runner->inited);
    Frames(2);
    EXPECT_TRUE(runner->listPcs.empty());
    BuildRoad();
    Frames(1);
    ASSERT_EQ(runner->listPcs.size(), 1u);
    EXPECT_EQ(canvasObject->GetComponent<host::Canvas>()->renderMode, host::Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
    EXPECT_NEAR(camera->transform().localEulerAngles().x, 300.0f, 1e-3f);
    EXPECT_FLOAT_EQ(runner->scalerB, kH / 937.0f);
    EXPECT_FLOAT_EQ(runner->widthT, 673.0f * kH / 2560.0f);
    // The hit scale is the road's scale at the squad's height: (-200 + 667) / 1334 is about 0.35
    // of the way from the bottom scale to the top one.
    const float t = (-200.0f + kH / 2) / kH;
    EXPECT_FLOAT_EQ(runner->hitScale, runner->scalerB + (runner->scalerT - runner->scalerB) * t);
    const host::Transform& member = runner->listPcs[0]->transform();
    EXPECT_EQ(member.gameObject().name(), "pc1");
    EXPECT_FLOAT_EQ(member.localScale().x, 0.5f);
    // Members are scattered a little around their place at (0, -200), so the checks allow 4 across
    // and 6 up or down.
    EXPECT_LE(std::fabs(member.localPosition().x), 4.0f);
    EXPECT_LE(std::fabs(member.localPosition().y + 200.0f), 6.0f);
    // The squad consists of copies; the original stays in the area as a hidden pattern.
    EXPECT_FALSE(drive("pc1")->activeSelf());
    EXPECT_EQ(CountText(), "1");
    // The member bobs: its picture starts low and squashed and rises within 0.36 s.
    const host::Transform& picture = *member.Find("img_npc");
    EXPECT_LT(picture.localPosition().y, 0.0f);
    // 22 frames are about 0.367 s, just past the 0.36 s rise.
    Frames(22);
    EXPECT_NEAR(picture.localPosition().y, 0.0f, 1.0f);
    EXPECT_NEAR(picture.localScale().y, 1.0f, 0.01f);
}

TEST_F(RunnerTest, GatesMapDepthToHeightAndTilesLeapfrog) {
    Start();
    auto& low = Child("gate_x", &runnerObject->transform());
    auto& high = Child("gate_y", &runnerObject->transform());
    // A depth of targetZ is 45 degrees, whose tangent is 1, and lands on the bottom edge. The
    // other gate at 75 degrees lands on the top edge.
    runner->AddMove(&Rect(low), runner->targetZ, 0);
    runner->AddMove(&Rect(high), runner->targetZ * std::tan(75.0f * std::numbers::pi_v<float> / 180.0f), 0);
    Drag(0.0f);
    EXPECT_EQ(Reports(), "0");
    Drag(0.0f);
    Frames(1);
    EXPECT_NEAR(Rect(low).anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_NEAR(Rect(low).localScale().x, runner->scalerB, 1e-5f);
    EXPECT_NEAR(Rect(high).anchoredPosition().y, kH, 0.1f);
    EXPECT_NEAR(Rect(high).localScale().x, runner->scalerT, 1e-5f);
    EXPECT_EQ(Reports(), "0");  // a second drag starts nothing

    host::Transform& tile1 = *host::World::Instance().Find("recur_bg1")->transform().parent()->Find("recur_bg1");
    host::Transform& tile2 = *tile1.parent()->Find("recur_bg2");
    runner->targetMoveSpeed = -907.0f * 60.0f;  // one tile length a frame
    Frames(1);
    EXPECT_EQ(runner->recurTimes, 1);
    // The tile that falls behind jumps two lengths ahead, past the other one: 700 + 1814 is 2514.
    // A frame later the second tile does the same, from 1607 to 3421.
    EXPECT_FLOAT_EQ(tile1.localPosition().y, 700.0f + 2 * 907.0f);
    EXPECT_FLOAT_EQ(tile2.localPosition().y, 1607.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(tile2.localPosition().y, 700.0f + 3 * 907.0f);
}

TEST_F(RunnerTest, DragsSteerWithinTheRoadAndKeepRowsOnIt) {
    Start();
    Drag(0.0f);
    host::PointerEventData e;
    e.delta = {5000.0f, 0.0f};
    runner->OnDrag(e);
    EXPECT_FLOAT_EQ(runner->pcPivot.x, runner->dragLimit);
    e.delta = {-10000.0f, 0.0f};
    runner->OnDrag(e);
    EXPECT_FLOAT_EQ(runner->pcPivot.x, -runner->dragLimit);
    const float x = runner->listPcs[0]->transform().localPosition().x;
    // A tiny step still adds to the pivot although the members stay put, so slow drags add up
    // instead of getting lost.
    e.delta = {0.05f, 0.0f};
    runner->OnDrag(e);
    EXPECT_FLOAT_EQ(runner->listPcs[0]->transform().localPosition().x, x);  // too small to move members
    EXPECT_FLOAT_EQ(runner->pcPivot.x, -runner->dragLimit + 0.05f);
}

TEST_F(RunnerTest, CountGatesMultiplyAddAndTakeAway) {
    Start();
    Gate("gate_buff", 317.0f, {0.0f}, "x3");
    Gate("gate_buff", 317.0f, {0.0f}, "+3");  // tested first: the last added comes first
    Drag(0.0f);
    Frames(1);
    // The order shows in the result: (1 + 3) x 3 is 12, while the other order would give 1 x 3 + 3
    // = 6.
    EXPECT_EQ(runner->listPcs.size(), 12u);
    EXPECT_FALSE(runner->listMoves[0].exist);
    // The squad changes at once but its label counts up over about 0.38 s, so after 11 frames it
    // is still between 4 and 12.
    Frames(10);
    const int shown = std::stoi(CountText());
    EXPECT_GT(shown, 4);
    EXPECT_LT(shown, 12);
    Frames(12);
    EXPECT_EQ(CountText(), "12");
    // A capital X multiplies too: 12 x 1 stays 12, where taking away would leave 11.
    Gate("gate_buff", 317.0f, {0.0f}, "X1");
    Frames(1);
    EXPECT_EQ(runner->listPcs.size(), 12u);
    // Taking 20 from 12 empties the squad instead of going below zero, and that ends the run with
    // report 9.
    Gate("gate_buff", 317.0f, {0.0f}, "?20");
    Frames(1);
    EXPECT_TRUE(runner->listPcs.empty());
    EXPECT_EQ(Reports(), "0,9");
    Frames(5);
    EXPECT_EQ(Reports(), "0,9");  // one end report a run
}

TEST_F(RunnerTest, AGateOperatorIsItsFirstCharacter) {
    // Any operator but x and + takes away, whatever bytes it is written with.
    Start();
    // This sign is two bytes in UTF-8, so the count must be read after the whole character. The
    // later gate comes first: 1 + 5 - 2 is 4.
    Gate("gate_buff", 317.0f, {0.0f}, "\u00F72");
    Gate("gate_buff", 317.0f, {0.0f}, "+5");
    Drag(0.0f);
    Frames(1);
    EXPECT_EQ(runner->listPcs.size(), 4u);
}

TEST_F(RunnerTest, ABadGateTextChangesNothing) {
    Start();
    Gate("gate_buff", 317.0f, {0.0f}, "x3a");
    Drag(0.0f);
    // Must be announced before the frame in which the gate is tested and its text read.
    ExpectError("is not an operator and a count");
    Frames(1);
    EXPECT_EQ(runner->listPcs.size(), 1u);
}

TEST_F(RunnerTest, AnAreaGateRemovesMembersWithinItsFirstChildsWidth) {
    Start();
    Gate("gate_buff", 317.0f, {0.0f}, "+49");
    Drag(0.0f);
    Frames(1);
    ASSERT_EQ(runner->listPcs.size(), 50u);
    auto& area = Gate("gate_aoe", 317.0f, {0.0f});
    // The zone's radius is the child's full width: 60 around the gate's centre.
    static_cast<host::RectTransform*>(area.GetChild(0))->setSizeDelta({60.0f, 600.0f});
    // Members are placed from the centre of the area and gates from its bottom edge, so half the
    // height comes off: 317 - 667 is -350.
    const glm::vec2 centre(0.0f, 317.0f - kH / 2);
    // Counted before the frame runs, since the gate removes these members and the rest may no
    // longer stand where they were.
    size_t inside = 0;
    for (const auto& m : runner->listPcs) {
        inside += glm::length(glm::vec2(m->transform().localPosition()) - centre) <= 60.0f ? 1 : 0;
    }
    Frames(1);
    EXPECT_EQ(runner->listPcs.size(), 50u - inside);
    EXPECT_FALSE(runner->listMoves[1].exist);
}

TEST_F(RunnerTest, TurningAndSlidingBarriersHitWhereTheyStand) {
    Start();
    Gate("gate_buff", 317.0f, {0.0f}, "+49");
    Drag(0.0f);
    Frames(1);
    ASSERT_EQ(runner->listPcs.size(), 50u);
    // Members a gate at 317 reaches: between s * lo and s * hi across, and at its level (its barrier is 600 high).
    auto reached = [&](host::RectTransform& gate, float lo, float hi) {
        // Zone bounds are written for scale 1 and shrink or grow with the gate, but by no more
        // than the hit scale.
        const float s = std::min(gate.localScale().x, runner->hitScale);
        size_t count = 0;
        for (const auto& m : runner->listPcs) {
            const glm::vec3 p = m->transform().localPosition();
            const float above = p.y + kH / 2 - 317.0f;
            const bool level = std::fabs(above) <= 20.0f || (above > 0.0f && above < 600.0f);
            count += level && s * lo <= p.x && p.x <= s * hi ? 1 : 0;
        }
        return count;
    };
    struct Case {
        const char* name;
        float turn;    // the first child's rotation, degrees
        float slide;   // the first child's x, for the sliding kinds
        float lo, hi;  // the zone; lo > hi for none
    };
    // In the first sliding case the arm's x of -200 plus its width of 100 puts the head's near
    // edge at -100, and 80 more gives -20. The second subtracts: 200 - 100 is 100, then 20. A zone
    // with lo above hi can match no member.
    const Case cases[] = {
        {"gate_rotate1", 90.0f, 0.0f, 1.0f, -1.0f},        // swung open: no zone
        {"gate_rotate1", -0.5f, 0.0f, 1.0f, -1.0f},        // reads as 359.5 degrees: open
        {"gate_rotate1", 0.5f, 0.0f, -158.0f, 44.0f},      // shut: the left of the road
        {"gate_rotate2", 180.0f, 0.0f, -44.0f, 158.0f},    // a zone whatever its turn
        {"gate_change1", 0.0f, -200.0f, -100.0f, -20.0f},  // past the right end of a 100-wide arm: its 80-wide head
        {"gate_change2", 0.0f, 200.0f, 20.0f, 100.0f},     // the mirror, past the left end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.turn));
        // Back to a whole squad of 50, laid out anew.
        Gate("gate_buff", 317.0f, {0.0f}, ("+" + std::to_string(50 - runner->listPcs.size())).c_str());
        Frames(1);
        ASSERT_EQ(runner->listPcs.size(), 50u);
        auto& gate = Gate(c.name, 317.0f, {c.slide});
        auto& arm = *static_cast<host::RectTransform*>(gate.GetChild(0));
        arm.setSizeDelta({100.0f, 600.0f});
        arm.setLocalEulerAngles({0.0f, 0.0f, c.turn});
        auto& head = Child("head", &arm.transform());
        Rect(head).setSizeDelta({80.0f, 80.0f});
        head.transform().SetAsFirstSibling();  // before the barrier's label
        // Held invalid for one frame so that the road can position and scale the gate without a
        // hit. The expected count needs that scale, and the squad must still be whole when it is
        // taken.
        runner->listMoves.back().valid = false;
        Frames(1);  // the road places the gate, untested
        const size_t before = runner->listPcs.size();
        const size_t expected = reached(gate, c.lo, c.hi);
        // Guards the case itself: if no member stood in a real zone, the count check would pass
        // without testing anything.
        EXPECT_EQ(expected > 0, c.lo < c.hi) << "the squad stands where the zone is";
        runner->listMoves.back().valid = true;
        Frames(1);
        EXPECT_EQ(before - runner->listPcs.size(), expected);
        Frames(1);
        EXPECT_EQ(before - runner->listPcs.size(), expected) << "what the zone held went in one frame";
        // The used gate leaves play, so the next case meets its own gate and nothing else.
        gate.gameObject().SetActive(false);
        runner->listMoves.back().valid = false;
    }
    EXPECT_EQ(Reports(), "0") << "the squad lives on";
}

TEST_F(RunnerTest, ATriggerReportsOnceAndDisablesTheGatesJustAhead) {
    Start();
    runner->fullViewThreshold = 1.0f;  // only the trigger is in view
    auto& trigger = Gate("gate_trigger1", 317.0f, {-100.0f, 100.0f});
    const float at = runner->listMoves[0].worldY;
    runner->fullViewThreshold = at + 1.0f;
    // The distances probe the edges of the reach: gates 500 and 999 ahead are disabled, while
    // those at 0 and exactly 1000 stay valid.
    for (float ahead : {0.0f, 500.0f, 999.0f, 1000.0f}) {
        auto& other = Child("gate_buff", &runnerObject->transform());
        runner->AddMove(&Rect(other), at + ahead, 0);
    }
    Drag(0.0f);
    Frames(1);
    const std::string reports = Reports();
    // Compares the start and the end of the text and leaves out the depth between them, whose
    // printed digits depend on float formatting.
    EXPECT_EQ(reports.rfind("0,1:gate_trigger1:", 0), 0u) << reports;
    EXPECT_EQ(reports.substr(reports.size() - 2), ":0");
    EXPECT_FALSE(runner->listMoves[0].valid);
    EXPECT_TRUE(runner->listMoves[0].exist);
    EXPECT_TRUE(runner->listMoves[1].valid);
    EXPECT_FALSE(runner->listMoves[2].valid);
    EXPECT_FALSE(runner->listMoves[3].valid);
    EXPECT_TRUE(runner->listMoves[4].valid);
    Frames(3);
    Lua("n_reports = #reports");
    // The start and one trigger report: two barriers on the gate and three more frames add no
    // further one.
    EXPECT_EQ(Global<int>("n_reports"), 2);
    Drag(1.0f);  // the used trigger goes behind everything else
    EXPECT_EQ(trigger.GetSiblingIndex(), 0);
}

TEST_F(RunnerTest, FiveEnemiesBeatThreeMembers) {
    Start();
    auto& fight = Gate("gate_super1", 317.0f, {0.0f});
    runner->listMoves.back().hitCount = 5;
    Gate("gate_buff", 317.0f, {0.0f}, "+2");  // tested first
    Drag(0.0f);
    Frames(1);
    EXPECT_TRUE(runner->is_fight);
    // The enemy label hangs under the gate while the fight lasts and returns to the area
    // afterwards.
    EXPECT_NE(fight.Find("npc_count"), nullptr);
    // One for one, a step each 0.01 s, so a frame of 1/60 s trades once; the first frame's front enemy also
    // stepped out at once.
    for (size_t members = 2; members > 0; --members) {
        EXPECT_EQ(runner->listPcs.size(), members);
        // The list is one short of the enemies still alive, because the front one has stepped out:
        // after the first trade four of five are left, three of them listed. Three trades in all
        // leave 5 - 3 = 2.
        EXPECT_EQ(runner->listNpcs.size(), members + 1);
        Frames(1);
    }
    Frames(30);
    EXPECT_FALSE(runner->is_fight);
    EXPECT_TRUE(runner->listPcs.empty());
    EXPECT_EQ(runner->listNpcs.size(), 2u);
    EXPECT_EQ(Reports(), "0,9");
    ASSERT_NE(drive("npc_count"), nullptr);  // back under the play area, still showing the rest
    EXPECT_TRUE(drive("npc_count")->activeSelf());
}

TEST_F(RunnerTest, FiveMembersBeatThreeEnemiesAndTheRoadMovesOn) {
    Start(-100.0f);
    // At -100 a second the road moves 1.67 in the first frame. The offset makes up for it, so the
    // gate stands at 317 when it is tested.
    Gate("gate_super1", 317.0f, {0.0f}, "", 1.67f);
    runner->listMoves.back().hitCount = 3;
    Gate("gate_buff", 317.0f, {0.0f}, "+4", 1.67f);
    Drag(0.0f);
    Frames(1);
    ASSERT_TRUE(runner->is_fight);
    const float road = host::World::Instance().Find("node_target")->transform().position().y;
    Frames(2);
    // The road must stand still during a fight even though its speed is set, and move again once
    // the fight is won with 5 - 3 = 2 members left.
    EXPECT_FLOAT_EQ(host::World::Instance().Find("node_target")->transform().position().y, road);
    Frames(10);
    EXPECT_FALSE(runner->is_fight);
    EXPECT_EQ(runner->listPcs.size(), 2u);
    EXPECT_EQ(Reports(), "0");
    Frames(1);
    EXPECT_LT(host::World::Instance().Find("node_target")->transform().position().y, road);
}

TEST_F(RunnerTest, AWinTurnsTheCameraLiftsTheSquadAndReplayStartsAgain) {
    Start();
    auto& cards = *canvasObject->transform().Find("Area/node_card");
    auto& card = Child("card", &cards);
    Child("img_l", &card.transform());
    Child("img_r", &card.transform());
    Gate("gate_complete", 317.0f, {0.0f});
    Drag(0.0f);
    Frames(1);
    EXPECT_EQ(Reports(), "0,8");
    EXPECT_FALSE(runner->inited);
    // Ten frames are 0.167 s, half of the 0.33 s turn, so the angle is near -65 degrees, which
    // reads as 295.
    Frames(10);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 295.0f, 0.6f) << "half way from -60 to -70 degrees";
    Frames(10);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 290.0f, 0.01f) << "there in 0.33 s";
    host::Transform& end = *canvasObject->transform().Find("Area/node_end");
    Frames(1);
    EXPECT_TRUE(runner->isCompleted);
    // The squad is moved under the end node, so raising that one node lifts the members together.
    EXPECT_NE(end.Find("pc1"), nullptr);
    const float rising = end.localPosition().y;
    Frames(3);
    EXPECT_NEAR(end.localPosition().y - rising, 3 * 600.0f / 60.0f, 0.1f) << "the squad rises 600 a second";
    Frames(40);  // the squad rises past the card, which is the last: the motion stops
    EXPECT_FALSE(runner->isCompleted);
    // The card's two halves are pushed apart as the squad passes: the left one to negative x, the
    // right one to positive.
    EXPECT_LT(card.transform().Find("img_l")->localPosition().x, 0.0f);
    EXPECT_GT(card.transform().Find("img_r")->localPosition().x, 0.0f);
    const float y = end.localPosition().y;
    EXPECT_GT(y, 100.0f);
    Drag(0.0f);  // after the end a drag starts nothing until the replay
    EXPECT_EQ(Reports(), "0,8");
    runner->ReplayGame();
    EXPECT_FALSE(end.Find("flag")->gameObject().activeSelf());
    EXPECT_NEAR(camera->transform().localEulerAngles().x, 300.0f, 1e-3f);
    EXPECT_EQ(runner->listPcs.size(), 1u);
    EXPECT_TRUE(runner->listMoves.empty());
    Drag(0.0f);
    // The replay clears the gates and the squad but keeps the script callback, so the new start is
    // added to the same list.
    EXPECT_EQ(Reports(), "0,8,0");
}

TEST_F(RunnerTest, ReplayDuringAFightKeepsTheEnemyLabelAndCancelsTheStep) {
    Start();
    Gate("gate_buff", 317.0f, {0.0f}, "+4");
    Gate("gate_super1", 317.0f, {0.0f});
    runner->listMoves.back().hitCount = 9;
    Drag(0.0f);
    Frames(1);
    ASSERT_TRUE(runner->is_fight);
    // The label is under the fight's gate at this moment, so the replay has to bring it back to
    // the area, hidden, for a later fight to find.
    runner->ReplayGame();
    Frames(5);
    // A trade left over from the old fight would take the single new member within these five
    // frames.
    EXPECT_EQ(runner->listPcs.size(), 1u);
    ASSERT_NE(drive("npc_count"), nullptr);
    EXPECT_FALSE(drive("npc_count")->activeSelf());
    // The run goes on with the new squad; a new fight finds the label.
    Gate("gate_super1", 317.0f, {0.0f});
    runner->listMoves.back().hitCount = 1;
    Frames(5);
    // One against one empties the squad, which gives the 9. There is no second 0, because the
    // replay came in the middle of a run and no new drag was needed.
    EXPECT_EQ(Reports(), "0,9");
}

}  // namespace
}  // namespace scene
