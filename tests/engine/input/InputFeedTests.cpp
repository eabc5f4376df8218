/*
 * Checks how raw input events are spread over frames and what the keyboard, pointer, touch and
 * gamepad then report. Events fed between two frames are queued, and those that would hide one
 * another are put off to later frames. Tests therefore feed a burst first and then run enough
 * frames to drain it.
 */
#include "engine/input/InputFeed.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touch.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {

using InputFeedTest = EngineTest;

// Both events arrive before the first frame. The release is held back one frame, since a key that
// went down and up within one frame would otherwise look untouched. Each report lasts a single
// frame.
TEST_F(InputFeedTest, AKeyStruckBetweenTwoFramesIsSeenPressedAndThenReleased) {
    InputFeed::KeyDown(Key::Escape);
    InputFeed::KeyUp(Key::Escape);
    RunFrames();
    EXPECT_TRUE(Keyboard::WasPressed(Key::Escape));
    EXPECT_FALSE(Keyboard::WasReleased(Key::Escape));
    RunFrames();
    EXPECT_TRUE(Keyboard::WasReleased(Key::Escape));
    RunFrames();
    EXPECT_FALSE(Keyboard::WasReleased(Key::Escape));
}

TEST_F(InputFeedTest, TextAndEditingKeysKeepTheirOrder) {
    InputFeed::Text("a\n");
    InputFeed::Text("б");
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::Text("c");
    InputFeed::KeyDown(Key::Backspace);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        // One frame adds its text, then < if Backspace was typed, then a bar, so the string shows
        // which frame saw what.
        seen += Keyboard::TypedText() + (Keyboard::WasTyped(Key::Backspace) ? "<" : "") + "|";
    }
    // Neighbouring texts merge into one frame and the newline is dropped. Backspace waits for the
    // frame after the text before it, and later text waits for Backspace. The second KeyDown
    // counts as typed although no KeyUp came between.
    EXPECT_EQ(seen, "aб|<|c|<||");
}

TEST_F(InputFeedTest, TheMouseIsAFingerWhoseQuickFlickLosesNoStep) {
    // Down and up record the position, while move records the step since the last report.
    std::vector<std::pair<std::string, float>> events;
    Touch::OnFingerDown().Add([&](const Finger& finger) { events.emplace_back("down", finger.Position.X); });
    Touch::OnFingerMove().Add([&](const Finger& finger) { events.emplace_back("move", finger.Delta.X); });
    Touch::OnFingerUp().Add([&](const Finger& finger) { events.emplace_back("up", finger.Position.X); });

    InputFeed::MouseMove({5, 0});
    InputFeed::MouseDown({10, 0});
    InputFeed::MouseMove({20, 0});
    InputFeed::MouseUp({40, 0});
    InputFeed::MouseDown({50, 0});
    RunFrames(5);

    using testing::Pair;
    // The move to 5 comes before the button is down and gives no event. The finger lands at 10 and
    // lifts at 40, so the moves to 20 and 40 arrive as one step of 30 ahead of the up. The second
    // press starts afresh at 50 and is still held at the end.
    EXPECT_THAT(events, testing::ElementsAre(Pair("down", 10), Pair("move", 30), Pair("up", 40), Pair("down", 50)));
    EXPECT_TRUE(Pointer::IsHeld());
}

TEST_F(InputFeedTest, LosingTheInputReleasesKeysAndCancelsEveryFinger) {
    InputFeed::KeyDown(Key::W);
    InputFeed::FingerDown(1, {10, 10});
    InputFeed::FingerDown(2, {20, 20});
    InputFeed::ReleaseAll();
    RunFrames(2);

    EXPECT_FALSE(Keyboard::IsHeld(Key::W));
    EXPECT_FALSE(Pointer::IsHeld());
    // Cancelled fingers are still listed after these frames, though the pointer no longer counts
    // as held. The ASSERT guards the indexing below.
    ASSERT_EQ(Pointer::Fingers().size(), 2u);
    EXPECT_TRUE(Pointer::Fingers()[0].Cancelled && Pointer::Fingers()[1].Cancelled);
}

TEST_F(InputFeedTest, AGamepadHasADeadZoneAndComesToRestWhenUnplugged) {
    InputFeed::SetGamepadPresent(true);
    InputFeed::SetGamepadStick(GamepadStick::Left, {0.1f, 0.05f});
    InputFeed::SetGamepadStick(GamepadStick::Right, {0.0f, -0.95f});
    InputFeed::SetGamepadButton(GamepadButton::DpadLeft, true);
    RunFrames();
    // The left stick is only about 0.11 from its centre, which reads as rest. Near the rim the
    // opposite happens: 0.95 reads as a full 1.
    EXPECT_EQ(Gamepad::LeftStick(), Vector2::Zero);
    EXPECT_EQ(Gamepad::RightStick(), Vector2::Down);
    EXPECT_EQ(Gamepad::Dpad(), Vector2::Left);

    InputFeed::SetGamepadPresent(false);
    RunFrames();
    // The stick was not recentred nor the button let go; unplugging alone must clear both, or the
    // last direction would stick.
    EXPECT_EQ(Gamepad::RightStick(), Vector2::Zero);
    EXPECT_EQ(Gamepad::Dpad(), Vector2::Zero);
}

}
