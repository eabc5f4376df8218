#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/Json.h"
#include "meta/server_client/ServerConnectionConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// An account found on a server by "auth/lookup".
struct LookupAccount {
    std::string PlayerId;
    std::string Name;
    std::int32_t Avatar = 0;
    std::int32_t Power = 0;
    std::int32_t Level = 0;  ///< Main-campaign level.
    std::int32_t Timestamp = 0;

    bool IsEmpty() const { return PlayerId.empty(); }
};

/// The reply of GET "servers".
struct ServersListResponse {
    std::vector<ServerConnectionConfig::GameServerData> Servers;
};

/// The game servers this device knows, which one is active, the regional proxy in use, the accounts found on other
/// servers, the offer of a newly opened server and the last switch. Process-wide; its state is one JSON record in the
/// preferences under "SERVER_REGISTRY", loaded on first use. Main thread only.
class ServerRegistry {
public:
    using GameServerData = ServerConnectionConfig::GameServerData;
    using RegionalProxy = ServerConnectionConfig::RegionalProxy;

    /// The lookup result of one server.
    struct AccountEntry {
        std::string ServerName;
        bool Checked = false;
        LookupAccount Account;  ///< Empty: no account there.
    };

    /// The saved record.
    struct State {
        std::string SelectedServer;  ///< The pinned server; empty is the region's default.
        bool LegacyMigrationDone = false;
        std::string RegionalProxy;  ///< Empty: direct routing.
        std::string PlayerRegion;
        std::vector<GameServerData> Servers;
        std::string ServersToken;
        std::vector<AccountEntry> Accounts;
        std::string NewServer;
        bool OfferOpened = false;
        std::string SwitchFromServer;
        std::string SwitchFromPlayerId;
        std::int32_t SwitchedAt = 0;  ///< Unix seconds.
    };

    static constexpr const char* Key = "SERVER_REGISTRY";
    static constexpr const char* LegacyServerName = "Production";
    static constexpr bool IncludeDev = false;

    /// Raised after every change of the proxy in use, so that analytics re-reads its host.
    static engine::Event<>& AmplitudeHostChanged();

    static State& Data();
    static void Save();

    // Servers
    //
    // The look-ups that hand out a pointer or a reference point into the saved list or the asset, and copy nothing:
    // they serve what runs before every analytics event. What they hand out lives until the next change of the
    // server list (ApplyServers) or of the registry's record; the copying forms are for everyone else.

    /// The saved servers, then those of the asset that the saved list lacks.
    static std::vector<GameServerData> GetServers();
    static std::optional<GameServerData> Find(const std::string& name);
    /// Null for an empty or unknown name.
    static const GameServerData* FindServer(std::string_view name);
    static GameServerData ActiveServer();
    /// The pinned server, else the region's, else the asset's current one; the asset's first when that is unknown.
    static const GameServerData& ActiveServerData();
    static std::string MainUrl();
    static std::string SaveUrl();
    static const std::string& DefaultServerName();
    /// The last enabled server of the player's region among GetServers; empty when none.
    static const std::string& RegionalServerForPlayer();
    static bool IsForPlayerRegion(const GameServerData* server);

    // Pinning
    static const std::string& PinnedServer();
    static void SetActiveServer(const std::string& name);
    static void PinActiveServer();
    static void ClearActiveServerOverride();
    static void EnsureLegacyServerPin();

    // Regions and proxies
    static std::string PlayerRegion();
    static void UpdatePlayerRegion();
    static void ApplyRegionRouting();
    static void RouteForRegion();
    static void ApplyRegion(const std::string& region);
    /// None when the active server lists no proxy of that name.
    static std::optional<RegionalProxy> GetRegionalProxy(const std::string& name);
    /// The same without the copy: null when the active server lists no proxy of that name.
    static const RegionalProxy* FindRegionalProxy(std::string_view name);
    static std::optional<RegionalProxy> ActiveRegionalProxy();
    /// The proxy in use, null for direct routing.
    static const RegionalProxy* ActiveRegionalProxyData();
    static bool SwitchToRegionalProxy(const std::string& name, bool resetToGlobalIfNotFound);
    /// Returns whether a proxy was in use.
    static bool RemoveRegionalProxy();
    static std::vector<std::pair<std::string, std::string>> BuildRegionDiagnosticProps();
    /// The same, as the parameters of an analytics event.
    static engine::Json RegionDiagnosticJson();

    // Realtime hub
    static std::string SignalUrl();
    /// The active server's name while a proxy is in use.
    static std::optional<std::string> SignalTargetServer();

    // Server list
    static void OnServersToken(const std::string& token);
    static void RefreshFromServer(const std::string& token);
    static void ApplyServers(const std::vector<GameServerData>& servers);

    // The new-server offer
    static bool HasOffer();
    static bool WasOpened();
    static std::optional<GameServerData> PendingServer();
    static void MarkOpened();
    static void DiscardOffer();
    static void Consume();
    static bool IsPending(const std::string& name);

    // Accounts
    static const std::vector<AccountEntry>& GetAccounts();
    static const AccountEntry* GetAccount(const std::string& serverName);
    static void SetAccount(const std::string& serverName, const std::optional<LookupAccount>& account);

    // The last switch
    static const std::string& SwitchFromServer();
    static const std::string& SwitchFromPlayerId();
    static std::int32_t SwitchedAt();

private:
    static void ReportMissingServer(const std::string& name);
    static void OfferNewServer(const GameServerData& server);
    static const std::vector<GameServerData>& AssetServers();
    static void OnServersDownloaded(const std::string& token, const ServersListResponse& reply, bool success);
};

}
