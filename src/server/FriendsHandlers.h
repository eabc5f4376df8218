#pragma once

#include "server/ServerContext.h"

namespace server {

/// "friends/...": invitations, accepting, removing, energy gifts, likes and the player search. Every change that
/// another player should see is followed by a "RefreshFriends" push to that player.
class FriendsHandlers {
public:
    explicit FriendsHandlers(ServerContext context) : _context(context) {}
    void Register(Router& router);

    /// The most friends a player can have.
    static constexpr int MostFriends = 50;

private:
    ServerReply GetFriends(ServerRequest& request);
    ServerReply Invite(ServerRequest& request);
    ServerReply Accept(ServerRequest& request);
    ServerReply Remove(ServerRequest& request);
    ServerReply SendEnergy(ServerRequest& request);
    /// "friends/SendEnergy" without an id: a gift to every friend.
    ServerReply SendEnergyToAll(ServerRequest& request);
    ServerReply Like(ServerRequest& request);
    ServerReply Find(ServerRequest& request);
    ServerReply AdminFriend(ServerRequest& request);

    /// The other player of a friend request body, which must exist and not be the caller.
    std::string OtherPlayer(const ServerRequest& request) const;
    bool AreFriends(const std::string& player, const std::string& other) const;
    bool HasInvited(const std::string& sender, const std::string& receiver) const;
    int FriendCount(const std::string& player) const;
    /// The result of making the two friends: who is full, or Success after they became friends.
    int BefriendChecked(const std::string& player, const std::string& other);
    Json Suggestions(const std::string& player, const std::vector<std::string>& excluded) const;
    void Refresh(ServerRequest& request, const std::string& player);

    ServerContext _context;
};

}
