/*
 * Passes the current maze's remaining time to the countdown text every frame, or 0 when there is
 * no maze.
 */
#include "modes/maze/ui/MazeTimer.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(MazeTimer, Component) {
    FIELD(TimerText);
}

void MazeTimer::EachFrame() {
    MazeComponent* maze = MazeComponent::Current();
    _countdown.Show(*TimerText, maze ? maze->RemainTime() : 0);
}

}
