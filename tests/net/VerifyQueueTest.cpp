/*
 * Checks the scheduling of VerifyQueue with a verifier that does no work and just records which
 * keys it was asked to start or to fetch ahead. Tests queue keys with Verify and end them with
 * FinishVerify, which starts the next waiting key within the same call, so no frames are stepped.
 * The queue is all static state, so it is reset before and after each test.
 */
#include "framework/LogWriter.h"
#include "net/VerifyQueue.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace Vossel {
namespace {

class VerifyQueueTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        VerifyQueue::Reset();
        VerifyQueue::MAX_VERIFY_COUNT = 3;
        VerifyQueue::MAX_OVERHEAT_COUNT = 1;
        // The first callback handles requests with one list, and its flag tells a fetch ahead from
        // a real start. The second handles requests with several lists and marks their keys with a
        // star.
        VerifyQueue::SetVerifier({
            [this](const PackDownloadSetting& s, bool onlyMd5) {
                (onlyMd5 ? prefetched : started).push_back(s.verifyKey);
            },
            [this](const PackDownloadSetting& s) { started.push_back(s.verifyKey + "*"); },
        });
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they are removed before it is destroyed.
        VerifyQueue::SetVerifier({});
        VerifyQueue::Reset();
        HostTest::TearDown();
    }
    static void Verify(const std::string& key, int32_t priority = 0, int32_t starts = 5) {
        VerifyQueue::VerifyResource("u", "s", "d", "files.txt", key, true, true, priority, starts);
    }

    std::vector<std::string> started;
    std::vector<std::string> prefetched;
};

TEST_F(VerifyQueueTest, ThreeRunTheFourthIsFetchedAheadOnce) {
    for (const char* key : {"a", "b", "c", "d", "d"}) {
        Verify(key);
    }
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(prefetched, std::vector<std::string>{"d"});
    EXPECT_EQ(VerifyQueue::GetWaitCount(), 1);
    // m1 takes the single extra slot, which makes four. m2 finds it taken and waits in front of d,
    // because -1 sorts before 0.
    Verify("m1", -1);
    Verify("m2", -1);
    EXPECT_EQ(VerifyQueue::GetVerifyingCount(), 4);
    EXPECT_EQ(VerifyQueue::GetWaitSetting(0).verifyKey, "m2");
    // A waiting multi-list request names no list of its own: nothing is fetched ahead for it.
    VerifyQueue::VerifyResources("u", {"x", "y"}, "d", "files.txt", "many", 0, 5);
    EXPECT_EQ(prefetched, (std::vector<std::string>{"d", "m2"}));
    // An index out of range gives a default record, here with five starts and priority 0.
    EXPECT_EQ(VerifyQueue::GetWaitSetting(-1).retryTimes, 5);
    EXPECT_EQ(VerifyQueue::GetWaitSetting(-1).priority, 0);
}

TEST_F(VerifyQueueTest, AFailureWaitsBehindWithPriorityRaised) {
    Verify("a");
    Verify("b");
    Verify("c");
    Verify("p0", 0);
    Verify("p1", 1);
    VerifyQueue::FinishVerify("a", false);  // priority 2 now, behind 0 and 1
    EXPECT_EQ(started.back(), "p0");
    VerifyQueue::FinishVerify("b", true);
    VerifyQueue::FinishVerify("c", true);
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c", "p0", "p1", "a"}));
    // p0, p1 and a are running in start order, so index 2 is a. It began with priority 0 and keeps
    // the raised value 2 on its second start.
    EXPECT_EQ(VerifyQueue::GetVerifySetting(2).priority, 2);
    VerifyQueue::FinishVerify("nobody", false);
    EXPECT_EQ(VerifyQueue::GetVerifyingCount(), 3);
}

// With one slot and a budget of one start, "once" cannot run again after its failure. Dropping it
// must also pass the slot on, or "next" would wait with nothing left running to wake it.
TEST_F(VerifyQueueTest, SpentStartsAreDroppedWithoutStrandingTheOthers) {
    VerifyQueue::MAX_VERIFY_COUNT = 1;
    Verify("once", 0, 1);
    Verify("next", 5);
    VerifyQueue::FinishVerify("once", false);  // back with no starts left: dropped, and "next" still runs
    EXPECT_EQ(started, (std::vector<std::string>{"once", "next"}));
    EXPECT_EQ(VerifyQueue::GetWaitCount(), 0);
    VerifyQueue::ClearSchedule();
    VerifyQueue::FinishVerify("next", true);  // forgotten: nothing happens
    EXPECT_EQ(VerifyQueue::GetVerifyingCount(), 0);
}

}  // namespace
}  // namespace Vossel
