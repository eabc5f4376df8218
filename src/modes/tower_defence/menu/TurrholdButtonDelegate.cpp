/*
 * Opens the tower-defence event when its menu button is pressed, by handing over to Game.
 */
#include "modes/tower_defence/menu/TurrholdButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"

namespace game {

DESCRIBE(TurrholdButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void TurrholdButtonDelegate::OpenEvent() {
    Game::StartTurrhold();
}

}
