/*
 * Owns the window and drives the game from it until the window closes or the game asks to quit.
 * Each turn of the loop either runs a frame or, while paused, only pumps events, and then takes
 * the window's hidden state as the new pause state. The screen size is read from the window before
 * the start and again in each frame.
 */
#include "app/launch/WindowedGame.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/format/Locale.h"
#include "engine/object/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Window.h"
#include "platform/clipboard/Clipboard.h"

namespace game {

using namespace engine;

namespace {

// A little above the display's rate, so that where vsync works it alone sets the pace.
constexpr float CapOverRefreshRate = 1.05f;

}

WindowedGame::WindowedGame() : _window(Window::Open("Dustward")) {
    Graphics::Initialize();
    Clipboard::SetSystemWriter(&Window::SetClipboardText);
    if (!AudioDevice::Open()) {
        Log::Info("There is no sound device; the game stays silent.");
    }
}

WindowedGame::~WindowedGame() {
    // The window is a member and so outlives this body: the game stops before its sound and
    // graphics go, and all of them before the window.
    Clipboard::SetSystemWriter({});
    Application::Stop();
    AudioDevice::Close();
    Graphics::Shutdown();
}

void WindowedGame::Run(const LaunchSettings& settings) {
    Locale::SetDevice(Locale::OfSystem());
    FitScreenToWindow();
    Application::Start(settings);
    while (!_window->WasClosed() && !Loop::IsQuitRequested()) {
        if (_paused) {
            _window->PumpEvents();
        } else {
            RunFrame();
        }
        SetPaused(_window->IsHidden());
    }
}

void WindowedGame::RunFrame() {
    const float seconds = _limiter.WaitForFrame(FrameCap());
    _window->PumpEvents();
    FitScreenToWindow();
    if (_window->TakeExposure()) {
        Graphics::ForgetShownFrame();
    }
    Loop::Frame(seconds, [this] {
        if (Graphics::DrawFrame()) {
            _window->Present();
        }
    });
}

void WindowedGame::FitScreenToWindow() {
    const Vector2Int size = _window->PixelSize();
    Screen::SetWindowSize(size.X, size.Y);
}

void WindowedGame::SetPaused(bool paused) {
    // Run calls this every turn; the exchange stores the new state and lets only a change through.
    if (std::exchange(_paused, paused) == paused) {
        return;
    }
    AudioListener::SetPaused(paused);
    Loop::SetAppPaused(paused);
    // A game in the background may be ended without warning.
    Preferences::Flush();
}

// The game's own target counts only when it is above 0 and below the display's rate. At 60 Hz a
// target of 30 gives 30, while 0 or 60 gives 60 * 1.05 = 63.
float WindowedGame::FrameCap() const {
    const int refreshRate = _window->RefreshRate();
    const int target = Application::TargetFrameRate();
    if (target > 0 && target < refreshRate) {
        return static_cast<float>(target);
    }
    return static_cast<float>(refreshRate) * CapOverRefreshRate;
}

}
