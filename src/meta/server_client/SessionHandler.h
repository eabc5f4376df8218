#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "meta/server_client/SessionManager.h"

#include <string>

namespace game {

class SignalRequests;
class SystemMessageUI;

/// Reacts to a session that became invalid: a silent new login when the client had no session of its own, else the
/// "session kicked" dialog, whose button ends the application. One instance lives for the rest of the process once the
/// boot has first connected the hub.
class SessionHandler final : public Object {
public:
    static constexpr const char* SessionKickedCaptionTextKey = "session_kicked.title";
    static constexpr const char* SessionKickedDescriptionTextKey = "session_kicked.description";
    static constexpr const char* SessionKickedButtonTextKey = "session_kicked.button";

    explicit SessionHandler(LoginAuth& loginAuth);

    Handle<LoginAuth> Login() const { return _loginAuth; }
    /// The hub of the current profile; the boot sets it after connecting the hub.
    Handle<SignalRequests> SignalR;
    bool IsRecovering() const { return _isRecovering; }
    bool IsDialogShown() const { return static_cast<bool>(_kickedDialog); }

    void OnSessionInvalid(bool hadSession, SessionInvalidSource source);
    void OnSessionKicked(const std::string& reason);
    void ShowKickedDialog();
    void CloseKickedDialog();
    void TryRecoverSessionSilently();

private:
    void OnOkClicked();
    void QuitApplication();
    void CloseHub();

    Handle<LoginAuth> _loginAuth;
    Handle<SystemMessageUI> _kickedDialog;
    bool _isRecovering = false;
};

}
