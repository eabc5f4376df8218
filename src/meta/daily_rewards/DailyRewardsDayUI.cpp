/*
 * Draws one calendar day from the profile's daily rewards and lets a tap collect it. SetTo reads
 * the day's state and arms the icon's tap just while the day is open and uncollected. Collect
 * grants the reward, shows it at the icon and then runs the refresh callback, through which the
 * calendar screen sets its day views again.
 */
#include "meta/daily_rewards/DailyRewardsDayUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(DailyRewardsDayUI, Component) {
    FIELD(ItemIconUI);
    FIELD(Collected);
    FIELD(CanCollect);
    FIELD(Locked);
    FIELD(DayText);
    FIELD(DayIndex);
}

void DailyRewardsDayUI::SetTo(int32_t dayIndex, Callback onRefresh) {
    DayIndex = dayIndex;
    OnRefreshAction = std::move(onRefresh);
    DailyRewardsComponent& daily = Profile().DailyRewards();
    const bool collected = daily.IsDayCollected(dayIndex);
    const bool unlocked = daily.IsDayUnlocked(dayIndex);
    const bool collectable = unlocked && !collected;
    if (const Ref<IReward> reward = daily.GetDayReward(dayIndex)) {
        ItemIconUI->Init(reward);
    }
    if (collectable) {
        // The tap holds a handle and tests it, so a tap that outlives the view does nothing.
        ItemIconUI->SetOnTapAction([view = Handle<DailyRewardsDayUI>(this)] {
            if (view) {
                view->Collect();
            }
        });
    } else {
        // Replaces the action of an earlier SetTo; without it a day just collected would still
        // react to taps.
        ItemIconUI->SetOnTapAction([] {});
    }
    DayText->SetText(Localized("daily_rewards.day", dayIndex + 1));
    Collected->SetActive(collected);
    Locked->SetActive(!unlocked);
    for (const Handle<SceneObject>& mark : CanCollect) {
        mark->SetActive(collectable);
    }
}

void DailyRewardsDayUI::Collect() {
    const Ref<ReceivedRewards> received = Profile().DailyRewards().CollectDay(DayIndex);
    UI::ShowRewards(received.Get(), {}, {}, false, &ItemIconUI->GetTransform());
    if (OnRefreshAction) {
        OnRefreshAction();
    }
}

}
