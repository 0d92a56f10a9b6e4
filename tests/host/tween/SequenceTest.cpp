/*
 * Checks how a sequence lays tweens, gaps and callbacks on one time line and plays them. A test
 * builds a chain on the fixture's node, lets time pass with Step, then compares the transform and
 * the log that Note fills in call order with what is due by then. Step cuts long spans into frames
 * of at most 0.25 s, so one span may take several updates.
 */
#include "host/core/Error.h"
#include "host/tween/TweenFixture.h"

#include <gtest/gtest.h>

namespace host::tween {
namespace {

constexpr float kNear = 1e-4f;

using SequenceTest = TweenTest;

// Positions given to Insert count from the start of the sequence as built so far. The
// PrependInterval late in the chain moves them all by 0.2, so the y move inserted at 0.25 runs
// from 0.45.
TEST_F(SequenceTest, StepsSitWhereAppendJoinInsertAndIntervalsPutThem) {
    Tween seq = Tween::Sequence()
                    .Append(LocalMoveX(node(), 10, 1).SetEase(Ease::Linear))           // 0.2 .. 1.2
                    .Join(Scale(node(), 3.0f, 0.5f).SetEase(Ease::Linear))             // 0.2 .. 0.7
                    .AppendInterval(0.5f)                                              // to 1.7
                    .AppendCallback(Note("end"))                                       // 1.7
                    .Insert(0.25f, LocalMoveY(node(), 4, 0.5f).SetEase(Ease::Linear))  // 0.45 .. 0.95
                    .InsertCallback(0.1f, Note("early"))                               // 0.3
                    .PrependInterval(0.2f)
                    .OnComplete(Note("complete"));
    EXPECT_NEAR(seq.Duration(), 1.7f, kNear);
    Step(0.2);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_TRUE(calls.empty());
    Step(0.5);  // 0.7
    // At 0.7 the x move is 0.5 s in, 10 * 0.5 = 5. The scale has just ended, and the y move is
    // 0.25 s into its 0.5 s, 4 * 0.5 = 2.
    EXPECT_NEAR(X(), 5, kNear);
    EXPECT_NEAR(node().localScale().x, 3, kNear);
    EXPECT_NEAR(node().localPosition().y, 2, kNear);
    EXPECT_EQ(calls, std::vector<std::string>{"early"});
    Step(0.9);  // 1.6
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(calls.size(), 1u);
    Step(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "end", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, OneFrameCrossesManyStepsInOrder) {
    std::vector<float> seen;
    auto look = [&] { seen.push_back(X()); };
    // Three moves of this length take 0.0006 s, far less than the 1/60 s frame, so the whole
    // sequence plays in one update. The relative move must read its start after the move before
    // has written its end: 1 + 1 = 2.
    constexpr float kTiny = 0.0002f;
    Tween seq = Tween::Sequence()
                    .AppendCallback(look)
                    .Append(LocalMoveX(node(), 1, kTiny))
                    .AppendCallback(look)
                    .Append(LocalMoveX(node(), 1, kTiny).SetRelative())  // begins where the step before ended
                    .AppendCallback(look)
                    .Append(LocalMoveX(node(), 5, kTiny))
                    .AppendCallback(look)
                    .OnComplete(look);
    Step(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<float>{0, 1, 2, 5, 5}));
}

TEST_F(SequenceTest, EndlessLoopRestartsFromTheStartValuesItTook) {
    // The hint finger: turn, slide by an offset, wait, turn back, slide back, again.
    Tween seq = Tween::Sequence()
                    .Append(LocalRotate(node(), {0, 0, 20}, 0.2f).SetEase(Ease::Linear))
                    .Append(LocalMoveX(node(), 30, 0.5f).SetRelative().SetEase(Ease::Linear))
                    .AppendInterval(0.3f)
                    .Append(LocalRotate(node(), {0, 0, 0}, 0.2f).SetEase(Ease::Linear))
                    .Append(LocalMoveX(node(), -30, 0.3f).SetRelative().SetEase(Ease::Linear))
                    .SetLoops(-1)
                    .OnStepComplete(Note("loop"));
    // One cycle lasts 0.2 + 0.5 + 0.3 + 0.2 + 0.3 = 1.5 s. At 0.45 the first slide is 0.25 s into
    // its 0.5 s, so x is 30 / 2 = 15.
    Step(0.45);
    EXPECT_NEAR(X(), 15, kNear);
    EXPECT_NEAR(node().localEulerAngles().z, 20, 1e-3f);
    Step(1.05);  // 1.5: the end of the first cycle and its start again
    EXPECT_NEAR(X(), 0, 1e-3f);
    Step(0.45);
    EXPECT_NEAR(X(), 15, kNear);
    Step(15.0);  // ten cycles more, wherever the frames fall
    EXPECT_NEAR(X(), 15, 1e-3f);
    // 16.95 s have passed: eleven whole cycles of 1.5 s and 0.45 s of the next.
    EXPECT_EQ(calls.size(), 11u);
    EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(SequenceTest, BackAndForthPlaysTheStepsInReverse) {
    // A bob: move and scale together, then back, forever.
    node().setLocalPosition({0, -20, 0});
    node().setLocalScale({1, 0.9f, 1});
    Tween seq = Tween::Sequence()
                    .Append(LocalMove(node(), {0, 0, 0}, 0.36f).SetEase(Ease::Linear))
                    .Join(Scale(node(), Vector3(1, 1, 0), 0.36f).SetEase(Ease::Linear))
                    .InsertCallback(0.36f, Note("top"))
                    .SetLoops(-1, LoopType::Yoyo);
    Step(0.36 + 0.18);
    EXPECT_NEAR(node().localPosition().y, -10, 1e-3f);
    EXPECT_NEAR(node().localScale().z, 0.5f, 1e-3f);
    Step(0.18);
    EXPECT_NEAR(node().localPosition().y, -20, 1e-3f);
    Step(0.18);
    EXPECT_NEAR(node().localPosition().y, -10, 1e-3f);
    // The callback sits at the turning point. Reaching it logs one call and the way back adds
    // none; at 0.9 s the third cycle is only half-way there.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SequenceTest, KillWithCompletionEndsAtTheFinalState) {
    // The board shake: relative moves, then back to the origin; a second shake ends the first at once.
    auto shake = [&](float strength) {
        return Tween::Sequence()
            .Append(LocalMove(node(), Vector3(-27.2f, 18.4f, 0) * strength, 1.0f / 15).SetRelative())
            .Append(LocalMove(node(), Vector3(74, -72, 0) * strength, 1.0f / 15).SetRelative())
            .Append(LocalMove(node(), {0, 0, 0}, 1.0f / 30))
            .AppendCallback(Note("shaken"));
    };
    Tween first = shake(2);
    // The first move lasts 1/15 s, about 0.067, so the kill comes with two moves and the callback
    // still ahead. Completion has to run through them all to reach the origin and log the note.
    Step(0.05);
    EXPECT_NE(X(), 0);
    first.Kill(true);
    EXPECT_EQ(node().localPosition(), Vector3(0));
    EXPECT_EQ(calls, std::vector<std::string>{"shaken"});
    Tween second = shake(1);
    // 0.1 s lies inside the second move, 0.067 to 0.133. A plain kill leaves the node there and
    // skips the callback.
    Step(0.1);
    second.Kill();
    const Vector3 stopped = node().localPosition();
    Step(1);
    EXPECT_EQ(node().localPosition(), stopped);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SequenceTest, DelayCallbacksAtZeroAndNesting) {
    Tween inner = Tween::Sequence().AppendCallback(Note("inner start")).Append(LocalMoveX(node(), 4, 0.5f));
    Tween seq = Tween::Sequence().AppendCallback(Note("start")).AppendInterval(0.25f).Append(inner).SetDelay(0.5f);
    // The delay puts "start" at 0.5 and the inner sequence at 0.5 + 0.25 = 0.75, so the looks at
    // 0.4, 0.6 and 0.8 fall to either side of both.
    Step(0.4);
    EXPECT_TRUE(calls.empty());
    Step(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Step(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "inner start"}));
    Step(1);
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(inner.IsActive());  // it went with its sequence
}

TEST_F(SequenceTest, EndsSilentlyWithTheObjectItAnimates) {
    Tween seq = Tween::Sequence()
                    .Append(Scale(node(), 2.0f, 0.5f))
                    .AppendCallback(Note("callback"))
                    .OnComplete(Note("complete"));
    Step(0.1);
    World::Instance().Destroy(object.get());
    Step(0.1);
    Step(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ACallbackMayReplaceItsOwnSequenceOrRestartIt) {
    Tween replacement;
    Tween seq = Tween::Sequence();
    // The function names seq, so the handle must exist before the chain is built. It still uses
    // its captures after killing the sequence that runs it, so it has to stay alive until it
    // returns.
    seq.AppendCallback([&] {
           calls.push_back("first");
           seq.Kill();
           replacement = Tween::Sequence().AppendInterval(0.1f).AppendCallback(Note("replacement"));
       })
        .AppendInterval(0.1f)
        .AppendCallback(Note("never"));
    // The first frame is 0.25 s and spans both callback times, 0 and 0.1, so the kill must take
    // effect within the update. The remaining 0.05 s is too short for the replacement's 0.1 s gap.
    Step(0.3);  // one frame over both callbacks
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(seq.IsActive());
    Step(0.2);
    EXPECT_EQ(calls.back(), "replacement");

    int ends = 0;
    Tween again = LocalMoveX(node(), 10, 0.1f);
    again.OnComplete([&] {
        if (++ends < 3) {
            again.Restart();
        }
    });
    // Four frames of 0.25 s, each longer than the 0.1 s tween, leave room for three runs even at
    // one run a frame.
    Step(1);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(SequenceTest, RefusesWhatCannotBeSequenced) {
    Tween running = LocalMoveX(node(), 1, 1);
    Step(0.1);
    Tween seq = Tween::Sequence();
    // A tween that has begun cannot become a step, and a plain tween takes no steps. The refused
    // call leaves seq usable for the Append below.
    EXPECT_THROW(seq.Append(running), Error);
    EXPECT_THROW(running.Append(LocalMoveY(node(), 1, 1)), Error);
    seq.Append(LocalMoveY(node(), 1, 1));
    Step(0.1);
    EXPECT_THROW(seq.AppendInterval(1), Error);  // started
}

}  // namespace
}  // namespace host::tween
