// What scenarios ask of the rollback chain, and the level-ups a scenario grants it without a lucky battle.
#include "engine/script/ScriptCommands.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

namespace {

RollbackChainComponent& Chain() {
    return IGetCurrentPlayer::Profile()->RollbackChain();
}

}

/// `rollback-choices 2`: the run has that many bonus choices pending, as if the last battle had earned them.
SCRIPT_COMMAND("rollback-choices", "COUNT") {
    Chain().Data().SelectBonusesCount = arguments.TakeInteger();
}

SCRIPT_VALUE("rollback-level") {
    return Chain().Level();
}

SCRIPT_VALUE("rollback-stage") {
    return Chain().Stage();
}

SCRIPT_VALUE("rollback-tickets") {
    return Chain().Tickets();
}

SCRIPT_VALUE("rollback-build") {
    return Chain().Data().BuildType;
}

SCRIPT_VALUE("rollback-bonuses") {
    return static_cast<int>(Chain().GetActiveBonuses().size());
}

}
