#include "meta/server_client/services/ClanRequests.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanRequests::RefreshClanEvent::ClanPointsData) {
    FIELD(Id);
    FIELD(Level);
    FIELD(Points);
}

DESCRIBE(ClanRequests::RefreshClanEvent::ClanFeeData) {
    FIELD(PlayfabId);
    FIELD(FeeToday);
    FIELD(FeeYesterday);
    FIELD(FeeDay);
}

DESCRIBE(ClanRequests::RefreshClanEvent) {
    FIELD(Message);
    FIELD(Points);
    FIELD(Member);
    FIELD(Fee);
}

std::string ClanRequests::ClanId() const {
    // TODO(feature): ClanComponent::Id, once the clan component keeps the player's clan.
    return {};
}

bool ClanRequests::HasClan() const {
    return !ClanId().empty();
}

bool ClanRequests::HasImportantMessages() const {
    // TODO(feature): ClanMessage::GetPriority also rates unseen passes and help requests, with the clan component and
    // its configuration.
    return std::ranges::any_of(_chat.ChatMessages,
                               [](const ClanMessage& message) { return message.Type == ClanMessageType::JoinRequest; });
}

void ClanRequests::AddMessage(const ClanMessage& message) {
    _chat.Add(message);
}

bool ClanRequests::HaveMessage(const ClanMessage& message) const {
    return _chat.Have(message);
}

void ClanRequests::HideMessage(const ClanMessage& message) {
    _chat.Hide(message);
}

void ClanRequests::MergeClanMessages(const std::vector<ClanMessage>& messages) {
    _chat.Merge(messages);
}

void ClanRequests::RequestClanMessages() {
    Ref<ClanRequests> self(this);
    Server()->Requests().GetClanChatMessages(ClanId(), PlayfabId(),
                                             [self](const ClanChatResponse* reply, bool success) {
                                                 if (!success || !reply) {
                                                     return;
                                                 }
                                                 self->ChatMessagesRequested = true;
                                                 self->MergeClanMessages(reply->Messages);
                                             });
}

void ClanRequests::BeforeSave() {
    if (!Profile() || !HasClan() || _chat.ChatMessages.empty()) {
        return;
    }
    const ClanLocalCache cache = _chat.MakeLocalCache(ClanId());
    Preferences::SetString(ClanChat::PreferenceKey, Serializer::Write(cache).Dump());
}

bool ClanRequests::IsFeatureUnlocked() const {
    // TODO(feature): the gate of ClanConfig::Feature; until the clans come, their feature stays locked.
    return false;
}

void ClanRequests::OnMainMenuLoaded() {
    if (!IsFeatureUnlocked()) {
        return;
    }
    if (!HasClan()) {
        Ref<ClanRequests> self(this);
        Server()->Requests().GetClanInvitations([self](const ClanInvitationResponse* reply, bool success) {
            if (success && reply) {
                self->OnInvitations(*reply);
            }
        });
        return;
    }
    RestoreDeviceCopy();
    if (!ChatMessagesRequested) {
        RequestClanMessages();
    }
    // TODO(feature): GetApplications when ClanComponent::IsOfficerOrAdmin of the player.
    // TODO(feature): MailboxComponent::HandleClanInvitations with no list drops the clan invitation mails.
    GetMembers(ClanId());
    // TODO(feature): ClanComponent::AddPoints (0) and AddCoins (0) flush the unsent points and coins.
    // TODO(feature): refresh the card of every member of the clan component (UpdateShortPlayerInfo, not forced).
    // TODO(feature): ClanComponent::SyncRaid fetches the raid state.
}

void ClanRequests::OnInvitations(const ClanInvitationResponse& reply) {
    if (!reply.ClanId.empty()) {
        // TODO(feature): ClanComponent::Join with a clan holding only reply.ClanId, a member holding only the player
        // id and the source "Accepted", then OnMainMenuLoaded again.
        return;
    }
    // TODO(feature): MailboxComponent::HandleClanInvitations turns reply.Invitations into invitation mails.
}

void ClanRequests::RestoreDeviceCopy() {
    if (Loaded) {
        return;
    }
    Loaded = true;
    _chat.RestoreLocalCache(Preferences::GetString(ClanChat::PreferenceKey, "{}"), ClanId());
}

void ClanRequests::OnSignal(const RefreshClanEvent& event) {
    if (!event.Member.empty()) {
        Server()->Players().UpdateShortPlayerInfo(event.Member, {}, false);
    }
    if (!HasClan()) {
        return;
    }
    if (event.Fee && !event.Fee->PlayfabId.empty()) {
        // TODO(feature): ClanComponent::ApplyFeeUpdate with the fee.
    }
    if (event.Points && event.Points->Id == ClanId()) {
        // TODO(feature): ClanComponent::UpdateClanPoints with the level and the points.
    }
    if (!event.Message || event.Message->Timestamp == 0) {
        RequestClanMessages();
        return;
    }
    OnPushedMessage(*event.Message);
}

void ClanRequests::OnPushedMessage(const ClanMessage& message) {
    if (ClanMessage* cached = _chat.Find(message.Timestamp)) {
        ClanChat::CopyMessage(*cached, message);
        _chat.OnChatMessagesUpdated.Raise();
        return;
    }
    AddMessage(message);
    if (message.Type == ClanMessageType::Join) {
        RemoveJoinRequestsOf(message.Sender, false);
    }
    if (message.Type != ClanMessageType::Join && message.Type != ClanMessageType::Leave) {
        return;
    }
    Server()->Players().UpdateShortPlayerInfo(message.Sender, {}, true);
    GetMembers(ClanId());
}

void ClanRequests::RemoveJoinRequestsOf(const std::string& applicant, bool firstOnly) {
    _chat.RemoveJoinRequests({applicant}, firstOnly);
}

void ClanRequests::GetMembers(const std::string& clanId, MembersCallback onCompleted) {
    Ref<ClanRequests> self(this);
    Server()->Requests().GetClanMembers(clanId, [self, clanId, onCompleted](const ClanMemberResponse* reply, bool) {
        if (reply && clanId == self->ClanId()) {
            self->OnMembers(reply->Members);
        }
        if (onCompleted) {
            onCompleted(reply ? &reply->Members : nullptr);
        }
    });
}

void ClanRequests::OnMembers(const std::vector<ClanMember>& members) {
    // TODO(feature): every listed member's card takes the clan component's clan id, name and icon.
    const std::string playerId = PlayfabId();
    const bool playerIsMember =
        std::ranges::any_of(members, [&](const ClanMember& member) { return member.PlayfabId == playerId; });
    if (!playerIsMember) {
        LeaveLocally(true);
        return;
    }
    std::vector<std::string> memberIds;
    for (const ClanMember& member : members) {
        memberIds.push_back(member.PlayfabId);
    }
    _chat.RemoveJoinRequests(memberIds);
    // TODO(feature): ClanComponent::UpdateMembers and TryDispatchContestMail with the list.
    for (const std::string& memberId : memberIds) {
        Server()->Players().UpdateShortPlayerInfo(memberId, {}, false);
    }
}

void ClanRequests::LeaveLocally(bool kicked) {
    _chat.Clear();
    // TODO(feature): ClanComponent::Leave (kicked).
}

void ClanRequests::GetApplications(MembersCallback onCompleted) {
    Ref<ClanRequests> self(this);
    Server()->Requests().GetClanApplications(ClanId(), [self, onCompleted](const ClanMemberResponse* reply, bool) {
        if (!reply) {
            if (onCompleted) {
                onCompleted(nullptr);
            }
            return;
        }
        std::vector<ClanMessage> made;
        for (const ClanMember& member : reply->Members) {
            if (member.Status != ClanMemberStatus::RequestJoin || self->_chat.HasJoinRequestFrom(member.PlayfabId)) {
                continue;
            }
            made.push_back(ClanMessage{.Timestamp = TimeComponent::TimestampWithUtcOffset(),
                                       .Type = ClanMessageType::JoinRequest,
                                       .Sender = member.PlayfabId,
                                       .Message = member.PlayfabId});
        }
        if (!made.empty()) {
            self->MergeClanMessages(made);
        }
        if (onCompleted) {
            onCompleted(&reply->Members);
        }
    });
}

void ClanRequests::ClaimHelpMessage(const std::vector<ClanMessage>& fromMessages, Handle<Transform> fxParent,
                                    SuccessCallback onComplete) {
    std::vector<ClanMessage> made;
    for (const ClanMessage& message : fromMessages) {
        made.push_back(ClanMessage{.Timestamp = message.Timestamp, .Type = message.Type, .Sender = PlayfabId()});
    }
    Ref<ClanRequests> self(this);
    Server()->Requests().SendClanChatMessages(
        ClanId(), made,
        [self, fromMessages, fxParent, onComplete](bool success, const std::vector<ClanMessage>& stored) {
            if (success) {
                self->OnHelpClaimed(fromMessages, stored, fxParent);
            }
            if (onComplete) {
                onComplete(success);
            }
        });
}

void ClanRequests::OnHelpClaimed(const std::vector<ClanMessage>& fromMessages, const std::vector<ClanMessage>& stored,
                                 Handle<Transform> fxParent) {
    int count = 0;
    for (const ClanMessage& message : fromMessages) {
        if (!TakeHelp(message, stored)) {
            continue;
        }
        if (message.Sender != PlayfabId()) {
            ++count;
            // TODO(feature): grant ClanConfig::HelpReward with the source "Clan" and show it flying from fxParent.
            continue;
        }
        ClaimOwnHelp(message);
    }
    if (count > 0 && Profile()) {
        Achievements::ClanHelp help;
        help.Amount = count;
        Profile()->Achievements().ProcessData(help, 1);
    }
}

bool ClanRequests::TakeHelp(const ClanMessage& message, const std::vector<ClanMessage>& stored) {
    const std::string playerId = PlayfabId();
    const bool helpedBefore = std::ranges::find(message.Help, playerId) != message.Help.end();
    std::vector<std::string> help = message.Help;
    const auto answer = std::ranges::find(stored, message.Timestamp, &ClanMessage::Timestamp);
    if (answer != stored.end()) {
        help = answer->Help;
        if (ClanMessage* cached = _chat.Find(message.Timestamp)) {
            cached->Help = help;
        }
        if (help.empty()) {
            HideMessage(message);
        }
    }
    const bool helpedNow = std::ranges::find(help, playerId) != help.end();
    return helpedNow && !helpedBefore;
}

void ClanRequests::ClaimOwnHelp(const ClanMessage& message) {
    // TODO(feature): the ClanConfig::HelpRequests entry named message.Gift sends "ClanRecieveHelp" and grants its
    // reward with the source "Clan".
    const ClanMessage removal{.Timestamp = message.Timestamp, .Removed = true};
    Server()->Requests().SendClanChatMessage(ClanId(), removal, [](bool, const ClanMessage&) {});
    HideMessage(message);
}

void ClanRequests::RequestGifts(std::function<void(const std::vector<ClanGift>* gifts)> onCompleted) {
    Ref<ClanRequests> self(this);
    Server()->Requests().GetClanGifts(ClanId(), PlayfabId(),
                                      [self, onCompleted](const ClanGiftResponse* reply, bool success) {
                                          if (success && reply) {
                                              self->Gifts = reply->Gifts;
                                              // TODO(feature): PurchaseComponent::SyncPurchasesWithServer reports the
                                              // purchases the gift list lacks, and its answer replaces Gifts and calls
                                              // onCompleted again.
                                          }
                                          if (onCompleted) {
                                              onCompleted(reply ? &reply->Gifts : nullptr);
                                          }
                                      });
}

}
