#pragma once

#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"

#include <optional>
#include <string>

namespace game {

class LoginAuth;

/// The server-side session that a login's token names.
struct SessionInfo {
    std::string SessionId;
    std::string DeviceId;  ///< Never filled by the client.
};

/// How the client learnt that its session is no longer valid.
enum class SessionInvalidSource {
    SignalR = 0,
    Http401 = 1,
    SaveNoSession = 2,
    SaveSessionMismatch = 3,
    CheckOwner = 4
};

/// The current session of one login, and the reports that it became invalid. The manager of the login that ran last
/// is the Instance.
class SessionManager final : public Object {
public:
    /// The one payload member read through the serializer.
    struct JwtPayload {
        std::string sid;
    };

    /// (had a session, source)
    engine::Event<bool, SessionInvalidSource> OnSessionInvalid;
    /// The reason text.
    engine::Event<const std::string&> OnSessionKicked;

    /// Null before the first login.
    static SessionManager* Instance();

    void Init(LoginAuth& auth);
    Handle<LoginAuth> Auth() const { return _auth; }

    const std::optional<SessionInfo>& Session() const { return _session; }
    std::optional<std::string> SessionId() const;
    void SetSession(SessionInfo session);
    void SetSessionFromToken(const std::string& token);
    static std::optional<SessionInfo> ParseSessionFromJwt(const std::string& token);
    void ClearSession();

    void NotifySessionInvalid(SessionInvalidSource source);
    void NotifySessionKicked(const std::string& reason);

private:
    /// The "SessionConflict" event of the session that became invalid; a kick names its reason.
    void SendConflict(SessionInvalidSource source, const std::optional<std::string>& reason) const;

    std::optional<SessionInfo> _session;
    Handle<LoginAuth> _auth;
};

}
