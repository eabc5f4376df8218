#pragma once

#include "meta/profile/IProfileComponent.h"

#include <functional>

namespace game {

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
    Handle<PlayerProfile> _profile;
};

}
