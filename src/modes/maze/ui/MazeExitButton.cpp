/*
 * Subscribes ExitMaze to the button's click on creation; a click then leaves the maze by opening
 * the main menu.
 */
#include "modes/maze/ui/MazeExitButton.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MazeExitButton, Component) {
    FIELD(Button);
    METHOD(ExitMaze);
}

void MazeExitButton::WhenCreated() {
    Button->onClick().Add(this, &MazeExitButton::ExitMaze);
}

void MazeExitButton::ExitMaze() {
    Game::OpenMainMenu(nullptr, true);
}

}
