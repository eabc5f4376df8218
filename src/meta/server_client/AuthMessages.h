#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the auth group: the device login and the social links.

/// The login and social provider kinds.
enum class AuthProviderType : std::int32_t { Device = 0, Google = 1, Apple = 2, Facebook = 3, PlayGames = 4 };

/// How a social link ended.
enum class LinkSocialResult : std::int32_t { NewLink = 0, SameLink = 1, OtherLink = 2, Error = 3 };

/// Which account a relink keeps.
enum class ChosenAccountType : std::int32_t { Current = 0, Linked = 1 };

/// "auth/device"
struct DeviceAuthRequest {
    std::string DeviceId;
};

/// The reply of a login or a device swap.
struct AuthResponse {
    std::string Token;  ///< The session token, a JSON Web Token.
    std::string PlayerId;
    std::string RelinkFromPlayerId;  ///< Empty unless the server moved this device's account.
};

/// "auth/linkSocial"
struct LinkSocialRequest {
    AuthProviderType ProviderType = AuthProviderType::Device;
    std::string Token;
};

/// The reply of "auth/linkSocial".
struct LinkSocialResponse {
    LinkSocialResult Result = LinkSocialResult::NewLink;
    std::string Jwt;
    std::string PlayerId;
    std::string ProviderUid;
    std::string LinkedJwt;
    std::string LinkedPlayerId;
    std::string Message;
};

/// "auth/relinkSocial"
struct RelinkSocialRequest {
    AuthProviderType ProviderType = AuthProviderType::Device;
    std::string Token;
    ChosenAccountType ChosenAccount = ChosenAccountType::Current;
    std::string DeviceId;
};

/// The reply of "auth/relinkSocial".
struct RelinkSocialResponse {
    bool Success = false;
    std::string Jwt;
    std::string PlayerId;
    std::string ProviderUid;
    std::string Message;
};

/// "auth/unlinkSocial"
struct UnlinkSocialRequest {
    AuthProviderType ProviderType = AuthProviderType::Device;
};

/// The reply of "auth/unlinkSocial".
struct UnlinkSocialResponse {
    bool Success = false;
    std::string Message;
};

/// A check of a social account.
struct CheckSocialRequest {
    AuthProviderType ProviderType = AuthProviderType::Device;
    std::string Token;
};

/// The reply of a social check.
struct CheckSocialResponse {
    LinkSocialResult Result = LinkSocialResult::NewLink;
    std::string LinkedJwt;
    std::string LinkedPlayerId;
};

/// The social accounts linked to the player.
struct LinkedSocialsResponse {
    std::vector<AuthProviderType> Providers;
};

}
