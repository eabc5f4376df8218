/*
 * Turns the session manager's two events into a closed hub followed by either a fresh login or a
 * dialog that quits the application. An invalid report without a session goes to the silent login,
 * which reconnects the hub if it brings a new token and falls back to the dialog otherwise; a kick
 * goes straight to the dialog. The recovery flag and the dialog handle are the state that keeps
 * repeated invalid reports from starting a second reaction.
 */
#include "meta/server_client/SessionHandler.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "meta/server_client/ApplicationQuit.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/SignalRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

SessionHandler::SessionHandler(LoginAuth& loginAuth) : _loginAuth(loginAuth) {
    Handle<SessionHandler> self(this);
    loginAuth.Session().OnSessionInvalid.Add(
        *this, [self](bool hadSession, SessionInvalidSource source) { self->OnSessionInvalid(hadSession, source); });
    loginAuth.Session().OnSessionKicked.Add(*this,
                                            [self](const std::string& reason) { self->OnSessionKicked(reason); });
}

void SessionHandler::OnSessionInvalid(bool hadSession, SessionInvalidSource source) {
    // Reports arriving during a recovery or behind the dialog are dropped before the hub is
    // touched, so one failure cannot start overlapping logins.
    if (_isRecovering || _kickedDialog) {
        engine::Log::Info(std::string("[SessionHandler] Session invalid ignored — ") +
                          (_isRecovering ? "recovery in progress" : "kick dialog already shown"));
        return;
    }
    CloseHub();
    if (hadSession) {
        engine::Log::Warning(
            engine::Format("[SessionHandler] Session invalid (source={0}), had active session - showing dialog",
                           engine::EnumName(source)));
        ShowKickedDialog();
        return;
    }
    engine::Log::Warning(
        engine::Format("[SessionHandler] Session invalid (source={0}), no active session - attempting silent recovery",
                       engine::EnumName(source)));
    TryRecoverSessionSilently();
}

// Does not look at the recovery flag: a kick during a silent login still closes the hub and shows
// the dialog.
void SessionHandler::OnSessionKicked(const std::string& reason) {
    engine::Log::Warning("[SessionHandler] Session kicked via SignalR: " + reason);
    CloseHub();
    ShowKickedDialog();
}

void SessionHandler::TryRecoverSessionSilently() {
    _isRecovering = true;
    engine::Log::Info("[SessionHandler] Attempting silent session recovery");
    Ref<SessionHandler> self(this);
    _loginAuth->Login([self](bool success) {
        // Cleared before the outcome is examined, because a flag left set would make later invalid
        // reports be ignored.
        self->_isRecovering = false;
        // The updated token decides, not the success argument: success=true without a new token
        // still ends in the dialog.
        const bool tokenUpdated = self->_loginAuth && self->_loginAuth->LastLoginTokenUpdated();
        if (tokenUpdated) {
            engine::Log::Info("[SessionHandler] Session recovered silently");
            if (self->SignalR) {
                self->SignalR->Connect(false, self->_loginAuth->JwtToken());
            }
            return;
        }
        engine::Log::Warning(
            engine::Format("[SessionHandler] Silent recovery failed (success={0}, tokenUpdated={1}), showing dialog",
                           success ? "True" : "False", tokenUpdated ? "True" : "False"));
        self->ShowKickedDialog();
    });
}

void SessionHandler::ShowKickedDialog() {
    if (_kickedDialog) {
        return;
    }
    SystemMessageUI::Message box;
    box.MainText = Localized(SessionKickedDescriptionTextKey);
    box.Caption = Localized(SessionKickedCaptionTextKey);
    box.OkButtonText = Localized(SessionKickedButtonTextKey);
    Handle<SessionHandler> self(this);
    box.YesAction = [self] {
        // The button may be pressed after this object is gone, hence the test.
        if (self) {
            self->OnOkClicked();
        }
    };
    _kickedDialog = SystemMessageUI::Show(box);
}

void SessionHandler::CloseKickedDialog() {
    if (_kickedDialog) {
        _kickedDialog->Close();
    }
    // An empty handle lets ShowKickedDialog open a new box later.
    _kickedDialog = nullptr;
}

void SessionHandler::OnOkClicked() {
    CloseKickedDialog();
    QuitApplication();
}

void SessionHandler::QuitApplication() {
    engine::Log::Info("[SessionHandler] Quitting application due to session kicked");
    ApplicationQuit::SaveLocallyAndQuit();
}

void SessionHandler::CloseHub() {
    if (SignalR) {
        SignalR->Close();
    }
}

}
