#pragma once

namespace game {

/// What the back key does when nothing on screen claims it: asks whether to leave the game.
class AndroidDefaultBackButtonAction final {
public:
    static void Init();
    static void DefaultBackButtonAction();
    /// A desktop has no background to go to: the game saves and quits.
    static void MoveToBackOrQuit();
};

}
