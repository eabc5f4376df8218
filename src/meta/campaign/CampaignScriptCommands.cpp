// What scenarios ask of the main campaign.
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"
#include "engine/script/ScriptCommands.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

// Needs a loaded profile, as do the two values after it; the battle values below them do not touch
// the profile.
SCRIPT_VALUE("chain-level") {
    return IGetCurrentPlayer::Profile()->MainChain().Level();
}

SCRIPT_VALUE("chain-losses") {
    return IGetCurrentPlayer::Profile()->MainChain().LoseLevelCount();
}

SCRIPT_VALUE("chain-win-strike") {
    return IGetCurrentPlayer::Profile()->MainChain().WinStrike();
}

/// The campaign level of the battle being fought; 0 without one.
SCRIPT_VALUE("battle-chain-level") {
    const bool hasConfig = Battle::Active && Battle::Active->Arena && Battle::Active->Arena->Config;
    // CreateArena stores the campaign level in the features when the arena is built, so this can
    // differ from chain-level once the campaign has moved on.
    return hasConfig ? Battle::Active->Arena->Config->Features->MainChainLevel : 0;
}

// Yields the enum's name as text, with "None" when no battle is active.
SCRIPT_VALUE("battle-type") {
    return Battle::Active ? EnumName(Battle::Active->Type()) : std::string("None");
}

}
