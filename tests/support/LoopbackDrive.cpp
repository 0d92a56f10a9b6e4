// Runs driver scripts against loopback servers: a content server that publishes a changed script bundle, a game
// server and a trace collector. Usage:
//
//   vossel-loopback-drive --shipped DIR [--replace Game.lua=FILE] [--fresh DIR] [--stop-midway] [--corrupt]
//                         [--unsafe-name] [--not-a-bundle] [--long-list N] [--mute] [--trace]
//                         -- DRIVER ARGS... [-- DRIVER ARGS...]
//
// Each command after a "--" runs in turn with the servers' addresses set: the content server (only with --replace)
// is the development server on plain HTTP (ContentHost, DevAddressPrefix 127.0.0.1), the game server is reached
// as "localhost" (SocketAddress, SocketPort) and speaks TLS with the test certificates when asked (TrustedRoots);
// the exit code is the first failing run's, or 0. --fresh empties a folder first (a data folder the runs share).
//
// --trace starts a trace collector on plain HTTP (TraceHost) that answers every post 200 and keeps its body; a GET
// of the address in the environment variable VOSSEL_TRACE_SEEN answers with the bodies kept so far, one a line.
//
// The content server answers every path ending in "files1.txt" with a list of the changed bundle (the shipped
// bundle that holds the replaced script, with that script's new text), every path ending in the bundle's name
// with the bundle, and anything else with 404. --stop-midway stops the server at the bundle's first request,
// --corrupt serves the bundle with one byte changed, --unsafe-name lists a file named "../../escape.txt" too,
// --not-a-bundle lists and serves text in the bundle's place (its MD5 matches: only opening it shows the fault),
// --long-list publishes a scene list of N files of the first scene, each in a folder of its own, that the server
// does not have (so the boot queues them all).
#include "support/ChangedBundle.h"
#include "support/LoopbackGameServer.h"
#include "support/LoopbackHttpServer.h"
#include "support/RawLoopbackServer.h"
#include "support/TestCertificates.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kUnsafeName = "../../escape.txt";
constexpr const char* kSeenPath = "/seen";
constexpr const char* kSeenVariable = "VOSSEL_TRACE_SEEN";

struct Options {
    fs::path shipped;
    std::string replacedEntry;
    fs::path replacement;
    std::optional<fs::path> fresh;
    bool stopMidway = false;
    bool corrupt = false;
    bool unsafeName = false;
    bool notABundle = false;
    int longList = 0;
    bool mute = false;
    bool trace = false;
    std::vector<std::vector<std::string>> runs;
};

int Run(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (auto& part : command) {
        argv.push_back(part.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::cerr << "cannot start " << command[0] << "\n";
        return 1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The content server: it publishes the shipped bundle that holds the replaced script, with that script's new text.
struct ContentSite {
    std::string bundleName;
    std::string list;
    std::string sceneList;
    std::string served;
    std::unique_ptr<vossel::testing::RawLoopbackServer> server;

    static std::unique_ptr<ContentSite> Make(const Options& options) {
        auto bundle = vossel::testing::ChangedBundle::Make(options.shipped, options.replacedEntry, options.replacement);
        if (!bundle) {
            std::cerr << "no shipped bundle holds " << options.replacedEntry << "\n";
            return nullptr;
        }
        if (options.notABundle) {
            bundle->bytes = "these bytes are no bundle, whatever their MD5 says\n";
        }
        auto site = std::make_unique<ContentSite>();
        site->bundleName = bundle->name;
        site->list = bundle->ListLine();
        if (options.unsafeName) {
            site->list += std::string(kUnsafeName) + "|" + vossel::testing::Md5Hex("escaped") + "|7|false\n";
        }
        for (int i = 0; i < options.longList; ++i) {
            const std::string body = std::to_string(i);
            site->sceneList += "scene_1/listed" + body + "/file.txt|" + vossel::testing::Md5Hex(body) + "|" +
                               std::to_string(body.size()) + "|false\n";
        }
        site->served = bundle->bytes;
        if (options.corrupt) {
            site->served[site->served.size() / 2] = static_cast<char>(site->served[site->served.size() / 2] ^ 0x5a);
        }
        ContentSite* self = site.get();
        site->server = std::make_unique<vossel::testing::RawLoopbackServer>(
            [self, options](const std::string& request) { return self->Answer(request, options); });
        return site;
    }

    std::string Answer(const std::string& request, const Options& options) {
        // The target as sent, "?v=stamp?random" included.
        const size_t start = request.find(' ') + 1;
        const std::string target = request.substr(start, request.find(' ', start) - start);
        const std::string path = target.substr(0, target.find('?'));
        if (path.ends_with("files1.txt")) {
            return vossel::testing::RawLoopbackServer::Reply(200, list);
        }
        if (path.ends_with("scene_md5") && !sceneList.empty()) {
            return vossel::testing::RawLoopbackServer::Reply(200, sceneList);
        }
        if (path.ends_with(bundleName)) {
            if (options.stopMidway) {
                server->StopListening();
                return vossel::testing::RawLoopbackServer::Reply(503, "");
            }
            return vossel::testing::RawLoopbackServer::Reply(200, served);
        }
        if (options.unsafeName && path.ends_with("escape.txt")) {
            return vossel::testing::RawLoopbackServer::Reply(200, "escaped");
        }
        return vossel::testing::RawLoopbackServer::Reply(404, "");
    }
};

// A collector that keeps every posted body and lists them on a GET of the seen path.
std::unique_ptr<vossel::testing::LoopbackHttpServer> TraceCollector() {
    auto collector = std::make_unique<vossel::testing::LoopbackHttpServer>();
    vossel::testing::LoopbackHttpServer* self = collector.get();
    collector->Handle([self](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET") {
            response.set_content("ok", "text/plain");
            return;
        }
        std::string seen;
        for (const auto& earlier : self->requests()) {
            if (earlier.method == "POST") {
                seen += earlier.body + "\n";
            }
        }
        response.set_content(seen, "text/plain");
    });
    return collector;
}

// Splits the commands after the first "--" at each further "--"; empty commands are dropped.
std::vector<std::vector<std::string>> SplitRuns(const std::vector<std::string>& words) {
    std::vector<std::vector<std::string>> runs(1);
    for (const std::string& word : words) {
        if (word == "--") {
            runs.emplace_back();
        } else {
            runs.back().push_back(word);
        }
    }
    std::erase_if(runs, [](const auto& run) { return run.empty(); });
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string replace;
    std::vector<std::string> commands;
    CLI::App cli{"vossel-loopback-drive: runs driver commands against loopback servers"};
    cli.add_option("--shipped", options.shipped, "the shipped content folder")->required();
    cli.add_option("--replace", replace, "ENTRY=FILE: the script entry to change and its new text")
        ->check(CLI::Validator(
            [](const std::string& value) { return value.find('=') == std::string::npos ? "not ENTRY=FILE" : ""; },
            "ENTRY=FILE"));
    cli.add_option("--fresh", options.fresh, "a folder emptied first");
    cli.add_flag("--stop-midway", options.stopMidway, "stop the content server at the bundle's first request");
    cli.add_flag("--corrupt", options.corrupt, "serve the bundle with one byte changed");
    cli.add_flag("--unsafe-name", options.unsafeName, "list a file with an escaping name too");
    cli.add_flag("--not-a-bundle", options.notABundle, "list and serve text in the bundle's place");
    cli.add_option("--long-list", options.longList, "list that many files more, which the server does not have");
    cli.add_flag("--mute", options.mute, "the game server stops answering heartbeats");
    cli.add_flag("--trace", options.trace, "start a trace collector");
    cli.add_option("commands", commands, "-- DRIVER ARGS... [-- DRIVER ARGS...]")->required();
    CLI11_PARSE(cli, argc, argv);
    const size_t equals = replace.find('=');
    options.replacedEntry = replace.substr(0, equals);
    options.replacement = replace.substr(equals + 1);
    options.runs = SplitRuns(commands);
    if (options.runs.empty()) {
        std::cerr << "no driver command to run\n";
        return 2;
    }
    if (options.fresh) {
        fs::remove_all(*options.fresh);
    }
    std::unique_ptr<ContentSite> site;
    if (!replace.empty()) {
        site = ContentSite::Make(options);
        if (!site) {
            return 2;
        }
    }
    const auto collector = options.trace ? TraceCollector() : nullptr;
    if (collector) {
        setenv(kSeenVariable, collector->Url(kSeenPath).c_str(), 1);
    }

    vossel::testing::LoopbackGameServer game;
    game.Mute(options.mute);

    const auto& certificates = vossel::testing::TestCertificates::Shared();
    int result = 0;
    for (auto run : options.runs) {
        // After the run's own words: a driver started under an emulator is not the run's first word.
        if (site) {
            run.insert(run.end(),
                       {"--set", "ContentHost=" + site->server->Url(""), "--set", "DevAddressPrefix=127.0.0.1"});
        }
        if (collector) {
            run.insert(run.end(), {"--set", "TraceHost=" + collector->Url("")});
        }
        run.insert(run.end(), {"--set", "SocketAddress=localhost", "--set", "SocketPort=" + std::to_string(game.port()),
                               "--set", "TrustedRoots=" + certificates.rootFile().string()});
        result = Run(std::move(run));
        if (result != 0) {
            break;
        }
    }
    return result;
}
