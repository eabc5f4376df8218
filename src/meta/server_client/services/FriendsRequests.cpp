/*
 * Keeps the accepted friends and the pending cards in step with the server and with the profile's
 * FriendsComponent. Request fetches the lists and OnFriends rebuilds them; accepting or declining
 * a suggestion changes the lists at once, while accepting a real request waits for the server's
 * reply. SuggestedIds decides which of the two paths a card takes, so it has to match the
 * suggestions in PendingApprove. Changes go through SyncFriendsComponent first and OnChanged
 * second, so listeners are told after the profile has been synced.
 */
#include "meta/server_client/services/FriendsRequests.h"

#include "meta/friends/FriendsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/FriendsMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>

namespace game {

namespace {

bool HasId(const std::vector<Ref<PublicPlayerInfo>>& cards, const std::string& playfabId) {
    return std::ranges::any_of(cards, [&](const Ref<PublicPlayerInfo>& card) { return card->PlayfabId == playfabId; });
}

/// Whether any card left.
bool RemoveId(std::vector<Ref<PublicPlayerInfo>>& cards, const std::string& playfabId) {
    return std::erase_if(cards, [&](const Ref<PublicPlayerInfo>& card) { return card->PlayfabId == playfabId; }) > 0;
}

}

// Fills the list on first use from the profile, or with an empty one if there is no profile, and
// later calls return that same list. Members that dereference AcceptedFriends call this first or
// run after OnFriends has set it.
const std::vector<Ref<PublicPlayerInfo>>& FriendsRequests::Accepted() {
    if (!AcceptedFriends) {
        AcceptedFriends = Profile() ? Profile()->Friends().GetStoredFriends() : std::vector<Ref<PublicPlayerInfo>>();
    }
    return *AcceptedFriends;
}

bool FriendsRequests::IsFriendOrMe(const PublicPlayerInfo& info, bool skipMe) {
    if (!skipMe && info.PlayfabId == PlayfabId()) {
        return true;
    }
    return HasId(Accepted(), info.PlayfabId) || HasId(PendingApprove, info.PlayfabId);
}

// Looks only at a list that is already loaded: being const, it cannot trigger the load that
// Accepted does.
bool FriendsRequests::IsAccepted(const std::string& playfabId) const {
    return AcceptedFriends && HasId(*AcceptedFriends, playfabId);
}

bool FriendsRequests::HasCachedSuggestions() const {
    return Profile() && Profile()->Friends().HasCachedSuggestions();
}

void FriendsRequests::Request() {
    // The choice is captured along with the request, so the reply is handled the way it was asked
    // for even if the cache changes meanwhile.
    const bool useCache = HasCachedSuggestions();
    const std::vector<std::string> excluded =
        Profile() ? Profile()->Friends().GetExcludedSuggestionIds() : std::vector<std::string>();
    Ref<FriendsRequests> self(this);
    Server()->Requests().GetFriends(!useCache, excluded,
                                    [self, useCache](const GetFriendsResponse* reply, bool success) {
                                        if (success && reply) {
                                            self->OnFriends(*reply, useCache);
                                        }
                                    });
}

std::vector<Ref<PublicPlayerInfo>> FriendsRequests::CardsOf(const std::vector<FriendInfo>& friends) {
    std::vector<Ref<PublicPlayerInfo>> cards;
    cards.reserve(friends.size());
    for (const FriendInfo& friendInfo : friends) {
        // A friend with no card is left out, so the result can be shorter than the input and holds
        // no null.
        if (Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(friendInfo)) {
            cards.push_back(card);
        }
    }
    return cards;
}

void FriendsRequests::OnFriends(const GetFriendsResponse& reply, bool useCache) {
    // The order matters: AppendSuggestions skips ids found in either list, so both must be filled
    // first, and _hasNewData is lowered before the sync, which passes it on.
    AcceptedFriends = CardsOf(reply.Friends);
    KeepAcceptedSuggestions();
    NoteWaitingEnergy();
    PendingApprove = CardsOf(reply.PendingApprove);
    SuggestedIds.clear();
    AppendSuggestions(reply, useCache);
    _hasNewData = false;
    SyncFriendsComponent(false);
    OnChanged.Raise();
}

void FriendsRequests::KeepAcceptedSuggestions() {
    if (!Profile()) {
        return;
    }
    FriendsComponent& friends = Profile()->Friends();
    // A copy, since the loop removes entries from the component while walking. The walk goes
    // backwards: stored ids A, B that the server does not list yet are appended as B, A.
    const std::vector<std::string> accepted = friends.GetAcceptedSuggestions();
    for (auto it = accepted.rbegin(); it != accepted.rend(); ++it) {
        if (HasId(*AcceptedFriends, *it)) {
            friends.RemoveAcceptedSuggestion(*it);
        } else if (Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(*it)) {
            AcceptedFriends->push_back(card);
        }
    }
}

void FriendsRequests::NoteWaitingEnergy() {
    for (const Ref<PublicPlayerInfo>& card : *AcceptedFriends) {
        if (!card->Friend || card->Friend->Energy <= 0) {
            continue;
        }
        // Only the friend's id is passed on, so an Energy of 3 still makes one call. Zeroing it
        // keeps a second pass over the same card from noting it again.
        card->Friend->Energy = 0;
        if (Profile()) {
            Profile()->Friends().AddRecievedEnergy(card->PlayfabId);
        }
    }
}

void FriendsRequests::AppendSuggestions(const GetFriendsResponse& reply, bool useCache) {
    std::vector<std::string> suggestions;
    if (!useCache) {
        for (const FriendInfo& suggested : reply.SuggestedFriends) {
            suggestions.push_back(suggested.PlayfabId);
        }
        if (Profile()) {
            Profile()->Friends().CacheSuggestions(suggestions);
        }
    } else if (Profile()) {
        suggestions = Profile()->Friends().GetCachedSuggestions();
    }
    // Cards join PendingApprove as the loop goes, so the check below also drops an id that occurs
    // twice.
    for (const std::string& playfabId : suggestions) {
        // A suggested player who has since asked this player already waits as a request.
        if (IsAccepted(playfabId) || HasId(PendingApprove, playfabId)) {
            continue;
        }
        Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(playfabId);
        if (!card) {
            continue;
        }
        SuggestedIds.insert(playfabId);
        PendingApprove.push_back(card);
    }
}

bool FriendsRequests::SyncFriendsComponent(bool skipAnalytics) {
    if (!Profile()) {
        return false;
    }
    return Profile()->Friends().Sync(Accepted(), PendingApprove, HasNewData(), skipAnalytics);
}

void FriendsRequests::AcceptFriend(const std::string& playfabId) {
    // The erase recognises a suggestion and drops its mark in one step. Otherwise it is a real
    // request, and the lists stay as they are until the server answers.
    if (SuggestedIds.erase(playfabId) > 0) {
        AcceptSuggestion(playfabId);
        return;
    }
    Ref<FriendsRequests> self(this);
    Server()->Requests().AcceptFriend(playfabId, [self, playfabId](const FriendAcceptResponse* reply, bool success) {
        if (success && reply) {
            self->OnAccepted(playfabId, *reply);
        }
    });
}

void FriendsRequests::AcceptSuggestion(const std::string& playfabId) {
    RemoveId(PendingApprove, playfabId);
    if (Profile()) {
        Profile()->Friends().RemoveCachedSuggestion(playfabId);
        Profile()->Friends().AddAcceptedSuggestion(playfabId);
    }
    if (Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(playfabId)) {
        // Called for its side effect: without it AcceptedFriends could still be unset when it is
        // dereferenced below.
        Accepted();
        AcceptedFriends->push_back(card);
    }
    SyncFriendsComponent(false);
    // The outcome of the invitation is ignored. The id stored above as an accepted suggestion lets
    // KeepAcceptedSuggestions put the card back after a refresh until the server lists the friend.
    Server()->Requests().InviteFriend(playfabId, [](bool) {}, true);
    OnChanged.Raise();
}

void FriendsRequests::OnAccepted(const std::string& playfabId, const FriendAcceptResponse& reply) {
    // FriendMaxFriends drops the pending card without adding a friend. Apart from that and a
    // Success that carries an id, a result leaves the lists alone and raises nothing.
    if (reply.Result == FriendActionResult::FriendMaxFriends) {
        RemoveId(PendingApprove, playfabId);
    } else if (reply.Result == FriendActionResult::Success && !reply.Friend.PlayfabId.empty()) {
        const FriendInfo& friendInfo = reply.Friend;
        if (Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(friendInfo)) {
            Accepted();
            AcceptedFriends->push_back(card);
        }
        RemoveId(PendingApprove, friendInfo.PlayfabId);
    } else {
        return;
    }
    SyncFriendsComponent(false);
    OnChanged.Raise();
}

void FriendsRequests::RemoveFriend(const std::string& playfabId, std::function<void(bool success)> onCompleted,
                                   bool skipAnalytics) {
    // Declining a suggestion needs no server call, so onCompleted gets true before this method
    // returns.
    if (SuggestedIds.erase(playfabId) > 0) {
        if (Profile()) {
            Profile()->Friends().DeclineSuggestion(playfabId);
            Profile()->Friends().RemoveCachedSuggestion(playfabId);
        }
        Removal(playfabId, skipAnalytics);
        if (onCompleted) {
            onCompleted(true);
        }
        return;
    }
    if (Profile()) {
        Profile()->Friends().RemoveAcceptedSuggestion(playfabId);
    }
    // The card goes before the server answers. A failed call does not put it back, but onCompleted
    // gets false.
    Removal(playfabId, skipAnalytics);
    Ref<FriendsRequests> self(this);
    Server()->Requests().RemoveFriend(playfabId,
                                      [self, onCompleted, skipAnalytics](const FriendInfo* reply, bool success) {
                                          if (success && reply) {
                                              // Often finds nothing left to remove; it matters
                                              // when a refresh put the card back while the request
                                              // was under way.
                                              self->Removal(reply->PlayfabId, skipAnalytics);
                                          }
                                          if (onCompleted) {
                                              onCompleted(success);
                                          }
                                      });
}

void FriendsRequests::Removal(const std::string& playfabId, bool skipAnalytics) {
    Accepted();
    RemoveId(*AcceptedFriends, playfabId);
    // Both results are taken before the test, so the sync runs even when a pending card left.
    const bool leftPending = RemoveId(PendingApprove, playfabId);
    const bool changed = SyncFriendsComponent(skipAnalytics);
    if (leftPending || changed) {
        OnChanged.Raise();
    }
}

void FriendsRequests::OnSignal(const RefreshFriendsEvent&) {
    Request();
}

}
