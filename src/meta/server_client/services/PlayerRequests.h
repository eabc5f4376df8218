#pragma once

#include "engine/scene/Routine.h"
#include "meta/pvp/PvpConfig.h"
#include "meta/server_client/ServerComponent.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IRandom;
class TimeComponent;
struct FriendInfo;
struct PlayersResponse;
struct UpdatePlayerInfoResponse;

/// Gives every screen the public card of any player by id. A lookup never waits: it answers from memory, else from
/// the device's copy, else with an empty card, and refreshes the card from the server behind the caller's back, many
/// cards in one request. The player's own card is always made from the profile, and bots' cards from their ids.
/// The service also publishes the player's own card and hero, sends the e-mail address and deletes the account.
class PlayerRequests final : public ServerComponent {
public:
    using CardCallback = PublicPlayerInfo::UpdateCompleted;

    /// Seconds of server time between two refreshes of one card.
    static constexpr int SyncDataTimeInteval = 20;
    /// Seconds of real time between the last request to publish and the publication.
    static constexpr float UpdateInfoDelay = 1.0f;
    /// Seconds of real time that refreshes wait for each other, to travel in one request.
    static constexpr float BatchDelay = 0.2f;

    /// One card a player, shared with every caller, kept while the service lives.
    std::map<std::string, Ref<PublicPlayerInfo>, std::less<>> CacheShortPlayerInfo;
    RoutineHandle UpdateInfoRoutine;
    bool HeroInfoDirty = false;
    double UpdateInfoSendTime = 0;
    std::string LastSentHeroJson;
    RoutineHandle SendRequestRoutine;
    std::vector<Ref<PublicPlayerInfo>> PlayersForRequest;

    TimeComponent& Time() const;

    /// Null for an empty id.
    Ref<PublicPlayerInfo> GetShortPlayerInfo(std::string_view playfabId);
    /// A friend's card, with the energy gifts the friend has waiting.
    Ref<PublicPlayerInfo> GetShortPlayerInfo(const FriendInfo& friendInfo);
    /// The card at once; a server refresh when one is due, or always when forced. The callback runs when the
    /// refresh arrives, and never when it fails.
    Ref<PublicPlayerInfo> UpdateShortPlayerInfo(std::string_view playfabId, CardCallback onCompleted = {},
                                                bool force = false);
    /// Publishes the player's own card a second after the last ask, with the hero when any ask wanted it.
    void UpdatePlayerInfo(bool withHeroInfo);
    void OnMainMenuLoaded();
    void SetPlayerEmail(const std::string& email, std::function<void(bool success)> callback);
    /// Deletes the cloud save and the server's record; the callback gets the two outcomes in that order.
    void DeletePlayer(std::function<void(bool save, bool server)> onCompleted);

    static std::string GetKey(std::string_view playfabId);
    /// Keeps the card on the device.
    void Save(const PublicPlayerInfo& card);
    void FillBotInfo(PublicPlayerInfo& card);
    static int GetBotLikes(const PvpConfig::BotsConfig& bots, int power, IRandom& random);

    static Routine SendPlayerInfo(Ref<PlayerRequests> self);
    static Routine RequestsPlayersInfo(Ref<PlayerRequests> self);

private:
    Ref<PublicPlayerInfo> CachedOrStoredCard(std::string_view playfabId);
    void FillOwnCard(PublicPlayerInfo& card);
    bool IsOwnId(std::string_view playfabId) const;
    void QueueRefresh(const Ref<PublicPlayerInfo>& card, CardCallback onCompleted);
    void OnPlayersReply(const std::vector<Ref<PublicPlayerInfo>>& batch, const PlayersResponse* reply, bool success);
    void TakeServerCard(const std::vector<Ref<PublicPlayerInfo>>& batch, const PublicPlayerInfo& served);
    void Publish();
    std::optional<std::string> HeroTextToSend();
    void OnPublished(const std::optional<std::string>& heroText, const UpdatePlayerInfoResponse* reply, bool success);
};

}
