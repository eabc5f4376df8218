/*
 * Binds the calendar's and the first-week pass's config fields for reflection, checks that they
 * have the shape the components expect, and hands a pass purchase left unhandled to the current
 * player's pass.
 */
#include "meta/daily_rewards/DailyRewardsConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsList.h"

namespace game {

DESCRIBE(FirstWeekPassConfig::StageData) {
    FIELD(Free);
    FIELD(Paid);
}

DESCRIBE(FirstWeekPassConfig, ConfigAssetWithInApp) {
    FIELD(Caption);
    FIELD(Tier);
    FIELD(Stages);
}

DESCRIBE(DailyRewardsConfig, Asset) {
    FIELD(Feature).Optional();
    FIELD(UI).Optional();
    FIELD(Weeks);
    FIELD(WeekPass).Optional();
    FIELD(WeekPassUI).Optional();
}

void FirstWeekPassConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    // The pass grants through its own Purchase, and the result is then shown to the player.
    const Ref<ReceivedRewards> received = profile->DailyRewards().FirstWeekPass().Purchase();
    UI::ShowRewards(received.Get());
}

void DailyRewardsConfig::CheckContent() const {
    for (size_t week = 0; week < Weeks.size(); ++week) {
        // Seven matches DaysInWeek in the component, whose day indexes run from 0 to 6. A null
        // week fails too, and the week number in the message counts from 0.
        if (!Weeks[week] || Weeks[week]->Rewards.size() != 7) {
            Throw(Format("Week {0} of the daily rewards needs seven days", week));
        }
    }
    // The pass is optional, so its stages are checked only when one is set.
    if (WeekPass && WeekPass->Stages.size() != 7) {
        Throw("The first-week pass needs seven days");
    }
}

}
