#include "meta/server_client/ServerRegistry.h"

#include "core/assets/PlayerPrefs.h"
#include "engine/format/DateTime.h"
#include "engine/format/Locale.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/payments/Purchaser.h"
#include "meta/server_client/CurrentPlayerId.h"
#include "meta/server_client/SafeUrl.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "presentation/localisation/LocaleStringsConfig.h"
#include "presentation/localisation/SystemLanguage.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

std::optional<ServerRegistry::State> cache;
bool refreshRequested = false;
std::string requestedServersToken;
std::set<std::string> reportedMissingServers;
engine::Event<> amplitudeHostChanged;

ON_RESET {
    cache.reset();
    refreshRequested = false;
    requestedServersToken.clear();
    reportedMissingServers.clear();
    amplitudeHostChanged = {};
}

/// An unreadable record counts as none: the registry starts over rather than breaking every later look-up.
ServerRegistry::State LoadState() {
    const std::string text = engine::Preferences::GetString(ServerRegistry::Key);
    ServerRegistry::State state;
    if (text.empty()) {
        return state;
    }
    try {
        const engine::Json json = engine::Json::Parse(text);
        if (json.IsObject()) {
            engine::Serializer::Read(state, json);
        }
    } catch (const std::exception& exception) {
        engine::Log::Warning(std::string("[ServerRegistry] Stored state unreadable, starting over: ") +
                             exception.what());
        state = {};
    }
    return state;
}

engine::DateTime CreatedAtOf(const ServerRegistry::GameServerData& server) {
    return engine::DateTime::Parse(server.CreatedAt).value_or(engine::DateTime());
}

std::string StoredCountry() {
    return PlayerPrefsString("Agreements_Country").Value();
}

int UnixNow() {
    return static_cast<int>((engine::DateTime::UtcNow() - engine::DateTime::UnixEpoch()).TotalSeconds());
}

}

engine::Event<>& ServerRegistry::AmplitudeHostChanged() {
    return amplitudeHostChanged;
}

ServerRegistry::State& ServerRegistry::Data() {
    if (!cache) {
        cache = LoadState();
        if (cache->OfferOpened) {
            cache->NewServer.clear();
            cache->OfferOpened = false;
        }
    }
    return *cache;
}

void ServerRegistry::Save() {
    engine::Preferences::SetString(Key, engine::Serializer::Write(Data()).Dump());
    engine::Preferences::Flush();
}

const std::vector<ServerRegistry::GameServerData>& ServerRegistry::AssetServers() {
    return ServerConnectionConfig::Instance().Servers;
}

// Servers

std::vector<ServerRegistry::GameServerData> ServerRegistry::GetServers() {
    std::vector<GameServerData> known = Data().Servers;
    for (const GameServerData& server : AssetServers()) {
        const bool listed = std::ranges::any_of(known, [&](const auto& entry) { return entry.Name == server.Name; });
        if (!listed) {
            known.push_back(server);
        }
    }
    return known;
}

std::optional<ServerRegistry::GameServerData> ServerRegistry::Find(const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    const std::vector<GameServerData>* lists[] = {&Data().Servers, &AssetServers()};
    for (const std::vector<GameServerData>* list : lists) {
        const auto found = std::ranges::find(*list, name, &GameServerData::Name);
        if (found != list->end()) {
            return *found;
        }
    }
    return std::nullopt;
}

ServerRegistry::GameServerData ServerRegistry::ActiveServer() {
    const std::string name = Data().SelectedServer.empty() ? DefaultServerName() : Data().SelectedServer;
    if (std::optional<GameServerData> found = Find(name)) {
        return *found;
    }
    ReportMissingServer(name);
    return AssetServers().empty() ? GameServerData{} : AssetServers().front();
}

std::string ServerRegistry::MainUrl() {
    return ActiveServer().MainUrl;
}

std::string ServerRegistry::SaveUrl() {
    return ActiveServer().SaveUrl;
}

std::string ServerRegistry::DefaultServerName() {
    const std::string regional = RegionalServerForPlayer();
    return regional.empty() ? ServerConnectionConfig::Instance().CurrentServer : regional;
}

std::string ServerRegistry::RegionalServerForPlayer() {
    const std::string region = PlayerRegion();
    if (region.empty()) {
        return {};
    }
    const std::vector<GameServerData> known = GetServers();
    for (auto server = known.rbegin(); server != known.rend(); ++server) {
        if (server->Enabled && !server->Dev && !server->Region.empty() &&
            engine::Text::EqualsIgnoreCase(server->Region, region)) {
            return server->Name;
        }
    }
    return {};
}

bool ServerRegistry::IsForPlayerRegion(const GameServerData* server) {
    if (!server) {
        return false;
    }
    if (server->Region.empty()) {
        return true;
    }
    const std::string region = PlayerRegion();
    return !region.empty() && engine::Text::EqualsIgnoreCase(region, server->Region);
}

void ServerRegistry::ReportMissingServer(const std::string& name) {
    if (!reportedMissingServers.insert(name).second) {
        return;
    }
    const std::string fallback = AssetServers().empty() ? std::string() : AssetServers().front().Name;
    engine::Log::Error("[ServerRegistry] Server '" + name + "' not found in registry or asset, falling back to '" +
                       fallback + "'");
    Analytics::SendTechEvent("ServerFallback", engine::Json::MakeObject({{"Missing", name}, {"Fallback", fallback}}));
}

// Pinning

const std::string& ServerRegistry::PinnedServer() {
    return Data().SelectedServer;
}

void ServerRegistry::SetActiveServer(const std::string& name) {
    if (IsPending(name)) {
        Consume();
    }
    const std::string current = ActiveServer().Name;
    if (!current.empty() && current != name) {
        const std::string playerId = CurrentPlayerId::Stored();
        Data().SwitchFromServer = current;
        Data().SwitchFromPlayerId = playerId == CurrentPlayerId::LocalId ? std::string() : playerId;
        Data().SwitchedAt = UnixNow();
    }
    Data().SelectedServer = name;
    Save();
}

void ServerRegistry::PinActiveServer() {
    const std::string active = ActiveServer().Name;
    if (Data().SelectedServer.empty() && !active.empty()) {
        SetActiveServer(active);
    }
}

void ServerRegistry::ClearActiveServerOverride() {
    Data().SelectedServer.clear();
    Save();
}

void ServerRegistry::EnsureLegacyServerPin() {
    if (Data().LegacyMigrationDone) {
        return;
    }
    if (Data().SelectedServer.empty() && engine::Preferences::HasKey("AppVersion")) {
        Data().SelectedServer = LegacyServerName;
    }
    Data().LegacyMigrationDone = true;
    Save();
}

// Regions and proxies

std::string ServerRegistry::PlayerRegion() {
    return Data().PlayerRegion.empty() ? StoredCountry() : Data().PlayerRegion;
}

void ServerRegistry::UpdatePlayerRegion() {
    const std::string country = StoredCountry();
    if (!country.empty() && country != Data().PlayerRegion) {
        Data().PlayerRegion = country;
    }
}

void ServerRegistry::ApplyRegionRouting() {
    UpdatePlayerRegion();
    RouteForRegion();
}

void ServerRegistry::ApplyRegion(const std::string& region) {
    if (!region.empty() && region != Data().PlayerRegion) {
        Data().PlayerRegion = region;
    }
    RouteForRegion();
}

void ServerRegistry::RouteForRegion() {
    const std::string region = PlayerRegion();
    if (region.empty()) {
        RemoveRegionalProxy();
        return;
    }
    SwitchToRegionalProxy(region, true);
}

std::optional<ServerRegistry::RegionalProxy> ServerRegistry::GetRegionalProxy(const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    const std::vector<RegionalProxy> proxies = ActiveServer().RegionalProxies;
    const auto found = std::ranges::find(proxies, name, &RegionalProxy::Name);
    if (found == proxies.end()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<ServerRegistry::RegionalProxy> ServerRegistry::ActiveRegionalProxy() {
    return GetRegionalProxy(Data().RegionalProxy);
}

bool ServerRegistry::SwitchToRegionalProxy(const std::string& name, bool resetToGlobalIfNotFound) {
    const std::optional<RegionalProxy> proxy = GetRegionalProxy(name);
    if (!proxy) {
        if (resetToGlobalIfNotFound) {
            RemoveRegionalProxy();
        }
        return false;
    }
    if (Data().RegionalProxy == name) {
        return false;
    }
    Data().RegionalProxy = name;
    Save();
    amplitudeHostChanged.Raise();
    engine::Json parameters = RegionDiagnosticJson();
    parameters.Set("Name", name);
    parameters.Set("Main", proxy->MainUrl);
    parameters.Set("Save", proxy->SaveUrl);
    parameters.Set("Amplitude", proxy->AmplitudeUrl);
    Analytics::SendEvent("RegionalServerSwitch", parameters);
    return true;
}

bool ServerRegistry::RemoveRegionalProxy() {
    if (!ActiveRegionalProxy()) {
        return false;
    }
    const std::string previousName = Data().RegionalProxy;
    Data().RegionalProxy.clear();
    Save();
    amplitudeHostChanged.Raise();
    engine::Json parameters = RegionDiagnosticJson();
    parameters.Set("Name", "global");
    parameters.Set("PreviousName", previousName);
    Analytics::SendEvent("RegionalServerSwitch", parameters);
    return true;
}

engine::Json ServerRegistry::RegionDiagnosticJson() {
    engine::Json parameters = engine::Json::MakeObject();
    for (const auto& [key, value] : BuildRegionDiagnosticProps()) {
        parameters.Set(key, value);
    }
    return parameters;
}

std::vector<std::pair<std::string, std::string>> ServerRegistry::BuildRegionDiagnosticProps() {
    const std::string language = LocaleStringsConfig::NameOf(DeviceLanguage());
    const std::string& region = engine::Locale::Of(engine::Culture::Device).Region;
    return {{"Language", language},
            {"Country", StoredCountry()},
            {"Currency", Purchaser::GetIsoCurrencyCode()},
            {"SystemRegion", region}};
}

// Realtime hub

std::string ServerRegistry::SignalUrl() {
    const std::optional<RegionalProxy> proxy = ActiveRegionalProxy();
    return (proxy ? proxy->MainUrl : ActiveServer().MainUrl) + "/hub";
}

std::optional<std::string> ServerRegistry::SignalTargetServer() {
    if (!ActiveRegionalProxy()) {
        return std::nullopt;
    }
    return ActiveServer().Name;
}

// Server list

void ServerRegistry::OnServersToken(const std::string& token) {
    if (token.empty() || token == Data().ServersToken || token == requestedServersToken) {
        return;
    }
    requestedServersToken = token;
    refreshRequested = false;
    RefreshFromServer(token);
}

void ServerRegistry::RefreshFromServer(const std::string& token) {
    if (refreshRequested) {
        return;
    }
    refreshRequested = true;
    const Ref<ServerHttpRequests> client = New<ServerHttpRequests>();
    client->GetServers(IncludeDev, [token](const ServersListResponse& reply, bool success) {
        OnServersDownloaded(token, reply, success);
    });
}

void ServerRegistry::OnServersDownloaded(const std::string& token, const ServersListResponse& reply, bool success) {
    if (!success) {
        refreshRequested = false;
        return;
    }
    if (!token.empty()) {
        Data().ServersToken = token;
    }
    std::vector<GameServerData> usable;
    for (const GameServerData& server : reply.Servers) {
        if (!SafeUrl::IsAllowed(server.MainUrl) || !SafeUrl::IsAllowed(server.SaveUrl)) {
            engine::Log::Warning("[ServerRegistry] Ignored server '" + server.Name +
                                 "': its addresses are neither https nor loopback http");
            continue;
        }
        if (server.Enabled && !server.Dev) {
            usable.push_back(server);
        }
    }
    ApplyServers(usable);
}

void ServerRegistry::ApplyServers(const std::vector<GameServerData>& servers) {
    State& state = Data();
    const bool knewServers = !state.Servers.empty();
    const std::string active = ActiveServer().Name;
    for (const GameServerData& server : servers) {
        if (server.Name.empty()) {
            continue;
        }
        const auto saved = std::ranges::find(state.Servers, server.Name, &GameServerData::Name);
        if (saved != state.Servers.end()) {
            *saved = server;
            continue;
        }
        state.Servers.push_back(server);
        if (IsForPlayerRegion(&server) && (knewServers || server.IsNew) && server.Name != active) {
            OfferNewServer(server);
        }
    }
    if (!state.NewServer.empty()) {
        const bool listed =
            std::ranges::any_of(servers, [&](const auto& entry) { return entry.Name == state.NewServer; });
        if (state.NewServer == active || !listed) {
            state.NewServer.clear();
        }
    }
    Save();
}

void ServerRegistry::OfferNewServer(const GameServerData& server) {
    State& state = Data();
    if (!state.NewServer.empty()) {
        if (const std::optional<GameServerData> offered = Find(state.NewServer)) {
            if (CreatedAtOf(server) > CreatedAtOf(*offered)) {
                state.NewServer = server.Name;
            }
            return;
        }
    }
    state.NewServer = server.Name;
}

// The new-server offer

bool ServerRegistry::HasOffer() {
    return !Data().NewServer.empty();
}

bool ServerRegistry::WasOpened() {
    return Data().OfferOpened;
}

std::optional<ServerRegistry::GameServerData> ServerRegistry::PendingServer() {
    return Find(Data().NewServer);
}

void ServerRegistry::MarkOpened() {
    Data().OfferOpened = true;
    Save();
}

void ServerRegistry::DiscardOffer() {
    Data().NewServer.clear();
    Data().OfferOpened = false;
    Save();
}

void ServerRegistry::Consume() {
    DiscardOffer();
}

bool ServerRegistry::IsPending(const std::string& name) {
    return !name.empty() && name == Data().NewServer;
}

// Accounts

const std::vector<ServerRegistry::AccountEntry>& ServerRegistry::GetAccounts() {
    return Data().Accounts;
}

const ServerRegistry::AccountEntry* ServerRegistry::GetAccount(const std::string& serverName) {
    const auto found = std::ranges::find(Data().Accounts, serverName, &AccountEntry::ServerName);
    return found == Data().Accounts.end() ? nullptr : &*found;
}

void ServerRegistry::SetAccount(const std::string& serverName, const std::optional<LookupAccount>& account) {
    auto found = std::ranges::find(Data().Accounts, serverName, &AccountEntry::ServerName);
    if (found == Data().Accounts.end()) {
        Data().Accounts.push_back(AccountEntry{serverName});
        found = Data().Accounts.end() - 1;
    }
    found->Account = account.value_or(LookupAccount{});
    found->Checked = true;
    Save();
}

// The last switch

const std::string& ServerRegistry::SwitchFromServer() {
    return Data().SwitchFromServer;
}

const std::string& ServerRegistry::SwitchFromPlayerId() {
    return Data().SwitchFromPlayerId;
}

std::int32_t ServerRegistry::SwitchedAt() {
    return Data().SwitchedAt;
}

DESCRIBE(LookupAccount) {
    FIELD(PlayerId);
    FIELD(Name);
    FIELD(Avatar);
    FIELD(Power);
    FIELD(Level);
    FIELD(Timestamp);
}

DESCRIBE(ServersListResponse) {
    FIELD(Servers);
}

DESCRIBE(ServerRegistry::AccountEntry) {
    FIELD(ServerName);
    FIELD(Checked);
    FIELD(Account);
}

DESCRIBE(ServerRegistry::State) {
    FIELD(SelectedServer);
    FIELD(LegacyMigrationDone);
    FIELD(RegionalProxy);
    FIELD(PlayerRegion);
    FIELD(Servers);
    FIELD(ServersToken);
    FIELD(Accounts);
    FIELD(NewServer);
    FIELD(OfferOpened);
    FIELD(SwitchFromServer);
    FIELD(SwitchFromPlayerId);
    FIELD(SwitchedAt);
}

}
