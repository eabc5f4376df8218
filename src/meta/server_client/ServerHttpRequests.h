#pragma once

#include "engine/build_info/BuildInfo.h"
#include "engine/net/Http.h"
#include "engine/object/Log.h"
#include "engine/object/Object.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "meta/server_client/AuthMessages.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/ClanWarMessages.h"
#include "meta/server_client/FriendsMessages.h"
#include "meta/server_client/HttpRetry.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/LeagueMessages.h"
#include "meta/server_client/PlayerMessages.h"
#include "meta/server_client/PvpMessages.h"
#include "meta/server_client/RaidMessages.h"
#include "meta/server_client/ShopMessages.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

class PlayerProfile;
class ServerConnectionConfig;
struct ClanWarRecordsResponse;
struct ServersListResponse;
struct VersionResponse;

/// The options of one request; the defaults serve most of the catalogue.
struct CallOptions {
    bool ShowError = false;       ///< Failures show the "server.error" toast.
    bool SaveServer = false;      ///< Sent to the save host, with the save time-out.
    int Timeout = -1;             ///< Whole seconds; -1 takes the configuration's default.
    bool ProcessEnvelope = true;  ///< The reply's headers steer time, maintenance and the server list.
    std::optional<HttpRetry> Retry;
};

/// Stands for a request without a body: the empty text is sent.
struct NoBody {};

/// The reply of the paths that answer nothing but success.
struct EmptyResponse {};

/// The client of the game server's HTTP JSON API. Every request goes through Call, which refuses a player who is not
/// logged in, answers from a cache or joins an identical request in flight, posts the body with the client's headers,
/// retries under the caller's policy, reads the envelope of the reply and parses it. Replies arrive on the main thread,
/// in a later frame. Hold a client by Ref: a request in flight keeps its client alive until it completes.
class ServerHttpRequests final : public Object {
public:
    /// A parsed reply: null when the request failed.
    template <class T>
    using ReplyCallback = std::function<void(const T* reply, bool success)>;
    using SuccessCallback = std::function<void(bool success)>;
    using TextCallback = std::function<void(const std::string& text, bool success)>;

    struct CachedRule {
        bool UseIfOffline = false;  ///< A stored reply is served, however old, while the device is offline.
        float CacheTime = 0.0f;     ///< Seconds a stored reply stays fresh.
    };

    struct CachedItem {
        std::string Response;
        double ExpirationTime = 0.0;  ///< Real seconds since start-up.
        std::string Body;             ///< The request it answers: long bodies share keys by their hash.
    };

    static constexpr std::size_t MaxErrorLength = 100;
    static constexpr std::size_t CompressRequestMinBytes = 512;
    /// Cache keys hold bodies up to this length whole.
    static constexpr std::size_t MaxKeyBodyLength = 200;
    static const std::vector<std::string> CompressedRequestPaths;
    /// The text key of the toast that a failed request shows when its caller asks.
    static const char* const ServerErrorKey;

    /// A client of the active server.
    ServerHttpRequests();
    /// A client of other hosts: either may be empty.
    ServerHttpRequests(std::string customHost, std::string customSaveHost);

    /// Binds the client to its profile; requests are refused while its player id is "Local".
    void Init(PlayerProfile& profile);

    /// The generic request: Body is NoBody, a ready JSON text, or a described record.
    template <class T, class Body>
    void Call(std::string path, const Body& data, ReplyCallback<T> callback, const CallOptions& options = {});
    /// For the paths whose reply carries nothing to read.
    template <class Body>
    void Call(std::string path, const Body& data, SuccessCallback callback, const CallOptions& options = {});

    /// The cache and merging step, with the body already in text.
    void CacheWrapper(const std::string& host, const std::string& path, const std::string& body, int timeout,
                      TextCallback callback, bool ignoreInternetCheck, bool showError, bool processEnvelope,
                      const std::optional<HttpRetry>& retry);
    /// Short bodies are kept whole; longer ones by a hash, and merged requests and stored replies compare their
    /// whole bodies besides.
    static std::string GetCacheKey(const std::string& path, const std::string& body);
    /// Drops the stored replies whose keys begin with one of these.
    void ResetCache(const std::vector<std::string>& pathPrefixes);
    std::string GetHost(bool saveServer) const;
    /// GET of the server list from the save host: no headers, no envelope, no cache, no retry.
    void GetServers(bool includeDev, std::function<void(const ServersListResponse& reply, bool success)> callback);

    void SetAuthToken(std::string token);
    void ClearAuthToken();
    const std::string& JwtAuthToken() const { return _jwtAuthToken; }

    /// Null after a success.
    const std::optional<std::string>& LastError() const { return _lastError; }
    std::int64_t LastResponseCode() const { return _lastResponseCode; }
    engine::HttpResult LastResult() const { return _lastResult; }
    /// The bound profile's player id, else the stored current player id.
    std::string PlayfabId() const;
    static bool HasInternet();
    static const ServerConnectionConfig& Config();
    /// True unless the last exchange succeeded, or failed as a connection error without a status.
    bool IsServerError() const;

    const std::string& Token() const { return _token; }
    const std::string& Version() const { return _version; }
    const std::string& CustomHost() const { return _customHost; }
    /// The agreements country code stored on the device, else empty.
    static std::string Country();

    /// The major, minor and patch numbers as one: 1.23.4 gives 1234.
    static int GetAppVersionInt(const std::string& version);

    /// Stops sending and aborts whatever is in flight, whose callers then hear nothing.
    static void OnApplicationQuit();
    static void CancelAllRequests();
    static bool IsQuitting();

    // The endpoint catalogue. Every request of the game server's API has its method here; feature code never builds
    // a path. Where a group's bodies belong to the feature that sends them, the method takes them as types.

    // auth
    void LoginByDevice(const std::string& deviceId, ReplyCallback<AuthResponse> callback);
    void LinkSocial(const LinkSocialRequest& request, ReplyCallback<LinkSocialResponse> callback,
                    std::optional<HttpRetry> retry = {});
    void RelinkSocial(const RelinkSocialRequest& request, ReplyCallback<RelinkSocialResponse> callback,
                      std::optional<HttpRetry> retry = {});
    void UnlinkSocial(AuthProviderType providerType, ReplyCallback<UnlinkSocialResponse> callback,
                      std::optional<HttpRetry> retry = {});
    void GetLinkedSocials(ReplyCallback<LinkedSocialsResponse> callback, std::optional<HttpRetry> retry = {});
    /// "auth/lookup", without the envelope.
    template <class Response, class Request>
    void Lookup(const Request& request, ReplyCallback<Response> callback) {
        Call<Response>("auth/lookup", request, std::move(callback), {.ProcessEnvelope = false});
    }
    /// "auth/swapdevice", without the envelope.
    template <class Request>
    void SwapDevice(const Request& request, ReplyCallback<AuthResponse> callback);

    // friends
    void FindFriends(const std::string& text, std::int32_t level, ReplyCallback<FindFriendResponse> callback,
                     bool showError);
    void GetFriends(bool needSuggestions, const std::vector<std::string>& excludeSuggestions,
                    ReplyCallback<GetFriendsResponse> callback);
    /// Success is a reply of Success or FriendMaxFriends; unless silent, a toast tells how it went.
    void InviteFriend(const std::string& playerId, SuccessCallback callback, bool silent = false);
    void AcceptFriend(const std::string& playerId, ReplyCallback<FriendAcceptResponse> callback);
    void RemoveFriend(const std::string& playerId, ReplyCallback<FriendInfo> callback);
    void SendEnergy(const std::string& playerId, SuccessCallback callback);
    void LikePlayer(const std::string& playerId, std::int32_t count, ReplyCallback<LikeResponse> callback);

    // clans
    void FindClans(const std::string& name, std::int32_t level, std::int32_t season, std::int32_t basket,
                   std::int32_t power, ReplyCallback<ClanFindResponse> callback, bool showError);
    void GetClanJoinOffer(std::int32_t level, std::int32_t power, std::int32_t count,
                          ReplyCallback<ClanJoinOfferResponse> callback);
    void RecruitClan(const std::string& clanId, ReplyCallback<ClanRecruitResponse> callback);
    void UpdateClan(const ClanInfo& clan, SuccessCallback callback);
    void GetClanInfo(const GetClanInfoRequest& request, ReplyCallback<ClanInfo> callback);
    void GetClansInfo(const std::vector<std::string>& ids, ReplyCallback<GetClansInfoResponse> callback);
    void ReportClanPoints(const ClanPointsRequest& request, SuccessCallback callback);
    void ReportClanCoins(const ClanCoinsRequest& request, SuccessCallback callback);
    void ReportClanFee(const ClanFeeRequest& request, SuccessCallback callback);
    void ClanChangeLeader(const std::string& newLeaderId, const std::string& clanId, SuccessCallback callback);
    void ClanSetOfficer(const std::string& clanId, const std::string& playerId, SuccessCallback callback);
    void GetClanInvitations(ReplyCallback<ClanInvitationResponse> callback);
    void CreateClan(const ClanInfo& clan, ReplyCallback<ClanInfo> callback);
    void KickFromClan(const std::string& clanId, const std::string& playerId, SuccessCallback callback);
    void InviteToClan(const std::string& clanId, const std::string& playerId, SuccessCallback callback);
    void AcceptClanInvitation(const std::string& clanId, const std::string& playerId,
                              ReplyCallback<ClanMember> callback);
    void RemoveClanInvite(const std::string& clanId, const std::string& playerId, ReplyCallback<ClanMember> callback);
    void GetClanMembers(const std::string& clanId, ReplyCallback<ClanMemberResponse> callback);
    void GetClanApplications(const std::string& clanId, ReplyCallback<ClanMemberResponse> callback);
    void GetClanChatMessages(const std::string& clanId, const std::string& playerId,
                             ReplyCallback<ClanChatResponse> callback);
    void GetClanGifts(const std::string& clanId, const std::string& playerId, ReplyCallback<ClanGiftResponse> callback);
    /// The callback gets the message as the server stored it: on success the reply's first message is copied over
    /// the one sent.
    void SendClanChatMessage(const std::string& clanId, const ClanMessage& message,
                             std::function<void(bool success, const ClanMessage& stored)> callback);
    /// The same for several: each message of the reply is copied over the first sent one with its Timestamp.
    void SendClanChatMessages(const std::string& clanId, const std::vector<ClanMessage>& messages,
                              std::function<void(bool success, const std::vector<ClanMessage>& stored)> callback);
    /// "clans/purchases": the player's purchases that give the clan gifts, as the payments record them. The callback
    /// gets the clan's gift list, or null when no reply came.
    template <class Purchase>
    void SendPurchaseToClan(const std::string& clanId, const std::string& playerId,
                            const std::vector<Purchase>& purchases,
                            std::function<void(const std::vector<ClanGift>* gifts)> callback);

    // leaderboards, players and heroes
    void GetLeaderboard(const LeaderboardRequest& request, ReplyCallback<LeaderboardResponse> callback);
    void ReportLeaderboard(const LeaderboardReportRequest& request, SuccessCallback callback);
    /// "player/update"; its request body carries the public card.
    template <class Request>
    void UpdatePlayerInfo(const Request& request, ReplyCallback<UpdatePlayerInfoResponse> callback) {
        Call<UpdatePlayerInfoResponse>("player/update", request, std::move(callback));
    }
    void SetPlayerEmail(const std::string& email, SuccessCallback callback);
    /// "player/get"; the reply holds public cards.
    template <class Response>
    void GetPlayers(const std::vector<std::string>& ids, ReplyCallback<Response> callback) {
        Call<Response>("player/get", PlayersRequest{ids}, std::move(callback));
    }
    void DeletePlayer(const std::string& playerId, SuccessCallback callback);
    void GetHeroes(const std::vector<std::string>& ids, ReplyCallback<HeroesResponse> callback);

    // league and hall of fame
    void GetLeagueBucket(const LeagueBucketRequest& request, ReplyCallback<LeagueBucketResponse> callback);
    void GetSeasonWinners(const SeasonWinnersRequest& request, ReplyCallback<SeasonWinnersResponse> callback);

    // clan war, whose map and season records come with the clan war; and raids
    /// A synchronous request waits 10 s at most, others the default time-out.
    template <class Response>
    void ClanWarGet(const ClanWarGetRequest& request, bool synchronous, ReplyCallback<Response> callback) {
        Call<Response>("clanwar/get", request, std::move(callback), {.Timeout = synchronous ? 10 : -1});
    }
    void ClanWarRecords(ReplyCallback<ClanWarRecordsResponse> callback);
    template <class Response>
    void ClanWarMove(const ClanWarRequest& request, ReplyCallback<Response> callback) {
        Call<Response>("clanwar/moveto", request, std::move(callback));
    }
    void GetRaid(const std::string& clanId, ReplyCallback<RaidResponse> callback);
    void SendRaidResult(const RaidResultRequest& request, SuccessCallback callback);

    // PvP, reports, purchases and promo codes
    void GetPvp(const PvpRequest& request, ReplyCallback<PvpResponse> callback);
    void GetPvpOpponents(const PvpOpponentsRequest& request, ReplyCallback<PvpOpponentsResponse> callback);
    void SendPvpResult(const PvpResultRequest& request, ReplyCallback<PvpResponse> callback);
    void ReportCheater(const CheatReportRequest& request, ReplyCallback<CheatReportResponse> callback);
    /// Shows the "server.error" toast on failure.
    void StartInApp(const PurchaseVerificationRequest& request, ReplyCallback<ValidatePurchaseResponse> callback);
    void ValidateInApp(const PurchaseVerificationRequest& request, ReplyCallback<ValidatePurchaseResponse> callback);
    void RedeemPromoCode(const std::string& code, ReplyCallback<RedeemPromoCodeResponse> callback);

    // the web shop, whose bodies come with the payments
    /// Shows the "server.error" toast on failure.
    template <class Response, class Request>
    void CreateXsollaToken(const Request& request, ReplyCallback<Response> callback) {
        Call<Response>("xsolla/token", request, std::move(callback), {.ShowError = true});
    }
    template <class Response, class Request>
    void GetXsollaStatus(const Request& request, ReplyCallback<Response> callback) {
        Call<Response>("xsolla/status", request, std::move(callback));
    }
    template <class Response>
    void GetXCoinBalance(ReplyCallback<Response> callback) {
        Call<Response>("xcoin/balance", std::string("{}"), std::move(callback));
    }
    template <class Response, class Request>
    void SpendXCoin(const Request& request, ReplyCallback<Response> callback, CallOptions options = {}) {
        Call<Response>("xcoin/spend", request, std::move(callback), std::move(options));
    }
    template <class Request>
    void ReportXCoinPurchases(const Request& request, SuccessCallback callback) {
        Call("xcoin/purchasesreported", request, std::move(callback));
    }

    // save, all on the save host; the bodies come with the cloud save
    template <class Response, class Request>
    void SavePlayerData(const Request& request, ReplyCallback<Response> callback) {
        Call<Response>("save/save", request, std::move(callback), {.SaveServer = true});
    }
    template <class Response>
    void LoadPlayerData(ReplyCallback<Response> callback) {
        Call<Response>("save/load", NoBody{}, std::move(callback), {.SaveServer = true});
    }
    template <class Response, class Request>
    void MakeSnapshot(const Request& request, ReplyCallback<Response> callback) {
        Call<Response>("save/makesnapshot", request, std::move(callback), {.SaveServer = true});
    }
    template <class Response>
    void DeletePlayerData(ReplyCallback<Response> callback) {
        Call<Response>("save/delete", NoBody{}, std::move(callback), {.SaveServer = true});
    }
    template <class Response, class Request>
    void CheckOwner(const Request& request, ReplyCallback<Response> callback) {
        Call<Response>("save/checkOwner", request, std::move(callback), {.SaveServer = true});
    }

    // settings
    /// Fills AppVersion, Platform, Country and DeviceId of the request, which comes with the overrides.
    template <class Response, class Request>
    void GetConfigOverride(Request request, ReplyCallback<Response> callback) {
        request.AppVersion = engine::BuildInfo::Version();
        request.Platform = _platform;
        request.Country = Country();
        request.DeviceId = _token;
        Call<Response>("settings/configoverrideget", request, std::move(callback));
    }
    /// The callback's flag is true only when the server itself answered with an error.
    void CheckServer(ReplyCallback<VersionResponse> callback, int timeout);
    /// A probe that never feeds the envelope.
    void Ping(SuccessCallback callback, int timeout);

private:
    /// One request among its attempts.
    struct Exchange {
        std::string Host;
        std::string Path;
        std::string Body;
        int Timeout = 0;
        TextCallback Callback;
        bool ShowError = false;
        bool ProcessEnvelope = true;
        std::optional<HttpRetry> Retry;
        bool IgnoreInternetCheck = false;
        AttemptInfo Attempt;
        std::string SentToken;  ///< The session token that this attempt carried.
    };

    /// The callers that wait for one request, with the body that they all sent.
    struct Operation {
        std::string Body;
        std::vector<TextCallback> Callbacks;
    };

    void CallText(const std::string& path, const std::string& body, TextCallback callback, const CallOptions& options);
    /// The last step of Call in text form: the JSON to read, or nothing when the caller gets failure.
    std::optional<engine::Json> TakeReply(const std::string& text, bool success);
    void SetLastError(std::optional<std::string> error);
    void RefuseBlocked(bool showError);
    bool CanSendRequests() const;

    void BuildCachedRules();
    std::optional<std::string> FreshCachedReply(const std::string& path, const std::string& key,
                                                const std::string& body) const;
    void CompleteOperation(const std::string& path, const std::string& key, const std::string& text, bool success);

    void JsonPost(Exchange exchange);
    engine::HttpFields BuildHeaders() const;
    void OnAttemptEnded(Exchange exchange, const engine::HttpResponse& response);
    bool ShouldRetry(const Exchange& exchange, const engine::HttpResponse& response) const;
    void Resend(Exchange exchange, const std::string& error);
    void ReportFailure(const Exchange& exchange, const engine::HttpResponse& response);
    /// Whether a 401 belongs to an older session than the current one.
    bool IsStaleUnauthorized(const Exchange& exchange) const;

    template <class Body>
    static std::string BodyText(const Body& data);
    /// A text of the given key over the screen, as the menu shows passing messages.
    static void ShowToast(const char* key);

    std::string _token;
    std::string _customHost;
    std::string _customSaveHost;
    std::string _version;
    std::string _platform;
    std::string _buildNumber;
    std::string _timestamp;
    std::string _jwtAuthToken;
    std::int64_t _lastResponseCode = 0;
    engine::HttpResult _lastResult = engine::HttpResult::InProgress;
    std::optional<std::string> _lastError;
    Handle<PlayerProfile> _profile;
    bool _gateBound = false;  ///< Init bound the send gate to the profile.
    std::map<std::string, Operation> _currentOperations;
    std::map<std::string, CachedItem> _cachedResponses;
    std::optional<std::map<std::string, CachedRule>> _cachedRules;
};

template <class Request>
void ServerHttpRequests::SwapDevice(const Request& request, ReplyCallback<AuthResponse> callback) {
    Call<AuthResponse>("auth/swapdevice", request, std::move(callback), {.ProcessEnvelope = false});
}

template <class Purchase>
void ServerHttpRequests::SendPurchaseToClan(const std::string& clanId, const std::string& playerId,
                                            const std::vector<Purchase>& purchases,
                                            std::function<void(const std::vector<ClanGift>* gifts)> callback) {
    const engine::Json request = engine::Json::MakeObject(
        {{"Id", clanId}, {"PlayerId", playerId}, {"Purchases", engine::Serializer::Write(purchases)}});
    ReplyCallback<ClanGiftResponse> onReply = [callback = std::move(callback)](const ClanGiftResponse* reply, bool) {
        callback(reply ? &reply->Gifts : nullptr);
    };
    Call<ClanGiftResponse>("clans/purchases", request.Dump(), std::move(onReply));
}

template <class Body>
std::string ServerHttpRequests::BodyText(const Body& data) {
    if constexpr (std::is_same_v<Body, NoBody>) {
        return {};
    } else if constexpr (std::is_convertible_v<const Body&, std::string>) {
        return std::string(data);
    } else {
        return engine::Serializer::Write(data).Dump();
    }
}

template <class T, class Body>
void ServerHttpRequests::Call(std::string path, const Body& data, ReplyCallback<T> callback,
                              const CallOptions& options) {
    // The exchange in flight keeps the client; what waits for it must not, or a request cut off at quit would leak.
    Handle<ServerHttpRequests> self(this);
    auto parse = [self, callback = std::move(callback)](const std::string& text, bool success) {
        std::optional<engine::Json> json = self ? self->TakeReply(text, success) : std::nullopt;
        if (!json) {
            callback(nullptr, false);
            return;
        }
        T reply{};
        try {
            engine::Serializer::Read(reply, *json);
        } catch (const std::exception& exception) {
            self->SetLastError(exception.what());
            engine::Log::Exception(exception);
            callback(nullptr, false);
            return;
        }
        callback(&reply, true);
    };
    CallText(path, BodyText(data), std::move(parse), options);
}

template <class Body>
void ServerHttpRequests::Call(std::string path, const Body& data, SuccessCallback callback,
                              const CallOptions& options) {
    ReplyCallback<EmptyResponse> onReply = [callback = std::move(callback)](const EmptyResponse*, bool success) {
        if (callback) {
            callback(success);
        }
    };
    Call<EmptyResponse>(std::move(path), data, std::move(onReply), options);
}

}
