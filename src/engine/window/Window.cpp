/*
 * Opens the window and its OpenGL ES 3 context, on a display or offscreen, and turns SDL's event
 * queue into flags and calls. Both factories create the object before they start SDL, so a throw
 * on the way still runs the destructor, which frees whatever was made by then. PumpEvents drains
 * the queue: window events set the hidden and exposed flags that callers poll, and input goes to
 * SdlInput, which only a window on a display has.
 */
#include "engine/window/Window.h"

#include "engine/application/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/window/SdlInput.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

namespace engine {

namespace {

constexpr int PreferredHeight = 1200;
constexpr int UsualRefreshRate = 60;
constexpr int HiddenWaitMilliseconds = 500;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Where there is no Wayland, asking for it would print a complaint of its own.
void AvoidAbsentWayland() {
    if (std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR")) {
        // SDL tries the drivers in this order. At default priority the list yields to an
        // SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    }
}

/// With no display SDL falls back on drivers that show nothing.
void RequireDisplay() {
    // Call this only after SDL_Init has succeeded: before that SDL returns null, which a
    // string_view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool chosenByPlayer = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosenByPlayer && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        throw std::runtime_error("there is no display to open a window on");
    }
}

// Takes nine tenths of the usable height, at most 1200, and a width of 9/16 of that, rounded down.
// A usable height of 1040 gives 936 by a width of 526; one of 1400 would give 1260 and is capped
// to 1200 by 675.
Vector2Int PortraitSize() {
    SDL_Rect desktop{0, 0, PreferredHeight, PreferredHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min(PreferredHeight, desktop.h * 9 / 10);
    return {height * 9 / 16, height};
}

}

Window::Window() = default;

Window::~Window() {
    // SdlInput holds a reference to the window and open gamepads, so it goes while both the window
    // and SDL are still there.
    _input.reset();
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_Quit();
}

std::unique_ptr<Window> Window::Open(const std::string& title) {
    std::unique_ptr<Window> window(new Window());
    AvoidAbsentWayland();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on");
    }
    RequireDisplay();
    window->Create(title, PortraitSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window->_window, 180, 320);
    // Acts on the current context, so it has to follow Create. A driver that refuses is accepted;
    // Present then does not wait.
    SDL_GL_SetSwapInterval(1);
    window->_input = std::make_unique<SdlInput>(*window->_window);
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen() {
    std::unique_ptr<Window> window(new Window());
    // Override priority beats even an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves interrupt and terminate signals to the process, where SDL would turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("cannot draw offscreen");
    }
    window->Create("", {1, 1}, 0);
    return window;
}

void Window::Create(const std::string& title, Vector2Int size, unsigned flags) {
    // SDL picks the pixel format when it creates the window, so the attributes must be set before
    // that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.X, size.Y,
                               flags | SDL_WINDOW_OPENGL);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        Fail("OpenGL ES 3 is not available");
    }
}

void Window::PumpEvents() {
    if (_hidden) {
        // With a null event SDL waits but leaves the event in the queue, so the loop below still
        // gets it.
        SDL_WaitEventTimeout(nullptr, HiddenWaitMilliseconds);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            _closed = true;
        } else if (event.type == SDL_APP_LOWMEMORY) {
            Application::ReportLowMemory();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else if (_input) {
            _input->Handle(event);
        }
    }
    if (_input) {
        _input->FollowTextFocus();
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _hidden = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _hidden = false;
        _exposed = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _exposed = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Releases that happen while another window has the focus never arrive here, so held keys
        // would stay down.
        InputFeed::ReleaseAll();
        break;
    default:
        break;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window, &size.X, &size.Y);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    // SDL reports 0 for an unknown rate, and the zeroed mode gives the same when the query fails.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}
