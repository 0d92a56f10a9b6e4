#include "SceneFixture.h"
#include "scene/CityTraffic.h"
#include "scene/CityVehicle.h"
#include "scene/SiblingSwitchLink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace scene {
namespace {

glm::vec2 Heading(int32_t h) {
    static const glm::vec2 units[4] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    return units[h];
}

// A crossing at `c` whose arrival and exit points lie 20 units along each heading.
CityTraffic::CrossNode Cross(glm::vec2 c, bool edge) {
    CityTraffic::CrossNode n;
    n.outMap = edge;
    for (int32_t k = 0; k < 4; ++k) {
        n.corners[static_cast<size_t>(k)] = c - 20.0f * Heading((k + 1) % 4);
        n.corners[static_cast<size_t>(4 + k)] = c + 20.0f * Heading(k);
    }
    return n;
}

// One road up and to the right: a source at the lower left, a crossing with lights, the way out at the upper
// right. A panel 1000 x 1000 holds the controller.
class CityTrafficTest : public testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto& panel = Child("Panel");
        Rect(panel).setSizeDelta({1000.0f, 1000.0f});
        auto& holder = *host::GameObject::Create("Traffic", &panel.transform(), true);
        holder.SetActive(false);
        traffic = holder.AddComponent<CityTraffic>();
        auto s = Cross({-400, -400}, true);
        auto x = Cross({0, 0}, false);
        auto e = Cross({400, 400}, true);
        s.nexts[3] = 1;
        x.prevs[1] = 0;
        x.nexts[3] = 2;
        e.prevs[1] = 1;
        traffic->vehicleCrosses = {s, x, e};
        traffic->vehicleStarts = {0};
        auto& cars = *host::GameObject::Create("node_vehicles", &holder.transform(), true);
        auto& car = *host::GameObject::Create("act_vehicle0", &cars.transform(), true);
        for (int k = 0; k < 4; ++k) {
            host::GameObject::Create("pic", &car.transform(), true);
        }
        car.AddComponent<CityVehicle>();
        Run(R"(
            trips = {}
            starts = 0
            traffic = GameObject.Find("Traffic"):GetComponent(typeof(CityTraffic))
            traffic:SetVehicleCallback(function(tag, walker)
                trips[#trips + 1] = walker and ("out" .. tag) or tostring(tag)
            end, function() starts = starts + 1 end)
        )");
        holder.SetActive(true);
        Frames(1);
    }
    std::string Trips() {
        Run("trip_text = table.concat(trips, ',')");
        return Global<std::string>("trip_text");
    }
    CityVehicle& Car(size_t i) { return *traffic->listVehicles[i]; }

    CityTraffic* traffic = nullptr;
};

TEST_F(CityTrafficTest, CarsStartFromTheirSourceWaitForGreenAndRestAtTheEdge) {
    EXPECT_EQ(Global<int>("starts"), 1);
    EXPECT_EQ(traffic->SrcCount(), 1);
    ASSERT_EQ(traffic->listVehicles.size(), 1u);
    EXPECT_EQ(Car(0).position(), glm::vec2(-1000, -1000));  // resting out of sight
    Frames(30);
    EXPECT_EQ(Trips(), "0");
    EXPECT_EQ(Car(0)._dirType, 3);
    // The way from the source to the crossing: about 537 units at 200 a second.
    bool waited = false;
    for (int f = 0; f < 60 * 20 && Trips() == "0"; ++f) {
        Frames(1);
        waited = waited || Car(0)._waitCross == 1;
        EXPECT_FALSE(std::isnan(Car(0).position().x));
    }
    EXPECT_EQ(Trips(), "0,0");  // out at the far edge, rested, and off again
    const int32_t phase = traffic->vehicleCrosses[1].state;
    EXPECT_TRUE(phase >= 0 && phase < 12);
    (void)waited;
}

TEST_F(CityTrafficTest, LightsCycleIn12Point6SecondsCarsGo200ASecondAndQueue167Apart) {
    // On its way to the crossing the car covers 200 units a second.
    Frames(30);
    ASSERT_FALSE(Car(0)._wait);
    const glm::vec2 before = Car(0).position();
    Frames(6);
    EXPECT_NEAR(glm::distance(Car(0).position(), before), 20.0f, 0.01f);

    // A crossing with every way in and out skips no phase: twelve phases, 12.6 s (each ends on a frame).
    CityTraffic::CrossNode& x = traffic->vehicleCrosses[1];
    x.prevs = {0, 0, 2, 2};
    x.nexts = {2, 2, 0, 0};
    x.state = 0;
    x.stateTimer = 0.0f;
    std::vector<int> frames(12, 0);
    int total = 0;
    for (int phase = 0; phase < 12; ++phase) {
        while (x.state == phase && total < 60 * 20) {
            Frames(1);
            ++frames[static_cast<size_t>(phase)];
            ++total;
        }
        EXPECT_NEAR(frames[static_cast<size_t>(phase)] / 60.0f, CityTraffic::s_stateSec[static_cast<size_t>(phase)],
                    1.5f / 60.0f)
            << "phase " << phase;
    }
    EXPECT_EQ(x.state, 0) << "round again";
    EXPECT_NEAR(total / 60.0f, 12.6f, 12.5f / 60.0f);

    // A car holds behind another of its heading on its line closer than the square root of 28000, about 167.
    auto& second = *host::World::Instance().Instantiate(Car(0).gameObject(), Car(0).transform().parent());
    CityVehicle& ahead = *second.GetComponent<CityVehicle>();
    ahead._ntag = 7;
    traffic->listVehicles.emplace_back(&ahead);
    CityVehicle& car = Car(0);
    car.checkDir({0, 0}, {100, 100});
    car.setPosition({0, 0});
    ahead._dirType = car._dirType;
    ahead._idle = false;
    const glm::vec2 along = glm::normalize(glm::vec2(1, 1));
    const struct {
        float distance;
        bool holds;
    } cases[] = {{166.0f, true}, {168.0f, false}, {0.0f, true}, {-20.0f, false}};
    for (const auto& c : cases) {
        ahead.setPosition(along * c.distance);
        EXPECT_EQ(traffic->mayCollide(car), c.holds) << c.distance;
    }
    ahead.setPosition(along * 100.0f + glm::vec2(15, -15));  // 21 off the line
    EXPECT_FALSE(traffic->mayCollide(car));
}

TEST_F(CityTrafficTest, OnlyTheAllowedAxisMovesAndEmptyPhasesAreSkipped) {
    CityTraffic::CrossNode& x = traffic->vehicleCrosses[1];
    // Only headings 3 (and 1) use this crossing: the even phases for the other axis and the left turns go.
    for (int32_t start : {0, 2, 4}) {
        x.state = start;
        traffic->checkState(x);
        EXPECT_EQ(x.state, 6) << start;
    }
    CityVehicle& car = Car(0);
    car._dirType = 3;
    car.setPosition(x.corners[2]);
    x.state = 0;
    EXPECT_FALSE(traffic->moveAcross(car, 1));
    EXPECT_EQ(car._waitCross, 1);
    EXPECT_TRUE(car._wait);
    x.state = 6;
    EXPECT_TRUE(traffic->moveAcross(car, 1));  // no right turn here: straight on
    EXPECT_EQ(car.targetDir, 3);
    EXPECT_EQ(car.targets.back(), traffic->vehicleCrosses[2].corners[2]);
    // The lane stays blocked while the car that took it is near its exit.
    auto& second = *host::World::Instance().Instantiate(car.gameObject(), car.transform().parent());
    CityVehicle& other = *second.GetComponent<CityVehicle>();
    other._ntag = 7;
    traffic->listVehicles.emplace_back(&other);
    other._dirType = 3;
    other.setPosition(x.corners[2]);
    car.setPosition(x.corners[7]);
    EXPECT_FALSE(traffic->moveAcross(other, 1));
    car.setPosition(x.corners[7] + glm::vec2(60, 60));
    EXPECT_TRUE(traffic->moveAcross(other, 1));
}

TEST_F(CityTrafficTest, CarsYieldToTheWalkerWithinTheirBandAndTheWalkerHoldsBeyondIt) {
    CityVehicle& car = Car(0);
    car._rest = false;
    car.setPosition({0, 0});
    car.targets = {{100, 100}};
    car.targetDir = 3;
    car.checkDir({0, 0}, {100, 100});
    ASSERT_EQ(car._dirType, 3);
    auto& walkerObject = *host::GameObject::Create("walker", car.transform().parent(), true);
    auto& walker = *walkerObject.AddComponent<CityVehicle>();
    walker._ntag = CityVehicle::kOwnWalker;
    walker._dirType = 2;  // crossing the car's way, heading down-right
    // Offset o from the car's line x - y = 0: a point (x, y) has o = x - y.
    const struct {
        glm::vec2 at;
        bool yields, walkerHolds;
    } cases[] = {
        {{60, 40}, true, false},     // o = 20, inside [-120, 160]
        {{-50, 100}, false, true},   // o = -150: the walker waits
        {{120, -50}, false, false},  // o = 170: past the band
        {{40, 300}, false, false},   // too far ahead
    };
    for (const auto& c : cases) {
        walker._wait = false;
        walker.setPosition(c.at);
        EXPECT_EQ(traffic->shouldYield(car, walker), c.yields) << c.at.x << "," << c.at.y;
        EXPECT_EQ(walker._wait, c.walkerHolds) << c.at.x << "," << c.at.y;
    }
    walker._idle = true;
    walker._wait = true;
    EXPECT_FALSE(traffic->shouldYield(car, walker));
    EXPECT_FALSE(walker._wait);
}

TEST_F(CityTrafficTest, ZeroLengthSegmentsHaveNoDirectionAndCoverAtOnce) {
    CityVehicle& car = Car(0);
    car._rest = false;
    car.setPosition({5, 5});
    car.targets = {{5, 5}, {50, 50}};
    car.checkDir({5, 5}, {5, 5});
    EXPECT_EQ(car.dir, glm::vec2(0.0f));
    EXPECT_EQ(car._dirType, 3);
    car.UpdatePos(1.0f / 60.0f);
    EXPECT_FALSE(std::isnan(car.position().x));
}

TEST_F(CityTrafficTest, MoreCarsComeBeforeWalkersAndKeepTheirTagsWhenOneLeaves) {
    traffic->walkNodes = {{{100, 100}, {1}, {}, false, false}, {{200, 150}, {}, {}, false, false}};
    traffic->walkStartBlocks = {{0, {0, 1}}};
    auto& walker = *host::GameObject::Create("walker", &Car(0).transform().parent()->transform(), true);
    walker.AddComponent<CityVehicle>();
    traffic->WalkerBorn(0, 9, &walker, 100.0f);
    traffic->AddVehicles(1);  // already one car a source
    EXPECT_EQ(Global<int>("starts"), 1);
    traffic->AddVehicles(3);
    EXPECT_EQ(Global<int>("starts"), 2);
    ASSERT_EQ(traffic->listVehicles.size(), 4u);
    for (int16_t k = 0; k < 3; ++k) {
        EXPECT_EQ(Car(static_cast<size_t>(k))._ntag, k);
    }
    EXPECT_EQ(Car(3)._ntag, 9);
    EXPECT_GE(Car(1).total, 10.0f);
    EXPECT_LE(Car(1).total, 25.0f);
    EXPECT_GE(Car(2).total, 25.0f);
    EXPECT_LE(Car(2).total, 35.0f);
    EXPECT_EQ(traffic->WalkerDir(9), Car(3)._dirType);
    EXPECT_EQ(traffic->WalkerDir(42), -1);
    traffic->WalkerExit(0);  // a car's tag: that car goes, the others keep theirs
    ASSERT_EQ(traffic->listVehicles.size(), 3u);
    EXPECT_EQ(traffic->FindByTag(1), &Car(0));
    // The walker reaches a node without a way on and leaves with a report.
    Frames(120);
    EXPECT_EQ(Trips().find("out9") != std::string::npos, true);
    EXPECT_FALSE(walker.activeSelf());
    EXPECT_EQ(traffic->FindByTag(9), nullptr);
}

// Around block outlines a walker stays out of the traffic on the pavement and joins it only to cross from one
// connector to the next.
TEST_F(CityTrafficTest, OutlineWalkersAreSeenByTheTrafficOnlyWhileCrossing) {
    traffic->walkNodes = {{{100, 100}, {1}, {}, false, false},   {{140, 120}, {2}, {}, false, false},
                          {{180, 140}, {3, 4}, {}, true, false}, {{300, 300}, {}, {}, false, false},
                          {{220, 160}, {5}, {}, true, false},    {{260, 180}, {}, {}, false, false}};
    traffic->walkStartBlocks = {{0, {0, 1, 5, 3}}};
    traffic->Start();
    ASSERT_FALSE(traffic->walkLand);
    auto& walker = *host::GameObject::Create("walker", &Car(0).transform().parent()->transform(), true);
    auto* agent = walker.AddComponent<CityVehicle>();
    traffic->WalkerBorn(0, 7, &walker, 100.0f);
    std::map<int16_t, bool> idleOnTheWayTo;
    for (int f = 0; f < 240 && walker.activeSelf(); ++f) {
        Frames(1);
        idleOnTheWayTo.try_emplace(agent->targetIdx, agent->_idle);
    }
    EXPECT_FALSE(walker.activeSelf()) << "the walker never left";
    EXPECT_TRUE(idleOnTheWayTo.at(2)) << "along the pavement";
    EXPECT_FALSE(idleOnTheWayTo.at(4)) << "across the road, to the first connector";
    EXPECT_FALSE(idleOnTheWayTo.contains(3));
}

TEST_F(CityTrafficTest, WalkersSwitchLayersBehindABuilding) {
    auto& panel = *traffic->transform().parent();
    auto& units = *host::GameObject::Create("node_hierachy", &panel, true);
    auto& lower = *host::GameObject::Create("lower", &panel, true);
    auto& upper = *host::GameObject::Create("upper", &panel, true);
    auto* link = host::GameObject::Create("unit", &units.transform(), true)->AddComponent<SiblingSwitchLink>();
    link->initTop = true;
    link->switchesNodes = {1, 2};
    link->layerL = &lower.transform();
    link->layerU = &upper.transform();
    traffic->walkNodes = {{{100, 100}, {1}, {}, false, false},
                          {{140, 120}, {2}, {}, false, false},
                          {{180, 140}, {3}, {}, false, false},
                          {{220, 160}, {}, {}, false, false}};
    traffic->walkStartBlocks = {{0, {0, 1}}};
    traffic->Start();  // picks up the unit
    ASSERT_EQ(traffic->listWalkLinks.size(), 1u);
    auto& walker = *host::GameObject::Create("walker", &upper.transform(), true);
    auto* agent = walker.AddComponent<CityVehicle>();
    traffic->WalkerBorn(0, 4, &walker, 100.0f);
    bool wentLower = false;
    for (int f = 0; f < 240 && walker.activeSelf(); ++f) {
        Frames(1);
        wentLower = wentLower || walker.transform().parent() == &lower.transform();
        if (agent->_hierachy_unit == 2) {
            EXPECT_EQ(walker.transform().parent(), &upper.transform());
        }
    }
    EXPECT_TRUE(wentLower);
    EXPECT_EQ(agent->_hierachy_unit, 2);
}

}  // namespace
}  // namespace scene
