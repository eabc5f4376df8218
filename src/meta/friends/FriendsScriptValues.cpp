#include "engine/script/ScriptCommands.h"
#include "meta/friends/FriendsComponent.h"

namespace game {

/// The likes of today that paid a reward; -1 while no player is loaded.
SCRIPT_VALUE("like-rewards") {
    const FriendsComponent* friends = FriendsComponent::Current();
    return friends ? friends->LikeRewardsGiven() : -1;
}

}
