#include "server/TokenService.h"

#include "engine/storage/Base64.h"

#include <stdexcept>

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace server {

namespace {

constexpr std::string_view Header = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::size_t SmallestKey = 32;

}

TokenService::TokenService(std::string key) : _key(std::move(key)) {
    if (_key.size() < SmallestKey) {
        throw std::invalid_argument("a signing key needs 32 bytes");
    }
}

std::string TokenService::Issue(const Claims& claims, long long issuedAt) const {
    nlohmann::json payload = {{"nameid", claims.PlayerId}, {"sid", claims.SessionId}, {"iat", issuedAt}};
    if (!claims.Scope.empty()) {
        payload["scope"] = claims.Scope;
    }
    std::string signedPart = Base64UrlEncode(Header) + "." + Base64UrlEncode(payload.dump());
    return signedPart + "." + Base64UrlEncode(Sign(signedPart));
}

std::optional<TokenService::Claims> TokenService::Verify(std::string_view token) const {
    std::size_t first = token.find('.');
    std::size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view signedPart = token.substr(0, second);
    std::optional<std::string> signature = Base64UrlDecode(token.substr(second + 1));
    std::string expected = Sign(signedPart);
    if (!signature || signature->size() != expected.size() ||
        CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    std::optional<std::string> header = Base64UrlDecode(token.substr(0, first));
    std::optional<std::string> payload = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!header || !payload) {
        return std::nullopt;
    }
    auto headerJson = nlohmann::json::parse(*header, nullptr, false);
    auto payloadJson = nlohmann::json::parse(*payload, nullptr, false);
    if (!headerJson.is_object() || headerJson.value("alg", "") != "HS256" || !payloadJson.is_object()) {
        return std::nullopt;
    }
    Claims claims{.PlayerId = payloadJson.value("nameid", ""),
                  .SessionId = payloadJson.value("sid", ""),
                  .Scope = payloadJson.value("scope", "")};
    if (claims.PlayerId.empty() || claims.SessionId.empty()) {
        return std::nullopt;
    }
    return claims;
}

std::string TokenService::Sign(std::string_view signedPart) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), _key.data(), static_cast<int>(_key.size()),
         reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), digest, &length);
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string TokenService::Base64UrlEncode(std::string_view bytes) {
    std::string text = engine::Base64::Encode(bytes);
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    for (char& character : text) {
        character = character == '+' ? '-' : character == '/' ? '_' : character;
    }
    return text;
}

std::optional<std::string> TokenService::Base64UrlDecode(std::string_view text) {
    std::string standard(text);
    for (char& character : standard) {
        if (character == '+' || character == '/' || character == '=' || character == ' ' || character == '\n') {
            return std::nullopt;
        }
        character = character == '-' ? '+' : character == '_' ? '/' : character;
    }
    if (standard.size() % 4 == 1) {
        return std::nullopt;
    }
    standard.append((4 - standard.size() % 4) % 4, '=');
    return engine::Base64::Decode(standard);
}

}
