/*
 * Takes the player and session ids out of a token's payload by text scanning, without a JSON
 * parser. Parse is the centre: it decodes the middle part, reads the claims and turns exceptions
 * into a logged none. The three questions below it parse the token afresh on each call and treat a
 * missing session id as no session.
 */
#include "meta/server_client/TokenService.h"

#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/storage/Base64.h"

namespace game::TokenService {

namespace {

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

std::string ToStandardAlphabet(std::string part) {
    for (char& character : part) {
        if (character == '-') {
            character = '+';
        } else if (character == '_') {
            character = '/';
        }
    }
    return part;
}

}

std::optional<std::string> DecodePayload(const std::string& token) {
    const std::vector<std::string> parts = engine::Text::Split(token, ".");
    if (parts.size() != 3) {
        return std::nullopt;
    }
    std::string payload = ToStandardAlphabet(parts[1]);
    // Base64url may leave out the padding that the decoder is given here: 10 characters leave 2
    // over and get "==", 11 leave 3 and get "=".
    if (payload.size() % 4 == 2) {
        payload += "==";
    } else if (payload.size() % 4 == 3) {
        payload += "=";
    }
    std::optional<std::string> decoded = engine::Base64::Decode(payload);
    // Thrown rather than returned as none, so that Parse logs it; a wrong number of parts returns
    // quietly.
    if (!decoded) {
        throw std::runtime_error("the payload is not base64url");
    }
    return decoded;
}

// Takes the first place where the quoted name occurs. In {"sid":"abc","n":5} the name sid gives
// abc and n gives 5, both as text.
std::optional<std::string> ExtractClaim(const std::string& payload, const std::string& name) {
    const std::size_t found = payload.find("\"" + name + "\"");
    if (found == std::string::npos) {
        return std::nullopt;
    }
    // The 2 counts the quotes around the name.
    std::size_t position = found + name.size() + 2;
    while (position < payload.size() && (IsBlank(payload[position]) || payload[position] == ':')) {
        ++position;
    }
    if (position >= payload.size()) {
        return std::nullopt;
    }
    if (payload[position] == '"') {
        const std::size_t close = payload.find('"', position + 1);
        if (close == std::string::npos) {
            return std::nullopt;
        }
        return payload.substr(position + 1, close - position - 1);
    }
    // An unquoted value runs to the next comma or closing brace, or to the end of the text if
    // neither follows.
    const std::size_t end = payload.find_first_of(",}", position);
    return engine::Text::Trim(payload.substr(position, end == std::string::npos ? std::string::npos : end - position));
}

std::optional<TokenInfo> Parse(const std::string& token) {
    if (token.empty()) {
        return std::nullopt;
    }
    try {
        const std::optional<std::string> payload = DecodePayload(token);
        if (!payload) {
            return std::nullopt;
        }
        TokenInfo info;
        info.SessionId = ExtractClaim(*payload, "sid").value_or("");
        info.PlayerId = ExtractClaim(*payload, NameIdentifierClaim).value_or("");
        // The short claim is read only when the long one is absent or empty.
        if (info.PlayerId.empty()) {
            info.PlayerId = ExtractClaim(*payload, "nameid").value_or("");
        }
        return info;
    } catch (const std::exception& exception) {
        engine::Log::Warning(std::string("[TokenService] Failed to parse token: ") + exception.what());
        return std::nullopt;
    }
}

bool HasSession(const std::string& token) {
    const std::optional<TokenInfo> info = Parse(token);
    return info && !info->SessionId.empty();
}

bool IsValidForPlayer(const std::string& token, const std::string& playerId) {
    if (playerId.empty()) {
        return false;
    }
    const std::optional<TokenInfo> info = Parse(token);
    return info && !info->SessionId.empty() && info->PlayerId == playerId;
}

std::optional<std::string> GetSessionId(const std::string& token) {
    const std::optional<TokenInfo> info = Parse(token);
    if (!info || info->SessionId.empty()) {
        return std::nullopt;
    }
    return info->SessionId;
}

}
