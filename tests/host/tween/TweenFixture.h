#pragma once

#include "host/graph/GameObject.h"
#include "host/tween/Register.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "support/HostFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace host::tween {

// A world with one object to animate, stepped by any amount of time, and a log of callback calls.
class TweenTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        RegisterTweenClasses();
        object = GameObject::Create("node");
    }
    // Lets `seconds` pass in one frame, or in frames of a quarter second when longer (the clock caps a frame).
    void Step(double seconds) {
        constexpr double kLongestFrame = 0.25;
        do {
            const double frame = std::min(seconds, kLongestFrame);
            World::Instance().Frame(frame);
            seconds -= frame;
        } while (seconds > 1e-9);
    }
    Transform& node() { return object->transform(); }
    float X() { return node().localPosition().x; }
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    Ref<GameObject> object;
    std::vector<std::string> calls;
};

}  // namespace host::tween
