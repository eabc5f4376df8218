/*
 * Checks the server connection when a view is enabled or the application resumes, and destroys the
 * view's scene object if the check ends without a connection. Both events go through
 * CheckConnection, whose callback leads to the overridable close handler.
 */
#include "meta/server_client/BehaviourCheckServerConnection.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/NoInternetConnectionBlocker.h"
#include "meta/server_client/ServerConnection.h"

namespace game {

DESCRIBE(BehaviourCheckServerConnection, Component) {}

bool BehaviourCheckServerConnection::CheckConnection() {
    if (!HasProfile()) {
        return false;
    }
    // The callback may run after the view is gone, so it holds a Handle and tests it before use.
    Handle<BehaviourCheckServerConnection> self(this);
    const Handle<NoInternetConnectionBlocker> blocker =
        Profile().Server().CheckInternetAndServerTime([self](bool available) {
            if (self) {
                self->OnCloseNoInternetConnectionBlocker(available);
            }
        });
    return static_cast<bool>(blocker);
}

void BehaviourCheckServerConnection::OnCloseNoInternetConnectionBlocker(bool available) {
    if (!available) {
        Destroy(GetSceneObject());
    }
}

void BehaviourCheckServerConnection::WhenEnabled() {
    CheckConnection();
}

void BehaviourCheckServerConnection::WhenAppPaused(bool paused) {
    // The event also fires on going to the background, where no check is made.
    if (!paused) {
        CheckConnection();
    }
}

}
