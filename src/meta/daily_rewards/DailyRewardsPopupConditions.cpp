/*
 * Decides whether a daily-rewards popup may show by itself: a condition needs a current profile,
 * something to collect and a day not yet marked seen. The calendar and the pass screen set the
 * same mark when they start, so opening either one turns both conditions down for that day.
 */
#include "meta/daily_rewards/DailyRewardsPopupConditions.h"

#include "engine/reflect/Describe.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(PopupShowConditions::DailyRewardsCanCollect, VisualConfig::PopupShowConfig::ICanShow) {}
DESCRIBE(PopupShowConditions::FirstWeekPassCanCollect, VisualConfig::PopupShowConfig::ICanShow) {}

namespace PopupShowConditions {

bool DailyRewardsCanCollect::UpdateShowStatus() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    const DailyRewardsComponent& daily = profile->DailyRewards();
    return daily.NormalWeekCanCollect() && !daily.WasSeenToday();
}

bool FirstWeekPassCanCollect::UpdateShowStatus() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    const DailyRewardsComponent& daily = profile->DailyRewards();
    return daily.FirstWeekPass().CanCollect() && !daily.WasSeenToday();
}

}

}
