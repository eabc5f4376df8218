/*
 * Connects the clan chat, the member list and clan gifts to the server and to the player's
 * profile. Loading the main menu starts the flow: without a clan it asks for invitations, with one
 * it restores the saved chat and then fetches messages, applications and members. Pushed events
 * then update single messages or trigger a new fetch. The server's member list decides whether the
 * player still belongs to the clan. Replies arrive later through callbacks that hold a reference
 * to this object, so they check again whatever may have changed meanwhile.
 */
#include "meta/server_client/services/ClanRequests.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/menu/UI.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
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

// Empty without a profile, so a true HasClan also proves that there is a profile.
std::string ClanRequests::ClanId() const {
    return Profile() ? Profile()->Clan().Id() : std::string();
}

bool ClanRequests::HasClan() const {
    return !ClanId().empty();
}

ClanMessage::Reader ClanRequests::ChatReader() const {
    ClanMessage::Reader reader{.PlayerId = PlayfabId()};
    if (Profile()) {
        const ClanComponent& clan = Profile()->Clan();
        reader.PassId = clan.State().PassId;
        // Without a clan configuration the help amount is 0.
        reader.HelpAmount = clan.Config() ? clan.Config()->HelpAmount : 0;
    }
    return reader;
}

bool ClanRequests::HasImportantMessages() const {
    return ClanMessage::CountImportant(_chat.ChatMessages, ChatReader()) > 0;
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
    // The captured reference keeps this object alive until the reply arrives.
    Ref<ClanRequests> self(this);
    Server()->Requests().GetClanChatMessages(ClanId(), PlayfabId(),
                                             [self](const ClanChatResponse* reply, bool success) {
                                                 // A failed request leaves ChatMessagesRequested
                                                 // unset, so the next main menu load asks again.
                                                 if (!success || !reply) {
                                                     return;
                                                 }
                                                 self->ChatMessagesRequested = true;
                                                 self->MergeClanMessages(reply->Messages);
                                             });
}

void ClanRequests::BeforeSave() {
    // An empty chat is not written, so the copy saved earlier stays in the preferences. After a
    // change of clan that copy does no harm, because RestoreLocalCache compares the clan id.
    if (!Profile() || !HasClan() || _chat.ChatMessages.empty()) {
        return;
    }
    const ClanLocalCache cache = _chat.MakeLocalCache(ClanId());
    Preferences::SetString(ClanChat::PreferenceKey, Serializer::Write(cache).Dump());
}

bool ClanRequests::IsFeatureUnlocked() const {
    if (!Profile()) {
        return false;
    }
    const Ref<ClanConfig>& config = Profile()->Clan().Config();
    // A missing configuration or feature counts as locked.
    return config && config->Feature && config->Feature->IsUnlocked();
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
        // The rest needs a clan; an accepted request comes back here through JoinAccepted.
        return;
    }
    // The device's copy goes in before the request is sent, so the server's reply merges over it
    // and its version of a message wins.
    RestoreDeviceCopy();
    // The full list is fetched until one request has succeeded; later menu loads rely on pushed
    // messages.
    if (!ChatMessagesRequested) {
        RequestClanMessages();
    }
    ClanComponent& clan = Profile()->Clan();
    // Applications are requested only for an officer or admin, and they end up in the chat as join
    // requests.
    if (clan.IsOfficerOrAdmin(PlayfabId())) {
        GetApplications();
    }
    Profile()->Mailbox().HandleClanInvitations(nullptr);
    GetMembers(ClanId());
    clan.AddPoints(0);
    clan.AddCoins(0);
    for (const ClanMember& member : clan.Members()) {
        Server()->Players().UpdateShortPlayerInfo(member.PlayfabId, {}, false);
    }
    clan.SyncRaid();
}

void ClanRequests::OnInvitations(const ClanInvitationResponse& reply) {
    if (!reply.ClanId.empty()) {
        // The server already lists the player in that clan: an earlier request was accepted. The clan's record is
        // asked for first, so that the welcome mail and the clan's plate carry its name.
        const std::string clanId = reply.ClanId;
        Ref<ClanRequests> self(this);
        // The id is captured by value, since the callback runs after the invitation reply has been
        // handled.
        GetClanInfo(clanId, [self, clanId](const ClanInfo* info) { self->JoinAccepted(clanId, info); }, false);
        return;
    }
    Profile()->Mailbox().HandleClanInvitations(&reply.Invitations);
}

void ClanRequests::JoinAccepted(const std::string& clanId, const ClanInfo* info) {
    // Checked again because the clan record came by a second request, during which the player may
    // have entered a clan.
    if (!Profile() || HasClan()) {
        return;
    }
    ClanInfo accepted;
    // The record may be missing or belong to another clan. The join then goes ahead with a record
    // that holds just the id, so a failed look-up does not block it.
    if (info && info->Id == clanId) {
        accepted = *info;
    }
    accepted.Id = clanId;
    ClanMember me;
    me.PlayfabId = PlayfabId();
    Profile()->Clan().Join(accepted, me, "Accepted");
    // Repeats the menu steps, so that the new clan's chat and members are fetched without waiting
    // for the next menu load.
    OnMainMenuLoaded();
}

void ClanRequests::RestoreDeviceCopy() {
    if (Loaded) {
        return;
    }
    // Set before the read, so a copy that does not parse is tried once and not at each menu load.
    Loaded = true;
    // The "{}" default parses to a copy with an empty clan id, which matches no clan and is
    // dropped without a warning.
    _chat.RestoreLocalCache(Preferences::GetString(ClanChat::PreferenceKey, "{}"), ClanId());
}

void ClanRequests::OnSignal(const RefreshClanEvent& event) {
    // The member's card is refreshed even when the player has no clan; everything after the next
    // check needs one.
    if (!event.Member.empty()) {
        Server()->Players().UpdateShortPlayerInfo(event.Member, {}, false);
    }
    if (!HasClan()) {
        return;
    }
    if (event.Fee && !event.Fee->PlayfabId.empty()) {
        Profile()->Clan().ApplyFeeUpdate(&*event.Fee);
    }
    // Points that were sent for another clan, such as one just left, are ignored.
    if (event.Points && event.Points->Id == ClanId()) {
        Profile()->Clan().UpdateClanPoints(event.Points->Level, event.Points->Points);
    }
    // An event without a usable message still means that the chat may have changed, so the whole
    // list is fetched. Timestamp 0 counts as unusable here just as in ClanChat::Add.
    if (!event.Message || event.Message->Timestamp == 0) {
        RequestClanMessages();
        return;
    }
    OnPushedMessage(*event.Message);
}

void ClanRequests::OnPushedMessage(const ClanMessage& message) {
    // A known timestamp means an update, such as a longer Help list, so the entry is changed in
    // place. The event is raised by hand because writing through the pointer bypasses the chat's
    // own methods.
    if (ClanMessage* cached = _chat.Find(message.Timestamp)) {
        ClanChat::CopyMessage(*cached, message);
        _chat.OnChatMessagesUpdated.Raise();
        return;
    }
    AddMessage(message);
    // Whoever has joined no longer needs an answer, so all of their join requests leave the chat.
    if (message.Type == ClanMessageType::Join) {
        RemoveJoinRequestsOf(message.Sender, false);
    }
    // Only joining and leaving change the member list, so other messages end here without further
    // requests.
    if (message.Type != ClanMessageType::Join && message.Type != ClanMessageType::Leave) {
        return;
    }
    Server()->Players().UpdateShortPlayerInfo(message.Sender, {}, true);
    GetMembers(ClanId());
}

void ClanRequests::RemoveJoinRequestsOf(const std::string& applicant, bool firstOnly) {
    _chat.RemoveJoinRequests({applicant}, firstOnly);
}

// Fetches the members of any clan, but applies them to the profile only for the player's own. The
// callback gets the list in either case, or null when there was no reply.
void ClanRequests::GetMembers(const std::string& clanId, MembersCallback onCompleted) {
    Ref<ClanRequests> self(this);
    Server()->Requests().GetClanMembers(clanId, [self, clanId, onCompleted](const ClanMemberResponse* reply, bool) {
        // The clan is compared when the reply arrives, because the player may have left or changed
        // clans since asking. Otherwise an old clan's list, which lacks the player, would make
        // OnMembers leave the new one.
        if (reply && clanId == self->ClanId()) {
            self->OnMembers(reply->Members);
        }
        if (onCompleted) {
            onCompleted(reply ? &reply->Members : nullptr);
        }
    });
}

// Treats the server's list as the truth about membership. It first puts the clan on the members'
// known cards, then either leaves the clan or takes over the list.
void ClanRequests::OnMembers(const std::vector<ClanMember>& members) {
    ClanComponent& clan = Profile()->Clan();
    const PublicPlayerInfo::ClanInfo shown = PublicPlayerInfo::ClanInfo::From(clan.Info());
    for (const ClanMember& member : members) {
        if (Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(member.PlayfabId)) {
            card->Clan = shown;
        }
    }
    const std::string playerId = PlayfabId();
    const bool playerIsMember =
        std::ranges::any_of(members, [&](const ClanMember& member) { return member.PlayfabId == playerId; });
    // A list without the player means that the server no longer counts them in, so the clan is
    // left as if kicked. An empty list has the same effect.
    if (!playerIsMember) {
        LeaveLocally(true);
        return;
    }
    std::vector<std::string> memberIds;
    for (const ClanMember& member : members) {
        memberIds.push_back(member.PlayfabId);
    }
    // Applicants who are members by now have been accepted, perhaps by another officer, so their
    // requests are dropped.
    _chat.RemoveJoinRequests(memberIds);
    clan.UpdateMembers(members);
    clan.TryDispatchContestMail(&members);
    for (const std::string& memberId : memberIds) {
        Server()->Players().UpdateShortPlayerInfo(memberId, {}, false);
    }
}

void ClanRequests::LeaveLocally(bool kicked) {
    // The chat belongs to the clan being left. Emptying it also keeps BeforeSave from storing its
    // messages under a later clan's id.
    _chat.Clear();
    Profile()->Clan().Leave(kicked);
}

// Turns the server's applicants into chat messages made on this device, so that officers see them
// among the other messages.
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
            // Applicants already in the chat have to be skipped here. A new entry gets the current
            // time as its timestamp, so IsSameMessage would not recognise it and each call would
            // add a duplicate.
            if (member.Status != ClanMemberStatus::RequestJoin || self->_chat.HasJoinRequestFrom(member.PlayfabId)) {
                continue;
            }
            // The applicant's id goes into both Sender and Message, because HasJoinRequestFrom
            // reads the first and RemoveJoinRequests the second.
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

// Answers several help requests with one call. The requests are captured by value, as the chat may
// change before the reply and the earlier Help lists are needed for comparison.
void ClanRequests::ClaimHelpMessage(const std::vector<ClanMessage>& fromMessages, Handle<engine::Transform> fxParent,
                                    SuccessCallback onComplete) {
    std::vector<ClanMessage> made;
    for (const ClanMessage& message : fromMessages) {
        // The answer reuses the request's timestamp and type and names the player as sender; the
        // timestamp is how TakeHelp later finds the stored result.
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
                                 Handle<engine::Transform> fxParent) {
    int count = 0;
    for (const ClanMessage& message : fromMessages) {
        if (!TakeHelp(message, stored)) {
            continue;
        }
        // Helping someone else pays the help reward and counts for the achievement. The player's
        // own request goes on to ClaimOwnHelp and is not counted.
        if (message.Sender != PlayfabId()) {
            ++count;
            GrantHelpReward(fxParent);
            continue;
        }
        ClaimOwnHelp(message);
    }
    // Progress is reported once with the total, so three helped requests give one call with Amount
    // 3.
    if (count > 0 && Profile()) {
        Achievements::ClanHelp help;
        help.Amount = count;
        Profile()->Achievements().ProcessData(help, 1);
    }
}

// Brings the cached request up to the server's answer and tells whether this claim added the
// player to its helpers. With Help going from A to A, B the result is true for player B and false
// for A, so nobody is rewarded twice for one request.
bool ClanRequests::TakeHelp(const ClanMessage& message, const std::vector<ClanMessage>& stored) {
    const std::string playerId = PlayfabId();
    const bool helpedBefore = std::ranges::find(message.Help, playerId) != message.Help.end();
    // Starts from the earlier list, so a request that the server did not answer compares equal and
    // returns false.
    std::vector<std::string> help = message.Help;
    const auto answer = std::ranges::find(stored, message.Timestamp, &ClanMessage::Timestamp);
    if (answer != stored.end()) {
        help = answer->Help;
        if (ClanMessage* cached = _chat.Find(message.Timestamp)) {
            cached->Help = help;
        }
        // An empty list in the answer takes the request out of the chat on this device.
        if (help.empty()) {
            HideMessage(message);
        }
    }
    const bool helpedNow = std::ranges::find(help, playerId) != help.end();
    return helpedNow && !helpedBefore;
}

void ClanRequests::GrantHelpReward(Handle<engine::Transform> fxParent) {
    const Ref<ClanConfig>& config = Profile()->Clan().Config();
    // Without a configured reward nothing is paid, though the caller has already counted the help.
    if (!config || !config->HelpReward) {
        return;
    }
    const Ref<ReceivedRewards> received =
        Profile()->Resources().CollectRewards(config->HelpReward, ClanComponent::Source);
    UI::ShowFlyEffects(received.Get(), fxParent);
}

void ClanRequests::ClaimOwnHelp(const ClanMessage& message) {
    const Ref<ClanConfig>& config = Profile()->Clan().Config();
    // Gift selects which configured request is paid. Without a match there is no reward, but the
    // message is still removed below.
    const ClanConfig::GiftRequest* request = config ? config->FindHelpRequest(message.Gift) : nullptr;
    if (request) {
        Analytics::SendEvent("ClanRecieveHelp");
        const Ref<ReceivedRewards> received =
            Profile()->Resources().CollectRewards(request->Reward, ClanComponent::Source);
        UI::ShowFlyEffects(received.Get());
    }
    // A removal is a message with just the timestamp and the Removed flag set.
    const ClanMessage removal{.Timestamp = message.Timestamp, .Removed = true};
    Server()->Requests().SendClanChatMessage(ClanId(), removal, [](bool, const ClanMessage&) {});
    // Hidden at once without waiting for the server's reply, which is ignored. The stored
    // timestamp keeps the request from returning with a later merge, even if the removal did not
    // get through.
    HideMessage(message);
}

void ClanRequests::SyncOwnPurchases(std::function<void(const std::vector<ClanGift>* gifts)> onCompleted) {
    Ref<ClanRequests> self(this);
    Profile()->Purchases().SyncPurchasesWithServer(Gifts, [self, onCompleted](const std::vector<ClanGift>* gifts) {
        // On a null list the gifts stay as they were and onCompleted is not called.
        if (!gifts) {
            return;
        }
        self->Gifts = *gifts;
        if (onCompleted) {
            onCompleted(gifts);
        }
    });
}

// Loads the clan's gifts, then lets the purchases sync against them.
void ClanRequests::RequestGifts(std::function<void(const std::vector<ClanGift>* gifts)> onCompleted) {
    Ref<ClanRequests> self(this);
    Server()->Requests().GetClanGifts(ClanId(), PlayfabId(),
                                      [self, onCompleted](const ClanGiftResponse* reply, bool success) {
                                          if (success && reply) {
                                              self->Gifts = reply->Gifts;
                                              // Gifts must be replaced first, because the sync
                                              // sends that list. It also receives onCompleted, so
                                              // on success the callback can run twice, with the
                                              // server's list and with the synced one.
                                              self->SyncOwnPurchases(onCompleted);
                                          }
                                          if (onCompleted) {
                                              // Runs after a failure too, with null when there is
                                              // no reply, so a caller is not left waiting.
                                              onCompleted(reply ? &reply->Gifts : nullptr);
                                          }
                                      });
}

}
