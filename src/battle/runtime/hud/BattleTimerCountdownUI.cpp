/*
 * Counts down in seconds and shows the time either in the ordinary text or, close to the end, in a
 * separate warning label. The static operations set or hide the current instance, and the
 * per-frame update does the rest from CountdownTimer and WarnStateEnabled. The count runs on below
 * zero until it reaches NotRunning, so the text for zero has about a second on screen.
 */
#include "battle/runtime/hud/BattleTimerCountdownUI.h"

#include "battle/runtime/core/Battle.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

namespace game {

ON_RESET {
    BattleTimerCountdownUI::Instance = {};
}

DESCRIBE(BattleTimerCountdownUI, Component) {
    FIELD(TimerText);
    FIELD(TimeToWarn);
    FIELD(Animator);
    FIELD(WarnTimer).Optional();
}

void BattleTimerCountdownUI::SetCountdownTimer(float time, std::string zeroSecondText) {
    if (!Instance) {
        return;
    }
    Instance->SetActive(true);
    // Setting the time is enough to start the count; the warning state is worked out again on the
    // next counted frame.
    Instance->CountdownTimer = time;
    Instance->ZeroSecondText = std::move(zeroSecondText);
}

void BattleTimerCountdownUI::Hide() {
    if (!Instance) {
        return;
    }
    Instance->SetActive(false);
    // The warning label's parent is switched off separately. The time left is kept.
    Instance->ShowWarnTimer(false);
}

void BattleTimerCountdownUI::WhenCreated() {
    Instance = this;
}

void BattleTimerCountdownUI::WhenStarted() {
    // Hides the timer at start unless a time was set between creation and this call.
    SetActive(CountdownTimer > NotRunning);
}

void BattleTimerCountdownUI::EachFrame() {
    if (CountdownTimer > NotRunning) {
        CountDown();
    }
    // Between waves neither label is shown, though a running count goes on.
    const bool waveRuns = Battle::Active && !Battle::Active->WaveCompleted;
    // Without a warning label the ordinary text stays in use to the end, and the warning is left
    // to the animator.
    if (!WarnStateEnabled || !WarnTimer) {
        TimerText->SetActive(waveRuns);
        return;
    }
    TimerText->SetActive(false);
    // Once the count is over the label goes, even though WarnStateEnabled stays true until a
    // longer time is set.
    ShowWarnTimer(waveRuns && CountdownTimer > NotRunning);
    const int seconds = WholeSecondsLeft();
    WarnTimer->SetText(seconds == 0 && !ZeroSecondText.empty() ? ZeroSecondText : std::to_string(seconds));
}

void BattleTimerCountdownUI::CountDown() {
    CountdownTimer -= Time::Delta();
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(WholeSecondsLeft()));
    // With TimeToWarn at 5, exactly 5.0 does not warn yet and 4.9 does, while still reading 5.
    const bool warn = CountdownTimer < TimeToWarn;
    // Acts on a change alone, so a new, longer time also takes the warning back.
    if (warn != WarnStateEnabled) {
        WarnStateEnabled = warn;
        Animator->SetBool("Warn", warn);
        ShowWarnTimer(warn);
    }
}

void BattleTimerCountdownUI::ShowWarnTimer(bool shown) {
    if (WarnTimer) {
        WarnTimer->GetTransform().Parent()->SetActive(shown);
    }
}

int BattleTimerCountdownUI::WholeSecondsLeft() const {
    // Rounded up and kept from going negative: 0.2 gives 1, and both -0.4 and -1.0 give 0.
    return std::max(0, Math::CeilToInt(CountdownTimer));
}

}
