#pragma once

#include "engine/object/Event.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

namespace engine {
class Image;
}

namespace game {

/// The full-screen "no connection" view: it probes the server with a connecting animation, shows Retry and Close when
/// the probe fails, and closes itself as soon as internet and trusted server time are back. The server connection
/// shows it; at most one stands at a time.
class NoInternetConnectionBlocker final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    static constexpr const char* TemplateName = "ServerClient/NoInternetConnectionBlocker";

    Handle<engine::Image> AnimationPanel;
    Handle<SceneObject> Buttons;
    /// Raised once, when the blocker closes, with whether internet and trusted time are available then.
    engine::Event<bool> OnClose;

    bool Checking() const { return _checking; }

    /// Starts a probe, unless one is in flight; without internet it shows the buttons at once.
    void Reconnect();
    void Close() override;
    /// Closes the blocker when internet and trusted time are back; returns true while they are still missing.
    bool CheckOrClose();
    void ShowButtons();
    void ShowAnimation();

private:
    void WhenStarted() override;
    void EachFrame() override;
    void OnProbeCompleted();

    bool _checking = false;
    bool _wasReachable = false;
    bool _closed = false;
};

}
