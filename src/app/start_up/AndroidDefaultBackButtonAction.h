#pragma once

namespace game {

/// What the back button does when nothing on screen claims it: asks whether to leave the game.
class AndroidDefaultBackButtonAction final {
public:
    static void Init();
    static void DefaultBackButtonAction();
    /// Sends the game to the background, or, where that cannot be done, saves and quits.
    static void MoveToBackOrQuit();
};

}
