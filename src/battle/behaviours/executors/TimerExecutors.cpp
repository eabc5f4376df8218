/*
 * Keeps named timers as end times in the battle's container, so nothing has to tick: the time left
 * is worked out when asked. The HUD's countdown is started separately with the same length.
 */
#include "battle/behaviours/executors/TimerExecutors.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hud/BattleTimerCountdownUI.h"
#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

namespace {

constexpr const char* EndTimePrefix = "Timer_End_";

}

DESCRIBE(SetTimerExecutor, ExecutorBase) {
    FIELD(Time);
    FIELD(Name);
    FIELD(EndTimeText);
}

DESCRIBE(HideTimerCountdownUI, ExecutorBase) {}

DESCRIBE(GetRemainTimeFromTimer, IValueGetter) {
    FIELD(Name);
}

Routine SetTimerExecutor::Activate(Ref<IExecutorContext> context) {
    const float time = Time->Get();
    BattleTimerCountdownUI::SetCountdownTimer(time, Localized(EndTimeText));
    // Set at battle time 30 for 20 seconds, it stores 50; asked at 45, the getter gives 5. Setting
    // the name again replaces the end.
    Battle::Active->AddOrSet<float>(Battle::Active->Time + time, EndTimePrefix + Name);
    co_return;
}

void SetTimerExecutor::CheckContent() const {
    TextTables::RequireKey(EndTimeText);
}

Routine HideTimerCountdownUI::Activate(Ref<IExecutorContext> context) {
    BattleTimerCountdownUI::Hide();
    co_return;
}

float GetRemainTimeFromTimer::Get() {
    // Prepares the key from prefix and name, so it must come before the lookup that uses it.
    _key.Get(EndTimePrefix, Name);
    return Battle::Active->Get(_key) - Battle::Active->Time;
}

}
