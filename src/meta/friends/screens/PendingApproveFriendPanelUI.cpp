/*
 * Lets the player turn down a waiting friend request; accepting goes through the action that
 * FriendsListUI passes to Init.
 */
#include "meta/friends/screens/PendingApproveFriendPanelUI.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

namespace game {

DESCRIBE(PendingApproveFriendPanelUI, PlayerPanelUI) {
    METHOD(Decline);
}

// Declining uses the same RemoveFriend call that ends a friendship in FriendPanelUI. Without a
// card nothing is sent.
void PendingApproveFriendPanelUI::Decline() {
    if (Info) {
        Profile().Server().Friends().RemoveFriend(Info->PlayfabId);
    }
}

}
