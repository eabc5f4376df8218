#pragma once

#include "engine/object/Event.h"
#include "meta/server_client/ServerComponent.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class PublicPlayerInfo;
struct FriendInfo;
struct GetFriendsResponse;
struct FriendAcceptResponse;

/// Holds the two lists of the friends screens: the accepted friends, and the players awaiting an answer (those who
/// asked this player, then suggested players). Refreshes both from the server, accepts and removes, and keeps
/// suggestions the player accepted on show until the server lists them as friends.
class FriendsRequests final : public ServerComponent {
public:
    /// The payload of the hub's "RefreshFriends" push, which has nothing in it.
    struct RefreshFriendsEvent {};

    /// The accepted friends, read through Accepted; none until the first read.
    std::optional<std::vector<Ref<PublicPlayerInfo>>> AcceptedFriends;
    /// Requests received by this player, then suggested players.
    std::vector<Ref<PublicPlayerInfo>> PendingApprove;
    /// Raised after the lists changed.
    Event<> OnChanged;
    /// Ids in PendingApprove that are suggestions rather than requests.
    std::set<std::string> SuggestedIds;

    /// Built from the friends kept in the profile on first read.
    const std::vector<Ref<PublicPlayerInfo>>& Accepted();
    bool HasNewData() const { return _hasNewData; }
    void SetHasNewData(bool value) { _hasNewData = value; }

    /// The card is the player's own (unless skipMe), a friend's, or one awaiting an answer.
    bool IsFriendOrMe(const PublicPlayerInfo& info, bool skipMe);
    void Request();
    /// Accepts a friend request or a suggestion.
    void AcceptFriend(const std::string& playfabId);
    /// Removes a friend, withdraws from a request or declines a suggestion.
    void RemoveFriend(const std::string& playfabId, std::function<void(bool success)> onCompleted = {},
                      bool skipAnalytics = false);
    void OnSignal(const RefreshFriendsEvent& event);

private:
    void OnFriends(const GetFriendsResponse& reply, bool useCache);
    void KeepAcceptedSuggestions();
    void NoteWaitingEnergy();
    void AppendSuggestions(const GetFriendsResponse& reply, bool useCache);
    std::vector<Ref<PublicPlayerInfo>> CardsOf(const std::vector<FriendInfo>& friends);
    void AcceptSuggestion(const std::string& playfabId);
    void OnAccepted(const std::string& playfabId, const FriendAcceptResponse& reply);
    void Removal(const std::string& playfabId, bool skipAnalytics);
    bool SyncFriendsComponent(bool skipAnalytics);
    bool IsAccepted(const std::string& playfabId) const;
    bool HasCachedSuggestions() const;

    bool _hasNewData = false;
};

}
