// vossel: the game. Until the window and renderer land it runs headless on the real clock and says so.
#include "app/Client.h"
#include "host/core/Time.h"
#include "host/platform/Application.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <thread>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

void RequestQuit(int) {
    host::Application::Quit();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Vossel"};
    app::ClientOptions options;
    std::string size;
    cli.add_option("--data", options.dataFolder, "data folder (default: the XDG data folder)");
    cli.add_option("--size", size, "window size, 750x1334");
    cli.add_option("--set", options.sets, "NAME=VALUE overrides of settings.json");
    cli.add_option("--sample", options.sample, "open one sample of samples/");
    cli.add_option("--content", options.contentFolder, "built content folder");
    CLI11_PARSE(cli, argc, argv);
    if (!size.empty() && !app::ParseSize(size, options.width, options.height)) {
        std::cerr << "--size takes WIDTHxHEIGHT\n";
        return 2;
    }
    if (!app::Client::Configure(options)) {
        return 1;
    }
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
    std::cerr << "Vossel: this build has no window yet; running headless until interrupted.\n";
    app::Client::Start();
    host::RealFrameClock clock;
    while (!host::Application::quitRequested()) {
        app::Client::Frame(clock.Advance());
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    }
    app::Client::Quit();
    return 0;
}
