/*
 * Describes the friend requests and replies to the reflection system, so that they can be
 * serialized by field name.
 */
#include "meta/server_client/FriendsMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

// The names follow the order of the enumerators in the header and must be extended together with
// them.
DESCRIBE_ENUM(FriendActionResult, Success, SelfMaxFriends, FriendMaxFriends);

DESCRIBE(FriendInfo) {
    FIELD(PlayfabId);
    FIELD(Energy);
}

DESCRIBE(FindFriendRequest) {
    FIELD(Text);
    FIELD(Level);
}

DESCRIBE(FindFriendResponse) {
    FIELD(Friends);
}

DESCRIBE(GetFriendsRequest) {
    FIELD(NeedSuggestions);
    FIELD(ExcludeSuggestions);
}

DESCRIBE(GetFriendsResponse) {
    FIELD(Friends);
    FIELD(PendingApprove);
    FIELD(SuggestedFriends);
}

DESCRIBE(FriendRequest) {
    FIELD(Id);
}

DESCRIBE(FriendInviteResponse) {
    FIELD(Result);
}

DESCRIBE(FriendAcceptResponse) {
    FIELD(Result);
    FIELD(Friend);
}

// Count starts at 1, so a request with only Id set stands for a single like.
DESCRIBE(LikeRequest) {
    FIELD(Id);
    FIELD(Count);
}

DESCRIBE(LikeResponse) {
    FIELD(Likes);
}

}
