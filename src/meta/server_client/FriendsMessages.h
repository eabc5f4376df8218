#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the friends group.

/// How an invitation or an acceptance ended.
enum class FriendActionResult : std::int32_t { Success = 0, SelfMaxFriends = 1, FriendMaxFriends = 2 };

/// A friend, and the energy gift that the player has not taken yet.
struct FriendInfo {
    std::string PlayfabId;
    std::int32_t Energy = 0;
};

/// "friends/find"
struct FindFriendRequest {
    std::string Text;
    std::int32_t Level = 0;
};

/// The reply of "friends/find".
struct FindFriendResponse {
    std::vector<FriendInfo> Friends;
};

/// "friends/GetFriends"
struct GetFriendsRequest {
    bool NeedSuggestions = false;
    std::vector<std::string> ExcludeSuggestions;
};

/// The reply of "friends/GetFriends".
struct GetFriendsResponse {
    std::vector<FriendInfo> Friends;
    std::vector<FriendInfo> PendingApprove;  ///< Invitations that wait for the player's answer.
    std::vector<FriendInfo> SuggestedFriends;
};

/// Invite, revoke, accept, remove and the energy gift: the other player's id.
struct FriendRequest {
    std::string Id;
};

/// The reply of "friends/invite".
struct FriendInviteResponse {
    FriendActionResult Result = FriendActionResult::Success;
};

/// The reply of "friends/AcceptFriend".
struct FriendAcceptResponse {
    FriendActionResult Result = FriendActionResult::Success;
    FriendInfo Friend;
};

/// "friends/like"
struct LikeRequest {
    std::string Id;
    std::int32_t Count = 1;
};

/// The reply of "friends/like".
struct LikeResponse {
    std::int32_t Likes = 0;
};

}
