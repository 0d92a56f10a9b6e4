/*
 * Checks work that is put off to later frames: queued actions, coroutine helpers and the repeating
 * timer. Each test hangs its work on one fresh object and then steps time with Frames, so the
 * number of frames run decides what is due. Waits in seconds count at 60 frames a second.
 */
#include "FrameworkFixture.h"
#include "framework/CoroutineAgent.h"
#include "framework/EventProcessor.h"
#include "framework/TimerManager.h"
#include "host/script/Class.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Has no behaviour of its own; it is the component that the coroutine helpers run on.
class Host : public host::Component {};

// Counts the calls the timer manager makes through the timer interface.
class Ticker : public host::Component, public Vossel::ITimerBehaviour {
public:
    void TimerUpdate() override { ++runs; }
    int runs = 0;
};

class SchedulingTest : public vossel::testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // SetUp runs before each test, but a static local is initialised once per process, so the
        // two classes are described a single time, ahead of the first AddComponent that uses them.
        static const bool described = [] {
            host::script::Describe<Host>("SchedulingTestHost");
            host::script::Describe<Ticker>("SchedulingTestTicker");
            return true;
        }();
        (void)described;
        object_ = host::GameObject::Create("host");
        host_ = object_->AddComponent<Host>();
        // The queue is static and outlives a test's object, so actions left by an earlier test
        // would otherwise run in this one.
        EventProcessor::Clear();
    }
    host::Ref<host::GameObject> object_;
    Host* host_ = nullptr;
};

TEST_F(SchedulingTest, QueuedActionsRunNextFrameInQueueOrderAcrossThreads) {
    object_->AddComponent<EventProcessor>();
    std::vector<int> order;
    std::thread a([&] { EventProcessor::QueueEvent([&] { order.push_back(1); }); });
    // Joining the first thread before the second starts fixes the queue order. The actions
    // themselves run later inside Frames, so the threads never touch the vector.
    a.join();
    std::thread b([&] {
        EventProcessor::QueueEvent([&] {
            order.push_back(2);
            // Queued while the queue is being worked off, this action waits for the following
            // frame: {1, 2} first, then 3.
            EventProcessor::QueueEvent([&] { order.push_back(3); });
        });
    });
    b.join();
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulingTest, AFailingActionLeavesTheRestForTheNextFrame) {
    ExpectError("boom");
    object_->AddComponent<EventProcessor>();
    std::vector<int> order;
    EventProcessor::QueueEvent([&] { order.push_back(1); });
    // The failure ends that frame's work after action 1. The next frame goes on with action 3 and
    // does not try the failed one again.
    EventProcessor::QueueEvent([] { host::Fail("boom"); });
    EventProcessor::QueueEvent([&] { order.push_back(3); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(SchedulingTest, AgentRoutinesKeepTheirOrderOfWaitsAndActions) {
    int runs = 0;
    // Without an action there is nothing to wait for, so the returned routine is already done.
    EXPECT_TRUE(CoroutineAgent::DelayAction(YieldInstruction::Frame(), nullptr, host_).done());
    bool holds = false;
    CoroutineAgent::WaitUntil([&] { return holds; }, [&] { ++runs; }, host_);
    EXPECT_EQ(runs, 1) << "a false condition runs the action inside the call";

    // The helper waits for as long as the condition is true. Two frames change nothing; once it
    // turns false, the next frame adds 10 to the 1 from before, giving 11.
    holds = true;
    CoroutineAgent::WaitUntil([&] { return holds; }, [&] { runs += 10; }, host_);
    Frames(2);
    EXPECT_EQ(runs, 1);
    holds = false;
    Frames(1);
    EXPECT_EQ(runs, 11);

    std::vector<int> steps;
    // No step runs inside the call. The first runs in frame one, the step without an action is
    // passed over without ending the chain, and the last has run by frame three.
    CoroutineAgent::DelaySteps(host_, {CoroutineAgent::PackCoroutine(std::nullopt, [&] { steps.push_back(1); }),
                                       CoroutineAgent::PackCoroutine(std::nullopt, nullptr),
                                       CoroutineAgent::PackCoroutine(std::nullopt, [&] { steps.push_back(3); })});
    EXPECT_TRUE(steps.empty());
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{1}));
    Frames(2);
    EXPECT_EQ(steps, (std::vector<int>{1, 3}));

    bool late = false;
    CoroutineAgent::DelayAction(
        0.5f, [&] { late = true; }, host_);
    // Half a second is 30 frames. Checking after 29 and after 31 keeps the test clear of rounding
    // on the exact frame.
    Frames(29);
    EXPECT_FALSE(late);
    Frames(2);
    EXPECT_TRUE(late);
}

TEST_F(SchedulingTest, AgentRoutinesEndWithTheirHost) {
    bool ran = false;
    CoroutineAgent::DelayAction(
        YieldInstruction::Frame(), [&] { ran = true; }, host_);
    // Switching the object off before the next frame ends the routine, so its action is dropped,
    // not delayed.
    object_->SetActive(false);
    Frames(2);
    EXPECT_FALSE(ran);
}

TEST_F(SchedulingTest, TimerEntriesRunOncePerIntervalUntilStoppedOrDeleted) {
    auto* timers = object_->AddComponent<Vossel::TimerManager>();
    auto* ticker = object_->AddComponent<Ticker>();
    // The manager is handed a raw pointer, so this shared pointer has to keep the entry alive
    // while it is listed.
    auto entry = std::make_shared<Vossel::TimerInfo>("ticker", ticker);
    timers->AddTimerEvent(entry.get());
    // Adding the same entry twice leaves one in the list, so it runs once per interval.
    timers->AddTimerEvent(entry.get());
    EXPECT_EQ(timers->entries().size(), 1u);
    Frames(2);  // start schedules the first run without delay
    EXPECT_EQ(ticker->runs, 1);
    EXPECT_FLOAT_EQ(timers->Interval(), 1.0f);
    Frames(60);
    EXPECT_EQ(ticker->runs, 2);
    // Stopping an entry makes it miss its turns while the schedule goes on. After resuming, its
    // tick is 3, the number of its runs and not of the intervals passed.
    timers->StopTimerEvent(entry.get());
    Frames(60);
    EXPECT_EQ(ticker->runs, 2);
    timers->ResumeTimerEvent(entry.get());
    Frames(60);
    EXPECT_EQ(ticker->runs, 3);
    EXPECT_EQ(entry->tick, 3);

    timers->StartTimer(1.0f);  // a second schedule beside the first, whose first run comes at once
    Frames(1);
    EXPECT_EQ(ticker->runs, 4);
    // Two schedules with two runs each in 120 frames would bring 4 to 8. Asking for at least 7
    // leaves room for a run on the edge.
    Frames(120);
    EXPECT_GE(ticker->runs, 7);
    // One call has to end both schedules, or the count would rise during the next 120 frames.
    timers->StopTimer();
    const int stopped = ticker->runs;
    Frames(120);
    EXPECT_EQ(ticker->runs, stopped);

    timers->RemoveTimerEvent(entry.get());
    // With the schedules stopped, Run is called by hand. The list is checked afterwards, so an
    // entry may also leave it during this pass.
    timers->Run();
    EXPECT_EQ(ticker->runs, stopped);
    EXPECT_TRUE(timers->entries().empty());
}

}  // namespace
