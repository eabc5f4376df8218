#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/AuthMessages.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerRegistry.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Transform;

}

namespace game {

class ServerSelectionRow;

/// The choice of the game server to play on and, there, of an account of this device or of a linked social login:
/// one row per known account, or one offering a new profile on a server without any. It looks the accounts up on
/// every server, warns before a choice that could orphan an account, makes sure the server answers, and leaves the
/// switch itself to the account switcher.
class ServerSelectionUI final : public BehaviourWithPlayerProfile {
public:
    using GameServerData = ServerConnectionConfig::GameServerData;

    /// An account found on a server through a linked social login, not already known for this device there.
    struct RecoverableAccount {
        LookupAccount Account;
        AuthProviderType Type = AuthProviderType::Device;
        std::string Token;  ///< The social token that found it.
    };

    Handle<Transform> Container;
    Handle<ServerSelectionRow> RowTemplate;
    Handle<ServerSelectionRow> EmptyRowTemplate;
    bool Pinging = false;
    bool LookupsStarted = false;
    std::vector<Handle<SceneObject>> Spawned;
    std::map<std::string, std::vector<LookupAccount>> DeviceAccounts;
    std::map<std::string, std::vector<RecoverableAccount>> Recoverable;
    std::vector<GameServerData> Servers;
    std::string ActiveServerName;
    std::map<std::string, int> ServerLookupPending;
    std::map<std::string, std::function<void()>> ServerLookupWaiter;
    static constexpr bool IncludeDev = false;

    /// Fills the popup from what the device knows, then asks the servers.
    void Init();
    void Rebuild();

    /// The servers to show of a list: enabled and not for development, then the active one and those with an
    /// account, even when disabled.
    static std::vector<GameServerData> DisplayList(const std::vector<GameServerData>& servers,
                                                   const std::string& activeServer);
    /// Whole days since a unix time; 0 for none or a time ahead.
    static int DaysSince(int timestamp, int now);
    /// Whole days since a server's creation; 0 when its date does not read.
    static int DaysSinceCreation(const std::string& createdAt);

private:
    void WhenDestroyed() override;

    void SortServers();
    bool HasAccounts(const std::string& server) const;
    void RefreshFromNetwork();
    void OnServersListed(std::vector<GameServerData> servers);
    std::vector<std::pair<AuthProviderType, std::string>> LinkedSocials() const;
    void SetUpLookupCounters(int socials);
    bool LookupsComplete(const std::string& server) const;
    void MarkLookupDone(const std::string& server);
    void StartDeviceLookup(std::function<void()> onComplete);
    void OnDeviceLookup(const GameServerData& server, const std::vector<LookupAccount>* accounts);
    void StartSocialLookup(AuthProviderType type, const std::string& token);
    void OnSocialLookup(const GameServerData& server, AuthProviderType type, const std::string& token,
                        const std::vector<LookupAccount>* accounts);
    void OnSocialLinked(AuthProviderType type);

    void SpawnRow(const Handle<ServerSelectionRow>& rowTemplate, const std::function<void(ServerSelectionRow&)>& fill);
    void WithOrphanCheck(const std::string& server, std::function<void()> action);
    void PingThenAct(const GameServerData& server, std::function<void()> action);
    void OnExistingTap(const GameServerData& server, const LookupAccount& account, bool primary);
    void OnRecoverTap(const GameServerData& server, const RecoverableAccount& account);
    void OnNewTap(const GameServerData& server);
    void ConfirmNew(const GameServerData& server);
};

}
