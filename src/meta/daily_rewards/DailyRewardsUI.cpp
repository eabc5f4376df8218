/*
 * Fills the calendar screen from the profile's daily rewards, marks the day seen on start, and
 * gives each day view a callback that redraws the whole screen after a collection.
 */
#include "meta/daily_rewards/DailyRewardsUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/daily_rewards/DailyRewardsDayUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(DailyRewardsUI, Component) {
    FIELD(MainRewardIcon);
    FIELD(Days);
}

void DailyRewardsUI::WhenStarted() {
    Profile().DailyRewards().MarkSeenToday();
    RefreshAll();
}

void DailyRewardsUI::RefreshAll() {
    if (const Ref<IReward> reward = Profile().DailyRewards().GetLastDayReward()) {
        MainRewardIcon->SetSprite(reward->Icon());
    }
    // The position in Days is the day index, so the views must be linked in day order.
    for (int32_t day = 0; day < static_cast<int32_t>(Days.size()); ++day) {
        Days[day]->SetTo(day, [view = Handle<DailyRewardsUI>(this)] {
            if (view) {
                view->RefreshAll();
            }
        });
    }
}

}
