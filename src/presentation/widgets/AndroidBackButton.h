#pragma once

#include "engine/scene/Component.h"
#include "presentation/widgets/BackAction.h"

#include <limits>

namespace game {

/// Turns the phone's back key, Escape and the gamepad's east button into one action a press: that of the handler
/// registered last, where the handlers of what is drawn above everything come before all others. One instance must
/// live for the keys to be watched.
class AndroidBackButton final : public Component {
public:
    /// Seconds after a gamepad's back press in which Escape is taken for its echo.
    static constexpr float GamepadBackEchoWindow = 0.3f;

    /// Runs when no handler is registered.
    static Callback DefaultBackButtonAction;

    /// `Register({this, &Shop::Close})`. A handler stays until it is unregistered or its object is gone.
    static void Register(BackAction action);
    /// For a box drawn above every window: a window opened after it lies beneath it, so it must not take the key first.
    static void RegisterAboveAll(BackAction action);
    /// Removes the earliest equal handler, of those above all first.
    static void Unregister(const BackAction& action);

private:
    void EachFrame() override;
    bool WasBackPressed();
    static bool RunLatest(std::vector<BackAction>& actions);

    float _lastGamepadBackTime = std::numeric_limits<float>::lowest();
};

}
