/*
 * Moves the player from one server's account to another. SwitchTo flushes the save first; success,
 * or the player's consent after a failure, leads to Commit, which runs the caller's action,
 * changes the active server, resets the local identity and restarts loading. SwitchToProfile goes
 * through SwitchTo once the target server has answered a device swap with a token, and
 * SwitchToWithSocialRestore passes a pending restore as the action. TryRestoreAccountServer takes
 * another path: it asks the other servers in turn for the player and moves there without a flush
 * or an identity reset.
 */
#include "meta/server_client/accounts/AccountSwitcher.h"

#include "core/routines/RoutineHelper.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/accounts/PendingSocialRestore.h"
#include "meta/server_client/social/SocialLinkManager.h"
#include "platform/credentials/CredentialStore.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <memory>

namespace game {

DESCRIBE(SocialCredential) {
    FIELD(ProviderType);
    FIELD(Token);
}

DESCRIBE(LookupRequest) {
    FIELD(DeviceId);
    FIELD(Socials);
}

DESCRIBE(LookupResponse) {
    FIELD(Accounts);
}

DESCRIBE(SwapDeviceRequest) {
    FIELD(DeviceId);
    FIELD(PlayerId);
}

// Without this, the single restore attempt would stay used up after a reset.
ON_RESET {
    AccountSwitcher::TryRestoreAttempted = false;
}

namespace {

namespace Preferences = engine::Preferences;

/// One save flush: the first of the answer and the time-out completes it, once.
struct Flush {
    std::function<void(bool)> Callback;
    RoutineHandle Timer;
    // Set only when another cloud save was already running as the flush began.
    RoutineHandle Waiting;
    bool Done = false;

    void Complete(bool success) {
        // The flag is set before the callback runs, so a late answer, or a call made from within
        // the callback, ends here.
        if (std::exchange(Done, true)) {
            return;
        }
        // The blocker goes before the callback, which may put up a message the player has to
        // answer.
        InputBlockerUI::Hide();
        RoutineHelper::CancelRoutine(Timer);
        RoutineHelper::CancelRoutine(Waiting);
        Callback(success);
    }
};

/// A client of another server's main address, without this server's session.
Ref<ServerHttpRequests> OtherServer(const ServerConnectionConfig::GameServerData& server) {
    Ref<ServerHttpRequests> client = New<ServerHttpRequests>(server.MainUrl, "");
    client->ClearAuthToken();
    return client;
}

void RequestForcedSave(const std::shared_ptr<Flush>& flush) {
    // The time-out may have ended the flush while it waited for the earlier save; a new save would
    // then have no one to report to.
    if (flush->Done) {
        return;
    }
    PlayerProfileSaver::ForceCloudSave([flush](bool success, const std::string& error) {
        // After a time-out the late error is not logged, since the time-out has already left its
        // own warning.
        if (!success && !flush->Done) {
            engine::Log::Warning("[AccountSwitcher] Save flush before switch failed: " + error);
        }
        flush->Complete(success);
    });
}

}

// Calls back once with whether the switch may go on without losing progress. With cloud saving off
// that is true at once. Otherwise a save is forced, after any running one has ended, because the
// running one may have started from older data.
void AccountSwitcher::FlushSave(std::function<void(bool)> callback) {
    if (!PlayerProfileSaver::IsSaveToCloudEnabled()) {
        callback(true);
        return;
    }
    auto flush = std::make_shared<Flush>();
    flush->Callback = std::move(callback);
    InputBlockerUI::Show();
    // One timer spans both the wait for a running save and the forced save after it, so the input
    // is not blocked longer than SaveFlushTimeout.
    flush->Timer = RoutineHelper::InvokeWithDelayRealtime(
        [flush] {
            if (!flush->Done) {
                engine::Log::Warning("[AccountSwitcher] Save flush before switch timed out");
            }
            flush->Complete(false);
        },
        SaveFlushTimeout);
    if (!PlayerProfileSaver::IsSaveToCloudInProcess()) {
        RequestForcedSave(flush);
        return;
    }
    flush->Waiting = RoutineHelper::WaitActionComplete([] { return !PlayerProfileSaver::IsSaveToCloudInProcess(); },
                                                       [flush] { RequestForcedSave(flush); });
}

void AccountSwitcher::SwitchTo(const std::string& serverName, std::function<void()> commitAction) {
    FlushSave([serverName, commitAction](bool success) {
        if (success) {
            Commit(serverName, commitAction);
            return;
        }
        ShowFlushFailed(serverName, commitAction);
    });
}

void AccountSwitcher::ShowFlushFailed(const std::string& serverName, const std::function<void()>& commitAction) {
    SystemMessageUI::Message message{
        .MainText = Localized("server_select.save_failed"),
        .Caption = Localized("server_select.save_failed_header"),
        .OkButtonText = Localized("OK_Button_Text"),
    };
    // A save still running, for instance after a time-out, gets a message without the choice to go
    // on. Only when none is running may the player switch anyway and give up the unsaved progress.
    if (PlayerProfileSaver::IsSaveToCloudInProcess()) {
        message.MainText = Localized("server_select.save_in_progress");
    } else {
        message.NoButtonText = Localized("Cancel_Button_Text");
        message.YesAction = [serverName, commitAction] { Commit(serverName, commitAction); };
        // Declining does nothing: server, identity and profile stay as they were.
        message.NoCloseAction = [] {};
    }
    message.UseMaxSortingOrder = true;
    message.CloseAfterYesAction = true;
    SystemMessageUI::Show(message);
}

// The order matters. The old server's name is read before SetActiveServer replaces it, because
// ResetIdentity files the backup under it. ReportSwitch needs the old server still active and the
// old player id still in place. The restart comes last, so that loading starts with the new server
// and a local identity.
void AccountSwitcher::Commit(const std::string& serverName, const std::function<void()>& commitAction) {
    if (commitAction) {
        commitAction();
    }
    const std::string fromServer = ServerRegistry::ActiveServer().Name;
    ReportSwitch(serverName);
    ServerRegistry::SetActiveServer(serverName);
    ResetIdentity(fromServer);
    Game::RestartLoading("AccountSwitcher.SwitchTo");
}

void AccountSwitcher::ReportSwitch(const std::string& serverName) {
    const std::string active = ServerRegistry::ActiveServer().Name;
    // Choosing a first server, or the one already active, is not a switch and sends no event.
    if (active.empty() || active == serverName) {
        return;
    }
    const ServerRegistry::AccountEntry* target = ServerRegistry::GetAccount(serverName);
    // An entry without a player id counts as no account, and its level is then reported as 0.
    const bool targetExists = target && !target->Account.PlayerId.empty();
    const std::string playerId = IGetCurrentPlayer::IsLocal() ? std::string() : IGetCurrentPlayer::PlayfabId();
    Analytics::SendEvent("ServerSwitch",
                         engine::Json::MakeObject({{"From", active},
                                                   {"To", serverName},
                                                   {"PlayerId", playerId},
                                                   {"TargetExists", targetExists},
                                                   {"TargetLevel", targetExists ? target->Account.Level : 0}}));
}

// Makes the device a local player again. When Commit calls this the active server is already the
// target, which is why the old name is passed in; the active one is used only if that name is
// empty.
void AccountSwitcher::ResetIdentity(const std::string& fromServer) {
    const std::string localKey = PlayerProfileSaver::GetPlayerProfileKey(IGetCurrentPlayer::LocalId);
    const std::string localRecord = Preferences::GetString(localKey);
    // Decided before the identity is overwritten below, after which a player who had logged in
    // could not be told from a local one.
    if (IGetCurrentPlayer::IsLocal() && !localRecord.empty()) {
        // A player who never logged in has no copy on any server: keep the progress rather than delete the only one.
        const std::string server = fromServer.empty() ? ServerRegistry::ActiveServer().Name : fromServer;
        Preferences::SetString(LocalBackupKeyPrefix + server, localRecord);
    }
    Game::ClearAuthData();
    Preferences::SetString("PlayfabId", IGetCurrentPlayer::LocalId);
    PlayerProfileSaver::ResetPlayerProfile(IGetCurrentPlayer::LocalId);
    if (SocialLinkManager::Instance) {
        SocialLinkManager::Instance->InvalidateCache();
    }
}

void AccountSwitcher::SwitchToProfile(const std::string& serverName, const std::string& targetPlayerId,
                                      std::function<void(bool)> callback) {
    const auto server = ServerRegistry::Find(serverName);
    if (!server) {
        callback(false);
        return;
    }
    Ref<ServerHttpRequests> client = OtherServer(*server);
    const SwapDeviceRequest request{.DeviceId = CredentialStore::DeviceId(), .PlayerId = targetPlayerId};
    // The lambda captures client without using it, so that the Ref lives until the reply arrives.
    client->SwapDevice(request, [client, serverName, callback](const AuthResponse* reply, bool success) {
        if (!success || !reply || reply->Token.empty()) {
            callback(false);
            return;
        }
        // True reports the device swap, not the switch: the flush that follows can still fail and
        // the player can still decline.
        callback(true);
        SwitchTo(serverName);
    });
}

void AccountSwitcher::SwitchToWithSocialRestore(const std::string& serverName, AuthProviderType type,
                                                const std::string& token) {
    // Storing the restore as the commit action means that a switch given up after a failed flush
    // leaves no pending restore behind.
    SwitchTo(serverName, [serverName, type, token] { PendingSocialRestore::Set(serverName, type, token); });
}

void AccountSwitcher::TryRestoreAccountServer(const std::string& playerId, std::function<void(bool)> callback) {
    // The first call uses up the attempt whatever its outcome; later ones answer false without
    // asking a server. This also keeps the restart below from leading to another search.
    if (std::exchange(TryRestoreAttempted, true)) {
        callback(false);
        return;
    }
    const std::string active = ServerRegistry::ActiveServer().Name;
    std::vector<std::string> candidates;
    for (const auto& server : ServerRegistry::GetServers()) {
        if (server.Enabled && !server.Dev && server.Name != active) {
            candidates.push_back(server.Name);
        }
    }
    LookUpIn(std::move(candidates), 0, playerId, [callback](const std::string& found) {
        if (found.empty()) {
            callback(false);
            return;
        }
        // The identity is kept, unlike in Commit, because the server was found by this very player
        // id.
        callback(true);
        ReportSwitch(found);
        ServerRegistry::SetActiveServer(found);
        Game::RestartLoading("AccountSwitcher.ReturnToAccountServer");
    });
}

// Asks one server at a time, each after the previous reply. If the second of three holds the
// player, the third is not asked. A failed request counts as not found, and an empty name reports
// that the list has run out.
void AccountSwitcher::LookUpIn(std::vector<std::string> candidates, size_t index, const std::string& playerId,
                               std::function<void(const std::string&)> onFound) {
    if (index >= candidates.size()) {
        onFound({});
        return;
    }
    const auto server = ServerRegistry::Find(candidates[index]);
    if (!server) {
        LookUpIn(std::move(candidates), index + 1, playerId, std::move(onFound));
        return;
    }
    Ref<ServerHttpRequests> client = OtherServer(*server);
    const LookupRequest request{.DeviceId = CredentialStore::DeviceId(), .Socials = {}};
    // The reply may come after this call has returned, so the lambda holds copies of the list and
    // the player id, and keeps client alive as well.
    client->Lookup<LookupResponse>(
        request, [client, candidates, index, playerId, onFound](const LookupResponse* reply, bool success) {
            const bool holds =
                success && reply && std::ranges::any_of(reply->Accounts, [&playerId](const LookupAccount& account) {
                    return account.PlayerId == playerId;
                });
            if (holds) {
                onFound(candidates[index]);
                return;
            }
            LookUpIn(candidates, index + 1, playerId, onFound);
        });
}

}
