#include "meta/server_client/services/FriendsRequests.h"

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

const std::vector<Ref<PublicPlayerInfo>>& FriendsRequests::Accepted() {
    if (!AcceptedFriends) {
        // TODO(feature): the cards of the friends kept by the friends component (GetStoredFriends).
        AcceptedFriends.emplace();
    }
    return *AcceptedFriends;
}

bool FriendsRequests::IsFriendOrMe(const PublicPlayerInfo& info, bool skipMe) {
    if (!skipMe && info.PlayfabId == PlayfabId()) {
        return true;
    }
    return HasId(Accepted(), info.PlayfabId) || HasId(PendingApprove, info.PlayfabId);
}

bool FriendsRequests::IsAccepted(const std::string& playfabId) const {
    return AcceptedFriends && HasId(*AcceptedFriends, playfabId);
}

bool FriendsRequests::HasCachedSuggestions() const {
    // TODO(feature): FriendsComponent::HasCachedSuggestions, with the friends component.
    return false;
}

void FriendsRequests::Request() {
    const bool useCache = HasCachedSuggestions();
    // TODO(feature): the ids to exclude from FriendsComponent::GetExcludedSuggestionIds.
    const std::vector<std::string> excluded;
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
        if (Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(friendInfo)) {
            cards.push_back(card);
        }
    }
    return cards;
}

void FriendsRequests::OnFriends(const GetFriendsResponse& reply, bool useCache) {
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
    // TODO(feature): walk FriendsComponent::GetAcceptedSuggestions from the last to the first: drop the ids that are
    // now friends from it, and append the cards of the others to the accepted friends.
}

void FriendsRequests::NoteWaitingEnergy() {
    for (const Ref<PublicPlayerInfo>& card : *AcceptedFriends) {
        if (!card->Friend || card->Friend->Energy <= 0) {
            continue;
        }
        card->Friend->Energy = 0;
        // TODO(feature): unless collected or received already, add the id to FriendsComponent::RecievedEnergy.
    }
}

void FriendsRequests::AppendSuggestions(const GetFriendsResponse& reply, bool useCache) {
    std::vector<std::string> suggestions;
    if (!useCache) {
        for (const FriendInfo& suggested : reply.SuggestedFriends) {
            suggestions.push_back(suggested.PlayfabId);
        }
        // TODO(feature): FriendsComponent::CacheSuggestions with these ids and the current time.
    }
    for (const std::string& playfabId : suggestions) {
        if (IsAccepted(playfabId)) {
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
    // TODO(feature): FriendsComponent::Sync with Accepted, PendingApprove, HasNewData and skipAnalytics, which
    // answers whether friends were added or removed.
    return false;
}

void FriendsRequests::AcceptFriend(const std::string& playfabId) {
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
    // TODO(feature): FriendsComponent::RemoveCachedSuggestion and AddAcceptedSuggestion with the id.
    if (Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(playfabId)) {
        Accepted();
        AcceptedFriends->push_back(card);
    }
    SyncFriendsComponent(false);
    Server()->Requests().InviteFriend(playfabId, [](bool) {}, true);
    OnChanged.Raise();
}

void FriendsRequests::OnAccepted(const std::string& playfabId, const FriendAcceptResponse& reply) {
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
    if (SuggestedIds.erase(playfabId) > 0) {
        // TODO(feature): FriendsComponent::DeclineSuggestion and RemoveCachedSuggestion with the id.
        Removal(playfabId, skipAnalytics);
        if (onCompleted) {
            onCompleted(true);
        }
        return;
    }
    // TODO(feature): FriendsComponent::RemoveAcceptedSuggestion with the id.
    Removal(playfabId, skipAnalytics);
    Ref<FriendsRequests> self(this);
    Server()->Requests().RemoveFriend(playfabId,
                                      [self, onCompleted, skipAnalytics](const FriendInfo* reply, bool success) {
                                          if (success && reply) {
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
