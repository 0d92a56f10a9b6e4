// Costs of the dealers, measured and reported, never asserted:
//  - the puzzle-set search against the cell-by-cell reference in the same run: on its worst known board (only
//    [2,2], [2,5], [5,2] and [5,5] filled, where the reference tries the most placements and pruning cuts them
//    the most; goal: 50 times faster or more), and the median over 400 seeded random boards of every density;
//  - every deal of 100,000 in seeded self-play of each mode, timed one by one at its best of three runs
//    (goals: the 99th percentile at most 0.1 ms and the worst at most 2 ms, one frame's share). On a busy
//    machine a deal that loses the processor shows in the wall-clock worst, so the worst in thread time is
//    given too.

#include "Boards.h"
#include "Reference.h"
#include "SelfPlay.h"

#include "puzzle/rules/PuzzleSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace minigame_6 {
namespace {

using Clock = std::chrono::steady_clock;

const uint64_t kWorstPuzzleBoard = testing::BoardFromCells({{2, 2}, {2, 5}, {5, 2}, {5, 5}});
constexpr int32_t kSelfPlayDeals = 100'000;
constexpr int32_t kDealsPerSeed = 1000;

template <typename Search>
double SecondsOf(Search&& search) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(search());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_WorstPuzzleBoardRatio(benchmark::State& state) {
    double fast = 0, plain = 0;
    constexpr int32_t kFastRepeats = 20;  // the fast search is too quick to time once
    for (auto _ : state) {
        plain += SecondsOf([] { return reference::FindPuzzleSet(kWorstPuzzleBoard); });
        for (int32_t i = 0; i < kFastRepeats; ++i) {
            fast += SecondsOf([] { return FindPuzzleSet(kWorstPuzzleBoard); }) / kFastRepeats;
        }
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["reference_ms"] = plain / n * 1e3;
    state.counters["search_ms"] = fast / n * 1e3;
    state.counters["ratio"] = plain / fast;
}
BENCHMARK(BM_WorstPuzzleBoardRatio)->Iterations(5)->Unit(benchmark::kMillisecond);

// Each board's ratio at its best of the runs, and the median of them: what the pruning gains on boards that play
// meets, not only on the one where it gains the most.
void BM_RandomPuzzleBoardsRatio(benchmark::State& state) {
    constexpr int32_t kBoards = 400;
    constexpr int32_t kFastRepeats = 5;
    const std::vector<uint64_t> boards = testing::RandomBoards(kBoards);
    std::vector<double> plain(boards.size(), 1e9), fast(boards.size(), 1e9);
    for (auto _ : state) {
        for (size_t i = 0; i < boards.size(); ++i) {
            const uint64_t b = boards[i];
            plain[i] = std::min(plain[i], SecondsOf([b] { return reference::FindPuzzleSet(b); }));
            double repeated = 0;
            for (int32_t k = 0; k < kFastRepeats; ++k) {
                repeated += SecondsOf([b] { return FindPuzzleSet(b); });
            }
            fast[i] = std::min(fast[i], repeated / kFastRepeats);
        }
    }
    std::vector<double> ratios(boards.size());
    for (size_t i = 0; i < boards.size(); ++i) {
        ratios[i] = plain[i] / fast[i];
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["median_ratio"] = ratios[ratios.size() / 2];
    state.counters["lowest_ratio"] = ratios.front();
}
BENCHMARK(BM_RandomPuzzleBoardsRatio)->Iterations(3)->Unit(benchmark::kMillisecond);

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct DealTime {
    double wall = 0;
    double thread = 0;
};

// Deals seeded games of one mode until `deals` deals were timed, each deal on its own.
std::vector<DealTime> DealTimes(GameMode mode, int32_t deals) {
    std::vector<DealTime> times;
    times.reserve(deals);
    for (uint64_t seed = 1; static_cast<int32_t>(times.size()) < deals; ++seed) {
        const int32_t level = mode == GameMode::Challange ? static_cast<int32_t>(seed * 17 % 130) + 1 : 1;
        testing::SelfPlay play(seed, mode, level);
        for (int32_t n = 0; n < kDealsPerSeed && static_cast<int32_t>(times.size()) < deals; ++n) {
            const double threadStart = ThreadSeconds();
            const double wall = SecondsOf([&play] { return play.Deal().size(); });
            times.push_back({wall, ThreadSeconds() - threadStart});
            if (!play.PlayTray()) {
                play.NewGame();
            }
        }
    }
    return times;
}

void BM_SelfPlayDeals(benchmark::State& state, GameMode mode) {
    // The seeded games deal the same deals in every run: each deal counts with its best run, so that a deal
    // that lost the processor on a busy machine does not stand for the cost of dealing it.
    std::vector<DealTime> times;
    for (auto _ : state) {
        const std::vector<DealTime> run = DealTimes(mode, kSelfPlayDeals);
        if (times.empty()) {
            times = run;
            continue;
        }
        for (size_t i = 0; i < times.size() && i < run.size(); ++i) {
            times[i].wall = std::min(times[i].wall, run[i].wall);
            times[i].thread = std::min(times[i].thread, run[i].thread);
        }
    }
    std::vector<double> wall;
    double total = 0;
    double worstThread = 0;
    for (const DealTime& t : times) {
        wall.push_back(t.wall);
        total += t.wall;
        worstThread = std::max(worstThread, t.thread);
    }
    std::sort(wall.begin(), wall.end());
    state.counters["deals"] = static_cast<double>(wall.size());
    state.counters["mean_us"] = total / static_cast<double>(wall.size()) * 1e6;
    state.counters["p99_us"] = wall[wall.size() * 99 / 100] * 1e6;
    state.counters["worst_us"] = wall.back() * 1e6;
    state.counters["worst_thread_us"] = worstThread * 1e6;
}
BENCHMARK_CAPTURE(BM_SelfPlayDeals, classic, GameMode::Classical)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelfPlayDeals, challenge, GameMode::Challange)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace minigame_6

BENCHMARK_MAIN();
