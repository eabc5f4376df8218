/*
 * Plugs a virtual SDL gamepad into an open window and follows its input through to the engine,
 * then times the frame limiter.
 */
#include "engine/window/Window.h"

#include "engine/input/Gamepad.h"
#include "engine/window/FrameLimiter.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace engine {

using WindowTest = EngineTest;

TEST_F(WindowTest, AGamepadCanBePluggedInUsedAndPulledOut) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Without this hint SDL drops joystick events while no window of the program has focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const std::unique_ptr<Window> window = Window::Open("Test");
    const auto runFrame = [&] {
        // Events are pumped before the frame, so that the frame sees them.
        window->PumpEvents();
        RunFrames();
    };

    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    runFrame();
    ASSERT_TRUE(Gamepad::IsPresent());

    // SDL finds a joystick by instance id only once it has been opened, so this relies on the
    // frame run above.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    runFrame();
    EXPECT_TRUE(Gamepad::WasPressed(GamepadButton::East));
    // SDL's vertical axis grows downwards, so its minimum is up.
    EXPECT_TRUE(Gamepad::LeftStick().IsNear(Vector2::Up));

    SDL_JoystickDetachVirtual(device);
    runFrame();
    EXPECT_FALSE(Gamepad::IsPresent());
    EXPECT_EQ(Gamepad::LeftStick(), Vector2::Zero);
}

TEST(FrameLimiter, FramesComeNoFasterThanTheCap) {
    FrameLimiter limiter;
    float seconds = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        seconds += limiter.WaitForFrame(200.0f);
    }
    // Ten frames at 200 a second take 10 * 0.005 = 0.05 seconds; the bound leaves a little for
    // rounding.
    EXPECT_GE(seconds, 0.049f);
}

}
