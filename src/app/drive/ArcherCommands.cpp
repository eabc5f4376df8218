#include "engine/script/ScriptCommands.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"

namespace game {

namespace {

ArcherComponent& CurrentArcher() {
    return ScriptedPlayer::Current().Archer();
}

}

/// The archer coins the player holds.
SCRIPT_VALUE("archer-coins") {
    return CurrentArcher().Coins();
}

/// The archer stage the player stands on, from 0.
SCRIPT_VALUE("archer-stage") {
    return CurrentArcher().Stage();
}

/// The rewards of the archer stage earned and collected so far.
SCRIPT_VALUE("archer-completed") {
    return CurrentArcher().CompletedCount();
}

SCRIPT_VALUE("archer-collected") {
    return CurrentArcher().CollectedCount();
}

/// The battle attempts the player has now.
SCRIPT_VALUE("archer-attempts") {
    return CurrentArcher().Attempts.GetAmount();
}

}
