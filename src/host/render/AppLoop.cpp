/*
 * Runs the desktop's frames: Run drains SDL's event queue through Pump, advances the world by the
 * time since the last turn, then sleeps off what is left of the frame's time. Pump turns SDL
 * events into PlatformEvents for the input sink and keeps the quit and minimised flags that Run
 * reads right after it. SyncScreen copies the window's size to Screen and to the drawing target,
 * so it runs at the start and again after a size change.
 */
#include "host/render/AppLoop.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Milestones.h"
#include "host/graph/World.h"
#include "host/platform/Application.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/InputSink.h"
#include "host/render/Screen.h"
#include "host/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

namespace host {

namespace {

// A frame never advances game time by more than this, however long the process stalled.
constexpr double kLongestFrame = 0.1;
// While minimised, how long to wait for an event before looking again (no frames run meanwhile).
constexpr int kMinimisedWaitMs = 100;
// The refresh rate assumed when the display does not tell.
constexpr int32_t kDefaultRefresh = 60;

int32_t g_targetFrameRate = 0;

double Seconds(uint64_t counter) {
    return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL reports a refresh rate of 0 when it does not know it; the fallback keeps the answer above 0,
// because Run divides by it.
int32_t DisplayRate() {
    SDL_DisplayMode mode{};
    return SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : kDefaultRefresh;
}

}  // namespace

void AppLoop::SetTargetFrameRate(int32_t rate) {
    g_targetFrameRate = rate;
}

int32_t AppLoop::targetFrameRate() {
    return g_targetFrameRate;
}

// Members are initialised in their declared order, so the window exists before the device that
// draws into it. Destruction runs the other way, which the device needs: its window backend makes
// the window's context current while it cleans up.
AppLoop::AppLoop(const Options& options)
    : window_(std::make_unique<Window>(options.title, options.width, options.height)),
      device_(GraphicsDevice::CreateForWindow(*window_)),
      start_(SDL_GetPerformanceCounter()) {
    SyncScreen();
}

AppLoop::~AppLoop() = default;

GraphicsDevice& AppLoop::device() {
    return *device_;
}

Window& AppLoop::window() {
    return *window_;
}

void AppLoop::SyncScreen() {
    const auto [w, h] = window_->drawableSize();
    Screen::SetSize(w, h);
    const auto [pw, ph] = window_->size();
    // The window's size is in desktop units and the drawable's in pixels: 2560 pixels across 1280
    // units give 192. The floor of 1 prevents a division by zero.
    Screen::SetDpi(96.0f * static_cast<float>(std::max(w, 1)) / static_cast<float>(std::max(pw, 1)));
    (void)ph;
    device_->Resize(Screen::width(), Screen::height());
}

void AppLoop::Pump() {
    SDL_Event e;
    const auto [pw, ph] = window_->size();
    const float scaleX = static_cast<float>(Screen::width()) / static_cast<float>(std::max(pw, 1));
    const float scaleY = static_cast<float>(Screen::height()) / static_cast<float>(std::max(ph, 1));
    // SDL counts y down from the top in window units, while PlatformEvent carries pixels up from
    // the bottom. With a 1600 x 1200 drawable in an 800 x 600 window, (100, 50) becomes (200,
    // 1100).
    auto toScreen = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * scaleX,
                         static_cast<float>(Screen::height()) - static_cast<float>(y) * scaleY);
    };
    const bool wait = minimised_;
    // Waiting applies to the first event of a call; the rest are polled, so a minimised loop
    // drains its queue and then returns.
    bool got = wait ? SDL_WaitEventTimeout(&e, kMinimisedWaitMs) != 0 : SDL_PollEvent(&e) != 0;
    while (got) {
        PlatformEvent out;
        out.time = Seconds(SDL_GetPerformanceCounter() - start_);
        const SDL_Keymod mods = SDL_GetModState();
        out.ctrl = (mods & KMOD_CTRL) != 0;
        out.shift = (mods & KMOD_SHIFT) != 0;
        out.alt = (mods & KMOD_ALT) != 0;
        bool forward = true;
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                forward = false;
                break;
            case SDL_WINDOWEVENT:
                forward = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
                out.kind = PlatformEvent::Kind::FocusLost;
                // The flag check makes Pause run once for each change, even when SDL repeats the
                // event.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                    minimised_ = true;
                    World::Instance().Pause(true);
                } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                            e.window.event == SDL_WINDOWEVENT_EXPOSED) &&
                           minimised_ &&
                           !(SDL_GetWindowFlags(SDL_GetWindowFromID(e.window.windowID)) & SDL_WINDOW_MINIMIZED)) {
                    // These events can arrive while the window is still minimised, so its flags
                    // have to agree before the world resumes.
                    minimised_ = false;
                    World::Instance().Pause(false);
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SyncScreen();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                out.kind =
                    e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::PointerDown : PlatformEvent::Kind::PointerUp;
                out.position = toScreen(e.button.x, e.button.y);
                out.button = e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 0;
                break;
            case SDL_MOUSEMOTION:
                out.kind = PlatformEvent::Kind::PointerMove;
                out.position = toScreen(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                out.kind = PlatformEvent::Kind::Wheel;
                out.wheel = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                out.kind = e.type == SDL_KEYDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
                out.key = static_cast<int32_t>(e.key.keysym.sym);
                out.repeat = e.key.repeat != 0;
                break;
            case SDL_TEXTINPUT:
                out.kind = PlatformEvent::Kind::TextInput;
                out.text = e.text.text;
                break;
            default:
                forward = false;
                break;
        }
        if (forward && sink_) {
            Guarded("input", [&] { sink_->OnPlatformEvent(out); });
        }
        got = SDL_PollEvent(&e) != 0;
    }
}

int AppLoop::Run() {
    uint64_t last = SDL_GetPerformanceCounter();
    World& world = World::Instance();
    bool firstFrame = true;
    // The game's own quit (its quit pop-up) ends the loop as a closed window does.
    auto quitting = [&] { return quit_ || world.quitting() || Application::quitRequested(); };
    while (!quitting()) {
        Pump();
        // Checked again because Pump may just have seen the quit: no frame runs after it.
        if (quitting()) {
            break;
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        if (minimised_) {
            last = now;  // no game time passes while minimised
            continue;
        }
        // A stall of 2 s advances the game by 0.1 s and drops the rest.
        const double delta = std::min(Seconds(now - last), kLongestFrame);
        last = now;
        world.Frame(delta);
        if (std::exchange(firstFrame, false)) {
            Milestones::Reach("first frame");  // the frame's draw phase has presented it
        }
        // Vsync paces the swap. Where it does not wait (no vsync, a virtual display) or the client asks for
        // fewer frames, the rest of the frame is slept, so the loop never spins a core.
        const int32_t refresh = DisplayRate();
        // A request can lower the rate but not raise it: on a 60 Hz display 30 gives 30, 120 gives
        // 60 and 0 gives 60.
        const int32_t rate = g_targetFrameRate > 0 ? std::min(g_targetFrameRate, refresh) : refresh;
        const double spent = Seconds(SDL_GetPerformanceCounter() - now);
        const double budget = 1.0 / rate;
        if (spent < budget) {
            // At 30 frames a second with 12 ms spent, 21.3 ms remain and 21 are slept; rounding
            // down avoids asking for too long a sleep.
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
    world.Quit();
    return 0;
}

}  // namespace host
