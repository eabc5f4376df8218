/*
 * Blocks the game while the profile's server connection lacks internet or trusted time, and
 * removes itself as soon as both are there. Every frame tests this first; if it still blocks, a
 * network that has just come back starts a probe of the server. During a probe the animation
 * shows, otherwise the buttons. _checking keeps probes to one at a time, and _closed lets closing
 * happen once.
 */
#include "meta/server_client/NoInternetConnectionBlocker.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "platform/network/InternetReachability.h"

namespace game {

DESCRIBE(NoInternetConnectionBlocker, Component) {
    FIELD(AnimationPanel);
    FIELD(Buttons);
    METHOD(Reconnect);
    METHOD(Close);
}

namespace {

// Without a profile the answer is false, so the blocker stays up.
bool HasInternetAndTrustedTime() {
    return IGetCurrentPlayer::Profile() && IGetCurrentPlayer::Profile()->Server().HasInternetAndTrustedTime();
}

}

void NoInternetConnectionBlocker::WhenStarted() {
    // Taken before the first frame, so a network already there does not look like one that has
    // just returned; the Reconnect() below covers that case.
    _wasReachable = InternetReachability::HasInternet();
    if (CheckOrClose()) {
        Reconnect();
    }
}

void NoInternetConnectionBlocker::EachFrame() {
    if (!CheckOrClose()) {
        return;
    }
    const bool reachable = InternetReachability::HasInternet();
    // Reacts to the change, not the state: offline, online, online over three frames starts one
    // probe, in the second.
    if (reachable && !_wasReachable && !_checking) {
        Reconnect();
    }
    _wasReachable = reachable;
}

bool NoInternetConnectionBlocker::CheckOrClose() {
    if (HasInternetAndTrustedTime()) {
        Close();
        return false;
    }
    return true;
}

void NoInternetConnectionBlocker::Reconnect() {
    if (_checking) {
        return;
    }
    if (!InternetReachability::HasInternet() || !HasProfile()) {
        ShowButtons();
        return;
    }
    // Set before the request, so that OnProbeCompleted() clears it whenever the callback runs.
    _checking = true;
    ShowAnimation();
    // Close() may destroy this object while the probe is still out, so the callback checks the
    // handle.
    Handle<NoInternetConnectionBlocker> self(this);
    Profile().Server().Requests().CheckServer(
        [self](const VersionResponse*, bool) {
            if (self) {
                self->OnProbeCompleted();
            }
        },
        ServerConnectionConfig::Instance().CheckConnectionTimeout);
}

// The probe's reply is not read. If time and internet are now there, nothing happens here and the
// next EachFrame() closes the blocker.
void NoInternetConnectionBlocker::OnProbeCompleted() {
    _checking = false;
    if (!_closed && !HasInternetAndTrustedTime()) {
        ShowButtons();
    }
}

void NoInternetConnectionBlocker::Close() {
    if (_closed) {
        return;
    }
    _closed = true;
    // The listeners are moved out first, so one that changes OnClose does not alter the list being
    // raised.
    const engine::Event<bool> listeners = std::exchange(OnClose, {});
    // The argument is false when the blocker is closed while still offline.
    listeners.Raise(HasInternetAndTrustedTime());
    Destroy(GetSceneObject());
}

void NoInternetConnectionBlocker::ShowButtons() {
    AnimationPanel->SetActive(false);
    Buttons->SetActive(true);
}

void NoInternetConnectionBlocker::ShowAnimation() {
    AnimationPanel->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    AnimationPanel->SetActive(true);
    Buttons->SetActive(false);
}

}
