/*
 * Draws one day of the first-week pass into a list cell and reports taps on its two rewards. SetTo
 * reads the pass and works out what is collected, collectable or locked, then arms the icons that
 * can be tapped. A tap passes the day, the track and the icon's transform to the stored action;
 * the cell grants nothing itself, and FirstWeekPassUI does the collecting and reloads the list.
 */
#include "meta/daily_rewards/FirstWeekPassDayUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(FirstWeekPassDayUI, engine::ListCell) {
    FIELD(DayText);
    FIELD(FreeReward);
    FIELD(DayUnlocked);
    FIELD(FreeCollected);
    FIELD(FreeCanCollect);
    FIELD(FreeLocked);
    FIELD(PaidReward);
    FIELD(PaidCollected);
    FIELD(PaidCanCollect);
    FIELD(PaidLocked);
    FIELD(DayIndex);
}

namespace {

void ShowAll(const std::vector<Handle<SceneObject>>& objects, bool shown) {
    for (const Handle<SceneObject>& object : objects) {
        object->SetActive(shown);
    }
}

// Sets the tap in both cases, because a reused cell would otherwise keep the action of the day it
// showed before.
void ShowReward(ItemIconUI& icon, const Ref<IReward>& reward, bool tappable, Callback onTap) {
    if (reward) {
        icon.Init(reward);
    }
    icon.SetOnTapAction(tappable ? std::move(onTap) : Callback([] {}));
}

}

void FirstWeekPassDayUI::SetTo(int32_t dayIndex, CollectAction onCollect) {
    DayIndex = dayIndex;
    OnCollectAction = std::move(onCollect);
    const DailyRewardsFirstWeekPass& pass = IGetCurrentPlayer::Profile()->DailyRewards().FirstWeekPass();
    const bool dayUnlocked = pass.IsDayUnlocked(dayIndex);
    const bool freeCollected = pass.IsDayCollected(dayIndex);
    const bool freeCanCollect = dayUnlocked && !freeCollected;
    const bool paidUnlocked = pass.IsPaidUnlocked(dayIndex);
    const bool paidCollected = pass.IsPaidCollected(dayIndex);
    const bool paidCanCollect = paidUnlocked && pass.Purchased() && !paidCollected;
    DayText->SetText(Localized("daily_rewards.day", dayIndex + 1));
    ShowAll(DayUnlocked, dayUnlocked);
    ShowAll(FreeCollected, freeCollected);
    ShowAll(FreeLocked, !dayUnlocked);
    ShowAll(FreeCanCollect, freeCanCollect);
    ShowAll(PaidCollected, paidCollected);
    // An open day still shows its paid reward as locked until the track is bought: with three days
    // open and no purchase, day index 1 has a collectable free reward and a locked paid one.
    ShowAll(PaidLocked, !paidUnlocked || !pass.Purchased());
    ShowAll(PaidCanCollect, paidCanCollect);
    // The taps test this handle, so they do nothing once the cell is gone.
    const Handle<FirstWeekPassDayUI> cell(this);
    ShowReward(*FreeReward, pass.GetFreeReward(dayIndex), freeCanCollect, [cell] {
        if (cell) {
            cell->OnCollectFree();
        }
    });
    ShowReward(*PaidReward, pass.GetPaidReward(dayIndex), paidCanCollect, [cell] {
        if (cell) {
            cell->OnCollectPaid();
        }
    });
}

void FirstWeekPassDayUI::OnCollectFree() {
    if (OnCollectAction) {
        OnCollectAction(DayIndex, false, &FreeReward->GetTransform());
    }
}

void FirstWeekPassDayUI::OnCollectPaid() {
    if (OnCollectAction) {
        OnCollectAction(DayIndex, true, &PaidReward->GetTransform());
    }
}

}
