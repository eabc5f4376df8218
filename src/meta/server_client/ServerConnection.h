#pragma once

#include "meta/profile/IProfileComponent.h"

#include <functional>

namespace game {

class NoInternetConnectionBlocker;
class ServerConnectionConfig;
class ServerHttpRequests;
class SignalRequests;
class FriendsRequests;
class ClanRequests;
class LeaderboardRequests;
class PlayerRequests;
class HeroRequests;
class StatisticsRequests;

/// The profile's door to the game server: it owns the profile's transport client and one instance of every request
/// service, binds them to the profile, forwards the lifecycle calls that they need, and answers whether the device has
/// internet and trusted server time. Feature code reaches the server only through these services.
class ServerConnection final : public IProfileComponent {
public:
    ServerConnection();

    FriendsRequests& Friends() const { return *_friends; }
    ClanRequests& Clan() const { return *_clan; }
    LeaderboardRequests& Leaderboards() const { return *_leaderboards; }
    PlayerRequests& Players() const { return *_players; }
    HeroRequests& Heroes() const { return *_heroes; }
    StatisticsRequests& Statistics() const { return *_statistics; }
    SignalRequests& Signals() const { return *_signals; }
    ServerHttpRequests& Requests() const { return *_requests; }

    Handle<PlayerProfile> Profile() const { return _profile; }
    static const ServerConnectionConfig& Config();

    bool HasInternetAndTrustedTime() const;
    /// Shows one no-connection blocker while internet or trusted time is missing. A callback hears, when the blocker
    /// closes, whether both are back; without a blocker it hears true at once. Returns the blocker or none.
    Handle<NoInternetConnectionBlocker> CheckInternetAndServerTime(std::function<void(bool)> callback = {});
    Handle<NoInternetConnectionBlocker> Blocker() const { return _noInternetConnectionBlocker; }

    /// Closes the realtime hub.
    void Deinit();

    void Init(ProfileComponentModelContainer& data, const ProfileConfigs& configs) override;
    void Load() override;
    void GameStart() override;
    void UpdateVersion(const std::string& from, const std::string& to) override;
    void BeforeSave() override;
    void ReturnAfterLongPause() override;
    void BeforeMainMenuLoaded() override;
    void OnMainMenuLoaded() override;
    void OnBattleLoaded() override;
    void SetProfile(PlayerProfile& profile) override;

private:
    Ref<FriendsRequests> _friends;
    Ref<ClanRequests> _clan;
    Ref<LeaderboardRequests> _leaderboards;
    Ref<PlayerRequests> _players;
    Ref<HeroRequests> _heroes;
    Ref<StatisticsRequests> _statistics;
    Ref<SignalRequests> _signals;
    Ref<ServerHttpRequests> _requests;
    Handle<NoInternetConnectionBlocker> _noInternetConnectionBlocker;
    Handle<PlayerProfile> _profile;
};

}
