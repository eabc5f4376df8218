/*
 * Translates SDL events into calls on the engine's InputFeed. Handle sorts them by type; keys and
 * buttons are mapped to the engine's own names, and mouse and finger positions to screen
 * coordinates. FollowTextFocus works in the other direction and has to be called regularly, since
 * no event leads to it: it switches SDL's text input to match what the Keyboard wants. Gamepads
 * are opened when they are added and owned by _gamepads until they are removed or the object is
 * destroyed.
 */
#include "engine/window/SdlInput.h"

#include "engine/input/InputFeed.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Screen.h"

#include <limits>
#include <map>

namespace engine {

namespace {

// The keys that ToKey cannot reach by counting. Digit 0 is among them because SDL places it after
// 9, not before 1. The back button of Android arrives as AC_BACK and acts as Escape.
const std::map<SDL_Scancode, Key> NamedKeys = {
    {SDL_SCANCODE_0, Key::Digit0},         {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},     {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_TAB, Key::Tab},          {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_ESCAPE, Key::Escape},    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_UP, Key::UpArrow},       {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},   {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_HOME, Key::Home},        {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},   {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},     {SDL_SCANCODE_RALT, Key::RightAlt},
};

// SDL names the face buttons by letter and the engine by place, so A, the lowest, is South. A
// button without an entry is ignored.
const std::map<int, GamepadButton> GamepadButtons = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

// Holds only while Key lists the letters, the digits from 1 to 9 and the function keys in unbroken
// runs, as SDL does: SDL's C is 2 after its A and becomes the key 2 after Key::A.
Key KeyAfter(Key first, int distance) {
    return static_cast<Key>(static_cast<int>(first) + distance);
}

Key ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    }
    const auto named = NamedKeys.find(code);
    return named != NamedKeys.end() ? named->second : Key::None;
}

void Paste() {
    char* text = SDL_GetClipboardText();
    // SDL owns the allocation, so the text is handed to the feed before it is freed.
    InputFeed::Text(text);
    SDL_free(text);
}

void HandleKeyDown(const SDL_Keysym& key) {
    // Ctrl+V pastes only while something wants text; otherwise V goes on as an ordinary key.
    // Either Ctrl key counts. The release of V is reported in both cases, as KEYUP makes no such
    // distinction.
    if (key.scancode == SDL_SCANCODE_V && (key.mod & KMOD_CTRL) && Keyboard::WantsText()) {
        Paste();
    } else {
        InputFeed::KeyDown(ToKey(key.scancode));
    }
}

void HandleGamepadButton(const SDL_ControllerButtonEvent& event) {
    if (const auto button = GamepadButtons.find(event.button); button != GamepadButtons.end()) {
        InputFeed::SetGamepadButton(button->second, event.state == SDL_PRESSED);
    }
}

// An axis event carries one axis, but the feed takes the whole stick, so both are read afresh.
Vector2 ReadStick(SDL_JoystickID id, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(id);
    // SDL's vertical axis grows downwards; the minus makes up positive. Raw values run from -32768
    // to 32767, so full right gives exactly 1 and full left slightly less than -1.
    const Vector2Int raw{SDL_GameControllerGetAxis(gamepad, x), -SDL_GameControllerGetAxis(gamepad, y)};
    return raw.ToFloat() / SDL_JOYSTICK_AXIS_MAX;
}

}

SdlInput::SdlInput(SDL_Window& window) : _window(window) {
    // The mouse is made a finger further on, and must not be one twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes the click that brings the window to the front count as a press too, which SDL would
    // otherwise swallow.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Should this fail, the game is played without gamepads.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInput::~SdlInput() {
    for (SDL_GameController* gamepad : _gamepads) {
        SDL_GameControllerClose(gamepad);
    }
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        return HandleKeyDown(event.key.keysym);
    case SDL_KEYUP:
        return InputFeed::KeyUp(ToKey(event.key.keysym.scancode));
    case SDL_TEXTINPUT:
        return InputFeed::Text(event.text.text);
    case SDL_MOUSEMOTION:
        return InputFeed::MouseMove(MouseToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleMouseButton(event.button);
    case SDL_MOUSEWHEEL:
        return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return HandleGamepadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
        return HandleAxis(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
        return OpenGamepad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return CloseGamepad(event.cdevice.which);
    default:
        return;
    }
}

void SdlInput::FollowTextFocus() {
    // Comparing first limits the SDL calls to real changes. On a touch device, starting text input
    // can also bring up the on-screen keyboard.
    const bool active = SDL_IsTextInputActive();
    if (Keyboard::WantsText() && !active) {
        SDL_StartTextInput();
    } else if (!Keyboard::WantsText() && active) {
        SDL_StopTextInput();
    }
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vector2 position = MouseToScreen(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        InputFeed::MouseDown(position);
    } else {
        InputFeed::MouseUp(position);
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Trackpads report fingers as well, but their positions lie on the pad and not in the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL's id has 64 bits. The mask keeps the low 31, so the result fits an int and is not
    // negative: 2147483653 becomes 5. A finger keeps its number from down to up, because the same
    // id gives the same result.
    const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives a finger's place as shares of the window, so it needs no division by the window's
    // size as the mouse does.
    const Vector2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::FingerDown(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::FingerMove(id, position);
    } else {
        InputFeed::FingerUp(id, position);
    }
}

void SdlInput::HandleAxis(const SDL_ControllerAxisEvent& event) {
    // Triggers are axes too and count as buttons once past half way: 32767 / 2 is 16383, so 16384
    // is pressed and 16383 is not.
    const bool pulled = event.value > SDL_JOYSTICK_AXIS_MAX / 2;
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return InputFeed::SetGamepadButton(GamepadButton::LeftTrigger, pulled);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return InputFeed::SetGamepadButton(GamepadButton::RightTrigger, pulled);
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        return InputFeed::SetGamepadStick(GamepadStick::Left,
                                          ReadStick(event.which, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    // With the triggers and the left stick handled above, the right stick's two axes remain.
    default:
        return InputFeed::SetGamepadStick(
            GamepadStick::Right, ReadStick(event.which, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
    }
}

void SdlInput::OpenGamepad(int deviceIndex) {
    // The added event carries a device index, while the removed event carries an instance id; that
    // is why CloseGamepad has to look the gamepad up. One that fails to open is left out, so the
    // list holds no null.
    if (SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex)) {
        _gamepads.push_back(gamepad);
        InputFeed::SetGamepadPresent(true);
    }
}

void SdlInput::CloseGamepad(SDL_JoystickID id) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(id);
    // Closes only what the list held: an id that finds no gamepad gives null, which erases
    // nothing. The feed still hears that a gamepad is present while another one remains.
    if (std::erase(_gamepads, gamepad) > 0) {
        SDL_GameControllerClose(gamepad);
        InputFeed::SetGamepadPresent(!_gamepads.empty());
    }
}

Vector2 SdlInput::ToScreen(Vector2 share) const {
    Vector2Int pixels;
    // The drawable is measured in pixels, and on a high-density display there can be more of them
    // than window units. Shares bridge the two: x = 200 in a window 800 wide is 0.25, which is
    // pixel 400 of 1600.
    SDL_GL_GetDrawableSize(&_window, &pixels.X, &pixels.Y);
    return Screen::WindowToScreen(share * pixels.ToFloat());
}

Vector2 SdlInput::MouseToScreen(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(&_window, &size.X, &size.Y);
    return ToScreen(Vector2Int{x, y}.ToFloat() / size.ToFloat());
}

}
