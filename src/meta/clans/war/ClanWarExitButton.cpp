/*
 * Opens the main menu when the exit method is called; the button reference may stay unset.
 */
#include "meta/clans/war/ClanWarExitButton.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ClanWarExitButton, Component) {
    FIELD(Button).Optional();
    METHOD(ExitMaze);
}

void ClanWarExitButton::ExitMaze() {
    Game::OpenMainMenu(nullptr, true);
}

}
