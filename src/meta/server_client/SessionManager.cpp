/*
 * Keeps the session id read from a login token and reports when that session ends. A token is
 * split, its middle part decoded and its sid stored; a token without a usable sid leaves no
 * session. Both notify methods send the analytics event, clear the session and then raise their
 * own event, so listeners run with the session already gone.
 */
#include "meta/server_client/SessionManager.h"

#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Base64.h"
#include "meta/analytics/Analytics.h"
#include "meta/server_client/LoginAuth.h"

namespace game {

namespace {

Handle<SessionManager> instance;

ON_RESET {
    instance = nullptr;
}

// Converts the URL-safe base64 of a token to the standard alphabet and restores the dropped
// padding: 10 characters get two '=' to reach 12. Throws on undecodable input, which
// ParseSessionFromJwt catches.
std::string DecodeSecondPart(const std::string& part) {
    std::string padded = part;
    while (padded.size() % 4 != 0) {
        padded += '=';
    }
    padded = engine::Text::Replace(engine::Text::Replace(padded, "-", "+"), "_", "/");
    const std::optional<std::string> decoded = engine::Base64::Decode(padded);
    if (!decoded) {
        throw std::runtime_error("the payload is not base64");
    }
    return *decoded;
}

}

DESCRIBE_ENUM(SessionInvalidSource, SignalR, Http401, SaveNoSession, SaveSessionMismatch, CheckOwner);

SessionManager* SessionManager::Instance() {
    return instance.Get();
}

void SessionManager::Init(LoginAuth& auth) {
    // The latest call wins: Instance then returns this manager in place of any earlier one.
    _auth = auth;
    instance = *this;
}

std::optional<std::string> SessionManager::SessionId() const {
    if (!_session) {
        return std::nullopt;
    }
    return _session->SessionId;
}

void SessionManager::SetSession(SessionInfo session) {
    engine::Log::Info("[SessionManager] Session set: " + session.SessionId);
    _session = std::move(session);
}

void SessionManager::SetSessionFromToken(const std::string& token) {
    if (std::optional<SessionInfo> session = ParseSessionFromJwt(token)) {
        SetSession(std::move(*session));
    } else {
        // A token that yields no session also drops the previous one, so an old id cannot outlive
        // its login.
        ClearSession();
    }
}

std::optional<SessionInfo> SessionManager::ParseSessionFromJwt(const std::string& token) {
    try {
        const std::vector<std::string> parts = engine::Text::Split(token, ".");
        if (parts.size() != 3) {
            // An empty token is thrown so that the catch below logs it; any other wrong part count
            // returns no session without a warning.
            if (token.empty()) {
                throw std::runtime_error("the token is empty");
            }
            return std::nullopt;
        }
        JwtPayload payload;
        engine::Serializer::Read(payload, engine::Json::Parse(DecodeSecondPart(parts[1])));
        if (payload.sid.empty()) {
            return std::nullopt;
        }
        return SessionInfo{payload.sid, {}};
    } catch (const std::exception& exception) {
        engine::Log::Warning(std::string("[SessionManager] Failed to parse JWT: ") + exception.what());
        return std::nullopt;
    }
}

void SessionManager::ClearSession() {
    _session.reset();
    engine::Log::Info("[SessionManager] Session cleared");
}

void SessionManager::NotifySessionInvalid(SessionInvalidSource source) {
    // Must be read before ClearSession. With id "abc" listeners get true; a second report without
    // a new login gets false, which SessionHandler answers with a silent login unless it is
    // already busy.
    const bool hadSession = SessionId().has_value() && !SessionId()->empty();
    engine::Log::Warning(
        engine::Format("[SessionManager] Session invalid (hadSession={0}, source={1}), clearing and notifying",
                       hadSession ? "True" : "False", engine::EnumName(source)));
    SendConflict(source, {});
    ClearSession();
    OnSessionInvalid.Raise(hadSession, source);
}

void SessionManager::NotifySessionKicked(const std::string& reason) {
    engine::Log::Warning("[SessionManager] Session kicked (source=SignalR): " + reason);
    // Sent before clearing, since SendConflict reads the current id.
    SendConflict(SessionInvalidSource::SignalR, reason);
    ClearSession();
    OnSessionKicked.Raise(reason);
}

void SessionManager::SendConflict(SessionInvalidSource source, const std::optional<std::string>& reason) const {
    const std::string sessionId = SessionId().value_or("");
    engine::Json parameters = engine::Json::MakeObject(
        {{"Source", engine::EnumName(source)}, {"SessionId", sessionId}, {"HadSession", !sessionId.empty()}});
    // Only a kick passes a reason, so invalid reports omit the parameter; an empty kick reason is
    // still sent.
    if (reason) {
        parameters.Set("Reason", *reason);
    }
    Analytics::SendTechEvent("SessionConflict", parameters);
}

DESCRIBE(SessionManager::JwtPayload) {
    FIELD(sid);
}

}
