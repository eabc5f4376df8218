/*
 * Decides once, at start, whether the pause button is shown: without an active battle and an arena
 * it stays hidden, and a main chain level of 1 hides it too.
 */
#include "battle/runtime/hud/BattlePauseButton.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BattlePauseButton, Component) {}

void BattlePauseButton::WhenStarted() {
    SetActive(Battle::Active && Battle::Active->Arena && Battle::Active->Arena->Config->Drop.MainChainLevel > 1);
}

}
