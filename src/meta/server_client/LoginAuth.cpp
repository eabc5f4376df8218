/*
 * Logs the player in by device id and keeps the outcome for later runs. An accepted reply goes
 * first to the current-player holder, which can turn it down; only then are the credentials
 * stored, the session set and the listeners told. The token lives in the credential store and the
 * player id in the preferences, and both are read from there on each request instead of being
 * cached here. A failed login leaves them as they were, so an earlier token still counts as logged
 * in.
 */
#include "meta/server_client/LoginAuth.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/scene/Time.h"
#include "meta/analytics/Analytics.h"
#include "meta/server_client/CurrentPlayerId.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SessionManager.h"
#include "platform/credentials/CredentialStore.h"

namespace game {

namespace {

Ref<LoginAuth> instance;

ON_RESET {
    instance = nullptr;
}

/// Whole seconds, as the login reports its time: 2.9 s counts as 2.
std::int64_t WholeSeconds(double seconds) {
    return static_cast<std::int64_t>(seconds);
}

}

LoginAuth::LoginAuth() : _session(New<SessionManager>()) {}

LoginAuth& LoginAuth::Instance() {
    if (!instance) {
        instance = New<LoginAuth>();
    }
    return *instance;
}

bool LoginAuth::LoggedIn() const {
    return !JwtToken().empty();
}

// Looks at the instance directly, because Instance() would create one just to answer the question.
bool LoginAuth::LoginInFlight() {
    return instance && instance->_loginsInFlight > 0;
}

// A missing token reads as empty text, which LoggedIn() takes as not logged in.
std::string LoginAuth::JwtToken() const {
    return CredentialStore::Get(JwtTokenKey).value_or("");
}

std::string LoginAuth::PlayerId() const {
    return PlayerPrefsString(PlayerIdKey).Value();
}

void LoginAuth::Login(std::function<void(bool success)> completion) {
    // Cleared first, so that after a failed or declined login the flag does not still tell of an
    // earlier one.
    _lastLoginTokenUpdated = false;
    const double started = engine::Time::Real();
    _session->Init(*this);
    const Ref<ServerHttpRequests> client = New<ServerHttpRequests>();
    const std::string token = JwtToken();
    if (!token.empty()) {
        client->SetAuthToken(token);
    }
    engine::Log::Info(engine::Format("[LoginAuth] Device login started: PlayerId={0}, HasToken={1}", PlayerId(),
                                     token.empty() ? "False" : "True"));
    // A strong reference: the callback keeps this object alive until the reply has been handled.
    Ref<LoginAuth> self(this);
    // A counter and not a flag, since logins may overlap: with two sent and one answered it is 1,
    // still in flight. It goes up before the request, so that the callback always finds its own
    // login counted.
    ++_loginsInFlight;
    client->LoginByDevice(CurrentPlayerId::DeviceId(),
                          [self, started, completion](const AuthResponse* reply, bool success) {
                              const double elapsed = engine::Time::Real() - started;
                              // A reply without a token counts as a failure, even when the request
                              // itself succeeded.
                              const bool accepted = success && reply && !reply->Token.empty();
                              if (accepted) {
                                  self->OnLoginSuccess(AuthProviderType::Device, *reply, elapsed);
                              } else {
                                  self->OnLoginFailed(elapsed);
                              }
                              // Lowered after the outcome is handled but before the completion, so
                              // listeners of the login event still see this login in flight while
                              // the completion no longer does.
                              --self->_loginsInFlight;
                              if (completion) {
                                  completion(accepted);
                              }
                          });
}

void LoginAuth::OnLoginFailed(double elapsedSeconds) {
    engine::Log::Warning(engine::Format("[LoginAuth] DeviceId auth login failed {0}", elapsedSeconds));
    // Neither the device id nor any token goes with the event.
    Analytics::SendTechEvent(
        "AuthLogin",
        engine::Json::MakeObject(
            {{"Provider", "Device"}, {"Result", false}, {"Time", WholeSeconds(elapsedSeconds)}, {"Error", "unknown"}}));
    if (LoggedIn()) {
        engine::Log::Info("[LoginAuth] Login failed but have cached credentials, continuing offline");
        engine::Log::Info("[LoginAuth] Cached: PlayerId=" + PlayerId() +
                          ", IGetCurrentPlayer.PlayfabId=" + CurrentPlayerId::Stored());
    }
}

void LoginAuth::OnLoginSuccess(AuthProviderType provider, const AuthResponse& reply, double elapsedSeconds) {
    // Only the device login asks the holder to ignore a reply that does not match; other providers
    // pass false.
    const bool ignoreIfNotMatched = provider == AuthProviderType::Device;
    // A declined reply ends here: nothing is stored, the session stays and no event is raised.
    if (!CurrentPlayerId::ApplyLogin(reply.PlayerId, reply.Token, reply.RelinkFromPlayerId, ignoreIfNotMatched)) {
        return;
    }
    StoreCredentials(reply.Token, reply.PlayerId);
    _session->SetSessionFromToken(reply.Token);
    _lastLoginTokenUpdated = true;
    engine::Log::Info(engine::Format("{0} auth login success {1} relinkFrom={2} time={3}", engine::EnumName(provider),
                                     reply.PlayerId, reply.RelinkFromPlayerId, elapsedSeconds));
    Analytics::SendTechEvent("AuthLogin", engine::Json::MakeObject({{"Provider", engine::EnumName(provider)},
                                                                    {"Result", true},
                                                                    {"Time", WholeSeconds(elapsedSeconds)},
                                                                    {"RelinkFromPlayerId", reply.RelinkFromPlayerId}}));
    // Raised once the credentials and the session are in place, so that listeners read the new
    // ones.
    OnLoginSuccessNotify.Raise();
    CurrentPlayerId::OnLoginTokenUpdated(reply.Token);
}

// The relink id is left empty and the mismatch check is off, as the change of account is intended
// here.
void LoginAuth::UpdateAuthData(const std::string& token, const std::string& playerId) {
    StoreCredentials(token, playerId);
    CurrentPlayerId::ApplyLogin(playerId, token, {}, false);
    engine::Log::Info("Credentials updated: PlayerId=" + playerId);
}

void LoginAuth::ClearAuthData() {
    CredentialStore::Remove(JwtTokenKey);
    PlayerPrefsString(PlayerIdKey).Set({});
}

// Compares before writing, so a login that brings the same token and player id causes no write to
// either store.
void LoginAuth::StoreCredentials(const std::string& token, const std::string& playerId) {
    if (token != JwtToken()) {
        CredentialStore::Set(JwtTokenKey, token);
    }
    if (playerId != PlayerId()) {
        PlayerPrefsString(PlayerIdKey).Set(playerId);
    }
}

}
