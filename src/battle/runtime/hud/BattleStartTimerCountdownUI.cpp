/*
 * Runs the count before a fight: it shows the whole seconds left, at zero swaps them for the final
 * text and destroys the object that holds the wave back, and a second later destroys itself.
 */
#include "battle/runtime/hud/BattleStartTimerCountdownUI.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

namespace {

/// Seconds for which the last text stays.
constexpr float GoTime = 1.0f;

}

DESCRIBE(BattleWaitStartHolder, Component) {}

DESCRIBE(BattleStartTimerCountdownUI, Component) {
    FIELD(Seconds);
    FIELD(TimerText);
    FIELD(PauseObject);
    FIELD(GoTextString);
    FIELD(Animation);
}

void BattleStartTimerCountdownUI::WhenStarted() {
    // Setup has to come before this point, since a later change of Seconds no longer reaches the
    // count.
    RemainTime = Seconds;
    // Switching it off first makes an animation that is already active begin again.
    Animation->SetActive(false);
    Animation->SetActive(true);
}

void BattleStartTimerCountdownUI::EachFrame() {
    RemainTime -= Time::UnscaledDelta();
    if (RemainTime > 0.0f) {
        // Rounded up, so 2.1 seconds left reads 3, and 0 is not shown as a number.
        TimerText->SetText(ToText(Math::CeilToInt(RemainTime)));
    } else if (!std::exchange(PauseObjectDestroyed, true)) {
        TimerText->SetText(Localized(GoTextString));
        Destroy(PauseObject);
    }
    if (RemainTime <= -GoTime) {
        Destroy(GetSceneObject());
    }
}

}
