// What scenarios ask of the shop's prices.
#include "engine/script/ScriptCommands.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {
namespace {

// Throws when no profile exists, so both commands below stop with a clear message.
ResourcesComponent& CurrentWallet() {
    if (!IGetCurrentPlayer::Profile()) {
        Throw("There is no player yet");
    }
    return IGetCurrentPlayer::Profile()->Resources();
}

}

SCRIPT_VALUE("wallet-gems") {
    return CurrentWallet().Gems();
}

SCRIPT_COMMAND("give-gems", "AMOUNT") {
    CurrentWallet().AddGems(arguments.TakeInteger(), "Scenario");
    // Frames run after the gems are added, so the script's next step comes after the game has had
    // time to react.
    play.RunFrames();
}

}
