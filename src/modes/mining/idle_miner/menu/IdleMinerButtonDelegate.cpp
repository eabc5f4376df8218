/*
 * Starts the idle miner when its menu button is used; the rest is inherited.
 */
#include "modes/mining/idle_miner/menu/IdleMinerButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"

namespace game {

DESCRIBE(IdleMinerButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void IdleMinerButtonDelegate::OpenEvent() {
    Game::StartIdleMiner();
}

}
