// What scenarios ask of the ticket modes, the metro and the ad cinema.
#include "engine/script/ScriptCommands.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/campaign/stage_modes/GoldRushComponent.h"
#include "meta/campaign/stage_modes/TowerComponent.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/modes/AdCinemaComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

// The values here go straight through the current profile, so a scenario may ask for them only
// once a profile exists.
SCRIPT_VALUE("challenge-stage") {
    return IGetCurrentPlayer::Profile()->Challenges().Stage();
}

SCRIPT_VALUE("challenge-tickets") {
    return IGetCurrentPlayer::Profile()->Challenges().GetTickets();
}

SCRIPT_VALUE("goldrush-stage") {
    return IGetCurrentPlayer::Profile()->GoldRush().Stage();
}

SCRIPT_VALUE("goldrush-tickets") {
    return IGetCurrentPlayer::Profile()->GoldRush().GetTickets();
}

// Winning the top floor does not raise this; it grows by one when the chest is claimed.
SCRIPT_VALUE("tower-stage") {
    return IGetCurrentPlayer::Profile()->Tower().Stage();
}

// The raw floor, not the one in the panel's caption: with 10 floors and the chest waiting it gives
// 11, while the panel shows 10.
SCRIPT_VALUE("tower-floor") {
    return IGetCurrentPlayer::Profile()->Tower().Floor();
}

SCRIPT_VALUE("tower-tickets") {
    return IGetCurrentPlayer::Profile()->Tower().GetTickets();
}

SCRIPT_VALUE("metro-row") {
    return IGetCurrentPlayer::Profile()->Metro().CurrentRow();
}

SCRIPT_VALUE("metro-tickets") {
    return IGetCurrentPlayer::Profile()->Metro().GetTickets();
}

SCRIPT_VALUE("cinema-count") {
    return IGetCurrentPlayer::Profile()->AdCinema().Count();
}

}
