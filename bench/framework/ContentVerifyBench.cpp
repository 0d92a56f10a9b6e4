// Verifying local files against an MD5 list, next to `md5sum` on the same files: 200 MB in 50 files, all
// current, so the verification digests every file and queues none. Reported: both times (the best of the runs)
// and their ratio, which should stay at or below 1.2.

#include "framework/AppConst.h"
#include "framework/GameManager.h"
#include "framework/Register.h"
#include "framework/Util.h"
#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/graph/Register.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/platform/Application.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 50;
constexpr size_t kFileBytes = 4u << 20;  // 50 x 4 MiB: 200 MiB

// The list answered at once. The walk checks a slice of the list a frame, so the benchmark steps frames until
// the verification reports its end.
struct ListAnswer final : Vossel::ContentLinks::Download {
    std::string list;
    bool isDownloading() const override { return false; }
    std::optional<std::string> error() const override { return std::nullopt; }
    std::string body() const override { return list; }
    float bytesDownloaded() const override { return static_cast<float>(list.size()); }
};

struct Fixture {
    fs::path root = fs::temp_directory_path() / ("vossel-verify-bench-" + std::to_string(::getpid()));
    std::string list;
    std::string names;

    Fixture() {
        fs::create_directories(root / "files");
        std::mt19937 random(7);
        std::string bytes(kFileBytes, '\0');
        for (int i = 0; i < kFiles; ++i) {
            for (auto& c : bytes) {
                c = static_cast<char>(random());
            }
            const std::string name = "files/part" + std::to_string(i) + ".bin";
            std::ofstream(root / name, std::ios::binary) << bytes;
            list += name + "|" + Vossel::Util::md5(bytes) + "|" + std::to_string(bytes.size()) + "|false\n";
            names += " " + (root / name).string();
        }
    }
    ~Fixture() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

constexpr int kFrameLimit = 100000;  // far past any honest walk of 50 files

// Set by the verification's end, whatever its outcome.
struct Outcome {
    bool finished = false;
    bool success = false;
};

Outcome& Verified() {
    static Outcome outcome;
    return outcome;
}

Fixture& Files() {
    static Fixture fixture;
    return fixture;
}

Vossel::GameManager* Manager() {
    static Vossel::GameManager* manager = [] {
        host::Log::SetHook([](host::LogType, std::string_view, std::string_view) {});  // the boot's noise
        host::RegisterGraphClasses();
        Vossel::RegisterFrameworkClasses();
        host::Application::SetPersistentDataPath((Files().root / "data").string());
        host::Application::SetStreamingAssetsPath((Files().root / "shipped").string());
        Vossel::AppConst::SetTemplateSource([](const std::string&) {
            return std::make_shared<host::Template>(
                "AppConst",
                nlohmann::json{{"name", "AppConst"}, {"components", {{{"type", "Vossel.AppConst"}, {"fields", {}}}}}});
        });
        Vossel::ContentLinks links;
        links.download = [](const std::string&, host::Component*, int32_t) {
            auto answer = std::make_shared<ListAnswer>();
            answer->list = Files().list;
            return answer;
        };
        links.finishVerify = [](const std::string&, bool success) { Verified() = {true, success}; };
        Vossel::GameManager::SetContentLinks(std::move(links));
        return host::GameObject::Create("GameManager")->AddComponent<Vossel::GameManager>();
    }();
    return manager;
}

double Seconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Md5sumSeconds() {
    const auto start = std::chrono::steady_clock::now();
    FILE* run = popen(("md5sum" + Files().names + " > /dev/null").c_str(), "r");
    if (!run || pclose(run) != 0) {
        return -1;
    }
    return Seconds(start);
}

void BM_VerifyLocalFiles(benchmark::State& state) {
    Vossel::GameManager* manager = Manager();
    const std::string folder = Files().root.string() + "/";
    Md5sumSeconds();  // both read from the page cache
    double verify = 1e9;
    double md5sum = 1e9;
    for (auto _ : state) {
        Verified() = {};
        const auto start = std::chrono::steady_clock::now();
        manager->VerifyResource("bench/", "", folder, "list.txt", "bench", false, false, false);
        for (int frame = 0; !Verified().finished && frame < kFrameLimit; ++frame) {
            host::World::Instance().Frame(1.0 / 60.0);
        }
        const double seconds = Seconds(start);
        if (!Verified().success) {
            state.SkipWithError("the verification did not end with every file current");
            return;
        }
        verify = std::min(verify, seconds);
        md5sum = std::min(md5sum, Md5sumSeconds());
    }
    state.counters["verify_s"] = verify;
    state.counters["md5sum_s"] = md5sum;
    state.counters["ratio"] = verify / md5sum;
    state.counters["MB"] = static_cast<double>(kFiles * kFileBytes) / 1e6;
}
BENCHMARK(BM_VerifyLocalFiles)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
