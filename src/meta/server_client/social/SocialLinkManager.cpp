/*
 * Links sign-in providers to the player's account and settles the case where a login already
 * belongs to another account. Each login refreshes the list of links, runs a waiting restore and
 * tries a silent Play Games link. Link passes the server's answer to OnLinked; a login of another
 * account leads through its cloud save to a choice, which ends in KeepCurrentProgress or
 * RestoreProgress. A restore swaps the authentication data, stores the other save locally and
 * restarts loading. Replies come later through callbacks, so the player id is compared again where
 * the account may have changed meanwhile.
 */
#include "meta/server_client/social/SocialLinkManager.h"

#include "core/routines/RoutineHelper.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/accounts/PendingSocialRestore.h"
#include "meta/server_client/social/LinkSocialAnalytics.h"
#include "meta/server_client/social/SocialLinksComponent.h"
#include "meta/server_client/social/SocialNetworks.h"
#include "platform/credentials/CredentialStore.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>

namespace game {

DESCRIBE(SocialLinkManager::SaveLoadReply) {
    FIELD(Found);
    FIELD(Data);
    FIELD(Version);
}

using engine::Format;
using Codes = SocialLinkManager::LinkSocialErrorCodes;

// Only a dropped connection is tried again, at most twice; a reply that reports a failure is
// final.
const HttpRetry SocialLinkManager::DropRetry = {
    .Retries = 2, .RetriesTimeLimit = 20.0f, .On = RetryOn::ConnectionDrop, .DelayStepSeconds = 1.0f};

// The events are static and do not go away with the instance, so their subscribers are cleared
// separately.
ON_RESET {
    SocialLinkManager::Instance.reset();
    SocialLinkManager::OnSocialLinked.Clear();
    SocialLinkManager::OnSocialUnlinked.Clear();
    SocialLinkManager::OnLinkedSocialsRefreshed.Clear();
}

namespace {

/// The message of a failed exchange: the reply's own, else the transport's last error.
std::string MessageOf(const std::string* replyMessage, const ServerHttpRequests& client) {
    // An empty message in the reply counts as none, so the transport's error gets its chance.
    if (replyMessage && !replyMessage->empty()) {
        return *replyMessage;
    }
    return client.LastError().value_or("");
}

/// The same for a client held weakly, as the transport keeps it alive while the request is in flight: holding it
/// from its own completion would be a cycle.
std::string MessageOf(const std::string* replyMessage, const Handle<ServerHttpRequests>& client) {
    if (replyMessage && !replyMessage->empty()) {
        return *replyMessage;
    }
    // Once the client is gone there is no error left to read, and the message is empty.
    return client ? client->LastError().value_or("") : std::string();
}

// Null when no profile is loaded. The pointer leads into the profile, so fetch it anew in every
// callback instead of keeping it across a request.
SocialLinksComponent* LinksOf(const Ref<PlayerProfile>& profile) {
    return profile ? &profile->SocialLinks() : nullptr;
}

}

SocialLinkManager::SocialLinkManager(LoginAuth& auth) : Auth(auth) {
    // The handler looks the manager up through Instance instead of capturing this, as it is not
    // removed when a reset destroys the manager.
    Auth.OnLoginSuccessNotify.Add([] {
        if (Instance) {
            Instance->OnLoginSuccess();
        }
    });
}

void SocialLinkManager::CreateIfNeed(LoginAuth& auth) {
    // Once a manager exists, later calls change nothing, and it keeps the LoginAuth it was made
    // with.
    if (!Instance) {
        Instance = std::make_unique<SocialLinkManager>(auth);
    }
}

void SocialLinkManager::OnLoginSuccess() {
    RefreshLinkedSocials({}, true);
    // Comes before the Play Games link, which does nothing while a restore is still pending, as
    // one meant for another server is.
    TryConsumePendingRestore();
    TryLinkPlayGames();
}

// Errors

void SocialLinkManager::ShowLinkSocialError(const std::string& code, const std::string& operation,
                                            AuthProviderType provider, const std::string& message, bool silent) {
    // Silent errors are logged and reported to analytics too; only the message to the player is
    // left out.
    engine::Log::Error("[SocialLinkManager] " + operation + " failed. Code: " + code + ", Message: " + message);
    if (silent) {
        LinkSocialAnalytics::SendLinkSocialSilentError(code, operation, provider, message);
        return;
    }
    LinkSocialAnalytics::SendLinkSocialError(code, operation, provider, message);
    SystemMessageUI::Show({
        .MainText = Localized("social_link.error.description") + "\n\n[" + code + "]",
        .Caption = Localized("social_link.error.caption"),
        .OkButtonText = Localized("common.close"),
    });
}

// Requests

Ref<ServerHttpRequests> SocialLinkManager::Client(const std::string& token) const {
    // Each request gets a client with its own token, so one account's save can be loaded while
    // another is signed in.
    Ref<ServerHttpRequests> client = New<ServerHttpRequests>();
    client->SetAuthToken(token);
    return client;
}

std::optional<HttpRetry> SocialLinkManager::RetryFor(AuthProviderType type, bool silent) const {
    // Silent calls and Play Games calls go without the retry settings. A Play Games token is
    // renewed through GetFreshToken before it is used again.
    if (silent || type == AuthProviderType::PlayGames) {
        return std::nullopt;
    }
    return DropRetry;
}

std::int64_t SocialLinkManager::Elapsed(double startTime) {
    // Whole seconds, cut and not rounded: 3.9 becomes 3.
    return static_cast<std::int64_t>(engine::Time::Real() - startTime);
}

int SocialLinkManager::LevelOf(const PlayerProfile* profile) {
    return profile ? profile->MainChain().Level() : 0;
}

bool SocialLinkManager::SilentRestoreAllowed(AuthProviderType type) const {
    // The profile is tested first because LevelOf gives 0 without one, which would pass as a low
    // level. With a profile, levels up to 2 are restored without asking and level 3 brings up the
    // dialog.
    return type == AuthProviderType::PlayGames && Profile() && LevelOf(Profile().Get()) < 3;
}

// The list of linked providers

void SocialLinkManager::RefreshLinkedSocials(std::function<void(bool)> onCompleted, bool silentError) {
    // The callback may be empty, as it is in the call from OnLoginSuccess.
    const auto complete = [onCompleted](bool success) {
        if (onCompleted) {
            onCompleted(success);
        }
    };
    // A recent list, or a refresh still in flight, reports success at once. True therefore does
    // not mean that the server has just answered.
    if (engine::Time::Real() - _lastRefreshTime < CacheValiditySeconds || _isRefreshing) {
        complete(true);
        return;
    }
    _isRefreshing = true;
    // Remembered to recognise a reply that arrives after the account has changed.
    const std::string playerId = Auth.PlayerId();
    Ref<ServerHttpRequests> client = Client(Auth.JwtToken());
    client->GetLinkedSocials(
        [this, asked = Handle<ServerHttpRequests>(client), playerId, complete,
         silentError](const LinkedSocialsResponse* reply, bool success) {
            // The reply describes another account's links and is dropped without calling back. The
            // refreshing flag is left alone, since after InvalidateCache it may belong to a newer
            // refresh.
            if (Auth.PlayerId() != playerId) {
                return;
            }
            _isRefreshing = false;
            if (success && reply) {
                // The time is stamped only when there was a profile to sync. Without one the call
                // still succeeds, but the next refresh asks the server again.
                if (SyncWithServer(reply->Providers)) {
                    _lastRefreshTime = static_cast<float>(engine::Time::Real());
                    OnLinkedSocialsRefreshed();
                }
                complete(true);
                return;
            }
            // A refresh concerns no single provider, so Device fills the argument.
            ShowLinkSocialError(Codes::RefreshLinkedSocials, "RefreshLinkedSocials", AuthProviderType::Device,
                                MessageOf(nullptr, asked), silentError);
            complete(false);
        },
        silentError ? std::nullopt : std::optional(DropRetry));
}

// Makes the local list match the server's, which wins in both directions. With A and B stored
// locally and B and C on the server, A is unlinked, C is linked and B keeps its stored details.
// False means that there was no profile to change.
bool SocialLinkManager::SyncWithServer(const std::vector<AuthProviderType>& providers) {
    SocialLinksComponent* links = LinksOf(Profile());
    if (links == nullptr) {
        return false;
    }
    bool changed = false;
    for (const SocialLinksComponent::LinkedProvider& link : links->GetLinkedProviders()) {
        if (std::ranges::find(providers, link.Type) == providers.end()) {
            links->MarkAsUnlinked(link.Type, false);
            engine::Log::Info(Format("[SocialLinkManager] Removed stale local link: {0}", ToString(link.Type)));
            changed = true;
        }
    }
    for (const AuthProviderType type : providers) {
        if (!links->IsLinked(type)) {
            // The server's list holds provider types only, so a link added here has neither a
            // token nor a provider id.
            links->MarkAsLinked(type, std::nullopt, std::nullopt, false);
            engine::Log::Info(Format("[SocialLinkManager] Added missing local link: {0}", ToString(type)));
            changed = true;
        }
    }
    // One save covers all the changes of both passes, and a list that already matched costs none.
    if (changed) {
        PlayerProfileSaver::Save(&Profile()->Save(), false);
    }
    return true;
}

bool SocialLinkManager::IsLinked(AuthProviderType type) const {
    // Answers from the local list without asking the server, and is false while no profile is
    // loaded.
    const SocialLinksComponent* links = LinksOf(Profile());
    return links && links->IsLinked(type);
}

// Linking

void SocialLinkManager::Link(AuthProviderType type, const std::string& token, LinkCallback onCompleted,
                             bool silentError) {
    // Here and in the steps that follow, onCompleted is called without a test for empty, so
    // callers must pass a real one.
    const double start = engine::Time::Real();
    Ref<ServerHttpRequests> client = Client(Auth.JwtToken());
    client->LinkSocial(
        {.ProviderType = type, .Token = token},
        [this, asked = Handle<ServerHttpRequests>(client), type, token, start, onCompleted,
         silentError](const LinkSocialResponse* reply, bool success) {
            // A failed exchange, a missing reply and an Error result all end here, so OnLinked
            // gets only replies with another result.
            if (!success || !reply || reply->Result == LinkSocialResult::Error) {
                ShowLinkSocialError(Codes::LinkSocialFailed, "LinkSocial", type,
                                    MessageOf(reply ? &reply->Message : nullptr, asked), silentError);
                onCompleted(LinkSocialResult::Error);
                return;
            }
            const std::string result = engine::EnumName(reply->Result);
            LinkSocialAnalytics::SendLinkSocial(type, result, Elapsed(start));
            engine::Log::Info(
                Format("[SocialLinkManager] Link {0} result {1} time={2}", ToString(type), result, Elapsed(start)));
            OnLinked(type, token, *reply, onCompleted, silentError);
        },
        RetryFor(type, silentError));
}

void SocialLinkManager::OnLinked(AuthProviderType type, const std::string& token, const LinkSocialResponse& reply,
                                 const LinkCallback& onCompleted, bool silentError) {
    switch (reply.Result) {
    case LinkSocialResult::OtherLink:
        // The save is loaded with the other account's token, as the current one would bring the
        // current player's save. The reply is captured by copy because it is needed after this
        // method returns.
        FetchCloudSave(reply.LinkedJwt, [this, type, token, reply, onCompleted, silentError](const Fetched& save) {
            OnLinkedAccountSave(type, token, reply, save, onCompleted, silentError);
        });
        return;
    case LinkSocialResult::SameLink:
        // Without a provider id there is nothing new to record, and the stored link keeps its
        // details.
        if (!reply.ProviderUid.empty() && Profile()) {
            RecordLink(type, token, reply.ProviderUid);
        }
        onCompleted(LinkSocialResult::SameLink);
        OnSocialLinked(type);
        return;
    case LinkSocialResult::NewLink:
        // A new link is recorded even when the provider id is empty; only a missing profile
        // prevents it.
        if (LinksOf(Profile())) {
            RecordLink(type, token, reply.ProviderUid);
        }
        onCompleted(LinkSocialResult::NewLink);
        OnSocialLinked(type);
        return;
    default:
        // A result this switch does not know is reported as an error, so the caller still gets an
        // answer.
        onCompleted(LinkSocialResult::Error);
        return;
    }
}

void SocialLinkManager::RecordLink(AuthProviderType type, const std::string& token, const std::string& providerId) {
    // A Play Games token is not stored, as GetFreshToken asks for a new one when it is needed.
    // Other providers keep theirs.
    const std::optional<std::string> stored =
        type == AuthProviderType::PlayGames ? std::nullopt : std::optional<std::string>(token);
    // Needs a loaded profile; the callers test for it first.
    Profile()->SocialLinks().MarkAsLinked(type, stored, providerId, true);
}

void SocialLinkManager::FetchCloudSave(const std::string& token, std::function<void(const Fetched&)> onFetched) const {
    Ref<ServerHttpRequests> client = Client(token);
    // The transport keeps its client alive while the request is in flight; a Ref here would be a cycle.
    const Handle<ServerHttpRequests> asked = client;
    // Callers must tell three outcomes apart: a failed request, a successful one without data for
    // an account that has no save, and a successful one with data and its version.
    client->LoadPlayerData<SaveLoadReply>([asked, onFetched](const SaveLoadReply* reply, bool success) {
        if (!success || !reply) {
            const std::string error = asked ? MessageOf(nullptr, *asked) : std::string();
            onFetched({.Success = false, .Data = std::nullopt, .Version = 0, .Error = error});
            return;
        }
        // An empty save is treated like one that was not found.
        if (!reply->Found || reply->Data.empty()) {
            onFetched({.Success = true, .Data = std::nullopt, .Version = 0, .Error = {}});
            return;
        }
        onFetched({.Success = true, .Data = reply->Data, .Version = reply->Version, .Error = {}});
    });
}

void SocialLinkManager::OnLinkedAccountSave(AuthProviderType type, const std::string& token,
                                            const LinkSocialResponse& reply, const Fetched& save,
                                            const LinkCallback& onCompleted, bool silentError) {
    // A failed load must not pass for an empty account: the next branch would then move the login
    // away from progress that nobody has seen.
    if (!save.Success) {
        ShowLinkSocialError(Codes::FetchCloudSaveFailed, "FetchLinkedAccountSave", type, save.Error, silentError);
        onCompleted(LinkSocialResult::Error);
        return;
    }
    // The other account has nothing to lose, so the current progress is kept without asking.
    // Analytics gets 0 as the linked level.
    if (!save.Data) {
        engine::Log::Info("[SocialLinkManager] Linked account " + reply.LinkedPlayerId +
                          " has no save data, using empty profile");
        LinkSocialAnalytics::SendLinkConflictResolved(type, "Current", LevelOf(Profile().Get()), 0, true);
        KeepCurrentProgress(type, token, onCompleted, silentError);
        return;
    }
    Ref<ProfileModel> record;
    try {
        // Reading throws on data it cannot use. The catch below turns that into an ordinary link
        // error, so the callback still runs.
        record = PlayerProfileSaver::ReadSerializedProfile(*save.Data, 0);
    } catch (const std::exception& error) {
        ShowLinkSocialError(Codes::FetchCloudSaveFailed, "FetchLinkedAccountSave", type, error.what(), silentError);
        onCompleted(LinkSocialResult::Error);
        return;
    }
    // A save of version 3 goes on to the choice, while one of version 4 or above is refused before
    // a profile is built from it.
    if (record->SaveVersion >= 4) {
        ShowLinkSocialError(Codes::VersionMismatch, "VersionMismatch", type,
                            Format("Local: {0}, Linked: {1}", PlayerProfile::SaveVersion, record->SaveVersion),
                            silentError);
        onCompleted(LinkSocialResult::Error);
        return;
    }
    // This profile serves only the comparison and the dialog. A restore loads the save again from
    // the server.
    Ref<PlayerProfile> linked = New<PlayerProfile>(reply.LinkedPlayerId, record, Game::Config()->InitPlayer->Configs);
    // The choice waits until the game is initialised; the callback holds the linked profile until
    // then.
    RoutineHelper::WaitActionComplete(
        [] { return Game::Inited(); },
        [this, linked, type, token, onCompleted] { ResolveLinkConflict(linked, type, token, onCompleted); });
}

// The conflict of two accounts

void SocialLinkManager::ResolveLinkConflict(Ref<PlayerProfile> linked, AuthProviderType type, const std::string& token,
                                            const LinkCallback& onCompleted) {
    // The restore skips the dialog here, and analytics records it as settled without the player.
    if (SilentRestoreAllowed(type)) {
        LinkSocialAnalytics::SendLinkConflictResolved(type, "Linked", LevelOf(Profile().Get()), LevelOf(linked.Get()),
                                                      true);
        RestoreProgress(type, token, onCompleted, true);
        return;
    }
    ShowConflictDialog(linked, type, token, onCompleted);
}

void SocialLinkManager::ShowConflictDialog(Ref<PlayerProfile> linked, AuthProviderType type, const std::string& token,
                                           const LinkCallback& onCompleted) {
    // Both levels are read once, before the dialog, so the shown and the resolved event report the
    // same pair.
    const int currentLevel = LevelOf(Profile().Get());
    const int linkedLevel = LevelOf(linked.Get());
    LinkSocialAnalytics::SendLinkConflictShown(type, currentLevel, linkedLevel);
    // The caller's hold of the input blocker is let go while the player chooses, and taken again after.
    const bool held = InputBlockerUI::IsShown();
    if (held) {
        InputBlockerUI::Hide();
    }
    // Everything is captured by value, as the choice may come long after this method has returned.
    const auto choose = [this, type, token, onCompleted, currentLevel, linkedLevel, held](bool restore) {
        LinkSocialAnalytics::SendLinkConflictResolved(type, restore ? "Linked" : "Current", currentLevel, linkedLevel,
                                                      false);
        // Taken again only if it was held before, so that calls to show and hide stay paired.
        if (held) {
            InputBlockerUI::Show();
        }
        if (restore) {
            RestoreProgress(type, token, onCompleted, false);
        } else {
            KeepCurrentProgress(type, token, onCompleted, false);
        }
    };
    // The dialog answers whether to keep the current progress, while choose expects whether to
    // restore, so the value is turned round.
    PlayerProfileSaver::SelectSocialProfile(*linked, [choose](bool keepCurrent) { choose(!keepCurrent); });
}

void SocialLinkManager::GetFreshToken(AuthProviderType type, const std::string& token,
                                      std::function<void(std::optional<std::string>)> onToken) const {
    // Other providers use the token they came with, and the callback runs before this method
    // returns.
    if (type != AuthProviderType::PlayGames) {
        onToken(token);
        return;
    }
    ISocialNetwork* playGames = SocialNetworks::Instance ? SocialNetworks::Instance->Get(type) : nullptr;
    if (playGames == nullptr) {
        onToken(std::nullopt);
        return;
    }
    // The network is captured as a raw pointer, so it must still exist when the session answers.
    playGames->OpenSession("TokenRefresh", [playGames, onToken](bool opened) {
        // An opened session without a token counts as a failure too.
        if (!opened || playGames->Token().empty()) {
            onToken(std::nullopt);
            return;
        }
        onToken(playGames->Token());
    });
}

void SocialLinkManager::KeepCurrentProgress(AuthProviderType type, const std::string& token, LinkCallback onCompleted,
                                            bool silent) {
    // Link has already sent the first token to the server, so a Play Games login needs a new one
    // for this second request.
    GetFreshToken(type, token, [this, type, onCompleted, silent](std::optional<std::string> fresh) {
        if (!fresh) {
            ShowLinkSocialError(Codes::KeepCurrentProgressFailed, "KeepCurrentProgress", type,
                                "Failed to refresh auth token", silent);
            onCompleted(LinkSocialResult::Error);
            return;
        }
        KeepCurrentProgressCore(type, *fresh, onCompleted, silent);
    });
}

void SocialLinkManager::KeepCurrentProgressCore(AuthProviderType type, const std::string& freshToken,
                                                LinkCallback onCompleted, bool silent) {
    // Timing starts once the token is there, so the reported seconds cover the request and not the
    // sign-in.
    const double start = engine::Time::Real();
    Ref<ServerHttpRequests> client = Client(Auth.JwtToken());
    // Current asks the server to attach the login to the signed-in account in place of the one it
    // belonged to.
    const RelinkSocialRequest request{.ProviderType = type,
                                      .Token = freshToken,
                                      .ChosenAccount = ChosenAccountType::Current,
                                      .DeviceId = CredentialStore::DeviceId()};
    // Retries depend on the provider alone here; silent only decides how an error is shown.
    client->RelinkSocial(
        request,
        [this, asked = Handle<ServerHttpRequests>(client), type, freshToken, start, onCompleted,
         silent](const RelinkSocialResponse* reply, bool success) {
            const bool done = success && reply && reply->Success;
            const std::string message = MessageOf(reply ? &reply->Message : nullptr, asked);
            engine::Log::Info(Format("[SocialLinkManager] KeepCurrentProgress {0} success={1} message={2} time={3}",
                                     ToString(type), done, message, Elapsed(start)));
            // Sent before the outcome is tested, so failures are counted as well.
            LinkSocialAnalytics::SendRelinkSocial(type, "Current", done, Elapsed(start));
            if (!done) {
                ShowLinkSocialError(Codes::KeepCurrentProgressFailed, "KeepCurrentProgress", type, message, silent);
                onCompleted(LinkSocialResult::Error);
                return;
            }
            if (LinksOf(Profile())) {
                RecordLink(type, freshToken, reply->ProviderUid);
            }
            // To the caller, a login won over from another account looks the same as a newly
            // linked one.
            onCompleted(LinkSocialResult::NewLink);
            OnSocialLinked(type);
        },
        RetryFor(type, false));
}

// Restoring the other account

void SocialLinkManager::RestoreProgress(AuthProviderType type, const std::string& token, LinkCallback onCompleted,
                                        bool silent) {
    GetFreshToken(type, token, [this, type, onCompleted, silent](std::optional<std::string> fresh) {
        if (!fresh) {
            ShowLinkSocialError(Codes::RestoreProgressFailed, "RestoreProgress", type, "Failed to refresh auth token",
                                silent);
            onCompleted(LinkSocialResult::Error);
            return;
        }
        // No id of the other account is passed on. The server is given only the provider and its
        // token, and its reply names the account.
        RestoreProgressCore(type, *fresh, onCompleted, silent);
    });
}

void SocialLinkManager::RestoreProgressCore(AuthProviderType type, const std::string& freshToken,
                                            LinkCallback onCompleted, bool silent) {
    const double start = engine::Time::Real();
    // Taken before the request, so that analytics can name the account the player left.
    const std::string oldPlayerId = Auth.PlayerId();
    Ref<ServerHttpRequests> client = Client(Auth.JwtToken());
    const RelinkSocialRequest request{.ProviderType = type,
                                      .Token = freshToken,
                                      .ChosenAccount = ChosenAccountType::Linked,
                                      .DeviceId = CredentialStore::DeviceId()};
    client->RelinkSocial(
        request,
        [this, asked = Handle<ServerHttpRequests>(client), type, oldPlayerId, start, onCompleted,
         silent](const RelinkSocialResponse* reply, bool success) {
            const bool done = success && reply && reply->Success;
            const std::string message = MessageOf(reply ? &reply->Message : nullptr, asked);
            engine::Log::Info(Format("[SocialLinkManager] RestoreProgress {0} success={1} message={2} time={3}",
                                     ToString(type), done, message, Elapsed(start)));
            if (!done) {
                ShowLinkSocialError(Codes::RestoreProgressFailed, "RestoreProgress", type, message, silent);
                LinkSocialAnalytics::SendRelinkSocial(type, "Linked", false, Elapsed(start));
                onCompleted(LinkSocialResult::Error);
                return;
            }
            // Reached only with a successful reply, as its token and player id replace the current
            // ones without further tests. No link is recorded, since the loaded profile is still
            // the old account's.
            FinishRestore(type, oldPlayerId, *reply, start, onCompleted);
        },
        RetryFor(type, false));
}

void SocialLinkManager::FinishRestore(AuthProviderType type, const std::string& oldPlayerId,
                                      const RelinkSocialResponse& reply, double startTime,
                                      const LinkCallback& onCompleted) {
    LinkSocialAnalytics::SendRelinkSocial(type, "Linked", true, Elapsed(startTime));
    LinkSocialAnalytics::SendRestoreProgress(type, oldPlayerId, reply.PlayerId);
    // The old progress must not be saved under the restored id before the restart loads the restored one.
    PlayerProfileSaver::BlockSavesUntilReload();
    // From here on, requests that take their token from Auth act for the restored account.
    Auth.UpdateAuthData(reply.Jwt, reply.PlayerId);
    // The cached list and any refresh in flight belong to the old account. The late reply of such
    // a refresh is dropped by its player id check.
    InvalidateCache();
    const std::string playerId = reply.PlayerId;
    FetchCloudSave(reply.Jwt, [playerId, onCompleted](const Fetched& save) {
        // When the load fails or finds nothing, the local data stays untouched and the restart
        // still follows.
        if (save.Success && save.Data) {
            try {
                Ref<ProfileModel> record = PlayerProfileSaver::ReadSerializedProfile(*save.Data, 0);
                PlayerProfileSaver::SaveToPlayerPrefs(*record, playerId);
                // The cloud version is stored with the save it belongs to, under the same player
                // id, and both are flushed before the restart.
                engine::Preferences::SetInt(PlayerProfileSaver::GetCloudVersionKey(playerId), save.Version);
                engine::Preferences::Flush();
            } catch (const std::exception& error) {
                // An unreadable save is only logged. Leaving here would skip the restart, and
                // saves would stay blocked.
                engine::Log::Error(std::string("[SocialLinkManager] The restored save could not be read: ") +
                                   error.what());
            }
        }
        // The caller hears the result before loading starts over. OnSocialLinked is not raised on
        // this path.
        onCompleted(LinkSocialResult::NewLink);
        Game::RestartLoading("SocialLinkManager.RestartGame");
    });
}

// Unlinking

void SocialLinkManager::Unlink(AuthProviderType type, std::function<void(bool)> onCompleted) {
    const auto complete = [onCompleted](bool success) {
        if (onCompleted) {
            onCompleted(success);
        }
    };
    if (!Auth.LoggedIn()) {
        engine::Log::Error("Cannot unlink provider: not logged in");
        complete(false);
        return;
    }
    // The device login is refused before any request is made.
    if (type == AuthProviderType::Device) {
        engine::Log::Warning("Cannot unlink Device ID");
        complete(false);
        return;
    }
    Ref<ServerHttpRequests> client = Client(Auth.JwtToken());
    client->UnlinkSocial(
        type,
        [this, asked = Handle<ServerHttpRequests>(client), type, complete](const UnlinkSocialResponse* reply,
                                                                           bool success) {
            if (success && reply && reply->Success) {
                engine::Log::Info(
                    Format("Provider {0} unlinked on server, message={1}", ToString(type), reply->Message));
                // The local link goes only after the server has confirmed, so a failed request
                // leaves both sides as they were.
                if (SocialLinksComponent* links = LinksOf(Profile())) {
                    links->MarkAsUnlinked(type, true);
                }
                LinkSocialAnalytics::SendUnlinkSocial(type, true);
                OnSocialUnlinked(type);
                complete(true);
                return;
            }
            const std::string message = MessageOf(reply ? &reply->Message : nullptr, asked);
            ShowLinkSocialError(Codes::UnlinkFailed, "Unlink", type, message, false);
            // The replacement for an empty message is for analytics only; the error shown before
            // it gets the message as it is.
            LinkSocialAnalytics::SendUnlinkSocial(type, false, message.empty() ? "Unknown error" : message);
            complete(false);
        },
        DropRetry);
}

// Restores and Play Games

void SocialLinkManager::TryConsumePendingRestore() {
    if (!PendingSocialRestore::Has()) {
        return;
    }
    // A restore meant for another server stays stored until a login on that server.
    if (PendingSocialRestore::Server() != ServerRegistry::ActiveServer().Name) {
        return;
    }
    const AuthProviderType type = PendingSocialRestore::Type();
    const std::string token = PendingSocialRestore::Token();
    // Cleared before the restore starts, since a successful one restarts loading, and the next
    // login would otherwise run it again. The type and token are copied first for this reason.
    PendingSocialRestore::Clear();
    // The callback does nothing but must be there, as the restore calls it without a test.
    RestoreProgress(type, token, [](LinkSocialResult) {}, false);
}

void SocialLinkManager::TryLinkPlayGames() {
    if (PendingSocialRestore::Has() || !Auth.LoggedIn() || !SocialNetworks::Instance || PlayGamesLinkInProgress) {
        return;
    }
    ISocialNetwork* playGames = SocialNetworks::Instance->Get(AuthProviderType::PlayGames);
    // An empty token means no usable Play Games sign-in, so the login goes on without trying one.
    if (playGames == nullptr || !playGames->IsInitialized() || playGames->Token().empty()) {
        return;
    }
    // Set before the session opens, so a second login meanwhile does not start another link. It
    // stays set after success too, until InvalidateCache clears it.
    PlayGamesLinkInProgress = true;
    const std::string playerId = Auth.PlayerId();
    // The token argument is left empty because it is not read for Play Games.
    GetFreshToken(AuthProviderType::PlayGames, {}, [this, playerId](std::optional<std::string> fresh) {
        // The account changed while the session opened. The flag stays as it is, as it may already
        // belong to an attempt for the new account.
        if (Auth.PlayerId() != playerId) {
            return;
        }
        if (!fresh) {
            // Lets the next login try again.
            PlayGamesLinkInProgress = false;
            return;
        }
        Link(
            AuthProviderType::PlayGames, *fresh,
            [this](LinkSocialResult result) {
                // Only an error frees the flag; after a new or an existing link there is nothing
                // left to try for this account.
                if (result == LinkSocialResult::Error) {
                    PlayGamesLinkInProgress = false;
                }
            },
            true);
    });
}

void SocialLinkManager::InvalidateCache() {
    _isRefreshing = false;
    PlayGamesLinkInProgress = false;
    // The lowest float makes the list look older than any validity period. With 0 and a clock at 5
    // seconds, it would pass as fresh for every period above 5.
    _lastRefreshTime = std::numeric_limits<float>::lowest();
}

}
