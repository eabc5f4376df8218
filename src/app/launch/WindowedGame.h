#pragma once

#include "engine/application/Application.h"
#include "engine/window/FrameLimiter.h"

#include <memory>

namespace engine {

class Window;

}

namespace game {

/// The game in its window, with sound, in real time.
class WindowedGame {
public:
    /// Opens the window. Throws, with a one-line reason, when there is no display or no OpenGL.
    WindowedGame();
    ~WindowedGame();

    /// Plays until the window is closed or the game quits. Throws when the game cannot start.
    void Run(const engine::LaunchSettings& settings);

private:
    void FitScreenToWindow();
    void SetPaused(bool paused);
    void RunFrame();
    float FrameCap() const;

    std::unique_ptr<engine::Window> _window;
    engine::FrameLimiter _limiter;
    bool _paused = false;
};

}
