/*
 * Decides which game server the player uses and remembers it, along with the regional proxy, the
 * downloaded server list, the offer of a new server and the accounts looked up. All of this is one
 * State, loaded on first use by Data(), changed in memory and written as a whole by Save. Look-ups
 * search the saved list before the asset's, and the active server supplies the addresses and the
 * proxies to choose from. A new servers token starts a download that ends in ApplyServers, which
 * merges the list and may make an offer. References and pointers into the state hold only until
 * its lists change.
 */
#include "meta/server_client/ServerRegistry.h"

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

// Empty until Data() first loads the record. After that this copy is the one that counts, and the
// preferences are only written.
std::optional<ServerRegistry::State> cache;
// Set when a download starts and left set after a success, so RefreshFromServer does nothing more.
// A failure or a new token clears it.
bool refreshRequested = false;
// The last token that started a download in this run. It is not saved, unlike ServersToken in the
// state, which is set only once a download has succeeded.
std::string requestedServersToken;
// Names already reported by ReportMissingServer, so that repeated look-ups of a missing server log
// it once.
std::set<std::string> reportedMissingServers;
engine::Event<> amplitudeHostChanged;

/// The country that the agreements stored, which stands for the region until the server names one.
constexpr std::string_view CountryKey = "Agreements_Country";

/// Whether the asset's server at this index is one of GetServers: the saved list lacks its name, and no earlier
/// server of the asset has it.
bool IsMergedAssetServer(const std::vector<ServerRegistry::GameServerData>& saved,
                         const std::vector<ServerRegistry::GameServerData>& asset, size_t index) {
    const std::string& name = asset[index].Name;
    const auto sameName = [&name](const ServerRegistry::GameServerData& entry) { return entry.Name == name; };
    // The range ends just before this entry, so an entry is not compared with itself and the first
    // of several equal names is kept.
    const auto earlier = asset.begin() + static_cast<std::ptrdiff_t>(index);
    return std::none_of(saved.begin(), saved.end(), sameName) && std::none_of(asset.begin(), earlier, sameName);
}

/// Visits GetServers' list in its order without building it: the saved servers, then the asset's that it lacks.
template <class Visitor>
void ForEachKnownServer(const std::vector<ServerRegistry::GameServerData>& saved,
                        const std::vector<ServerRegistry::GameServerData>& asset, Visitor&& visit) {
    // Visitors get references to the list entries themselves, not to copies.
    // RegionalServerForPlayer relies on this when it keeps a pointer after the visit.
    for (const ServerRegistry::GameServerData& server : saved) {
        visit(server);
    }
    // With A and B saved and B, C, C in the asset, the visitor sees A, B, C: the asset's B is
    // already saved, and the second C repeats the first.
    for (size_t index = 0; index < asset.size(); ++index) {
        if (IsMergedAssetServer(saved, asset, index)) {
            visit(asset[index]);
        }
    }
}

bool ServesRegion(const ServerRegistry::GameServerData& server, const std::string& region) {
    // A server without a region serves none here, while IsForPlayerRegion accepts it for everyone.
    // This test picks a regional default; the other one only rules out servers meant for
    // elsewhere.
    return server.Enabled && !server.Dev && !server.Region.empty() &&
           engine::Text::EqualsIgnoreCase(server.Region, region);
}

// Returns the file's variables to their starting values, which also drops the event's subscribers.
// A new variable of this kind needs a line here, or it carries over into the next session.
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
        // Valid JSON that is not an object is ignored, which leaves the default state.
        if (json.IsObject()) {
            engine::Serializer::Read(state, json);
        }
    } catch (const std::exception& exception) {
        engine::Log::Warning(std::string("[ServerRegistry] Stored state unreadable, starting over: ") +
                             exception.what());
        // Reading may have filled some fields before it threw, so the half-read state is replaced
        // as a whole.
        state = {};
    }
    return state;
}

engine::DateTime CreatedAtOf(const ServerRegistry::GameServerData& server) {
    // A missing or unreadable date becomes the default DateTime, so OfferNewServer can compare two
    // servers without a special case.
    return engine::DateTime::Parse(server.CreatedAt).value_or(engine::DateTime());
}

/// Read straight from the preferences: a bound preference would build its long key on every read.
std::string StoredCountry() {
    return engine::Preferences::GetString(CountryKey);
}

int UnixNow() {
    return static_cast<int>((engine::DateTime::UtcNow() - engine::DateTime::UnixEpoch()).TotalSeconds());
}

}

// Raised by SwitchToRegionalProxy and RemoveRegionalProxy, in both after Save, so a handler that
// asks for the active proxy gets the new one.
engine::Event<>& ServerRegistry::AmplitudeHostChanged() {
    return amplitudeHostChanged;
}

ServerRegistry::State& ServerRegistry::Data() {
    if (!cache) {
        cache = LoadState();
        // An offer opened in an earlier run ends here, at the first load of the next one. The
        // change stays in memory until something calls Save.
        if (cache->OfferOpened) {
            cache->NewServer.clear();
            cache->OfferOpened = false;
        }
    }
    return *cache;
}

void ServerRegistry::Save() {
    // Writes the whole state, so callers make all their changes first and save once. The flush
    // puts the record in storage at once rather than at some later point.
    engine::Preferences::SetString(Key, engine::Serializer::Write(Data()).Dump());
    engine::Preferences::Flush();
}

const std::vector<ServerRegistry::GameServerData>& ServerRegistry::AssetServers() {
    return ServerConnectionConfig::Instance().Servers;
}

// Servers

std::vector<ServerRegistry::GameServerData> ServerRegistry::GetServers() {
    std::vector<GameServerData> known;
    ForEachKnownServer(Data().Servers, AssetServers(),
                       [&known](const GameServerData& server) { known.push_back(server); });
    return known;
}

std::optional<ServerRegistry::GameServerData> ServerRegistry::Find(const std::string& name) {
    const GameServerData* found = FindServer(name);
    if (!found) {
        return std::nullopt;
    }
    return *found;
}

const ServerRegistry::GameServerData* ServerRegistry::FindServer(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    // The saved list comes first, so a downloaded entry overrides the asset's entry of the same
    // name. The pointer returned goes into one of these lists and must not be kept across
    // ApplyServers.
    const std::vector<GameServerData>* lists[] = {&Data().Servers, &AssetServers()};
    for (const std::vector<GameServerData>* list : lists) {
        const auto found = std::ranges::find(*list, name, &GameServerData::Name);
        if (found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

ServerRegistry::GameServerData ServerRegistry::ActiveServer() {
    return ActiveServerData();
}

// Tries the pinned server, then the one for the player's region, then the configured
// CurrentServer. If the name is unknown, it reports this and uses the asset's first server, or an
// empty entry when the asset has none, so callers need no null check.
const ServerRegistry::GameServerData& ServerRegistry::ActiveServerData() {
    static const GameServerData none;
    const std::string& name = Data().SelectedServer.empty() ? DefaultServerName() : Data().SelectedServer;
    if (const GameServerData* found = FindServer(name)) {
        return *found;
    }
    ReportMissingServer(name);
    return AssetServers().empty() ? none : AssetServers().front();
}

std::string ServerRegistry::MainUrl() {
    // This is the server's own address even while a regional proxy is active; SignalUrl is where
    // the proxy's address takes over.
    return ActiveServerData().MainUrl;
}

std::string ServerRegistry::SaveUrl() {
    return ActiveServerData().SaveUrl;
}

const std::string& ServerRegistry::DefaultServerName() {
    const std::string& regional = RegionalServerForPlayer();
    return regional.empty() ? ServerConnectionConfig::Instance().CurrentServer : regional;
}

// Gives the name of a server for the player's region, or an empty string when the region is
// unknown or has no server. The reference points into the server lists.
const std::string& ServerRegistry::RegionalServerForPlayer() {
    static const std::string none;
    const std::string region = PlayerRegion();
    if (region.empty()) {
        return none;
    }
    const GameServerData* last = nullptr;
    ForEachKnownServer(Data().Servers, AssetServers(), [&](const GameServerData& server) {
        if (ServesRegion(server, region)) {
            // The last match wins. With A saved and B from the asset, both for the same region, B
            // is chosen because the asset's entries are visited after the saved ones.
            last = &server;
        }
    });
    return last ? last->Name : none;
}

bool ServerRegistry::IsForPlayerRegion(const GameServerData* server) {
    if (!server) {
        return false;
    }
    // A server without a region suits every player. One with a region needs a known player region
    // that equals it, ignoring case.
    if (server->Region.empty()) {
        return true;
    }
    const std::string region = PlayerRegion();
    return !region.empty() && engine::Text::EqualsIgnoreCase(region, server->Region);
}

void ServerRegistry::ReportMissingServer(const std::string& name) {
    // The insertion fails for a name already in the set, so each name is logged and sent to
    // analytics once per run, however often ActiveServerData falls back.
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

// Pins a server and records what the player is leaving. The server in use must be read before
// SelectedServer changes, or the old name would be lost. Choosing the server already in use writes
// no switch record.
void ServerRegistry::SetActiveServer(const std::string& name) {
    if (IsPending(name)) {
        Consume();
    }
    const std::string current = ActiveServerData().Name;
    if (!current.empty() && current != name) {
        const std::string playerId = CurrentPlayerId::Stored();
        Data().SwitchFromServer = current;
        // The local placeholder id is stored as empty, so SwitchFromPlayerId gives an id only when
        // there was one other than LocalId.
        Data().SwitchFromPlayerId = playerId == CurrentPlayerId::LocalId ? std::string() : playerId;
        Data().SwitchedAt = UnixNow();
    }
    Data().SelectedServer = name;
    Save();
}

void ServerRegistry::PinActiveServer() {
    const std::string active = ActiveServerData().Name;
    // Fixes the server now in use, so that a later change of region or config does not move the
    // player. The name equals the active one, so SetActiveServer records no switch.
    if (Data().SelectedServer.empty() && !active.empty()) {
        SetActiveServer(active);
    }
}

void ServerRegistry::ClearActiveServerOverride() {
    Data().SelectedServer.clear();
    Save();
}

void ServerRegistry::EnsureLegacyServerPin() {
    // Runs once per stored state. The flag is set even when nothing was pinned, so a player who
    // later clears the pin is not pinned again.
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
    // An empty country keeps the region known so far. The change is made in memory and reaches
    // storage with the next Save.
    if (!country.empty() && country != Data().PlayerRegion) {
        Data().PlayerRegion = country;
    }
}

void ServerRegistry::ApplyRegionRouting() {
    UpdatePlayerRegion();
    RouteForRegion();
}

void ServerRegistry::ApplyRegion(const std::string& region) {
    // An empty region changes nothing, but routing still runs for the region already known.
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
    // The region doubles as the proxy's name. If the active server lists no proxy of that name,
    // the flag removes the current one and traffic goes direct.
    SwitchToRegionalProxy(region, true);
}

std::optional<ServerRegistry::RegionalProxy> ServerRegistry::GetRegionalProxy(const std::string& name) {
    const RegionalProxy* found = FindRegionalProxy(name);
    if (!found) {
        return std::nullopt;
    }
    return *found;
}

const ServerRegistry::RegionalProxy* ServerRegistry::FindRegionalProxy(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    // Only the active server's proxies are searched, so a stored proxy name may stop resolving
    // once the player changes server.
    const std::vector<RegionalProxy>& proxies = ActiveServerData().RegionalProxies;
    const auto found = std::ranges::find(proxies, name, &RegionalProxy::Name);
    return found == proxies.end() ? nullptr : &*found;
}

std::optional<ServerRegistry::RegionalProxy> ServerRegistry::ActiveRegionalProxy() {
    return GetRegionalProxy(Data().RegionalProxy);
}

const ServerRegistry::RegionalProxy* ServerRegistry::ActiveRegionalProxyData() {
    return FindRegionalProxy(Data().RegionalProxy);
}

// Returns true only when the proxy actually changed. An unknown name and the proxy already in use
// both give false, and the latter causes no save, event or analytics.
bool ServerRegistry::SwitchToRegionalProxy(const std::string& name, bool resetToGlobalIfNotFound) {
    // The copy outlasts the handlers of amplitudeHostChanged, which run before its addresses are
    // read below and might change the lists.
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
    if (!ActiveRegionalProxyData()) {
        return false;
    }
    // Copied before the name is cleared, because the analytics event below still reports it.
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
    const RegionalProxy* proxy = ActiveRegionalProxyData();
    // The path is simply appended, so main addresses are expected without a slash at the end.
    return (proxy ? proxy->MainUrl : ActiveServerData().MainUrl) + "/hub";
}

std::optional<std::string> ServerRegistry::SignalTargetServer() {
    // Through a proxy the address no longer tells which server is meant, so its name is given as
    // well. On a direct connection there is nothing to add.
    if (!ActiveRegionalProxyData()) {
        return std::nullopt;
    }
    return ActiveServerData().Name;
}

// Server list

void ServerRegistry::OnServersToken(const std::string& token) {
    // Ignores an empty token, the token of the list already applied, and one already requested in
    // this run.
    if (token.empty() || token == Data().ServersToken || token == requestedServersToken) {
        return;
    }
    requestedServersToken = token;
    // Cleared so that a new token gets its own download even if one has been requested before.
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
        // Lets RefreshFromServer try again after a failure. The saved list and token stay as they
        // were.
        refreshRequested = false;
        return;
    }
    if (!token.empty()) {
        // Set in memory only; the Save at the end of ApplyServers stores it together with the list
        // it belongs to.
        Data().ServersToken = token;
    }
    std::vector<GameServerData> usable;
    for (const GameServerData& server : reply.Servers) {
        // Both addresses must pass, otherwise the whole entry is skipped and an existing saved
        // entry of that name keeps its old data.
        if (!SafeUrl::IsAllowed(server.MainUrl) || !SafeUrl::IsAllowed(server.SaveUrl)) {
            engine::Log::Warning("[ServerRegistry] Ignored server '" + server.Name +
                                 "': its addresses are neither https nor loopback http");
            continue;
        }
        // Entries dropped here also count as not listed in ApplyServers, which withdraws an offer
        // that names one of them.
        if (server.Enabled && !server.Dev) {
            usable.push_back(server);
        }
    }
    ApplyServers(usable);
}

// Merges by name: a known server is updated in place, a new one is appended and may be offered,
// and none is removed from the saved list.
void ServerRegistry::ApplyServers(const std::vector<GameServerData>& servers) {
    State& state = Data();
    // Read before the loop, which fills the list. On the first download only servers marked IsNew
    // can be offered, since otherwise every entry would look new; later, each name not seen before
    // qualifies.
    const bool knewServers = !state.Servers.empty();
    // A copy, because push_back below can move the entries that ActiveServerData refers to.
    const std::string active = ActiveServerData().Name;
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
        // An offer ends once the player is on that server or the new list no longer has it.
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
            // The later creation date wins: with a server from 2 March on offer, one from 5 March
            // replaces it, and an equal date keeps the first. An offer whose server can't be found
            // is replaced regardless.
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
    // Empty when there is no offer, and also when the offered name is in neither list, so HasOffer
    // alone does not promise a server.
    return Find(Data().NewServer);
}

void ServerRegistry::MarkOpened() {
    // The offer itself stays for the rest of this run; Data() drops it when the state is next
    // loaded.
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
    // Without an offer NewServer is empty, so the first test keeps an empty name from matching it.
    return !name.empty() && name == Data().NewServer;
}

// Accounts

const std::vector<ServerRegistry::AccountEntry>& ServerRegistry::GetAccounts() {
    return Data().Accounts;
}

const ServerRegistry::AccountEntry* ServerRegistry::GetAccount(const std::string& serverName) {
    const auto found = std::ranges::find(Data().Accounts, serverName, &AccountEntry::ServerName);
    // The pointer goes into the account list and may dangle after SetAccount adds an entry.
    return found == Data().Accounts.end() ? nullptr : &*found;
}

void ServerRegistry::SetAccount(const std::string& serverName, const std::optional<LookupAccount>& account) {
    auto found = std::ranges::find(Data().Accounts, serverName, &AccountEntry::ServerName);
    if (found == Data().Accounts.end()) {
        Data().Accounts.push_back(AccountEntry{serverName});
        // push_back may move the list and invalidate the iterator, so it is taken again.
        found = Data().Accounts.end() - 1;
    }
    // No account is stored as a blank one with Checked set, which tells "looked up, none there"
    // apart from a server without an entry.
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

// LoadState and Save pass the state through the serializer by way of this description, so a new
// field that must outlast a run needs a line here.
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
