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

SCRIPT_VALUE("tower-stage") {
    return IGetCurrentPlayer::Profile()->Tower().Stage();
}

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

/// The run's first won column and the first row's open columns, so that a restart can be seen to keep the map.
SCRIPT_VALUE("metro-map") {
    MetroComponent& metro = IGetCurrentPlayer::Profile()->Metro();
    std::string shape = std::to_string(metro.Map().Rows.size());
    for (const std::vector<MetroMapNode>& row : metro.Map().Rows) {
        shape += "|";
        for (const MetroMapNode& node : row) {
            shape += std::to_string(node.Column) + ",";
        }
    }
    return shape;
}

SCRIPT_VALUE("cinema-count") {
    return IGetCurrentPlayer::Profile()->AdCinema().Count();
}

}
