/*
 * Queues input events as functions and applies them to the shared DeviceState when a frame begins.
 * The public functions only append to the queue. BeginFrame clears the changes of the last frame,
 * runs events from the front until one returns false, then raises the finger events and updates
 * the actions, so that subscribers find the devices up to date. An event that returns false is run
 * again in the next frame, so whatever it did before must bear repeating.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/DeviceState.h"
#include "engine/input/InputAction.h"
#include "engine/input/Touch.h"
#include "engine/object/Log.h"
#include "engine/scene/Loop.h"

#include <algorithm>
#include <deque>

namespace engine::InputFeed {

namespace {

/// Applies one event to the devices, or returns false if it has to wait for the next frame.
using WaitingEvent = std::function<bool(DeviceState&)>;

std::deque<WaitingEvent> waiting;

// A button changes at most once in a frame. If a press and its release arrive together, the press
// is applied and sets Changed; the release returns false and is applied in the next frame, so the
// press is seen.
bool SetHeld(ButtonState& button, bool held) {
    if (button.Held == held) {
        return true;
    }
    if (button.Changed) {
        return false;
    }
    button.Held = held;
    button.Changed = true;
    return true;
}

// Stops at the first button that has to wait. In the next frame the buttons already released pass
// at once, and the rest follow.
bool ReleaseEach(std::span<ButtonState> buttons) {
    return std::ranges::all_of(buttons, [](ButtonState& button) { return SetHeld(button, false); });
}

// Relies on the order of Key: the range runs from Enter to PageDown. Space lies before it and
// Backquote is taken out, as both type characters.
bool IsEditingKey(Key key) {
    return key > Key::Space && key <= Key::PageDown && key != Key::Backquote;
}

bool WasEditingKeyTyped(DeviceState& devices) {
    for (std::size_t index = 0; index < devices.Keys.size(); ++index) {
        const ButtonState& button = devices.Keys[index];
        if (IsEditingKey(static_cast<Key>(index)) && (button.WasPressed() || button.Repeated)) {
            return true;
        }
    }
    return false;
}

bool PressKey(DeviceState& devices, Key key) {
    // True without any effect drops the event; false would hold up the queue.
    if (key == Key::None || !devices.KeyboardPresent) {
        return true;
    }
    // Together with the opposite test in Text, this keeps typed characters and editing keys in
    // separate frames, so "a" followed by Backspace is handled in that order.
    if (IsEditingKey(key) && !devices.TypedText.empty()) {
        return false;
    }
    ButtonState& button = devices.Of(key);
    // Must come before SetHeld, which would make a first press look like a repeat.
    button.Repeated = button.Held;
    return SetHeld(button, true);
}

Finger* FindFinger(DeviceState& devices, int id) {
    const auto found = std::ranges::find(devices.Fingers, id, &Finger::Id);
    return found != devices.Fingers.end() ? &*found : nullptr;
}

bool BeginFinger(DeviceState& devices, int id, Vector2 position) {
    if (const Finger* earlier = FindFinger(devices, id)) {
        // A second press of a finger that is still down is dropped. If the finger lifted in this
        // frame, the new press waits, as its entry still has to report the lift.
        return earlier->Phase != FingerPhase::Ended;
    }
    devices.Fingers.push_back({.Id = id, .Position = position, .StartPosition = position});
    devices.PointerPosition = position;
    return true;
}

// Moves or lifts a finger, keeping to one phase per frame. Events for a finger that is unknown or
// has lifted are dropped, as is a move to the same place.
bool ContinueFinger(DeviceState& devices, int id, Vector2 position, FingerPhase phase) {
    Finger* finger = FindFinger(devices, id);
    const bool standsStill = finger && phase == FingerPhase::Moved && finger->Position == position;
    if (!finger || finger->Phase == FingerPhase::Ended || standsStill) {
        return true;
    }
    const bool wouldHideMove = finger->Phase == FingerPhase::Moved && phase == FingerPhase::Ended;
    // A finger that just began must be seen as such for a frame, and a move must be seen before
    // the lift. A move after a move can be merged.
    if (finger->Phase == FingerPhase::Began || wouldHideMove) {
        return false;
    }
    finger->Phase = phase;
    // Adds up over merged moves: steps of (2, 0) and (3, 0) in one frame give (5, 0).
    finger->Delta += position - finger->Position;
    finger->Position = position;
    devices.PointerPosition = position;
    return true;
}

bool CancelFingers(DeviceState& devices) {
    return std::ranges::all_of(devices.Fingers, [&](Finger& finger) {
        // A finger that had already lifted normally isn't marked as cancelled, nor is one whose
        // end has to wait.
        const bool wasDown = finger.Phase != FingerPhase::Ended;
        const bool ended = ContinueFinger(devices, finger.Id, finger.Position, FingerPhase::Ended);
        finger.Cancelled |= wasDown && ended;
        return ended;
    });
}

void RaiseFingerEvent(const Finger& finger) {
    if (finger.Phase == FingerPhase::Began) {
        Touch::OnFingerDown().Raise(finger);
    } else if (finger.Phase == FingerPhase::Moved) {
        Touch::OnFingerMove().Raise(finger);
    } else if (finger.Phase == FingerPhase::Ended) {
        Touch::OnFingerUp().Raise(finger);
    }
}

void BeginFrame() {
    DeviceState& devices = DeviceState::Current();
    devices.ClearChanges();
    // One waiting event holds back everything behind it, even for other devices, which keeps the
    // order of arrival.
    while (!waiting.empty() && waiting.front()(devices)) {
        waiting.pop_front();
    }
    // A subscriber that feeds input here only adds to the queue, so the list of fingers doesn't
    // change under this loop.
    for (const Finger& finger : devices.Fingers) {
        Guard([&] { RaiseFingerEvent(finger); });
    }
    InputAction::UpdateAll();
}

}

FRAME_SYSTEM(BeginFrame, -1000, BeginFrame);

ON_RESET {
    waiting.clear();
}

void KeyDown(Key key) {
    waiting.push_back([=](DeviceState& devices) { return PressKey(devices, key); });
}

void KeyUp(Key key) {
    waiting.push_back([=](DeviceState& devices) { return SetHeld(devices.Of(key), false); });
}

void Text(std::string utf8) {
    // The bytes are compared as unsigned: those of multi-byte UTF-8 characters are 0x80 and above
    // and would count as negative, and be erased, where char is signed.
    std::erase_if(utf8, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; });
    waiting.push_back([=](DeviceState& devices) {
        if (WasEditingKeyTyped(devices)) {
            return false;
        }
        devices.TypedText += utf8;
        return true;
    });
}

void SetKeyboardPresent(bool present) {
    waiting.push_back([=](DeviceState& devices) {
        devices.KeyboardPresent = present;
        // If a key was pressed in this frame, the release waits and the flag is simply set again
        // in the next.
        return present || ReleaseEach(devices.Keys);
    });
}

void FingerDown(int id, Vector2 position) {
    waiting.push_back([=](DeviceState& devices) { return BeginFinger(devices, id, position); });
}

void FingerMove(int id, Vector2 position) {
    waiting.push_back([=](DeviceState& devices) { return ContinueFinger(devices, id, position, FingerPhase::Moved); });
}

void FingerUp(int id, Vector2 position) {
    waiting.push_back([=](DeviceState& devices) { return ContinueFinger(devices, id, position, FingerPhase::Ended); });
}

void MouseDown(Vector2 position) {
    // Brings the mouse to the spot first, so its travel counts in MouseDelta. The finger isn't
    // down yet, so its own move is dropped.
    MouseMove(position);
    FingerDown(MouseFingerId, position);
}

void MouseMove(Vector2 position) {
    FingerMove(MouseFingerId, position);
    waiting.push_back([=](DeviceState& devices) {
        // The first position ever seen has nothing to be compared with and gives no movement. The
        // difference has to be taken before MousePosition is overwritten.
        devices.MouseDelta += position - devices.MousePosition.value_or(position);
        devices.MousePosition = position;
        devices.PointerPosition = position;
        return true;
    });
}

void MouseUp(Vector2 position) {
    // If the position differs from the last, the finger moves in one frame and lifts in the next;
    // otherwise it can lift at once.
    MouseMove(position);
    FingerUp(MouseFingerId, position);
}

void Wheel(Vector2 notches) {
    waiting.push_back([=](DeviceState& devices) {
        devices.Wheel += notches;
        return true;
    });
}

void SetGamepadPresent(bool present) {
    if (!present) {
        SetGamepadStick(GamepadStick::Left, Vector2::Zero);
        SetGamepadStick(GamepadStick::Right, Vector2::Zero);
    }
    waiting.push_back([=](DeviceState& devices) {
        devices.GamepadPresent = present;
        return present || ReleaseEach(devices.GamepadButtons);
    });
}

void SetGamepadButton(GamepadButton button, bool held) {
    waiting.push_back(
        [=](DeviceState& devices) { return !devices.GamepadPresent || SetHeld(devices.Of(button), held); });
}

void SetGamepadStick(GamepadStick stick, Vector2 deflection) {
    waiting.push_back([=](DeviceState& devices) {
        Vector2& state = stick == GamepadStick::Left ? devices.LeftStick : devices.RightStick;
        // A stick has no press that could be hidden, so the latest value in a frame wins. Without
        // a gamepad it stays centred.
        state = devices.GamepadPresent ? deflection : Vector2::Zero;
        return true;
    });
}

void ReleaseAll() {
    // While a key has to wait, the fingers aren't touched; they are cancelled once all keys are
    // up. Gamepad buttons keep their state.
    waiting.push_back([](DeviceState& devices) { return ReleaseEach(devices.Keys) && CancelFingers(devices); });
}

}
