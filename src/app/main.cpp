// vossel: the game, in a window. Where no window can be opened it says so and runs headless until interrupted.
#include "app/Client.h"
#include "framework/AppConst.h"
#include "host/core/Log.h"
#include "host/core/Milestones.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/input/PlatformInput.h"
#include "host/platform/Application.h"
#include "host/render/AppLoop.h"
#include "host/widgets/Presenter.h"
#include "puzzle/services/UIManager.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <thread>

namespace {

// Headless pause between frames; it is added to the time the frame itself takes, so the rate stays
// below 60 a second.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Only requests the end: the loop notices it at its next test, so the normal quit and the last
// save still run.
void RequestQuit(int) {
    host::Application::Quit();
}

int RunHeadless() {
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
    std::cerr << "Vossel: no window could be opened; running headless until interrupted.\n";
    app::Client::Start();
    host::RealFrameClock clock;
    while (!host::Application::quitRequested()) {
        // Passes on the time the clock measured, not the nominal pause, so game time keeps up with
        // real time.
        app::Client::Frame(clock.Advance());
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    }
    app::Client::Quit();
    return 0;
}

// A panel that doesn't exist, or has no object yet, counts as not shown, as does one whose parent
// is inactive.
bool PanelShown(minigame_6::UIManager& panels, minigame_6::UIPanelName id) {
    minigame_6::UIInterface* panel = panels.GetUI(id);
    host::GameObject* object = panel ? panel->GetGameObject() : nullptr;
    return object && object->activeInHierarchy();
}

// When start-up timing is asked for, the end of the first frame that drew the home screen, with the loading
// panel gone, is a milestone.
void WatchForHomeScreen() {
    if (!host::Milestones::requested()) {
        return;
    }
    // The flag lives in the handler itself, hence mutable; it makes the milestone fire once
    // although the handler runs every frame.
    host::World::Instance().AddPhaseHandler(host::Phase::EndOfFrame, [shown = false]() mutable {
        using minigame_6::UIPanelName;
        auto* panels = minigame_6::UIManager::Existing();
        if (!shown && panels && PanelShown(*panels, UIPanelName::MainPanel) &&
            !PanelShown(*panels, UIPanelName::LoadingPanel)) {
            shown = true;
            host::Milestones::Reach("home screen");
        }
    });
}

}  // namespace

// Exits with 2 for a malformed size and 1 when the set-up fails; the parse macro returns by itself
// for help or bad arguments.
int main(int argc, char** argv) {
    CLI::App cli{"Vossel"};
    app::ClientOptions options;
    std::string size;
    cli.add_option("--data", options.dataFolder, "data folder (default: the XDG data folder)");
    cli.add_option("--size", size, "window size, 750x1334 (default: fitted to the desktop)");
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
    std::unique_ptr<host::AppLoop> loop;
    try {
        // Without --size the window gets 0 by 0, which asks for the fitted size, while the options
        // keep 750 x 1334 for the screen set in Configure. Only this construction is inside the
        // try, so later errors don't lead to a headless run.
        loop = std::make_unique<host::AppLoop>(
            host::AppLoop::Options{"Vossel", size.empty() ? 0 : options.width, size.empty() ? 0 : options.height});
    } catch (const std::exception& e) {
        std::cerr << "Vossel: " << e.what() << "\n";
        return RunHeadless();
    }
    host::AppLoop::SetTargetFrameRate(Vossel::AppConst::GameFrameRate);
    host::Presenter::Install(&loop->device());
    host::PlatformInput input;
    loop->SetInputSink(&input);
    WatchForHomeScreen();
    app::Client::Start();
    const int code = loop->Run();
    // The presenter holds a pointer to the loop's device, so it is removed while the loop still
    // exists and before the world is taken down.
    host::Presenter::Install(nullptr);
    app::Client::Quit();
    return code;
}
