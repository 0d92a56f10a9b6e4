// vossel-drive [options] SCRIPT.lua: boots the real client with no window on a stepped clock, runs the script as
// a routine in the client's Lua state once Game.OnInitOK has returned, then quits as a closed window does. Exits
// 0 unless the script failed or an error line was logged that the script did not announce.
#include "Drive.h"
#include "app/Client.h"
#include "framework/AppFacade.h"
#include "framework/GameManager.h"
#include "framework/LuaManager.h"
#include "host/audio/AudioDevice.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Preferences.h"
#include "host/graph/World.h"
#include "host/platform/Application.h"
#include "host/script/LuaState.h"

#include <re2/re2.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>

namespace {

namespace fs = std::filesystem;

// The game clock advances by this much each frame however long the frame really takes, so 60
// frames are one game second.
constexpr double kStep = drive::Drive::kFrameSeconds;
// Both limits are in real seconds, measured with Drive::realtime(), and not in game time.
constexpr double kBootRealSeconds = 60.0;
constexpr double kScriptRealSeconds = 600.0;

// The error lines of the run: the log hook appends them and Verdict reads them, both under the
// mutex.
struct Errors {
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Built at the first call, so the hook can use it whenever a line arrives.
Errors& TheErrors() {
    static Errors errors;
    return errors;
}

// Errors, exceptions and asserts are kept for Verdict; other types above a plain log are only
// echoed to stderr. The place is joined to the message, so an expected pattern can match either.
void WatchTheLog() {
    host::Log::SetHook([](host::LogType type, std::string_view message, std::string_view place) {
        std::string line(message);
        if (!place.empty()) {
            line += " (" + std::string(place) + ")";
        }
        const bool error =
            type == host::LogType::Error || type == host::LogType::Exception || type == host::LogType::Assert;
        if (error) {
            std::lock_guard lock(TheErrors().mutex);
            TheErrors().lines.push_back(line);
        }
        if (type != host::LogType::Log) {
            std::cerr << host::LogTypeName(type) << ": " << line << "\n";
        }
    });
}

// The plain search comes first, so a pattern such as "list[0" still matches literally though it is
// no valid expression. RE2::Quiet keeps RE2 from logging such a pattern, and PartialMatch then
// answers false.
bool Matches(const std::string& line, const std::string& pattern) {
    return line.find(pattern) != std::string::npos || RE2::PartialMatch(line, RE2(pattern, RE2::Quiet));
}

bool StorePreferences(const std::string& file) {
    auto text = host::files::ReadText(file);
    // Parsing without exceptions gives a discarded value for malformed text, and an unreadable
    // file gives null; neither is an object, so one check covers both.
    auto values = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!values.is_object()) {
        std::cerr << "--prefs needs a file with a JSON object: " << file << "\n";
        return false;
    }
    auto& prefs = host::Preferences::Instance();
    for (const auto& [key, value] : values.items()) {
        // Integers are tested first because is_number() holds for them too: 3 is stored as an int,
        // 3.0 as a float. Whatever is neither number nor string is stored as its JSON text, so
        // true becomes "true".
        if (value.is_number_integer()) {
            prefs.SetInt(key, value.get<int32_t>());
        } else if (value.is_number()) {
            prefs.SetFloat(key, value.get<float>());
        } else if (value.is_string()) {
            prefs.SetString(key, value.get<std::string>());
        } else {
            prefs.SetString(key, value.dump());
        }
    }
    return prefs.Flush();
}

// Steps frames until `done` or until that much real time has gone; keeps each frame's real time in `frames`
// when given, in milliseconds.
bool StepUntil(const std::function<bool()>& done, double realSeconds, std::vector<double>* frames = nullptr) {
    const double limit = drive::Drive::realtime() + realSeconds;
    // `done` is asked before the clock, so a last frame that overruns the limit but finishes the
    // work still counts as success. The limit is checked between frames and cannot interrupt one.
    while (!done()) {
        const double began = drive::Drive::realtime();
        if (began > limit) {
            return false;
        }
        app::Client::Frame(kStep);
        if (frames) {
            frames->push_back((drive::Drive::realtime() - began) * 1000.0);
        }
    }
    return true;
}

// Checks both ways: each error line needs a matching pattern, and each pattern needs a matching
// line. One pattern may cover several lines. It changes nothing it reads, so main can call it
// again after quitting.
int Verdict() {
    const auto& outcome = drive::Drive::outcome();
    int code = 0;
    if (!outcome.finished) {
        std::cerr << "vossel-drive: the script did not finish\n";
        code = 1;
    } else if (!outcome.ok) {
        std::cerr << "vossel-drive: the script failed: " << outcome.error << "\n";
        code = 1;
    }
    // Held to the end of the function. The hook takes the same non-recursive mutex, so an error
    // logged through host::Log from here would deadlock; the messages go straight to stderr.
    std::lock_guard lock(TheErrors().mutex);
    for (const auto& line : TheErrors().lines) {
        bool allowed = false;
        for (const auto& pattern : outcome.expected) {
            allowed = allowed || Matches(line, pattern);
        }
        if (!allowed) {
            std::cerr << "vossel-drive: unexpected error line: " << line << "\n";
            code = 1;
        }
    }
    for (const auto& pattern : outcome.expected) {
        bool seen = false;
        for (const auto& line : TheErrors().lines) {
            seen = seen || Matches(line, pattern);
        }
        if (!seen) {
            std::cerr << "vossel-drive: no error line matched the expected '" << pattern << "'\n";
            code = 1;
        }
    }
    return code;
}

}  // namespace

// Returns 2 when the options or the setup are refused, 1 when the run fails; CLI11 chooses the
// code for its own parse errors.
int main(int argc, char** argv) {
    // Sounds keep their length on the game clock without reaching a sound card.
    host::audio::AudioDevice::MakeSilent();
    CLI::App cli{"vossel-drive: plays the client from a script"};
    app::ClientOptions options;
    std::string prefsFile, date, size, script;
    uint64_t seed = 0;
    cli.add_option("--data", options.dataFolder, "data folder (default: a fresh temporary folder)");
    cli.add_option("--prefs", prefsFile, "a JSON object of preferences stored before the boot");
    auto* seedOption = cli.add_option("--seed", seed, "seed of the random source");
    cli.add_option("--date", date, "the start date, 2026-03-14T10:00:00 (UTC)");
    cli.add_option("--size", size, "screen size, 750x1334");
    cli.add_option("--set", options.sets, "NAME=VALUE overrides of settings.json");
    cli.add_option("--sample", options.sample, "open one sample of samples/");
    cli.add_option("--content", options.contentFolder, "built content folder");
    cli.add_option("script", script, "the driver script")->required();
    CLI11_PARSE(cli, argc, argv);

    if (!size.empty() && !app::ParseSize(size, options.width, options.height)) {
        std::cerr << "--size takes WIDTHxHEIGHT\n";
        return 2;
    }
    if (!date.empty()) {
        options.startUnixSeconds = app::ParseDate(date);
        if (!options.startUnixSeconds) {
            std::cerr << "--date takes 2026-03-14T10:00:00\n";
            return 2;
        }
    }
    // Tests whether the option was given, not its value, so --seed 0 is a seed too.
    if (*seedOption) {
        options.seed = seed;
        drive::Drive::SetSeed(seed);
    }
    auto code = host::files::ReadText(script);
    if (!code) {
        std::cerr << "cannot read the script " << script << "\n";
        return 2;
    }
    std::string temporary;
    if (options.dataFolder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "vossel-drive-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) {
            std::cerr << "cannot make a temporary data folder\n";
            return 2;
        }
        // Set only for a folder made here, so the cleanup at the end never deletes one given with
        // --data.
        temporary = options.dataFolder = pattern;
    }

    // Installed before the client is configured and started, so errors logged during the boot
    // count as well.
    WatchTheLog();
    drive::Drive::Register();
    // Added before the client's own end-of-frame save, so it runs just before it: a script's drive.on_save
    // sees exactly what each save writes.
    bool scriptRunning = false;
    host::World::Instance().AddPhaseHandler(host::Phase::EndOfFrame, [&scriptRunning] {
        auto* lua = AppFacade::Instance().GetManager<Vossel::LuaManager>("LuaManager");
        // Frames also run during the boot, before the prelude is loaded, so the flag keeps the
        // handler from calling into the table too early.
        if (host::script::LuaState* state = lua ? lua->GetLuaState() : nullptr; state && scriptRunning) {
            state->GetTable("drive").GetFunction("_before_save").Call();
        }
    });
    drive::Drive::FakeTheDevice();
    drive::Drive::SetScreen(options.width, options.height);
    // Preferences are stored only once Configure has succeeded, and before Start, so the boot
    // finds them in place.
    if (!app::Client::Configure(options) || (!prefsFile.empty() && !StorePreferences(prefsFile))) {
        return 2;
    }

    bool started = false;
    // The hook only raises a flag; StepUntil sees it after the frame, so the script starts between
    // frames and not inside the client's own start-up call.
    Vossel::GameManager::SetGameStartedHook([&] { started = true; });
    app::Client::Start();
    int result = 0;
    if (!StepUntil([&] { return started; }, kBootRealSeconds, &drive::Drive::bootFrames())) {
        std::cerr << "vossel-drive: the client did not reach Game.OnInitOK\n";
        result = 1;
    } else {
        auto* lua = AppFacade::Instance().GetManager<Vossel::LuaManager>("LuaManager");
        host::script::LuaState* state = lua ? lua->GetLuaState() : nullptr;
        if (!state) {
            std::cerr << "vossel-drive: the Lua state is not running\n";
            result = 1;
        } else {
            state->DoString(drive::Drive::Prelude(), "=drive");
            scriptRunning = true;
            const fs::path path = fs::absolute(script);
            // The script goes in as text with its file name and folder: tests/a.lua run from /w
            // passes "a.lua" and "/w/tests".
            state->GetTable("drive").GetFunction("_run").Call(*code, path.filename().string(),
                                                              path.parent_path().string());
            // The answer can be ignored: on a timeout outcome().finished stays false, which
            // Verdict reports.
            StepUntil([] { return drive::Drive::outcome().finished; }, kScriptRealSeconds);
            scriptRunning = false;
            result = Verdict();
        }
    }
    app::Client::Quit();
    // Quitting can log errors too, so a run that passed is judged again; one that failed is not,
    // which avoids printing its messages twice.
    if (result == 0) {
        result = Verdict();
    }
    if (!temporary.empty()) {
        // With an error code, a failed removal neither throws nor alters the result.
        std::error_code ignored;
        fs::remove_all(temporary, ignored);
    }
    return result;
}
