#pragma once

#include "engine/math/Vector2.h"

#include <memory>
#include <string>
#include <utility>

struct SDL_Window;
struct SDL_WindowEvent;

namespace engine {

class SdlInput;

/// The game's window with its OpenGL ES 3 context, which is current for as long as the window lives. One at a time.
class Window {
public:
    /// A resizable portrait window that fits the display. Throws, with a one-line reason, when there is no display or
    /// no OpenGL.
    static std::unique_ptr<Window> Open(const std::string& title);

    /// A context for drawing into memory. It needs no display and has no input.
    static std::unique_ptr<Window> OpenOffscreen();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Passes what the player did on to InputFeed. While the window is hidden this first sleeps until an event comes.
    void PumpEvents();

    /// Shows what was drawn, waiting for the display where the driver can.
    void Present();

    Vector2Int PixelSize() const;

    /// Puts the text on the system clipboard; nothing happens without a display.
    static void SetClipboardText(const std::string& text);

    /// Of the display that the window is on, in hertz.
    int RefreshRate() const;

    /// Minimised, or in the background on a phone.
    bool IsHidden() const { return _hidden; }

    /// Whether the window has lost its picture since the last call, as when it is uncovered or shown again.
    bool TakeExposure() { return std::exchange(_exposed, false); }

    /// The player has closed the window, or the process was asked to end.
    bool WasClosed() const { return _closed; }

private:
    Window();

    void Create(const std::string& title, Vector2Int size, unsigned flags);
    void HandleWindowEvent(const SDL_WindowEvent& event);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<SdlInput> _input;
    bool _hidden = false;
    bool _exposed = false;
    bool _closed = false;
};

}
