// The commands of scripts that use the keyboard and the gamepad.

#include "engine/input/InputFeed.h"
#include "engine/input/Keyboard.h"
#include "engine/script/ScriptCommands.h"

namespace game {

using namespace engine;

namespace {

// Takes at least one key and stops at "for" or at the end of the line: "escape for 2" gives one
// key and leaves "for 2" to HoldAsAsked. An unknown name throws before any key is pressed, as
// callers press only the finished list.
std::vector<Key> TakeKeys(ScriptArguments& arguments) {
    std::vector<Key> keys;
    do {
        const std::string name = arguments.TakeText();
        const std::optional<Key> key = ParseKey(name);
        if (!key) {
            throw ScriptUsageError("there is no key " + name);
        }
        keys.push_back(*key);
    } while (arguments.HasMore() && arguments.Peek().Text != "for");
    return keys;
}

// Without "for" the hold is zero seconds long.
void HoldAsAsked(ScriptArguments& arguments, Playthrough& play) {
    play.RunSeconds(arguments.Accept("for") ? arguments.TakeNumber() : 0.0f);
}

}

SCRIPT_COMMAND("key", "KEY... [for SECONDS]") {
    const std::vector<Key> keys = TakeKeys(arguments);
    // All the keys go down before any comes up, so several names make a chord.
    std::ranges::for_each(keys, InputFeed::KeyDown);
    HoldAsAsked(arguments, play);
    std::ranges::for_each(keys, InputFeed::KeyUp);
    play.RunFrames(2);
}

// The keys stay down after the command, until key-up or another release.
SCRIPT_COMMAND("key-down", "KEY...") {
    std::ranges::for_each(TakeKeys(arguments), InputFeed::KeyDown);
    play.RunFrames();
}

SCRIPT_COMMAND("key-up", "KEY...") {
    std::ranges::for_each(TakeKeys(arguments), InputFeed::KeyUp);
    play.RunFrames();
}

SCRIPT_COMMAND("type", "\"TEXT\"") {
    // An empty text means the way is clear, so typing waits for a field to take the focus.
    play.WaitUntilClear([] { return Keyboard::WantsText() ? "" : "no text field has the focus"; });
    InputFeed::Text(arguments.TakeText());
    play.RunFrames(2);
}

SCRIPT_COMMAND("pad", "BUTTON [for SECONDS]") {
    const std::string name = arguments.TakeText();
    const std::optional<GamepadButton> button = ParseGamepadButton(name);
    if (!button) {
        throw ScriptUsageError("a gamepad has no button " + name);
    }
    // The gamepad is plugged in first and stays so afterwards, until unplug.
    InputFeed::SetGamepadPresent(true);
    InputFeed::SetGamepadButton(*button, true);
    HoldAsAsked(arguments, play);
    InputFeed::SetGamepadButton(*button, false);
    play.RunFrames(2);
}

SCRIPT_COMMAND("stick", "[left | right] X Y [for SECONDS]") {
    // "left" is only skipped over, as the left stick is the default.
    arguments.Accept("left");
    const GamepadStick stick = arguments.Accept("right") ? GamepadStick::Right : GamepadStick::Left;
    InputFeed::SetGamepadPresent(true);
    InputFeed::SetGamepadStick(stick, {arguments.TakeNumber(), arguments.TakeNumber()});
    // Without "for" the stick is left tilted, and a later "stick 0 0" centres it.
    if (arguments.Accept("for")) {
        play.RunSeconds(arguments.TakeNumber());
        InputFeed::SetGamepadStick(stick, Vector2::Zero);
    }
    play.RunFrames();
}

SCRIPT_COMMAND("unplug", "") {
    InputFeed::SetGamepadPresent(false);
    play.RunFrames();
}

}
