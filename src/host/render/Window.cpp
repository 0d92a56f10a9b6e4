/*
 * Opens an SDL window together with its OpenGL ES context and holds both for the object's
 * lifetime. The constructor goes from video system to window to context, each step needing the one
 * before, and the destructor undoes them in reverse. The other methods pass straight through to
 * SDL with the two stored handles.
 */
#include "host/render/Window.h"

#include "host/core/Error.h"
#include "host/render/Screen.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace host {

namespace {
constexpr float kDesktopShare = 0.9f;  // leaves room for the window's frame
constexpr int32_t kSmallestSide = 64;
}  // namespace

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title, int32_t width, int32_t height) : handles_(std::make_unique<Handles>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("cannot start the video system: {}", SDL_GetError());
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // One side of zero or less is enough to discard both and fit the window.
    if (width <= 0 || height <= 0) {
        // First start: as tall as the desktop allows, at the reference aspect.
        SDL_Rect usable{0, 0, Screen::kReferenceWidth / 2, Screen::kReferenceHeight / 2};
        // The result goes unchecked because a failed query leaves the half-reference size set
        // above.
        SDL_GetDisplayUsableBounds(0, &usable);
        // A usable height of 1000 gives 900; the width then follows from the height, multiplied
        // before the integer division to keep precision.
        height = std::max(static_cast<int32_t>(usable.h * kDesktopShare), kSmallestSide);
        width = std::max(height * Screen::kReferenceWidth / Screen::kReferenceHeight, kSmallestSide);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    handles_->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!handles_->window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot open a window: {}", SDL_GetError());
    }
    handles_->context = SDL_GL_CreateContext(handles_->window);
    // A throwing constructor never runs the destructor, so each failure releases by hand what was
    // already opened.
    if (!handles_->context) {
        SDL_DestroyWindow(handles_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot create an OpenGL ES 3 context for the window: {}", SDL_GetError());
    }
    // Vsync paces the frames; adaptive where offered, else plain.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() {
    SDL_GL_DeleteContext(handles_->context);
    SDL_DestroyWindow(handles_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::pair<int32_t, int32_t> Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window, &w, &h);
    return {w, h};
}

std::pair<int32_t, int32_t> Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles_->window, &w, &h);
    return {w, h};
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(handles_->window, handles_->context);
}

void Window::Swap() {
    SDL_GL_SwapWindow(handles_->window);
}

}  // namespace host
