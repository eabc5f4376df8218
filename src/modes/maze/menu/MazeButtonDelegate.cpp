#include "modes/maze/menu/MazeButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(MazeButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void MazeButtonDelegate::OpenEvent() {
    Game::StartMaze();
}

}
