/*
 * Lists the servers with the player's accounts on them and leads a tap to an account switch. Init
 * draws the list from local data, then fetches the server list and asks each server for accounts,
 * first by device and then by linked social logins. DeviceAccounts and Recoverable hold the
 * answers, and Rebuild draws all rows from them. ServerLookupPending counts the answers still due,
 * so that a tap on a seemingly empty server can wait for them. Taps pass a ping, and for existing
 * accounts a warning, before AccountSwitcher acts.
 */
#include "meta/menu/servers/ServerSelectionUI.h"

#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/menu/servers/ServerSelectionRow.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/CurrentPlayerId.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/accounts/AccountSwitcher.h"
#include "meta/server_client/social/SocialLinkManager.h"
#include "meta/server_client/social/SocialLinksComponent.h"
#include "meta/statistics/StatisticsComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>
#include <memory>

namespace game {

DESCRIBE(ServerSelectionUI, BehaviourWithPlayerProfile) {
    FIELD(Container);
    FIELD(RowTemplate);
    FIELD(EmptyRowTemplate);
}

namespace {

constexpr int SecondsInDay = 86400;
constexpr int PingTimeout = 5;

bool Displayable(const ServerSelectionUI::GameServerData& server) {
    return server.Enabled && !server.Dev;
}

bool Contains(const std::vector<ServerSelectionUI::GameServerData>& servers, const std::string& name) {
    return std::ranges::any_of(servers, [&name](const auto& server) { return server.Name == name; });
}

/// The creation date in universal time; an unreadable one counts as the earliest.
engine::DateTime CreatedAt(const ServerSelectionUI::GameServerData& server) {
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(server.CreatedAt);
    return date ? date->ToUniversalTime() : engine::DateTime();
}

// Builds a separate client for the given server, since look-ups and pings go to servers other than
// the one the profile is connected to. It carries no auth token.
Ref<ServerHttpRequests> ClientOf(const ServerSelectionUI::GameServerData& server) {
    Ref<ServerHttpRequests> client = New<ServerHttpRequests>(server.MainUrl, "");
    client->ClearAuthToken();
    return client;
}

int Now() {
    return TimeComponent::TimestampWithUtcOffset();
}

void ShowUnavailable() {
    SystemMessageUI::Show(Localized("server_select.unavailable"), Localized("common.close"));
}

// Entries without a player id do not count as accounts, so an empty result means that none was
// found.
std::vector<LookupAccount> WithPlayerIds(const std::vector<LookupAccount>& accounts) {
    std::vector<LookupAccount> found;
    std::ranges::copy_if(accounts, std::back_inserter(found),
                         [](const LookupAccount& account) { return !account.PlayerId.empty(); });
    return found;
}

}

// Starts with the enabled, non-dev servers, then adds the active server and those where an account
// is known, even if disabled. With A enabled, B disabled and C a dev server, an account on B and
// on C gives A and B. Contains keeps a server from being listed twice.
std::vector<ServerSelectionUI::GameServerData>
ServerSelectionUI::DisplayList(const std::vector<GameServerData>& servers, const std::string& activeServer) {
    std::vector<GameServerData> shown;
    std::ranges::copy_if(servers, std::back_inserter(shown), Displayable);
    std::vector<std::string> wanted = {activeServer};
    for (const ServerRegistry::AccountEntry& entry : ServerRegistry::GetAccounts()) {
        if (!entry.Account.PlayerId.empty()) {
            wanted.push_back(entry.ServerName);
        }
    }
    for (const std::string& name : wanted) {
        if (name.empty() || Contains(shown, name)) {
            continue;
        }
        const std::optional<GameServerData> known = ServerRegistry::Find(name);
        if (known && !known->Dev) {
            shown.push_back(*known);
        }
    }
    return shown;
}

// Counts whole days: 172799 seconds give 1 and 172800 give 2. An unset timestamp or one in the
// future gives 0, so a row never shows a negative number.
int ServerSelectionUI::DaysSince(int timestamp, int now) {
    if (timestamp <= 0 || now <= timestamp) {
        return 0;
    }
    return (now - timestamp) / SecondsInDay;
}

int ServerSelectionUI::DaysSinceCreation(const std::string& createdAt) {
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(createdAt);
    if (!date) {
        return 0;
    }
    const double days = (engine::DateTime::UtcNow() - date->ToUniversalTime()).TotalDays();
    // The cast drops the fraction, so 2.9 days show as 2; a date in the future gives 0.
    return days > 0 ? static_cast<int>(days) : 0;
}

void ServerSelectionUI::Init() {
    ActiveServerName = ServerRegistry::ActiveServer().Name;
    // The templates serve as patterns for cloning and stay hidden themselves; SpawnRow activates
    // each clone.
    RowTemplate->GetSceneObject().SetActive(false);
    EmptyRowTemplate->GetSceneObject().SetActive(false);
    SocialLinkManager::OnSocialLinked.Add(this, &ServerSelectionUI::OnSocialLinked);
    Servers = DisplayList(ServerRegistry::GetServers(), ActiveServerName);
    for (const ServerRegistry::AccountEntry& entry : ServerRegistry::GetAccounts()) {
        if (!entry.Account.PlayerId.empty()) {
            DeviceAccounts[entry.ServerName] = {entry.Account};
        }
    }
    const std::string playerId = Profile().PlayfabId();
    // The own account is entered just when the profile has a real server id: an empty id or the
    // local one would not be found on any server.
    if (!ActiveServerName.empty() && !playerId.empty() && playerId != CurrentPlayerId::LocalId) {
        const StatisticsComponent::Statistic statistic = Profile().Statistics().GetStatistic();
        const LookupAccount own{.PlayerId = playerId,
                                .Name = Profile().Avatar().Name(),
                                .Avatar = Profile().Avatar().Icon(),
                                .Power = statistic.Power,
                                .Level = statistic.Level,
                                .Timestamp = Now()};
        // Replaces the remembered entry with the live name, power and level, and stamps it with
        // the current time, so the row of the active server reads 0 days.
        DeviceAccounts[ActiveServerName] = {own};
        ServerRegistry::SetAccount(ActiveServerName, own);
    }
    // Drawn once from local data, so the list is usable before the network answers or if it never
    // does.
    Rebuild();
    RefreshFromNetwork();
}

void ServerSelectionUI::WhenDestroyed() {
    SocialLinkManager::OnSocialLinked.RemoveAll(this);
    // A pending waiter has raised the input blocker, and look-up callbacks do nothing once the
    // popup is gone, so the blocker must be lowered here. A blocker raised by PingThenAct needs no
    // help: its callback lowers it either way.
    if (!ServerLookupWaiter.empty()) {
        InputBlockerUI::Hide();
        ServerLookupWaiter.clear();
    }
}

// Searches with find so that asking adds no entries. Other methods use operator[], which leaves
// empty lists behind, hence the check for emptiness as well as presence.
bool ServerSelectionUI::HasAccounts(const std::string& server) const {
    const auto device = DeviceAccounts.find(server);
    const auto recoverable = Recoverable.find(server);
    return (device != DeviceAccounts.end() && !device->second.empty()) ||
           (recoverable != Recoverable.end() && !recoverable->second.empty());
}

void ServerSelectionUI::SortServers() {
    // Servers with accounts come first, and within each group the newest comes first. Unreadable
    // dates count as earliest and end up last in their group; the stable sort keeps equal dates in
    // their former order.
    std::ranges::stable_sort(Servers, [this](const GameServerData& left, const GameServerData& right) {
        const bool leftAccounts = HasAccounts(left.Name);
        const bool rightAccounts = HasAccounts(right.Name);
        if (leftAccounts != rightAccounts) {
            return leftAccounts;
        }
        return CreatedAt(left) > CreatedAt(right);
    });
}

// Calls fill before returning, which is why the callers' fill lambdas may capture by reference.
// The tap callbacks set inside them live longer and capture copies.
void ServerSelectionUI::SpawnRow(const Handle<ServerSelectionRow>& rowTemplate,
                                 const std::function<void(ServerSelectionRow&)>& fill) {
    const Handle<ServerSelectionRow> row = Instantiate(rowTemplate, Container);
    row->GetSceneObject().SetActive(true);
    Spawned.emplace_back(&row->GetSceneObject());
    fill(*row);
}

void ServerSelectionUI::Rebuild() {
    for (const Handle<SceneObject>& row : Spawned) {
        // A row may have been destroyed by other means in the meantime; its handle is then empty.
        if (row) {
            Destroy(row);
        }
    }
    Spawned.clear();
    // Sorted on each rebuild, because a look-up may have given a server its first account and so
    // moved it up.
    SortServers();
    const Handle<ServerSelectionUI> self(this);
    const std::string currentPlayer = Profile().PlayfabId();
    for (const GameServerData& server : Servers) {
        if (!HasAccounts(server.Name)) {
            SpawnRow(EmptyRowTemplate, [&](ServerSelectionRow& row) {
                row.SetNew(server.Name, DaysSinceCreation(server.CreatedAt), [self, server] {
                    if (self) {
                        self->OnNewTap(server);
                    }
                });
            });
            continue;
        }
        // The list is empty when the server has just recoverable accounts; the loop then adds
        // nothing and the rows come from Recoverable below.
        const std::vector<LookupAccount>& accounts = DeviceAccounts[server.Name];
        for (std::size_t index = 0; index < accounts.size(); ++index) {
            const LookupAccount account = accounts[index];
            // The server must match as well as the player id. This row gets the badge and no tap
            // action, as there is nothing to switch to.
            const bool current = server.Name == ActiveServerName && account.PlayerId == currentPlayer;
            // The first account is the one that OnDeviceLookup hands to ServerRegistry, so it can
            // be reached by server name alone; the others need their player id.
            const bool primary = index == 0;
            std::function<void()> onTap;
            if (!current) {
                onTap = [self, server, account, primary] {
                    if (self) {
                        self->OnExistingTap(server, account, primary);
                    }
                };
            }
            SpawnRow(RowTemplate, [&](ServerSelectionRow& row) {
                row.SetExisting(server.Name, &account, DaysSince(account.Timestamp, Now()), current, onTap);
            });
        }
        for (const RecoverableAccount& recoverable : Recoverable[server.Name]) {
            SpawnRow(RowTemplate, [&](ServerSelectionRow& row) {
                row.SetExisting(server.Name, &recoverable.Account, DaysSince(recoverable.Account.Timestamp, Now()),
                                false, [self, server, recoverable] {
                                    if (self) {
                                        self->OnRecoverTap(server, recoverable);
                                    }
                                });
            });
        }
    }
}

void ServerSelectionUI::RefreshFromNetwork() {
    const Handle<ServerSelectionUI> self(this);
    Profile().Server().Requests().GetServers(IncludeDev, [self](const ServersListResponse& reply, bool success) {
        if (!self) {
            return;
        }
        // A successful reply without a single displayable server is treated like a failed one, and
        // the registry's list is used instead.
        const bool listed = success && std::ranges::any_of(reply.Servers, Displayable);
        const std::vector<GameServerData>& source = listed ? reply.Servers : ServerRegistry::GetServers();
        self->OnServersListed(DisplayList(source, self->ActiveServerName));
    });
}

void ServerSelectionUI::OnServersListed(std::vector<GameServerData> servers) {
    Servers = std::move(servers);
    const std::vector<std::pair<AuthProviderType, std::string>> socials = LinkedSocials();
    // The counters must be set before the first request leaves, because each answer lowers them.
    SetUpLookupCounters(static_cast<int>(socials.size()));
    const Handle<ServerSelectionUI> self(this);
    // Social look-ups wait until all device look-ups have answered. OnSocialLookup leaves out
    // accounts already known from the device, which works only if those are filled in first.
    StartDeviceLookup([self, socials] {
        if (!self) {
            return;
        }
        self->Rebuild();
        for (const auto& [type, token] : socials) {
            self->StartSocialLookup(type, token);
        }
    });
}

std::vector<std::pair<AuthProviderType, std::string>> ServerSelectionUI::LinkedSocials() const {
    std::vector<std::pair<AuthProviderType, std::string>> socials;
    if (!HasProfile()) {
        return socials;
    }
    for (const SocialLinksComponent::LinkedProvider& provider : Profile().SocialLinks().GetLinkedProviders()) {
        if (!provider.Token.empty()) {
            socials.emplace_back(provider.Type, provider.Token);
        }
    }
    return socials;
}

void ServerSelectionUI::SetUpLookupCounters(int socials) {
    LookupsStarted = true;
    for (const GameServerData& server : Servers) {
        // One answer is due for the device and one for each social login: two linked logins give
        // 3.
        ServerLookupPending[server.Name] = socials + 1;
    }
    // A server that left the list never completes its look-ups: whoever waits for it is let go.
    std::vector<std::string> gone;
    // The names are gathered first, because erasing from the map inside this loop would invalidate
    // its iterator.
    for (const auto& [name, waiter] : ServerLookupWaiter) {
        if (!Contains(Servers, name)) {
            gone.push_back(name);
        }
    }
    for (const std::string& name : gone) {
        ServerLookupWaiter.erase(name);
        InputBlockerUI::Hide();
    }
    if (!gone.empty()) {
        Rebuild();
    }
}

// Before the counters exist the answer is no, as nothing has been asked yet. After that, a server
// without a counter has nothing due and counts as complete.
bool ServerSelectionUI::LookupsComplete(const std::string& server) const {
    if (!LookupsStarted) {
        return false;
    }
    const auto pending = ServerLookupPending.find(server);
    return pending == ServerLookupPending.end() || pending->second < 1;
}

void ServerSelectionUI::MarkLookupDone(const std::string& server) {
    int& pending = ServerLookupPending[server];
    // Kept at 0 or above, since look-ups started by OnSocialLinked report here too without having
    // been counted.
    pending = std::max(pending - 1, 0);
    if (pending > 0) {
        return;
    }
    const auto waiter = ServerLookupWaiter.find(server);
    if (waiter == ServerLookupWaiter.end()) {
        return;
    }
    // The action is taken out and its entry erased before the call, so it runs once and the map is
    // free to change while it runs.
    const std::function<void()> action = std::move(waiter->second);
    ServerLookupWaiter.erase(waiter);
    action();
}

void ServerSelectionUI::StartDeviceLookup(std::function<void()> onComplete) {
    // Without servers no callback would ever bring the counter to zero, so completion is reported
    // directly.
    if (Servers.empty()) {
        onComplete();
        return;
    }
    // The callbacks share one counter: with three servers it goes from 3 to 0, and the last
    // answer, in whatever order they arrive, calls onComplete. Failed look-ups count too, so one
    // unreachable server does not hold up the rest.
    const auto remaining = std::make_shared<int>(static_cast<int>(Servers.size()));
    const Handle<ServerSelectionUI> self(this);
    const LookupRequest request{.DeviceId = CurrentPlayerId::DeviceId(), .Socials = {}};
    for (const GameServerData& server : Servers) {
        const Ref<ServerHttpRequests> client = ClientOf(server);
        client->Lookup<LookupResponse>(
            request, [self, client, server, remaining, onComplete](const LookupResponse* reply, bool success) {
                if (!self) {
                    return;
                }
                // The result is stored before the counter drops, so onComplete already sees the
                // last server's accounts.
                self->OnDeviceLookup(server, success && reply ? &reply->Accounts : nullptr);
                if (--*remaining == 0) {
                    onComplete();
                }
            });
    }
}

// Null means that the look-up failed, and the remembered accounts stay. An empty result means that
// the server knows none, and they are removed, except on the active server, where Init has entered
// the running profile. Either way the look-up is marked as done, or a waiting tap would hang.
void ServerSelectionUI::OnDeviceLookup(const GameServerData& server, const std::vector<LookupAccount>* accounts) {
    if (accounts) {
        const std::vector<LookupAccount> found = WithPlayerIds(*accounts);
        if (!found.empty()) {
            DeviceAccounts[server.Name] = found;
            ServerRegistry::SetAccount(server.Name, found.front());
        } else if (server.Name != ActiveServerName) {
            DeviceAccounts.erase(server.Name);
            ServerRegistry::SetAccount(server.Name, std::nullopt);
        }
    }
    MarkLookupDone(server.Name);
}

void ServerSelectionUI::StartSocialLookup(AuthProviderType type, const std::string& token) {
    const Handle<ServerSelectionUI> self(this);
    // Each request carries a single login and no device id, so that whatever comes back can be
    // tied to this provider and token, which OnRecoverTap needs later.
    const LookupRequest request{.DeviceId = {}, .Socials = {SocialCredential{.ProviderType = type, .Token = token}}};
    for (const GameServerData& server : Servers) {
        const Ref<ServerHttpRequests> client = ClientOf(server);
        client->Lookup<LookupResponse>(
            request, [self, client, server, type, token](const LookupResponse* reply, bool success) {
                if (self) {
                    self->OnSocialLookup(server, type, token, success && reply ? &reply->Accounts : nullptr);
                }
            });
    }
}

void ServerSelectionUI::OnSocialLookup(const GameServerData& server, AuthProviderType type, const std::string& token,
                                       const std::vector<LookupAccount>* accounts) {
    bool added = false;
    // A failed look-up gives an empty list here and goes straight on to being marked as done.
    for (const LookupAccount& account : accounts ? WithPlayerIds(*accounts) : std::vector<LookupAccount>{}) {
        const auto samePlayer = [&account](const auto& known) { return known.PlayerId == account.PlayerId; };
        const std::vector<LookupAccount>& device = DeviceAccounts[server.Name];
        std::vector<RecoverableAccount>& recoverable = Recoverable[server.Name];
        // The same player can be found by device and by several logins; the first finding wins, so
        // the player gets one row on this server.
        const bool known = std::ranges::any_of(device, samePlayer) ||
                           std::ranges::any_of(recoverable, [&account](const RecoverableAccount& entry) {
                               return entry.Account.PlayerId == account.PlayerId;
                           });
        if (!known) {
            recoverable.push_back({.Account = account, .Type = type, .Token = token});
            added = true;
        }
    }
    if (added) {
        Rebuild();
    }
    // Comes after the accounts are stored, because a waiting tap checks HasAccounts as soon as it
    // is released.
    MarkLookupDone(server.Name);
}

void ServerSelectionUI::OnSocialLinked(AuthProviderType) {
    // Asks again for each linked login, not just the new one; repeated answers add no rows, as
    // OnSocialLookup skips ids it already knows.
    for (const auto& [type, token] : LinkedSocials()) {
        StartSocialLookup(type, token);
    }
}

void ServerSelectionUI::WithOrphanCheck(const std::string& server, std::function<void()> action) {
    const auto device = DeviceAccounts.find(server);
    const auto recoverable = Recoverable.find(server);
    // The warning is for a server that has both an account on this device and one recoverable
    // through a login. With just one kind the action runs at once; otherwise it runs if the player
    // agrees, and declining does nothing.
    const bool risk = device != DeviceAccounts.end() && !device->second.empty() && recoverable != Recoverable.end() &&
                      !recoverable->second.empty();
    if (!risk) {
        action();
        return;
    }
    SystemMessageUI::Show({.MainText = Localized("server_select.orphan_warning"),
                           .Caption = Localized("server_select.orphan_warning_header"),
                           .OkButtonText = Localized("OK_Button_Text"),
                           .NoButtonText = Localized("Cancel_Button_Text"),
                           .YesAction = std::move(action),
                           .NoCloseAction = [] {},
                           .UseMaxSortingOrder = true});
}

void ServerSelectionUI::PingThenAct(const GameServerData& server, std::function<void()> action) {
    // One ping at a time: a further tap is dropped, not queued.
    if (Pinging) {
        return;
    }
    Pinging = true;
    InputBlockerUI::Show();
    const Handle<ServerSelectionUI> self(this);
    const Ref<ServerHttpRequests> client = ClientOf(server);
    client->Ping(
        [self, client, action](bool success) {
            // Lowered before the popup is checked, so that closing the popup during a ping does
            // not leave input blocked.
            InputBlockerUI::Hide();
            if (!self) {
                return;
            }
            // Reset on success and failure alike, or no later tap would get through. The action
            // runs just when the server answered and the popup still exists.
            self->Pinging = false;
            if (success) {
                action();
            } else {
                ShowUnavailable();
            }
        },
        PingTimeout);
}

void ServerSelectionUI::OnExistingTap(const GameServerData& server, const LookupAccount& account, bool primary) {
    const Handle<ServerSelectionUI> self(this);
    WithOrphanCheck(server.Name, [self, server, account, primary] {
        if (!self) {
            return;
        }
        self->PingThenAct(server, [self, server, account, primary] {
            if (primary) {
                AccountSwitcher::SwitchTo(server.Name);
                return;
            }
            // The ping's blocker is already down when this runs, so the switch by player id raises
            // its own and lowers it in its callback.
            InputBlockerUI::Show();
            AccountSwitcher::SwitchToProfile(server.Name, account.PlayerId, [self](bool success) {
                InputBlockerUI::Hide();
                if (!success && self) {
                    ShowUnavailable();
                }
            });
        });
    });
}

void ServerSelectionUI::OnRecoverTap(const GameServerData& server, const RecoverableAccount& account) {
    const Handle<ServerSelectionUI> self(this);
    WithOrphanCheck(server.Name, [self, server, account] {
        if (!self) {
            return;
        }
        // The provider and token that found the account are passed on, as the switch restores it
        // through that login. The popup is not needed from here on, so no handle to it is
        // captured.
        self->PingThenAct(server, [server, account] {
            AccountSwitcher::SwitchToWithSocialRestore(server.Name, account.Type, account.Token);
        });
    });
}

void ServerSelectionUI::OnNewTap(const GameServerData& server) {
    // Starting anew is offered only when all look-ups for the server have answered; before that,
    // an account there might simply not have been found yet.
    if (LookupsComplete(server.Name)) {
        ConfirmNew(server);
        return;
    }
    InputBlockerUI::Show();
    const Handle<ServerSelectionUI> self(this);
    // MarkLookupDone runs this after the last answer. SetUpLookupCounters and WhenDestroyed may
    // drop it unrun, and they lower the blocker themselves.
    ServerLookupWaiter[server.Name] = [self, server] {
        InputBlockerUI::Hide();
        if (!self) {
            return;
        }
        // An account turned up during the wait, so the tapped row is out of date: the list is
        // redrawn and the player chooses again, instead of being asked to start anew.
        if (self->HasAccounts(server.Name)) {
            self->Rebuild();
        } else {
            self->ConfirmNew(server);
        }
    };
}

void ServerSelectionUI::ConfirmNew(const GameServerData& server) {
    // The ping comes before the question, so the player is not asked about a server that does not
    // answer. The switch happens when the player confirms; declining leaves everything as it was.
    PingThenAct(server, [server] {
        SystemMessageUI::Show({.MainText = Localized("server_select.start_new"),
                               .Caption = Localized("server_select.start_new_header"),
                               .OkButtonText = Localized("OK_Button_Text"),
                               .NoButtonText = Localized("Cancel_Button_Text"),
                               .YesAction = [server] { AccountSwitcher::SwitchTo(server.Name); },
                               .NoCloseAction = [] {},
                               .UseMaxSortingOrder = true});
    });
}

}
