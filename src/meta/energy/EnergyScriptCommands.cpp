// What scenarios ask of the player's energy.
#include "engine/script/ScriptCommands.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {
namespace {

EnergyComponent& CurrentEnergy() {
    if (!IGetCurrentPlayer::Profile()) {
        Throw("There is no player yet");
    }
    return IGetCurrentPlayer::Profile()->Energy();
}

}

SCRIPT_VALUE("energy") {
    return CurrentEnergy().GetAmount();
}

/// Seconds until the next point comes back.
SCRIPT_VALUE("energy-timer") {
    return CurrentEnergy().GetRemainTime();
}

SCRIPT_COMMAND("spend-energy", "AMOUNT") {
    if (!CurrentEnergy().ConsumeEnergy(arguments.TakeInteger(), "Scenario")) {
        Throw("Not enough energy");
    }
    play.RunFrames();
}

/// Unlimited energy for that many seconds, as an unlimited-energy reward grants it.
SCRIPT_COMMAND("give-unlimited-energy", "SECONDS") {
    CurrentEnergy().AddInfinity(arguments.TakeInteger());
    play.RunFrames();
}

}
