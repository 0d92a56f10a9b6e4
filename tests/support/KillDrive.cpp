// Kills the driven client with SIGKILL at seeded random moments and checks what it left behind. Usage:
//
//   vossel-kill-drive --scripts DIR --shipped DIR --data DIR
//                     --scenario play|update|full|readonly|update_full [--kills N] [--seed N] -- DRIVER...
//
// DRIVER... is the driver's command: its program, after an emulator and the emulator's words where one runs it.
//
// play: the client plays a round (DIR/kill/play.lua: classic games to their end, a challenge level left midway,
//   a jigsaw piece dropped) and prints each state of the stored games as it goes to disk, while every start also
//   installs an update from a loopback content server (as below). After each kill the store must open without
//   complaint, its saves must read back, and it must hold the last printed state or the one before it; the
//   installed bundle must be one of the two versions; the next start (DIR/kill/check.lua) must reach the home
//   screen, resume the game and finish the update. The summary counts the kills by the phase they landed in.
// update: a loopback content server publishes the game script bundle changed, by turns in two versions, and the
//   client is killed while it boots and updates. The installed bundle must be byte-equal to the old version or
//   the new one, and the next start must finish the update and run the new script.
// full, readonly: the data folder is a small private file system, filled up or made read-only after a first
//   start. The client must still start, say that it cannot save, and play (DIR/kill/nosave.lua); the stored
//   games stay as they were.
// update_full: the same small folder, filled up after a first update: the next update has no room. The client
//   must say so and start the installed game (DIR/kill/noroom.lua), its bundle unchanged; once room is made the
//   next start installs the update.
//
// A kill moment is drawn between the start and the length of an unkilled run of the same kind (for an update,
// twice the time the unkilled run took to install it). Prints one line
// per kill and a summary; exits 0 when nothing broke, 77 when no small file system can be mounted here.
#include "host/core/Log.h"
#include "host/core/Preferences.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/ChallengeSave.h"
#include "puzzle/services/ClassicSave.h"
#include "support/ChangedBundle.h"
#include "support/RawLoopbackServer.h"
#include "support/SmallFolder.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kSkipped = 77;
constexpr double kRunLimitSeconds = 300.0;
constexpr double kEarliestKillSeconds = 0.05;
constexpr size_t kSmallFolderBytes = 16 * 1024 * 1024;
constexpr size_t kUpdatePaddingBytes = 4 * 1024 * 1024;
constexpr const char* kDate = "2026-03-14T10:00:00";
constexpr const char* kMonth = "_2026_3";  // the challenge saves of the date above
constexpr const char* kStoreFile = "preferences.sqlite";
constexpr const char* kStoredPrefix = "stored ";
constexpr const char* kRunningPrefix = "running ";
constexpr const char* kPhasePrefix = "phase ";
// What the store says when the disk refuses it: expected in a full or read-only folder, nowhere else.
constexpr const char* kCannotWrite = "cannot be written";

struct Options {
    std::vector<std::string> drive;  // the driver's command: an emulator and its words first, where there is one
    fs::path scripts;
    fs::path shipped;
    fs::path data;
    std::string scenario;
    int kills = 3;
    uint64_t seed = 1;
};

double Now() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The wall clock, as file times count.
double WallNow() {
    using Clock = std::chrono::system_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

double ModifiedAt(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return 0;
    }
    return static_cast<double>(status.st_mtim.tv_sec) + static_cast<double>(status.st_mtim.tv_nsec) * 1e-9;
}

struct Run {
    std::vector<std::string> lines;  // standard output
    bool killed = false;
    int exitCode = -1;
    double seconds = 0;
    double startedAt = 0;  // on the wall clock

    bool ok() const { return !killed && exitCode == 0; }
    // The JSON of every "stored" line, in order.
    std::vector<json> Stored() const {
        std::vector<json> states;
        for (const auto& line : lines) {
            if (line.starts_with(kStoredPrefix)) {
                states.push_back(json::parse(line.substr(std::string_view(kStoredPrefix).size()), nullptr, false));
            }
        }
        return states;
    }
    std::string Running() const {
        for (const auto& line : lines) {
            if (line.starts_with(kRunningPrefix)) {
                return line.substr(std::string_view(kRunningPrefix).size());
            }
        }
        return {};
    }
};

// Starts the command with its standard output read here, and kills it with SIGKILL after `killAfter` seconds
// if it is still running then.
Run Start(std::vector<std::string> command, std::optional<double> killAfter) {
    Run run;
    std::array<int, 2> pipe{-1, -1};
    if (::pipe(pipe.data()) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<char*> argv;
    for (auto& part : command) {
        argv.push_back(part.data());
    }
    argv.push_back(nullptr);
    const double began = Now();
    run.startedAt = WallNow();
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (!started) {
        ::close(pipe[0]);
        std::cerr << "cannot start " << command[0] << "\n";
        return run;
    }
    const double deadline = began + (killAfter ? *killAfter : kRunLimitSeconds);
    std::string pending;
    std::array<char, 4096> buffer{};
    while (true) {
        const double left = deadline - Now();
        if (left <= 0 && !run.killed) {
            ::kill(child, SIGKILL);
            run.killed = true;
        }
        // After the kill what the child wrote before it is still read, up to the end of its output.
        pollfd wait{pipe[0], POLLIN, 0};
        const int timeout = run.killed ? -1 : static_cast<int>(left * 1000) + 1;
        if (::poll(&wait, 1, timeout) <= 0) {
            continue;
        }
        const ssize_t n = ::read(pipe[0], buffer.data(), buffer.size());
        if (n <= 0) {
            break;  // the child's output is closed: it has ended
        }
        pending.append(buffer.data(), static_cast<size_t>(n));
        for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            run.lines.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.seconds = Now() - began;
    run.killed = run.killed && WIFSIGNALED(status);  // not when it had ended just before
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// What a reopened store holds for the keys, and the error lines that opening it and reading its saves logged.
struct Stored {
    json values = json::object();
    std::vector<std::string> errors;
};

Stored ReadStore(const fs::path& data, const std::vector<std::string>& keys) {
    Stored stored;
    auto previous = host::Log::SetHook([&](host::LogType type, std::string_view message, std::string_view) {
        if (type == host::LogType::Error || type == host::LogType::Exception) {
            stored.errors.emplace_back(message);
        }
    });
    {
        const host::Preferences store(data / kStoreFile);
        for (const auto& key : keys) {
            stored.values[key] = nullptr;
            if (const auto value = store.Get(key)) {
                std::visit([&](const auto& v) { stored.values[key] = v; }, *value);
            }
        }
        const auto text = [&](const std::string& key) { return store.GetString(key); };
        const minigame_6::IsPieceId known = &minigame_6::BlockHelpers::IsCatalogueId;
        // A damaged save is dropped with an error line, which is what is counted here.
        minigame_6::ClassicSave::Load(text("MAPDATA_CLASSIC"), text("BLOCKDATA_CLASSIC"), known);
        const auto month = [&](const char* prefix) { return text(std::string(prefix) + kMonth); };
        minigame_6::ChallengeSave::Load(
            {month("GOALDATA_CHALLENGE"), month("MAPDATA_CHALLENGE"), month("BLOCKDATACHALLENGE"),
             month("OBSTACLE_ICE_CHALLENGE"), month("OBSTACLE_BUBBLE_CHALLENGE"), month("OBSTACLE_FIREWORK_CHALLENGE"),
             month("OBSTACLE_DRINK_CHALLENGE")},
            known);
    }
    host::Log::SetHook(std::move(previous));
    return stored;
}

std::vector<std::string> KeysOf(const json& state) {
    std::vector<std::string> keys;
    for (const auto& item : state.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// A Lua comment of noise that makes an update's file big, so that writing it takes long enough for kills to
// land inside the write.
std::string Padding(size_t bytes) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 noise(1);
    std::string comment = "\n--[[";
    for (size_t i = 0; i < bytes; ++i) {
        comment += kLetters[noise() % kLetters.size()];
    }
    return comment + "]]\n";
}

// Counts what broke, with one line each.
class Verdict {
public:
    void Broke(int kill, const std::string& what) {
        std::cout << "kill " << kill << ": BROKE: " << what << std::endl;
        ++broken_;
    }
    void Fine(int kill, const std::string& what) { std::cout << "kill " << kill << ": " << what << std::endl; }
    int broken() const { return broken_; }

private:
    int broken_ = 0;
};

class UpdateSite;

class Harness {
public:
    explicit Harness(Options options) : options_(std::move(options)), random_(options_.seed) {}

    int Play();
    int Update();
    int FullUpdate();
    int Folder(bool full);

private:
    // A content server of the two versions for the data folder; nothing, with a line why, when no shipped bundle
    // holds the game script.
    std::unique_ptr<UpdateSite> Site() const;
    std::vector<std::string> Drive(const std::string& script, std::vector<std::string> extra = {},
                                   const std::vector<std::string>& more = {}) {
        std::vector<std::string> command = options_.drive;
        command.insert(command.end(), {"--data", options_.data.string(), "--date", kDate});
        if (first_) {
            command.insert(command.end(), {"--prefs", (options_.scripts / "kill" / "start.prefs.json").string()});
            first_ = false;
        }
        command.insert(command.end(), extra.begin(), extra.end());
        command.insert(command.end(), more.begin(), more.end());
        command.push_back((options_.scripts / "kill" / script).string());
        return command;
    }
    double KillMoment(double length) {
        return std::uniform_real_distribution<double>(kEarliestKillSeconds, std::max(length, 0.1))(random_);
    }
    std::vector<std::string> Seed(int kill) { return {"--seed", std::to_string(options_.seed * 1000 + kill)}; }
    int Summary(const char* what, double windowSeconds) const {
        std::cout << what << ": " << options_.kills << " kills within the first " << windowSeconds << " s, "
                  << verdict_.broken() << " broke" << std::endl;
        return verdict_.broken() == 0 ? 0 : 1;
    }

    Options options_;
    std::mt19937_64 random_;
    Verdict verdict_;
    bool first_ = true;
};

// The store after a kill: it opens and reads without an error line, and holds one of the last two states.
// Answers whether it holds the one before the last (the kill came between a frame's changes and their save).
bool CheckStore(Verdict& verdict, int kill, const fs::path& data, const std::vector<json>& candidates) {
    const Stored stored = ReadStore(data, KeysOf(candidates.front()));
    for (const auto& error : stored.errors) {
        verdict.Broke(kill, "the store or a save reads damaged: " + error);
    }
    const size_t n = candidates.size();
    const bool last = stored.values == candidates[n - 1];
    const bool before = n >= 2 && stored.values == candidates[n - 2];
    if (!last && !before) {
        verdict.Broke(kill, "the store holds " + stored.values.dump() + ", last saved " + candidates[n - 1].dump());
    }
    return !last && before;
}

// A loopback content server that publishes the game script bundle in two versions, "first" and "second", the one
// that `serving` names; and the installed copy of that bundle in the data folder.
class UpdateSite {
public:
    static constexpr std::array<const char*, 2> kNames{"first", "second"};

    static std::optional<std::vector<vossel::testing::ChangedBundle>> Versions(const fs::path& scripts,
                                                                               const fs::path& shipped) {
        std::vector<vossel::testing::ChangedBundle> versions;
        for (const char* name : kNames) {
            const auto text = vossel::testing::ReadFile(scripts / "update" / name / "Game.lua");
            auto bundle = text ? vossel::testing::ChangedBundle::FromText(shipped, "Game.lua",
                                                                          *text + Padding(kUpdatePaddingBytes))
                               : std::nullopt;
            if (!bundle) {
                return std::nullopt;
            }
            versions.push_back(std::move(*bundle));
        }
        return versions;
    }

    UpdateSite(std::vector<vossel::testing::ChangedBundle> versions, fs::path data)
        : versions_(std::move(versions)),
          data_(std::move(data)),
          server_([this](const std::string& request) { return Answer(request); }) {}

    void Serve(int version) { serving_ = version; }
    const std::string& Bytes(int version) const { return versions_[static_cast<size_t>(version)].bytes; }
    // The driver's settings that point the client at this server.
    std::vector<std::string> Online() const {
        return {"--set", "ContentHost=" + server_.Url(""), "--set", "DevAddressPrefix=127.0.0.1"};
    }
    // The one file of the bundle's name in the data folder.
    std::optional<fs::path> InstalledFile() const {
        const std::string file = fs::path(versions_[0].name).filename().string();
        for (const auto& entry : fs::recursive_directory_iterator(data_)) {
            if (entry.path().filename() == file) {
                return entry.path();
            }
        }
        return std::nullopt;
    }
    std::optional<std::string> Installed() const {
        const auto file = InstalledFile();
        return file ? vossel::testing::ReadFile(*file) : std::nullopt;
    }
    // Whether a start ran the version's script and left its bundle installed.
    bool Runs(const Run& run, int version) const {
        return run.ok() && run.Running() == kNames[static_cast<size_t>(version)] && Installed() == Bytes(version);
    }

private:
    std::string Answer(const std::string& request) const {
        const auto& bundle = versions_[static_cast<size_t>(serving_.load())];
        const size_t start = request.find(' ') + 1;
        const std::string target = request.substr(start, request.find(' ', start) - start);
        const std::string path = target.substr(0, target.find('?'));
        using Server = vossel::testing::RawLoopbackServer;
        if (path.ends_with("files1.txt")) {
            return Server::Reply(200, bundle.ListLine());
        }
        return path.ends_with(bundle.name) ? Server::Reply(200, bundle.bytes) : Server::Reply(404, "");
    }

    std::vector<vossel::testing::ChangedBundle> versions_;
    fs::path data_;
    std::atomic<int> serving_ = 0;
    vossel::testing::RawLoopbackServer server_;
};

std::unique_ptr<UpdateSite> Harness::Site() const {
    auto versions = UpdateSite::Versions(options_.scripts, options_.shipped);
    if (!versions) {
        std::cerr << "no shipped bundle holds Game.lua\n";
        return nullptr;
    }
    return std::make_unique<UpdateSite>(std::move(*versions), options_.data);
}

// Where a killed play run was: the last phase it printed, or the start-up before it printed any.
std::string PhaseOf(const Run& run) {
    std::string phase = "start-up";
    for (const auto& line : run.lines) {
        if (line.starts_with(kPhasePrefix)) {
            phase = line.substr(std::string_view(kPhasePrefix).size());
        }
    }
    return phase;
}

int Harness::Play() {
    fs::remove_all(options_.data);
    // Every start also installs an update, the two versions by turns: kills land in its write too.
    const auto served = Site();
    if (!served) {
        return 2;
    }
    UpdateSite& site = *served;
    const Run calibration = Start(Drive("play.lua", Seed(0), site.Online()), std::nullopt);
    const auto states = calibration.Stored();
    if (!calibration.ok() || states.empty() || !site.Installed()) {
        std::cerr << "the unkilled play run failed (exit " << calibration.exitCode << ")\n";
        return 1;
    }
    const auto keys = KeysOf(states.front());
    json baseline = ReadStore(options_.data, keys).values;
    int olderKept = 0;
    int old = 0;
    std::map<std::string, int> phases;
    for (int kill = 1; kill <= options_.kills; ++kill) {
        const int fresh = 1 - old;
        site.Serve(fresh);
        const double moment = KillMoment(calibration.seconds);
        const Run run = Start(Drive("play.lua", Seed(kill), site.Online()), moment);
        std::vector<json> candidates{baseline};
        for (auto& state : run.Stored()) {
            candidates.push_back(std::move(state));
        }
        if (run.killed) {
            olderKept += CheckStore(verdict_, kill, options_.data, candidates) ? 1 : 0;
            ++phases[PhaseOf(run)];
        } else if (!run.ok()) {
            // It quit before the kill, saving the game as it left it: that quit must have gone well.
            verdict_.Broke(kill, "the run failed (exit " + std::to_string(run.exitCode) + ")");
        }
        const auto left = site.Installed();
        if (left != site.Bytes(old) && left != site.Bytes(fresh)) {
            verdict_.Broke(kill, left ? "the installed bundle is neither version" : "the installed bundle is gone");
        }
        const Run check = Start(Drive("check.lua", {}, site.Online()), std::nullopt);
        if (!site.Runs(check, fresh)) {
            verdict_.Broke(kill, "the next start failed or did not finish the update (exit " +
                                     std::to_string(check.exitCode) + ", running " + check.Running() + ")");
        }
        verdict_.Fine(kill, "after " + std::to_string(moment) + " s, " + std::to_string(candidates.size() - 1) +
                                " states printed" + (run.killed ? ", in " + PhaseOf(run) : ", ended before the kill"));
        baseline = ReadStore(options_.data, keys).values;
        old = fresh;
    }
    std::cout << olderKept << " kills left the state before the last one printed" << std::endl;
    std::cout << "kills by where they landed:";
    for (const auto& [phase, count] : phases) {
        std::cout << " " << phase << " " << count;
    }
    std::cout << std::endl;
    return Summary("play", calibration.seconds);
}

int Harness::Update() {
    fs::remove_all(options_.data);
    const auto served = Site();
    if (!served) {
        return 2;
    }
    UpdateSite& site = *served;
    const Run calibration = Start(Drive("check.lua", site.Online()), std::nullopt);
    if (!site.Runs(calibration, 0)) {
        std::cerr << "the unkilled update run failed (exit " << calibration.exitCode << ")\n";
        return 1;
    }
    // The update is installed early in the boot: the kills fall within twice the time it took then.
    const double window =
        std::clamp(2 * (ModifiedAt(*site.InstalledFile()) - calibration.startedAt), 0.1, calibration.seconds);
    int old = 0;
    int oldKept = 0;
    for (int kill = 1; kill <= options_.kills; ++kill) {
        const int fresh = 1 - old;
        site.Serve(fresh);
        const double moment = KillMoment(window);
        const Run run = Start(Drive("check.lua", site.Online()), moment);
        const auto left = site.Installed();
        const bool isNew = left == site.Bytes(fresh);
        if (left != site.Bytes(old) && !isNew) {
            verdict_.Broke(kill, left ? "the installed bundle is neither version" : "the installed bundle is gone");
        }
        const Run check = Start(Drive("check.lua", site.Online()), std::nullopt);
        if (!site.Runs(check, fresh)) {
            verdict_.Broke(kill, "the next start did not finish the update (exit " + std::to_string(check.exitCode) +
                                     ", running " + check.Running() + ")");
        }
        oldKept += isNew ? 0 : 1;
        verdict_.Fine(kill, "after " + std::to_string(moment) + " s, left the " + (isNew ? "new" : "old") + " version" +
                                (run.killed ? "" : ", ended before the kill"));
        old = fresh;
    }
    std::cout << oldKept << " kills left the old version installed" << std::endl;
    return Summary("update", window);
}

int Harness::FullUpdate() {
    fs::remove_all(options_.data);
    if (!vossel::testing::SmallFolder::Enter(options_.data, kSmallFolderBytes)) {
        std::cout << "no small file system can be mounted here: skipped" << std::endl;
        return kSkipped;
    }
    const auto served = Site();
    if (!served) {
        return 2;
    }
    UpdateSite& site = *served;
    if (!site.Runs(Start(Drive("check.lua", site.Online()), std::nullopt), 0)) {
        std::cerr << "the first update failed\n";
        return 1;
    }
    vossel::testing::SmallFolder::Fill(options_.data);
    site.Serve(1);
    const Run refused = Start(Drive("noroom.lua", site.Online()), std::nullopt);
    if (!refused.ok() || refused.Running() != UpdateSite::kNames[0]) {
        verdict_.Broke(1, "with no room for the update the old game did not run (exit " +
                              std::to_string(refused.exitCode) + ", running " + refused.Running() + ")");
    }
    if (site.Installed() != site.Bytes(0)) {
        verdict_.Broke(1, "the update that had no room left the installed bundle changed");
    }
    fs::remove(options_.data / "filler");
    if (!site.Runs(Start(Drive("check.lua", site.Online()), std::nullopt), 1)) {
        verdict_.Broke(1, "the start after room was made did not install the update");
    }
    std::cout << "update into a full data folder: " << verdict_.broken() << " broke" << std::endl;
    return verdict_.broken() == 0 ? 0 : 1;
}

int Harness::Folder(bool full) {
    fs::remove_all(options_.data);
    if (!vossel::testing::SmallFolder::Enter(options_.data, kSmallFolderBytes)) {
        std::cout << "no small file system can be mounted here: skipped" << std::endl;
        return kSkipped;
    }
    const Run first = Start(Drive("check.lua"), std::nullopt);
    const auto states = first.Stored();
    if (!first.ok() || states.empty()) {
        std::cerr << "the first start failed (exit " << first.exitCode << ")\n";
        return 1;
    }
    const auto keys = KeysOf(states.back());
    const json before = ReadStore(options_.data, keys).values;
    if (full) {
        vossel::testing::SmallFolder::Fill(options_.data);
    } else if (!vossel::testing::SmallFolder::MakeReadOnly(options_.data)) {
        std::cerr << "cannot make the data folder read-only\n";
        return 1;
    }
    const Run played = Start(Drive("nosave.lua", Seed(1)), std::nullopt);
    if (!played.ok()) {
        verdict_.Broke(1, "the game did not run without saving (exit " + std::to_string(played.exitCode) + ")");
    }
    if (full) {
        fs::remove(options_.data / "filler");
    }
    const Stored after = ReadStore(options_.data, keys);
    for (const auto& error : after.errors) {
        if (full || error.find(kCannotWrite) == std::string::npos) {
            verdict_.Broke(1, "the store reads damaged: " + error);
        }
    }
    if (after.values != before) {
        verdict_.Broke(1, "the stored games changed: " + after.values.dump() + " was " + before.dump());
    }
    if (full && !Start(Drive("check.lua"), std::nullopt).ok()) {
        verdict_.Broke(1, "the start after room was made failed");
    }
    std::cout << (full ? "full" : "read-only") << " data folder: " << verdict_.broken() << " broke" << std::endl;
    return verdict_.broken() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"vossel-kill-drive: kills the driven client and checks what it left behind"};
    cli.add_option("driver", options.drive,
                   "the driver's command, after --: an emulator and its words first, "
                   "where one runs it")
        ->required();
    cli.add_option("--scripts", options.scripts, "the folder of the driver scripts")->required();
    cli.add_option("--shipped", options.shipped, "the shipped content folder");
    cli.add_option("--data", options.data, "the data folder")->required();
    cli.add_option("--scenario", options.scenario, "what is killed")
        ->required()
        ->check(CLI::IsMember({"play", "update", "full", "readonly", "update_full"}));
    cli.add_option("--kills", options.kills, "how many kills")->capture_default_str();
    cli.add_option("--seed", options.seed, "seed of the kill moments")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    Harness harness(options);
    if (options.scenario == "play") {
        return harness.Play();
    }
    if (options.scenario == "update") {
        return harness.Update();
    }
    if (options.scenario == "update_full") {
        return harness.FullUpdate();
    }
    return harness.Folder(options.scenario == "full");
}
