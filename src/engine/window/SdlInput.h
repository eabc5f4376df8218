#pragma once

#include "engine/math/Vector2.h"

#include <vector>

#include <SDL.h>

namespace engine {

/// Translates SDL's keyboard, mouse, touch and gamepad events for InputFeed, and opens gamepads as they are plugged in.
class SdlInput {
public:
    /// The window must outlive this.
    explicit SdlInput(SDL_Window& window);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    void Handle(const SDL_Event& event);

    /// Starts text input while a field has the focus, and stops it otherwise.
    void FollowTextFocus();

private:
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleAxis(const SDL_ControllerAxisEvent& event);
    void OpenGamepad(int deviceIndex);
    void CloseGamepad(SDL_JoystickID id);

    /// From shares of the window, measured from its top left, to screen pixels.
    Vector2 ToScreen(Vector2 share) const;
    Vector2 MouseToScreen(int x, int y) const;

    SDL_Window& _window;
    std::vector<SDL_GameController*> _gamepads;
};

}
