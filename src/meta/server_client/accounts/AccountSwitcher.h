#pragma once

#include "meta/server_client/AuthMessages.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

struct LookupAccount;

/// A social login's credential, in a look-up.
struct SocialCredential {
    AuthProviderType ProviderType = AuthProviderType::Device;
    std::string Token;
};

/// Moves the game from the active server to another one: it pushes the progress to the cloud first, pins the new
/// server, forgets the local identity and restarts loading, so that the boot logs in afresh there. It can also move
/// this device to a chosen account on another server, carry a social restore across the restart, and return to the
/// server that holds the device's account.
class AccountSwitcher {
public:
    /// Seconds that the save flush may take.
    static constexpr float SaveFlushTimeout = 7.0f;
    /// Where the offline player's progress is kept when a switch forgets it; the prefix of the server it came from.
    static constexpr const char* LocalBackupKeyPrefix = "PlayerProfile_Local_Backup_";

    /// Set at the first return search of this run.
    static inline bool TryRestoreAttempted = false;

    static void SwitchTo(const std::string& serverName, std::function<void()> commitAction = {});
    static void SwitchToProfile(const std::string& serverName, const std::string& targetPlayerId,
                                std::function<void(bool)> callback);
    static void SwitchToWithSocialRestore(const std::string& serverName, AuthProviderType type,
                                          const std::string& token);
    static void TryRestoreAccountServer(const std::string& playerId, std::function<void(bool)> callback);

    static void FlushSave(std::function<void(bool)> callback);
    static void Commit(const std::string& serverName, const std::function<void()>& commitAction = {});
    static void ReportSwitch(const std::string& serverName);
    /// Forgets the login and the offline player's local copy; an offline player's progress is kept aside under the
    /// server it was played on (the active one unless named).
    static void ResetIdentity(const std::string& fromServer = {});

private:
    static void ShowFlushFailed(const std::string& serverName, const std::function<void()>& commitAction);
    static void LookUpIn(std::vector<std::string> candidates, size_t index, const std::string& playerId,
                         std::function<void(const std::string&)> onFound);
};

/// "auth/lookup": the accounts of this device, and of these social logins when any are given.
struct LookupRequest {
    std::string DeviceId;
    std::vector<SocialCredential> Socials;
};

/// The accounts that a device or social logins own on the server asked.
struct LookupResponse {
    std::vector<LookupAccount> Accounts;
};

struct SwapDeviceRequest {
    std::string DeviceId;
    std::string PlayerId;
};

}
