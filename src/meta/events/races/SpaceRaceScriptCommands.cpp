// What scenarios ask of the space race.
#include "engine/script/ScriptCommands.h"
#include "meta/events/races/SpaceRaceComponent.h"

#include <stdexcept>

namespace game {

namespace {

SpaceRaceComponent& CurrentSpaceRace() {
    SpaceRaceComponent* event = SpaceRaceComponent::Current();
    if (!event) {
        throw std::runtime_error("There is no player yet");
    }
    return *event;
}

}

/// As that many won campaign battles do for the running stage, without playing them.
SCRIPT_COMMAND("space-race-climb", "BATTLES") {
    const int battles = arguments.TakeInteger();
    for (int battle = 0; battle < battles; ++battle) {
        CurrentSpaceRace().OnMainBattleResult(true);
    }
    play.RunFrames();
}

/// The index of the stage being raced, from 0.
SCRIPT_VALUE("space-race-stage") {
    return CurrentSpaceRace().Race().Stage;
}

/// The levels the player has climbed in the running stage.
SCRIPT_VALUE("space-race-level") {
    return CurrentSpaceRace().Race().Level;
}

}
