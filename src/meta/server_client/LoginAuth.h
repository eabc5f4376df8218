#pragma once

#include "core/assets/PlayerPrefs.h"
#include "engine/object/Event.h"
#include "engine/object/Object.h"
#include "meta/server_client/AuthMessages.h"

#include <functional>
#include <string>

namespace game {

class SessionManager;

/// The device login: the device identifier is the account. It posts the identifier to "auth/device", hands the reply to
/// the current-player holder, keeps the session token and the player id, and sets the session. Without a server the
/// game goes on with what is stored. One instance lives for the whole process.
///
/// The token is a secret: it is kept in the device's credential store, never in the preferences, and never logged.
class LoginAuth final : public Object {
public:
    /// The credential-store keys of the stored token and its player id.
    static constexpr const char* JwtTokenKey = "JwtAuthToken";
    static constexpr const char* PlayerIdKey = "AuthPlayerId";

    /// Raised after every accepted login.
    engine::Event<> OnLoginSuccessNotify;

    LoginAuth();
    static LoginAuth& Instance();

    /// A token is stored.
    bool LoggedIn() const;
    /// A login has been sent and its outcome is not handled yet.
    static bool LoginInFlight();
    void Login(std::function<void(bool success)> completion = {});
    void OnLoginSuccess(AuthProviderType provider, const AuthResponse& reply, double elapsedSeconds);
    /// Another account's credentials, from a social restore; the session is not changed.
    void UpdateAuthData(const std::string& token, const std::string& playerId);
    void ClearAuthData();

    SessionManager& Session() const { return *_session; }
    std::string JwtToken() const;
    std::string PlayerId() const;
    bool LastLoginTokenUpdated() const { return _lastLoginTokenUpdated; }

private:
    void StoreCredentials(const std::string& token, const std::string& playerId);
    void OnLoginFailed(double elapsedSeconds);

    Ref<SessionManager> _session;
    bool _lastLoginTokenUpdated = false;
    int _loginsInFlight = 0;
};

}
