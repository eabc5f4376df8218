#pragma once

#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/ServerComponent.h"
#include "meta/server_client/services/ClanChat.h"
#include "presentation/widgets/InputBlockerUI.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

struct ClanInvitationResponse;
struct ClanJoinOfferResponse;
struct LeaderboardResponse;

/// Everything of clans that goes to the server. Its synchronisation side keeps the clan chat (merged with the server
/// and the hub's pushes, with a copy on the device), the member and application lists, help requests and gifts; its
/// action side creates, edits, joins and leaves clans and manages members. Results land in the clan component.
class ClanRequests final : public ServerComponent {
public:
    using ClanLocalCache = ClanChat::LocalCache;

    /// The payload of the hub's "RefreshClan" push; each part may be missing.
    struct RefreshClanEvent {
        struct ClanPointsData {
            std::string Id;  ///< The clan's.
            int Level = 0;
            int Points = 0;
        };

        struct ClanFeeData {
            std::string PlayfabId;
            int FeeToday = 0;
            int FeeYesterday = 0;
            int FeeDay = 0;
        };

        std::optional<ClanMessage> Message;
        std::optional<ClanPointsData> Points;
        std::string Member;  ///< A member whose card changed.
        std::optional<ClanFeeData> Fee;
    };

    /// How a join attempt ended.
    enum class JoinResult { Restricted = 0, Error = 1, Ask = 2, Joined = 3 };
    /// How the join request itself ended.
    enum class Error { NoError = -1, Default = 0, NoMembers = 1, Full = 2 };

    using MembersCallback = std::function<void(const std::vector<ClanMember>* members)>;
    using SuccessCallback = std::function<void(bool success)>;

    bool Loaded = false;                 ///< The device's copy of the chat has been read.
    bool ChatMessagesRequested = false;  ///< The server's chat has been merged once.
    std::vector<ClanGift> Gifts;
    /// Clan information by clan id; entries are added or replaced, never removed.
    std::map<std::string, ClanInfo, std::less<>> CachedClanInfos;

    std::vector<ClanMessage>& ChatMessages() { return _chat.ChatMessages; }
    std::vector<int>& ChatMessagesRemovedLocaly() { return _chat.ChatMessagesRemovedLocaly; }
    Event<>& OnChatMessagesUpdated() { return _chat.OnChatMessagesUpdated; }
    /// A message wants the player's attention.
    bool HasImportantMessages() const;

    void AddMessage(const ClanMessage& message);
    bool HaveMessage(const ClanMessage& message) const;
    void HideMessage(const ClanMessage& message);
    void RequestClanMessages();
    void MergeClanMessages(const std::vector<ClanMessage>& messages);
    void GetMembers(const std::string& clanId, MembersCallback onCompleted = {});
    void GetApplications(MembersCallback onCompleted = {});
    /// Answers others' help requests or claims the player's own, given as copies of cached messages; fxParent is
    /// where the rewards fly from.
    void ClaimHelpMessage(const std::vector<ClanMessage>& fromMessages, Handle<engine::Transform> fxParent,
                          SuccessCallback onComplete = {});
    void RequestGifts(std::function<void(const std::vector<ClanGift>* gifts)> onCompleted = {});
    void BeforeSave();
    void OnMainMenuLoaded();
    void OnSignal(const RefreshClanEvent& event);

    // The actions. A completion, when given, holds the input blocker until it runs.
    /// The completion gets an error text, or null when the clan was made.
    void Create(const ClanInfo& info, std::function<void(const std::string* error)> completion = {});
    void UpdateClanData(const ClanInfo& info, SuccessCallback completion = {});
    void Recruit(SuccessCallback completion = {});
    /// The cached information at once, or null; the completion gets the server's, or null.
    const ClanInfo* GetClanInfo(const std::string& clanId, std::function<void(const ClanInfo* info)> completion,
                                bool blockUI);
    /// The cached information, or a new record holding only the id.
    ClanInfo GetCachedClanInfo(const std::string& clanId) const;
    void GetClansLeaderboard(std::function<void(const LeaderboardResponse* leaderboard)> completion);
    /// Kicks the member, or leaves the clan when there is none.
    void Leave(SuccessCallback completion, const std::optional<ClanMember>& member = {});
    void ChangeLeaderShip(const ClanMember& member, SuccessCallback completion = {});
    void SetOfficer(const ClanMember& member, SuccessCallback completion = {});
    void Invite(const std::string& playfabId, SuccessCallback completion = {});
    void AcceptApplication(const std::string& clanId, const std::string& playfabId, SuccessCallback completion = {});
    void RemoveApplication(const std::string& clanId, const std::string& playfabId, SuccessCallback completion = {});
    void RemoveInvitation(const std::string& clanId, const std::string& playfabId, SuccessCallback completion = {});
    void TryJoin(const ClanInfo& clan, const std::string& source, std::function<void(JoinResult)> completion,
                 bool ignoreLeaveCooldown = false);
    void JoinClan(const ClanInfo& clan, const std::string& source, std::function<void(Error)> completion);
    void TryShowJoinOffer(bool force);
    /// The join offer's turn in the popup queue: none when it is no longer due.
    Handle<SceneObject> ShowJoinOffer(const ClanJoinOfferResponse& offer, bool force, const std::string& clanId);

    /// The new status of a member made or unmade officer.
    static ClanMemberStatus ToggledOfficer(ClanMemberStatus status);
    /// The leaderboard of the clan war's season and basket.
    static std::string ClansLeaderboardId(int season, int basket);

    static void StartRequest(bool showInputBlocker);
    template <class Completion, class Result>
    static void EndRequest(const Completion& completion, const Result& result, bool blockUI);

private:
    std::string ClanId() const;
    bool HasClan() const;
    bool IsFeatureUnlocked() const;
    void OnInvitations(const ClanInvitationResponse& reply);
    /// Joins the clan that accepted the player's earlier request, with its record when the server gave one.
    void JoinAccepted(const std::string& clanId, const ClanInfo* info);
    void RestoreDeviceCopy();
    void OnMembers(const std::vector<ClanMember>& members);
    void OnPushedMessage(const ClanMessage& message);
    void OnHelpClaimed(const std::vector<ClanMessage>& fromMessages, const std::vector<ClanMessage>& stored,
                       Handle<engine::Transform> fxParent);
    /// Takes the server's answers into the cached request; whether the player has just helped.
    bool TakeHelp(const ClanMessage& message, const std::vector<ClanMessage>& stored);
    void ClaimOwnHelp(const ClanMessage& message);
    void GrantHelpReward(Handle<engine::Transform> fxParent);
    /// Reports the player's purchases that the gift list lacks; the answer replaces the list.
    void SyncOwnPurchases(std::function<void(const std::vector<ClanGift>* gifts)> onCompleted);
    /// What the chat's order needs to know of the player.
    ClanMessage::Reader ChatReader() const;
    void PostChatMessage(const std::string& sender, ClanMessageType type, bool addWhenStored);
    void RemoveJoinRequestsOf(const std::string& applicant, bool firstOnly);
    void LeaveLocally(bool kicked);
    void SetMemberStatus(const std::string& playfabId, ClanMemberStatus status);
    void ToggleOfficer(const std::string& playfabId);

    ClanChat _chat;
};

template <class Completion, class Result>
void ClanRequests::EndRequest(const Completion& completion, const Result& result, bool blockUI) {
    if (!completion) {
        return;
    }
    if (blockUI) {
        InputBlockerUI::Hide();
    }
    completion(result);
}

}
