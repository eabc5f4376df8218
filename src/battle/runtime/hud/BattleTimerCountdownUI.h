#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
class Label;
}

namespace game {

/// The HUD's countdown, of a wave or of a script. Without one in the scene, the static operations do nothing.
class BattleTimerCountdownUI final : public Component {
public:
    static constexpr float NotRunning = -1.0f;
    static inline Handle<BattleTimerCountdownUI> Instance;

    Handle<Label> TimerText;
    float TimeToWarn = 0.0f;  ///< Below this many seconds, the animator's "Warn" is set.
    Handle<engine::Animator> Animator;
    Handle<Label> WarnTimer;  ///< Optional: takes over while it warns. Its parent is shown and hidden.
    float CountdownTimer = NotRunning;
    bool WarnStateEnabled = false;
    std::string ZeroSecondText;  ///< Shown by WarnTimer in place of 0, unless it is empty.

    static void SetCountdownTimer(float time, std::string zeroSecondText = {});
    static void Hide();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

    void CountDown();
    void ShowWarnTimer(bool shown);
    int WholeSecondsLeft() const;
};

}
