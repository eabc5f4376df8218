/*
 * Drives the game with random input from a script command, which lets Act feed one deed and then
 * runs as many frames as RollPause gives, until enough game time has passed. Act rolls which deed
 * comes next, and the deeds roll their own details from the same generator. Nothing records what
 * is held down: a finger, key or mouse button pressed by one deed stays so until a later one
 * happens to release it, so the command releases everything at its end.
 */
#include "app/drive/Monkey.h"

#include "battle/runtime/hud/BattleUI.h"
#include "engine/input/InputFeed.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/script/ScriptCommands.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Selectable.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

namespace {

constexpr int FingerCount = 3;
// One past the fingers 0 to 2 that DragFinger uses, so a tap never lifts or moves a finger held in
// a drag.
constexpr int TappingFinger = FingerCount;

bool IsPauseScreenOpen() {
    return BattleUI::Instance && BattleUI::Instance->BattlePauseUI;
}

template <class Control>
void AddPlacesOf(std::vector<Vector2>& places) {
    for (const Handle<Control>& control : Scenes::FindComponents<Control>()) {
        if (const std::optional<Rect> rect = CanvasSpace::ScreenRect(*control)) {
            places.push_back(rect->Center());
        }
    }
}

}

/// Only the time in which the game runs is counted.
SCRIPT_COMMAND("monkey", "SECONDS") {
    constexpr float LongestStandstill = 120.0f;
    const float end = Time::Now() + arguments.TakeNumber();
    // Kept in unscaled time, because game time stands still at a time scale of zero and the loop's
    // own condition would then never end it.
    float lastRan = Time::UnscaledNow();
    Monkey monkey(Random::NextSeed());
    while (Time::Now() < end) {
        monkey.Act();
        play.RunFrames(monkey.RollPause());
        if (Time::Scale() > 0.0f) {
            lastRan = Time::UnscaledNow();
        } else if (Time::UnscaledNow() - lastRan > LongestStandstill) {
            Throw("the game stands still, whatever the monkey does");
        }
    }
    // Without this, whatever the last deeds left pressed would stay held for the script's next
    // commands.
    InputFeed::ReleaseAll();
    play.RunFrames();
}

Monkey::Monkey(int seed) : _random(seed) {}

void Monkey::Act() {
    // Left to chance, the game would stand paused nine tenths of the time.
    if (Chance(IsPauseScreenOpen() ? 6.0f : 0.2f)) {
        StrikeBackKey();
        return;
    }
    // The weights add up to 100, so a roll below 100 lands on a deed. A roll of 25 falls to 13
    // after Tap and to 3 after TapControl, then below zero at DragFinger. A new deed must take its
    // share from the others.
    constexpr std::pair<void (Monkey::*)(), float> Deeds[] = {
        {&Monkey::Tap, 12},       {&Monkey::TapControl, 10},       {&Monkey::DragFinger, 28},
        {&Monkey::DragMouse, 14}, {&Monkey::TurnWheel, 2},         {&Monkey::StrikeKey, 22},
        {&Monkey::UseGamepad, 8}, {&Monkey::SwitchApplication, 1}, {&Monkey::ResizeWindow, 3},
    };
    float roll = _random.NextPercent();
    for (const auto& [deed, percent] : Deeds) {
        roll -= percent;
        if (roll < 0.0f) {
            (this->*deed)();
            return;
        }
    }
}

int Monkey::RollPause() {
    return Chance(30) ? 0 : _random.NextInt(1, 15);
}

void Monkey::Tap() {
    const Vector2 point = AnyPoint();
    InputFeed::FingerDown(TappingFinger, point);
    InputFeed::FingerUp(TappingFinger, point);
}

/// Covered and disabled controls are tried as well. In a fight there is little but the pause button, so it holds back.
void Monkey::TapControl() {
    std::vector<Vector2> places;
    AddPlacesOf<Button>(places);
    AddPlacesOf<Selectable>(places);
    // True whenever neither the pause screen nor a system message is open; 96 of 100 calls then
    // tap nothing.
    const bool isFighting = !IsPauseScreenOpen() && !SystemMessageUI::CurrentBox;
    if (!places.empty() && Chance(isFighting ? 4.0f : 100.0f)) {
        const Vector2 point = places[_random.NextInt(static_cast<int>(places.size()))];
        InputFeed::FingerDown(TappingFinger, point);
        InputFeed::FingerUp(TappingFinger, point);
    }
}

void Monkey::DragFinger() {
    const int finger = _random.NextInt(FingerCount);
    // Out of 100 calls, 30 press, about 45 move and about 25 lift, since the second chance applies
    // only to the remaining 70. The finger's state is not looked at, so a move may come without a
    // press.
    if (Chance(30)) {
        InputFeed::FingerDown(finger, AnyPoint());
    } else if (Chance(65)) {
        InputFeed::FingerMove(finger, AnyPoint());
    } else {
        InputFeed::FingerUp(finger, AnyPoint());
    }
}

void Monkey::DragMouse() {
    if (Chance(25)) {
        InputFeed::MouseDown(AnyPoint());
    } else if (Chance(65)) {
        InputFeed::MouseMove(AnyPoint());
    } else {
        InputFeed::MouseUp(AnyPoint());
    }
}

void Monkey::TurnWheel() {
    InputFeed::Wheel({0.0f, _random.NextFloat(-5.0f, 5.0f)});
}

void Monkey::StrikeKey() {
    constexpr Key Useful[] = {Key::W, Key::A, Key::S, Key::D, Key::UpArrow, Key::LeftArrow, Key::Space, Key::Enter};
    const Key key = Chance(75) ? Useful[_random.NextInt(static_cast<int>(std::size(Useful)))]
                               : static_cast<Key>(_random.NextInt(1, static_cast<int>(Key::Count)));
    InputFeed::KeyDown(key);
    // Three in ten keys stay down, until the same key is struck and let go later or everything is
    // released.
    if (Chance(70)) {
        InputFeed::KeyUp(key);
    }
}

void Monkey::StrikeBackKey() {
    InputFeed::KeyDown(Key::Escape);
    InputFeed::KeyUp(Key::Escape);
}

void Monkey::UseGamepad() {
    InputFeed::SetGamepadPresent(Chance(80));
    const auto button = static_cast<GamepadButton>(_random.NextInt(static_cast<int>(GamepadButton::Count)));
    InputFeed::SetGamepadButton(button, Chance(25));
    InputFeed::SetGamepadStick(GamepadStick::Left, {_random.NextFloat(-1.0f, 1.0f), _random.NextFloat(-1.0f, 1.0f)});
}

void Monkey::SwitchApplication() {
    if (Chance(50)) {
        InputFeed::ReleaseAll();
    }
    Loop::SetAppPaused(true);
    Loop::SetAppPaused(false);
}

void Monkey::ResizeWindow() {
    constexpr int Extremes[] = {1, 2, 16, 4096};
    const auto anySide = [&] {
        return Chance(15) ? Extremes[_random.NextInt(static_cast<int>(std::size(Extremes)))]
                          : _random.NextInt(200, 2400);
    };
    // Rolled in a statement of its own, as C++ leaves the order of a call's arguments open and one
    // seed could otherwise give swapped sides.
    const int width = anySide();
    Screen::SetWindowSize(width, anySide());
}

bool Monkey::Chance(float percent) {
    // Takes percent, not a fraction: 0.2 means one call in 500.
    return _random.NextPercent() < percent;
}

Vector2 Monkey::AnyPoint() {
    const Vector2 size = Screen::Size();
    return {size.X * _random.NextFloat(-0.05f, 1.05f), size.Y * _random.NextFloat(-0.05f, 1.05f)};
}

}
