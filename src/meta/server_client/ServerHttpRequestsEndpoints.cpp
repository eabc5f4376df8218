// The endpoint catalogue of ServerHttpRequests: each method names its path, body, reply and options.

#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/VersionResponse.h"
#include "meta/server_client/services/ClanWarRecordsResponse.h"

namespace game {

namespace {

/// A body without fields, sent as {}.
constexpr const char* EmptyObject = "{}";

// The timeout is read from the config at each call, so a changed HttpSocialRequestTimeout applies
// to the next request. An empty retry is passed on as empty.
CallOptions SocialOptions(std::optional<HttpRetry> retry) {
    return {.Timeout = ServerHttpRequests::Config().HttpSocialRequestTimeout, .Retry = retry};
}

/// What an invitation shows when it was answered.
const char* InvitationToast(FriendActionResult result) {
    // Every result but SelfMaxFriends reads as sent. That includes FriendMaxFriends, which
    // InviteFriend also counts as an invitation that went out.
    return result == FriendActionResult::SelfMaxFriends ? "friends.ui.max_friends" : "friends.ui.invitation_sent";
}

/// What an acceptance shows; nothing when it went through.
const char* AcceptanceToast(FriendActionResult result) {
    switch (result) {
    case FriendActionResult::FriendMaxFriends:
        return "friends.ui.friend_max_friends";
    case FriendActionResult::SelfMaxFriends:
        return "friends.ui.max_friends";
    case FriendActionResult::Success:
        return nullptr;
    }
    // Reached only by a value that matches no case, such as a number in a reply that names no
    // enumerator. It shows no toast, just as Success does.
    return nullptr;
}

}

// auth

void ServerHttpRequests::LoginByDevice(const std::string& deviceId, ReplyCallback<AuthResponse> callback) {
    // The template argument names the type the callback receives. Calls without one, such as
    // SendEnergy, take a SuccessCallback and learn only whether the request worked.
    Call<AuthResponse>("auth/device", DeviceAuthRequest{deviceId}, std::move(callback));
}

void ServerHttpRequests::LinkSocial(const LinkSocialRequest& request, ReplyCallback<LinkSocialResponse> callback,
                                    std::optional<HttpRetry> retry) {
    // Linking and relinking share SocialOptions, so both use the social timeout from the config
    // together with the caller's retry.
    Call<LinkSocialResponse>("auth/linkSocial", request, std::move(callback), SocialOptions(retry));
}

void ServerHttpRequests::RelinkSocial(const RelinkSocialRequest& request, ReplyCallback<RelinkSocialResponse> callback,
                                      std::optional<HttpRetry> retry) {
    Call<RelinkSocialResponse>("auth/relinkSocial", request, std::move(callback), SocialOptions(retry));
}

void ServerHttpRequests::UnlinkSocial(AuthProviderType providerType, ReplyCallback<UnlinkSocialResponse> callback,
                                      std::optional<HttpRetry> retry) {
    // Only the retry is set here. Unlike LinkSocial and RelinkSocial, the timeout keeps the
    // default of CallOptions.
    Call<UnlinkSocialResponse>("auth/unlinkSocial", UnlinkSocialRequest{providerType}, std::move(callback),
                               {.Retry = retry});
}

void ServerHttpRequests::GetLinkedSocials(ReplyCallback<LinkedSocialsResponse> callback,
                                          std::optional<HttpRetry> retry) {
    Call<LinkedSocialsResponse>("auth/linkedSocials", NoBody{}, std::move(callback), {.Retry = retry});
}

// friends

void ServerHttpRequests::FindFriends(const std::string& text, std::int32_t level,
                                     ReplyCallback<FindFriendResponse> callback, bool showError) {
    // The caller decides whether a failure is shown, for instance to keep a search quiet while the
    // player is typing; the other options keep their defaults.
    Call<FindFriendResponse>("friends/find", FindFriendRequest{text, level}, std::move(callback),
                             {.ShowError = showError});
}

void ServerHttpRequests::GetFriends(bool needSuggestions, const std::vector<std::string>& excludeSuggestions,
                                    ReplyCallback<GetFriendsResponse> callback) {
    // Paths are sent as spelled, and their case varies between endpoints (friends/find,
    // friends/GetFriends). A change of case is a change of path, so keep each one as it is.
    Call<GetFriendsResponse>("friends/GetFriends", GetFriendsRequest{needSuggestions, excludeSuggestions},
                             std::move(callback));
}

// Wraps the caller's callback so that the typed reply becomes one flag, with a toast on the way.
// Success and FriendMaxFriends give true and the "sent" toast; SelfMaxFriends gives false and the
// "max friends" toast; a failed request gives false and ServerErrorKey.
void ServerHttpRequests::InviteFriend(const std::string& playerId, SuccessCallback callback, bool silent) {
    ReplyCallback<FriendInviteResponse> onReply = [callback = std::move(callback),
                                                   silent](const FriendInviteResponse* reply, bool success) {
        // Both checks must come before the result is read, since the reply is a pointer that may
        // be null. A missing reply counts as not invited even when success is true.
        const bool invited =
            success && reply &&
            (reply->Result == FriendActionResult::Success || reply->Result == FriendActionResult::FriendMaxFriends);
        // Silent suppresses the toast only, the error toast included; the callback still gets its
        // answer.
        if (!silent) {
            ShowToast(success && reply ? InvitationToast(reply->Result) : ServerErrorKey);
        }
        // The callback is optional here, and calling an empty std::function would throw.
        if (callback) {
            callback(invited);
        }
    };
    Call<FriendInviteResponse>("friends/invite", FriendRequest{playerId}, std::move(onReply));
}

// Adds a toast to the reply and then hands reply and success on unchanged. InviteFriend, by
// contrast, reduces them to a flag, so here the caller must look at the result itself: a full
// friend list still arrives with success true.
void ServerHttpRequests::AcceptFriend(const std::string& playerId, ReplyCallback<FriendAcceptResponse> callback) {
    ReplyCallback<FriendAcceptResponse> onReply = [callback = std::move(callback)](const FriendAcceptResponse* reply,
                                                                                   bool success) {
        // A null toast means there is nothing to show, which happens when the acceptance went
        // through. A failed request or a missing reply shows ServerErrorKey instead.
        const char* toast = success && reply ? AcceptanceToast(reply->Result) : ServerErrorKey;
        if (toast) {
            ShowToast(toast);
        }
        if (callback) {
            callback(reply, success);
        }
    };
    Call<FriendAcceptResponse>("friends/AcceptFriend", FriendRequest{playerId}, std::move(onReply));
}

void ServerHttpRequests::RemoveFriend(const std::string& playerId, ReplyCallback<FriendInfo> callback) {
    Call<FriendInfo>("friends/RemoveFriend", FriendRequest{playerId}, std::move(callback));
}

void ServerHttpRequests::SendEnergy(const std::string& playerId, SuccessCallback callback) {
    Call("friends/SendEnergy", FriendRequest{playerId}, std::move(callback));
}

void ServerHttpRequests::LikePlayer(const std::string& playerId, std::int32_t count,
                                    ReplyCallback<LikeResponse> callback) {
    Call<LikeResponse>("friends/like", LikeRequest{playerId, count}, std::move(callback));
}

// clans

void ServerHttpRequests::FindClans(const std::string& name, std::int32_t level, std::int32_t season,
                                   std::int32_t basket, std::int32_t power, ReplyCallback<ClanFindResponse> callback,
                                   bool showError) {
    // The request is filled by position, and four of its values are integers in a row, so a
    // swapped pair would still compile. The order is name, level, season, basket, power.
    Call<ClanFindResponse>("clans/find", ClanFindRequest{name, level, season, basket, power}, std::move(callback),
                           {.ShowError = showError});
}

void ServerHttpRequests::GetClanJoinOffer(std::int32_t level, std::int32_t power, std::int32_t count,
                                          ReplyCallback<ClanJoinOfferResponse> callback) {
    // Also filled by position, in the order level, power, count. Power comes second here but last
    // in FindClans.
    Call<ClanJoinOfferResponse>("clans/joinoffer", ClanJoinOfferRequest{level, power, count}, std::move(callback));
}

void ServerHttpRequests::RecruitClan(const std::string& clanId, ReplyCallback<ClanRecruitResponse> callback) {
    Call<ClanRecruitResponse>("clans/recruit", ClanRecruitRequest{clanId}, std::move(callback));
}

void ServerHttpRequests::UpdateClan(const ClanInfo& clan, SuccessCallback callback) {
    // The whole ClanInfo is the body, as in CreateClan. This call reports only success, while
    // CreateClan hands back the ClanInfo from the reply.
    Call("clans/updateinfo", clan, std::move(callback));
}

void ServerHttpRequests::GetClanInfo(const GetClanInfoRequest& request, ReplyCallback<ClanInfo> callback) {
    Call<ClanInfo>("clans/get", request, std::move(callback));
}

void ServerHttpRequests::GetClansInfo(const std::vector<std::string>& ids,
                                      ReplyCallback<GetClansInfoResponse> callback) {
    // Asks for several clans in one request; the ids go out as given, without removing duplicates
    // or handling an empty list apart.
    Call<GetClansInfoResponse>("clans/getclans", GetClansInfoRequest{ids}, std::move(callback));
}

void ServerHttpRequests::ReportClanPoints(const ClanPointsRequest& request, SuccessCallback callback) {
    Call("clans/addpoints", request, std::move(callback));
}

void ServerHttpRequests::ReportClanCoins(const ClanCoinsRequest& request, SuccessCallback callback) {
    Call("clans/addcoins", request, std::move(callback));
}

void ServerHttpRequests::ReportClanFee(const ClanFeeRequest& request, SuccessCallback callback) {
    Call("clans/addfee", request, std::move(callback));
}

void ServerHttpRequests::ClanChangeLeader(const std::string& newLeaderId, const std::string& clanId,
                                          SuccessCallback callback) {
    // The new leader comes first and the clan second, the reverse of the neighbouring clan calls.
    // Both are strings, so the compiler won't notice a swap. The third field is left empty.
    Call("clans/ChangeLeader", ClanChangeLeaderRequest{newLeaderId, clanId, {}}, std::move(callback));
}

void ServerHttpRequests::ClanSetOfficer(const std::string& clanId, const std::string& playerId,
                                        SuccessCallback callback) {
    // ClanMemberRequest also serves inviting, accepting and removing an invitation, so the path
    // alone tells the server which action is meant.
    Call("clans/SetOfficer", ClanMemberRequest{clanId, playerId}, std::move(callback));
}

void ServerHttpRequests::GetClanInvitations(ReplyCallback<ClanInvitationResponse> callback) {
    // The body is ready JSON text rather than a request struct, wrapped in a std::string because
    // EmptyObject is a bare character pointer.
    Call<ClanInvitationResponse>("clans/getinvites", std::string(EmptyObject), std::move(callback));
}

void ServerHttpRequests::CreateClan(const ClanInfo& clan, ReplyCallback<ClanInfo> callback) {
    Call<ClanInfo>("clans/create", clan, std::move(callback));
}

void ServerHttpRequests::KickFromClan(const std::string& clanId, const std::string& playerId,
                                      SuccessCallback callback) {
    Call("clans/kick", KickFromClanRequest{clanId, playerId, {}}, std::move(callback));
}

void ServerHttpRequests::InviteToClan(const std::string& clanId, const std::string& playerId,
                                      SuccessCallback callback) {
    Call("clans/invite", ClanMemberRequest{clanId, playerId}, std::move(callback));
}

void ServerHttpRequests::AcceptClanInvitation(const std::string& clanId, const std::string& playerId,
                                              ReplyCallback<ClanMember> callback) {
    Call<ClanMember>("clans/acceptInvite", ClanMemberRequest{clanId, playerId}, std::move(callback));
}

void ServerHttpRequests::RemoveClanInvite(const std::string& clanId, const std::string& playerId,
                                          ReplyCallback<ClanMember> callback) {
    Call<ClanMember>("clans/removeInvite", ClanMemberRequest{clanId, playerId}, std::move(callback));
}

void ServerHttpRequests::GetClanMembers(const std::string& clanId, ReplyCallback<ClanMemberResponse> callback) {
    // The second field stays empty because the question concerns the whole clan, not one member.
    // GetClanApplications does the same.
    Call<ClanMemberResponse>("clans/members", ClanMemberRequest{clanId, {}}, std::move(callback));
}

void ServerHttpRequests::GetClanApplications(const std::string& clanId, ReplyCallback<ClanMemberResponse> callback) {
    Call<ClanMemberResponse>("clans/getApplications", ClanMemberRequest{clanId, {}}, std::move(callback));
}

void ServerHttpRequests::GetClanChatMessages(const std::string& clanId, const std::string& playerId,
                                             ReplyCallback<ClanChatResponse> callback) {
    Call<ClanChatResponse>("clans/chat", ClanChatRequest{clanId, playerId}, std::move(callback));
}

void ServerHttpRequests::GetClanGifts(const std::string& clanId, const std::string& playerId,
                                      ReplyCallback<ClanGiftResponse> callback) {
    Call<ClanGiftResponse>("clans/gifts", ClanGiftRequest{clanId, playerId}, std::move(callback));
}

// Sends one message and gives the callback the copy from the reply, or the message as sent when
// there is none. The caller can therefore show a message in either case and use success to mark
// it.
void ServerHttpRequests::SendClanChatMessage(const std::string& clanId, const ClanMessage& message,
                                             std::function<void(bool success, const ClanMessage& stored)> callback) {
    // The message is captured by value because the reply may arrive after the caller's reference
    // has ended.
    ReplyCallback<ClanChatResponse> onReply = [message, callback = std::move(callback)](const ClanChatResponse* reply,
                                                                                        bool success) {
        ClanMessage stored = message;
        if (success && reply && !reply->Messages.empty()) {
            // One message was sent, so only the first entry of the reply is used; front() needs
            // the check for an empty list above.
            stored = reply->Messages.front();
        }
        // The callback must be set, unlike in InviteFriend and AcceptFriend, where it is optional.
        callback(success, stored);
    };
    Call<ClanChatResponse>("clans/send", ClanChatSendMessageRequest{clanId, message}, std::move(onReply));
}

// The batch form of SendClanChatMessage, on the same path but with a list in the body. The
// callback gets a list with the length and order of the one passed in, where each message the
// server answered is replaced by its answer.
void ServerHttpRequests::SendClanChatMessages(
    const std::string& clanId, const std::vector<ClanMessage>& messages,
    std::function<void(bool success, const std::vector<ClanMessage>& stored)> callback) {
    ReplyCallback<ClanChatResponse> onReply = [messages, callback = std::move(callback)](const ClanChatResponse* reply,
                                                                                         bool success) {
        std::vector<ClanMessage> stored = messages;
        if (success && reply) {
            for (const ClanMessage& answered : reply->Messages) {
                // Answers are matched by Timestamp, not by position. If 10, 20 and 30 were sent
                // and the reply holds 30 and 20, the first stays as sent and the other two are
                // replaced. The search stops at the first match, so timestamps within a batch need
                // to differ.
                const auto sent = std::ranges::find(stored, answered.Timestamp, &ClanMessage::Timestamp);
                // An answer whose timestamp matches nothing sent is dropped, so the list can't
                // grow.
                if (sent != stored.end()) {
                    *sent = answered;
                }
            }
        }
        // After a failure the list is the one that was sent, with success false. The callback must
        // be set.
        callback(success, stored);
    };
    Call<ClanChatResponse>("clans/send", ClanChatSendMessagesRequest{clanId, messages}, std::move(onReply));
}

// leaderboards, players and heroes

void ServerHttpRequests::GetLeaderboard(const LeaderboardRequest& request,
                                        ReplyCallback<LeaderboardResponse> callback) {
    Call<LeaderboardResponse>("leaderboard/get", request, std::move(callback));
}

void ServerHttpRequests::ReportLeaderboard(const LeaderboardReportRequest& request, SuccessCallback callback) {
    Call("leaderboard/report", request, std::move(callback));
}

void ServerHttpRequests::SetPlayerEmail(const std::string& email, SuccessCallback callback) {
    Call("player/setemail", SetEmailRequest{email}, std::move(callback));
}

void ServerHttpRequests::DeletePlayer(const std::string& playerId, SuccessCallback callback) {
    Call("player/delete", ClanDeleteRequest{playerId}, std::move(callback));
}

void ServerHttpRequests::GetHeroes(const std::vector<std::string>& ids, ReplyCallback<HeroesResponse> callback) {
    Call<HeroesResponse>("hero/get", PlayersRequest{ids}, std::move(callback));
}

// league and hall of fame

void ServerHttpRequests::GetLeagueBucket(const LeagueBucketRequest& request,
                                         ReplyCallback<LeagueBucketResponse> callback) {
    Call<LeagueBucketResponse>("league/bucket", request, std::move(callback));
}

void ServerHttpRequests::GetSeasonWinners(const SeasonWinnersRequest& request,
                                          ReplyCallback<SeasonWinnersResponse> callback) {
    Call<SeasonWinnersResponse>("halloffame/seasonwinners", request, std::move(callback));
}

// clan war and raids

void ServerHttpRequests::ClanWarRecords(ReplyCallback<ClanWarRecordsResponse> callback) {
    Call<ClanWarRecordsResponse>("clanwar/getrecords", NoBody{}, std::move(callback));
}

void ServerHttpRequests::GetRaid(const std::string& clanId, ReplyCallback<RaidResponse> callback) {
    Call<RaidResponse>("raid/get", GetRaidRequest{clanId}, std::move(callback));
}

void ServerHttpRequests::SendRaidResult(const RaidResultRequest& request, SuccessCallback callback) {
    Call("raid/result", request, std::move(callback));
}

// PvP, reports, purchases and promo codes

void ServerHttpRequests::GetPvp(const PvpRequest& request, ReplyCallback<PvpResponse> callback) {
    Call<PvpResponse>("pvp/info", request, std::move(callback));
}

void ServerHttpRequests::GetPvpOpponents(const PvpOpponentsRequest& request,
                                         ReplyCallback<PvpOpponentsResponse> callback) {
    Call<PvpOpponentsResponse>("pvp/opponents", request, std::move(callback));
}

void ServerHttpRequests::SendPvpResult(const PvpResultRequest& request, ReplyCallback<PvpResponse> callback) {
    // Answers with the same type as GetPvp, so a caller can take in the state after a fight with
    // the code that handles the first load.
    Call<PvpResponse>("pvp/result", request, std::move(callback));
}

void ServerHttpRequests::ReportCheater(const CheatReportRequest& request, ReplyCallback<CheatReportResponse> callback) {
    Call<CheatReportResponse>("report/cheater", request, std::move(callback));
}

void ServerHttpRequests::StartInApp(const PurchaseVerificationRequest& request,
                                    ReplyCallback<ValidatePurchaseResponse> callback) {
    // Start asks for errors to be shown, while ValidateInApp, with the same request and reply
    // types, leaves that option at its default.
    Call<ValidatePurchaseResponse>("purchases/start", request, std::move(callback), {.ShowError = true});
}

void ServerHttpRequests::ValidateInApp(const PurchaseVerificationRequest& request,
                                       ReplyCallback<ValidatePurchaseResponse> callback) {
    Call<ValidatePurchaseResponse>("purchases/validate", request, std::move(callback));
}

void ServerHttpRequests::RedeemPromoCode(const std::string& code, ReplyCallback<RedeemPromoCodeResponse> callback) {
    Call<RedeemPromoCodeResponse>("promocodes/redeem", RedeemPromoCodeRequest{code}, std::move(callback));
}

// settings

void ServerHttpRequests::CheckServer(ReplyCallback<VersionResponse> callback, int timeout) {
    // The reply can arrive after this object has gone, so the callback holds a handle that can be
    // tested instead of a bare this.
    Handle<ServerHttpRequests> self(this);
    ReplyCallback<VersionResponse> onReply = [self, callback = std::move(callback)](const VersionResponse* reply,
                                                                                    bool success) {
        // The second argument is not success: it is true only when the call failed and
        // IsServerError says so. False therefore covers a success, another kind of failure, and a
        // requests object that no longer exists. The handle is tested before IsServerError is
        // called through it. The callback must be set.
        callback(reply, !success && self && self->IsServerError());
    };
    Call<VersionResponse>("settings/version", std::string(EmptyObject), std::move(onReply), {.Timeout = timeout});
}

void ServerHttpRequests::Ping(SuccessCallback callback, int timeout) {
    // Uses the same path and body as CheckServer but turns ProcessEnvelope off and reports only
    // success, so the caller gets no version from it.
    Call("settings/version", std::string(EmptyObject), std::move(callback),
         {.Timeout = timeout, .ProcessEnvelope = false});
}

}
