// What scenarios ask of the challenges and the ad cinema.
#include "engine/script/ScriptCommands.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/modes/AdCinemaComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

SCRIPT_VALUE("challenge-stage") {
    return IGetCurrentPlayer::Profile()->Challenges().Stage();
}

SCRIPT_VALUE("challenge-tickets") {
    return IGetCurrentPlayer::Profile()->Challenges().GetTickets();
}

SCRIPT_VALUE("cinema-count") {
    return IGetCurrentPlayer::Profile()->AdCinema().Count();
}

}
