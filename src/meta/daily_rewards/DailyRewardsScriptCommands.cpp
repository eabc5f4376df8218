// What scenarios ask of the daily rewards.
#include "engine/script/ScriptCommands.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"

namespace game {
namespace {

DailyRewardsComponent& CurrentDailyRewards() {
    return ScriptedPlayer::Current().DailyRewards();
}

}

/// Days of the first-week pass that are open.
SCRIPT_VALUE("week-pass-open-days") {
    return CurrentDailyRewards().FirstWeekPass().UnlockedCount();
}

SCRIPT_VALUE("week-pass-visible") {
    return CurrentDailyRewards().FirstWeekPass().IsVisible();
}

/// Days of the calendar's current week that are open.
SCRIPT_VALUE("daily-open-days") {
    return CurrentDailyRewards().ActiveWeekUnlockedCount();
}

SCRIPT_VALUE("daily-weeks-done") {
    return CurrentDailyRewards().Data().CompletedWeeks;
}

}
