#pragma once

#include "modes/maze/state/MazeComponent.h"
#include "modes/menu/TimedModeButtonDelegate.h"

namespace game {

/// The maze's button in the main menu: shown while a launch runs and its end still lies ahead, it
/// counts the launch down and opens the maze scene.
class MazeButtonDelegate final : public TimedModeButtonDelegate<MazeComponent> {
public:
    void OpenEvent() override;
};

}
