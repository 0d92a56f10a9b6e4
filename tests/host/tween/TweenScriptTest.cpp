/*
 * Drives tweens from Lua and reads the outcome back in C++. Run executes a chunk, Step lets the
 * tweens and their Lua callbacks run, and Global fetches what the scripts left in global
 * variables. Values needed after a chunk ends must therefore be globals, since its locals go with
 * it.
 */
#include "host/script/LuaState.h"
#include "host/tween/TweenFixture.h"

#include <gtest/gtest.h>

namespace host::tween {
namespace {

class TweenScriptTest : public TweenTest {
protected:
    void SetUp() override {
        // The base registers the tween classes and makes the node before the Lua state is created;
        // TearDown undoes this in reverse order.
        TweenTest::SetUp();
        lua = std::make_unique<script::LuaState>();
    }
    void TearDown() override {
        lua.reset();
        TweenTest::TearDown();
    }
    void Run(const std::string& code) { lua->DoString(code, "=test"); }
    template <typename T>
    T Global(const std::string& name) {
        return lua->GetTable("_G").Get<T>(name);
    }

    std::unique_ptr<script::LuaState> lua;
};

TEST_F(TweenScriptTest, ScriptsChainSequencesWithFunctionsAsCallbacks) {
    Run(R"(
        local node = GameObject.Find("node").transform
        log = {}
        seq = Tween.Sequence()
            :Append(Tween.LocalMoveY(node, 297, 0.25):SetEase(Ease.InQuad))
            :Append(Tween.Scale(node, 1.15, 0.25))
            :Join(Tween.Float(0, 100, 0.25, function(v) counted = v end):SetEase(Ease.Linear))
            :AppendCallback(function() log[#log + 1] = "shown" end)
            :OnComplete(function() log[#log + 1] = "done" end)
    )");
    // The move fills the first 0.25 s; the scale and the counter share the next 0.25 s. At 0.375
    // the counter is half-way, 50.
    Step(0.375);
    EXPECT_NEAR(node().localPosition().y, 297, 1e-3f);
    EXPECT_NEAR(Global<double>("counted"), 50, 1e-3);
    Step(0.25);
    EXPECT_NEAR(node().localScale().x, 1.15f, 1e-5f);
    Run(R"(
        result = table.concat(log, ",")
        active = seq:IsActive()
    )");
    EXPECT_EQ(Global<std::string>("result"), "shown,done");
    EXPECT_FALSE(Global<bool>("active"));
}

TEST_F(TweenScriptTest, ScriptsLoopKillAndAskByTarget) {
    Run(R"(
        local node = GameObject.Find("node")
        bob = Tween.LocalMoveX(node.transform, 35, 0.5):SetLoops(-1, LoopType.Yoyo)
        Tween.Rotate(node.transform, Vector3.New(0, 0, -360), 2, RotateMode.FastBeyond360)
    )");
    Step(1.25);
    Run(R"(
        local node = GameObject.Find("node")
        busy = Tween.IsTweening(node)
        killed = Tween.KillTarget(node)
        playing = bob:IsPlaying()
    )");
    EXPECT_TRUE(Global<bool>("busy"));
    // The tweens were made on the transform but are killed through the game object, and both
    // count: the endless bob and the 2 s rotation, still running at 1.25 s.
    EXPECT_EQ(Global<int32_t>("killed"), 2);
    EXPECT_FALSE(Global<bool>("playing"));
}

TEST_F(TweenScriptTest, AScriptErrorInACallbackIsLoggedOnce) {
    ExpectError("boom");
    Run(R"(
        Tween.LocalMoveX(GameObject.Find("node").transform, 1, 0.1):OnComplete(function() error("boom") end)
    )");
    Step(0.5);
    EXPECT_EQ(errors().size(), 1u);
    // A bad argument fails in the call itself, so the error reaches the caller of Run instead of
    // the log.
    EXPECT_THROW(Run("Tween.LocalMoveX(nil, 1, 1)"), script::ScriptError);
}

}  // namespace
}  // namespace host::tween
