// The cost of a frame while 100 requests wait on a server that does not answer: each frame delivers through the
// transport, and its one worker thread is the only thread the transport and the requests add. Reported: the slowest
// frame, the threads added with the transport and those added by the requests (none).

#include "host/graph/World.h"
#include "host/http/CurlTransport.h"
#include "host/http/HttpRouter.h"
#include "support/LoopbackHttpServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

constexpr int kWaitingRequests = 100;

double ThreadCount() {
    double count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

void BM_FrameWithStalledRequests(benchmark::State& state) {
    vossel::testing::LoopbackHttpServer server;
    server.Stall();
    host::World::Instance().Reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the server's own threads are all up
    const double threadsBefore = ThreadCount();
    auto transport = std::make_shared<host::http::CurlTransport>();
    host::http::DeliverEachFrame(transport);
    const double threadsWithTransport = ThreadCount();
    std::vector<host::http::HttpCallPtr> calls;
    for (int i = 0; i < kWaitingRequests; ++i) {
        calls.push_back(transport->Start({.url = server.Url("/wait/" + std::to_string(i)), .timeoutSeconds = 60}));
    }
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        host::World::Instance().Frame(1.0 / 60.0);
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["threads_added"] = ThreadCount() - threadsBefore;
    state.counters["threads_added_by_requests"] = ThreadCount() - threadsWithTransport;
    state.counters["still_waiting"] = static_cast<double>(
        std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call->inFlight(); }));
    transport.reset();
    host::World::Instance().Reset();
}
BENCHMARK(BM_FrameWithStalledRequests)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
