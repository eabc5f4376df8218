#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {

class Label;

}

namespace game {

class Button;

/// The full-screen ad of this build's ad mediation: it counts down, then pays its reward, and closes by its button.
/// Closing a rewarded ad before the count is over gives up the reward.
class StandInAdUI final : public Component {
public:
    Handle<engine::Label> Countdown;
    Handle<engine::Label> Format;
    Handle<Button> CloseButton;

    /// onRewarded runs when the count is over (rewarded ads only); onClosed when the ad goes away.
    void Init(bool rewarded, float seconds, std::function<void()> onRewarded, std::function<void()> onClosed);
    /// As if the system took the screen away: closed at once, nothing paid.
    void Interrupt();
    void OnClose();

private:
    Routine CountDown(float seconds);
    void ShowCount(int seconds);
    void Close();

    bool _rewarded = false;
    std::function<void()> _onRewarded;
    std::function<void()> _onClosed;
};

}
