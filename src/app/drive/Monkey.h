#pragma once

#include "core/random/SystemRandom.h"
#include "engine/math/Vector2.h"

namespace game {

/// Plays without sense: taps, drags with several fingers, holds keys, pauses the application and resizes the window.
/// What it holds stays held across its other deeds, as no script written by hand would do.
class Monkey {
public:
    explicit Monkey(int seed);

    /// Feeds one deed to the game. The caller lets frames pass between two.
    void Act();
    /// How many frames to wait before the next.
    int RollPause();

private:
    void Tap();
    void TapControl();
    void DragFinger();
    void DragMouse();
    void TurnWheel();
    void StrikeKey();
    void StrikeBackKey();
    void UseGamepad();
    void SwitchApplication();
    void ResizeWindow();

    bool Chance(float percent);
    /// On the screen, or a little beside it.
    Vector2 AnyPoint();

    SystemRandom _random;
};

}
