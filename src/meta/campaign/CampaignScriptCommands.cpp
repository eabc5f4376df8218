// What scenarios ask of the main campaign and the wallet it pays into.
#include "engine/script/ScriptCommands.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {

SCRIPT_VALUE("chain-level") {
    return IGetCurrentPlayer::Profile()->MainChain().Level();
}

SCRIPT_VALUE("chain-losses") {
    return IGetCurrentPlayer::Profile()->MainChain().LoseLevelCount();
}

SCRIPT_VALUE("chain-win-strike") {
    return IGetCurrentPlayer::Profile()->MainChain().WinStrike();
}

SCRIPT_VALUE("wallet-gold") {
    return IGetCurrentPlayer::Profile()->Resources().Gold();
}

}
