#pragma once

#include "engine/object/Event.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/server_client/AuthMessages.h"
#include "meta/server_client/HttpRetry.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace game {

class LoginAuth;
class PlayerProfile;
class ServerHttpRequests;

/// Ties social accounts to the player's game account on the server, and keeps the profile's list of links in step
/// with the server's. Linking an account that already belongs to another game account offers to keep the current
/// progress or to restore the other one. It also finishes a restore carried across a restart, and links Play Games
/// without asking when Play Games signs in by itself. One instance lives for the whole process.
class SocialLinkManager final : public IGetCurrentPlayer {
public:
    /// The codes shown with a failed operation.
    struct LinkSocialErrorCodes {
        static constexpr const char* RefreshLinkedSocials = "SYNC_001";
        static constexpr const char* LinkSocialFailed = "SYNC_002";
        static constexpr const char* FetchCloudSaveFailed = "SYNC_003";
        static constexpr const char* VersionMismatch = "SYNC_004";
        static constexpr const char* KeepCurrentProgressFailed = "SYNC_005";
        static constexpr const char* RestoreProgressFailed = "SYNC_006";
        static constexpr const char* UnlinkFailed = "SYNC_007";
    };

    /// The reply of "save/load" as this manager reads it.
    struct SaveLoadReply {
        bool Found = false;
        std::string Data;
        int Version = 0;
    };

    using LinkCallback = std::function<void(LinkSocialResult)>;

    static constexpr float CacheValiditySeconds = 60.0f;
    static const HttpRetry DropRetry;

    static inline std::unique_ptr<SocialLinkManager> Instance;
    static inline Event<AuthProviderType> OnSocialLinked;
    static inline Event<AuthProviderType> OnSocialUnlinked;
    static inline Event<> OnLinkedSocialsRefreshed;

    LoginAuth& Auth;
    bool PlayGamesLinkInProgress = false;

    explicit SocialLinkManager(LoginAuth& auth);
    static void CreateIfNeed(LoginAuth& auth);

    void OnLoginSuccess();
    void RefreshLinkedSocials(std::function<void(bool)> onCompleted, bool silentError);
    bool IsLinked(AuthProviderType type) const;
    void Link(AuthProviderType type, const std::string& token, LinkCallback onCompleted, bool silentError);
    void Unlink(AuthProviderType type, std::function<void(bool)> onCompleted);
    void TryLinkPlayGames();
    void TryConsumePendingRestore();
    void InvalidateCache();
    /// Applies the server's list of linked providers to the current profile; false without a profile.
    bool SyncWithServer(const std::vector<AuthProviderType>& providers);

private:
    struct Fetched {
        bool Success = false;
        std::optional<std::string> Data;
        int Version = 0;
        std::string Error;
    };

    void ShowLinkSocialError(const std::string& code, const std::string& operation, AuthProviderType provider,
                             const std::string& message, bool silent);
    Ref<ServerHttpRequests> Client(const std::string& token) const;
    std::optional<HttpRetry> RetryFor(AuthProviderType type, bool silent) const;
    void FetchCloudSave(const std::string& token, std::function<void(const Fetched&)> onFetched) const;
    void GetFreshToken(AuthProviderType type, const std::string& token,
                       std::function<void(std::optional<std::string>)> onToken) const;
    void OnLinked(AuthProviderType type, const std::string& token, const LinkSocialResponse& reply,
                  const LinkCallback& onCompleted, bool silentError);
    void OnLinkedAccountSave(AuthProviderType type, const std::string& token, const LinkSocialResponse& reply,
                             const Fetched& save, const LinkCallback& onCompleted, bool silentError);
    void ResolveLinkConflict(Ref<PlayerProfile> linked, AuthProviderType type, const std::string& token,
                             const LinkCallback& onCompleted);
    void ShowConflictDialog(Ref<PlayerProfile> linked, AuthProviderType type, const std::string& token,
                            const LinkCallback& onCompleted);
    void KeepCurrentProgress(AuthProviderType type, const std::string& token, LinkCallback onCompleted, bool silent);
    void KeepCurrentProgressCore(AuthProviderType type, const std::string& freshToken, LinkCallback onCompleted,
                                 bool silent);
    void RestoreProgress(AuthProviderType type, const std::string& token, LinkCallback onCompleted, bool silent);
    void RestoreProgressCore(AuthProviderType type, const std::string& freshToken, LinkCallback onCompleted,
                             bool silent);
    void FinishRestore(AuthProviderType type, const std::string& oldPlayerId, const RelinkSocialResponse& reply,
                       double startTime, const LinkCallback& onCompleted);
    void RecordLink(AuthProviderType type, const std::string& token, const std::string& providerId);
    bool SilentRestoreAllowed(AuthProviderType type) const;
    static int LevelOf(const PlayerProfile* profile);
    static std::int64_t Elapsed(double startTime);

    float _lastRefreshTime = std::numeric_limits<float>::lowest();
    bool _isRefreshing = false;
};

}
