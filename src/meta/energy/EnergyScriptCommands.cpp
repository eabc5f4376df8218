// What scenarios ask of the player's energy.
#include "engine/script/ScriptCommands.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"

namespace game {
namespace {

EnergyComponent& CurrentEnergy() {
    return ScriptedPlayer::Current().Energy();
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
