#pragma once

#include <optional>
#include <string>

namespace game {

/// Reads the session token, a JSON Web Token whose payload names the session ("sid") and the player. The signature
/// and the expiry are the server's to check.
namespace TokenService {

struct TokenInfo {
    std::string PlayerId;
    std::string SessionId;
};

/// The long form of the name-identifier claim, read before the short "nameid".
constexpr const char* NameIdentifierClaim = "http://schemas.xmlsoap.org/ws/2005/05/identity/claims/nameidentifier";

/// None for an empty token, one that does not decode, or any error (logged).
std::optional<TokenInfo> Parse(const std::string& token);
/// The payload's JSON text; none unless the token has exactly three parts.
std::optional<std::string> DecodePayload(const std::string& token);
/// A plain text scan for the claim's value.
std::optional<std::string> ExtractClaim(const std::string& payload, const std::string& name);
bool HasSession(const std::string& token);
bool IsValidForPlayer(const std::string& token, const std::string& playerId);
std::optional<std::string> GetSessionId(const std::string& token);

}

}
