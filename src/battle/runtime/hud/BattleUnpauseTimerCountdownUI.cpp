/*
 * Counts down on unscaled time, so that a stopped time scale does not stop it. Refresh sets the
 * text and the pause from one condition, so the pause is lifted in the frame in which the last
 * text appears.
 */
#include "battle/runtime/hud/BattleUnpauseTimerCountdownUI.h"

#include "battle/runtime/hud/BattlePauseUI.h"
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

DESCRIBE(BattleUnpauseTimerCountdownUI, Component) {
    FIELD(Seconds);
    FIELD(TimerText);
    FIELD(GoTextString);
    FIELD(PauseUI);
}

void BattleUnpauseTimerCountdownUI::WhenCreated() {
    RemainTime = Seconds;
    Refresh();
}

void BattleUnpauseTimerCountdownUI::EachFrame() {
    RemainTime -= Time::UnscaledDelta();
    Refresh();
    // RemainTime runs on below zero: with Seconds at 3, the object goes at -1, about 4 seconds
    // after its creation.
    if (RemainTime <= -GoTime) {
        Destroy(GetSceneObject());
    }
}

void BattleUnpauseTimerCountdownUI::Refresh() {
    const bool counts = RemainTime > 0.0f;
    // Rounding up shows 1 for 0.2, and the figure 0 is never reached.
    TimerText->SetText(counts ? ToText(Math::CeilToInt(RemainTime)) : Localized(GoTextString));
    PauseUI->SetEnabled(counts);
}

}
