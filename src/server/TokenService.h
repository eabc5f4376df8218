#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Session tokens: JSON Web Tokens signed with HMAC-SHA256 under the server's own key. The payload names the player
/// ("nameid"), the session ("sid"), the time of issue ("iat") and, for a token that may only read one player's
/// cloud save, the scope "load".
class TokenService {
public:
    struct Claims {
        std::string PlayerId;
        std::string SessionId;
        std::string Scope;  ///< Empty for a full session token.
    };

    /// key: the raw signing key, at least 32 bytes.
    explicit TokenService(std::string key);

    std::string Issue(const Claims& claims, long long issuedAt) const;
    /// The claims of a well-formed token with a valid signature; nothing for anything else.
    std::optional<Claims> Verify(std::string_view token) const;

    static std::string Base64UrlEncode(std::string_view bytes);
    static std::optional<std::string> Base64UrlDecode(std::string_view text);

private:
    std::string Sign(std::string_view signedPart) const;

    std::string _key;
};

}
