/*
 * Logs from four threads at once and checks that the hook receives 400 whole lines and that the
 * error count rises by the same number.
 */
#include "host/core/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace host {
namespace {

TEST(Log, HookSeesEveryLineWholeAcrossThreads) {
    std::vector<std::string> lines;
    // The hook appends to a plain vector without a lock, so the test relies on Log calling it for
    // one line at a time.
    auto previous =
        Log::SetHook([&](LogType, std::string_view message, std::string_view) { lines.emplace_back(message); });
    // The counter may already hold earlier errors, so only the difference is compared.
    const int before = Log::ErrorCount();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                LogError("thread {} line {}", t, i);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    Log::SetHook(std::move(previous));
    EXPECT_EQ(lines.size(), 400u);
    EXPECT_EQ(Log::ErrorCount() - before, 400);
    for (const auto& line : lines) {
        EXPECT_EQ(line.rfind("thread ", 0), 0u) << line;
    }
}

}  // namespace
}  // namespace host
