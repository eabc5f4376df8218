/*
 * Opening the event from the menu button starts the maze through Game::StartMaze.
 */
#include "modes/maze/menu/MazeButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"

namespace game {

DESCRIBE(MazeButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void MazeButtonDelegate::OpenEvent() {
    Game::StartMaze();
}

}
