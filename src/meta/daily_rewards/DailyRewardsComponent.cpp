/*
 * Derives the calendar's state from a few saved counters: ActiveDays gives the week in progress
 * and the open days, while CompletedWeeks and CollectedDays give what was taken. UpdateActiveDay
 * advances the first count and CollectDay the other two. ActiveWeek combines them, and the
 * visibility and collect checks build on it. The first-week pass is consulted throughout, as it
 * can hide the calendar or hold its day count.
 */
#include "meta/daily_rewards/DailyRewardsComponent.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(DailyRewardsFirstWeekPass::Model) {
    FIELD(ActiveDays);
    FIELD(DoneActiveDay);
    FIELD(CollectedFree);
    FIELD(CollectedPaid);
    FIELD(Purchased);
}

// The pass's state is nested in this model, so it is saved along with the calendar's.
DESCRIBE(DailyRewardsComponent::Model, ProfileComponentWithData::IData) {
    FIELD(LastSeenDay);
    FIELD(ActiveDays);
    FIELD(CompletedWeeks);
    FIELD(CollectedDays);
    FIELD(FirstWeekPass);
}

DESCRIBE(DailyRewardsNotification, NotificationConditions::INotificationCondition) {}

PROFILE_COMPONENT_WITH_MODEL(DailyRewards, DailyRewardsComponent, "DailyRewards");

namespace {

constexpr const char* Source = "DailyRewards";

}

void DailyRewardsComponent::BeforeMainMenuLoaded() {
    FirstWeekPass().TryComplete();
}

std::vector<Ref<IPurchaseProduct>> DailyRewardsComponent::GetPurchaseProducts() {
    return FirstWeekPass().GetPurchaseProducts();
}

int32_t DailyRewardsComponent::WeekInProgress() const {
    return Data().ActiveDays / DaysInWeek;
}

int32_t DailyRewardsComponent::ActiveWeek() const {
    // A completed week stays the active one until the next active day. After collecting all of
    // week 0 at ActiveDays 6, CompletedWeeks is 1 but WeekInProgress is 0, so the result is 0; at
    // ActiveDays 7 it becomes 1. The last term keeps it on the final week once all are done.
    return std::min({Data().CompletedWeeks, WeekInProgress(), WeekCount() - 1});
}

int32_t DailyRewardsComponent::ActiveWeekUnlockedCount() const {
    if (ActiveWeek() < WeekInProgress()) {
        return DaysInWeek;
    }
    // The count starts at one open day: ActiveDays 0 opens one, and 9 opens three in the second
    // week.
    return Data().ActiveDays % DaysInWeek + 1;
}

int32_t DailyRewardsComponent::ActiveWeekCollectedCount() const {
    // CollectedDays is emptied when a week completes, so a finished week still on show is
    // recognised by CompletedWeeks being ahead.
    if (ActiveWeek() < Data().CompletedWeeks) {
        return DaysInWeek;
    }
    return static_cast<int32_t>(Data().CollectedDays.size());
}

bool DailyRewardsComponent::NoProgress() const {
    return Data().CompletedWeeks == 0 && Data().ActiveDays == 0;
}

bool DailyRewardsComponent::IsAllDaysCollected() const {
    return ActiveWeekCollectedCount() > DaysInWeek - 1;
}

bool DailyRewardsComponent::IsValidDayIndex(int32_t day) {
    return day >= 0 && day < DaysInWeek;
}

bool DailyRewardsComponent::IsDayCollected(int32_t day) const {
    if (!IsValidDayIndex(day)) {
        return false;
    }
    return ActiveWeek() < Data().CompletedWeeks || CollectionExtensions::Contains(Data().CollectedDays, day);
}

bool DailyRewardsComponent::IsDayUnlocked(int32_t day) const {
    if (!IsValidDayIndex(day)) {
        return false;
    }
    return ActiveWeek() < WeekInProgress() || day < ActiveWeekUnlockedCount();
}

Ref<IReward> DailyRewardsComponent::GetDayReward(int32_t day) const {
    if (!Config()) {
        return nullptr;
    }
    const Ref<RewardsList> week = CollectionExtensions::GetClamp(Config()->Weeks, ActiveWeek());
    if (!week) {
        return nullptr;
    }
    return CollectionExtensions::GetClamp(week->Rewards, day);
}

Ref<IReward> DailyRewardsComponent::GetLastDayReward() const {
    return GetDayReward(DaysInWeek - 1);
}

Ref<ReceivedRewards> DailyRewardsComponent::CollectDay(int32_t day) {
    // Refusing a day already collected keeps CollectedDays free of duplicates, which lets its size
    // serve as the number of collected days.
    if (!IsValidDayIndex(day) || IsDayCollected(day)) {
        return nullptr;
    }
    // Looked up before the state changes, because completing the week can move ActiveWeek and with
    // it the reward.
    const Ref<IReward> reward = GetDayReward(day);
    Data().CollectedDays.push_back(day);
    // The seventh day closes the week. IsDayCollected keeps answering true for its days, now
    // through CompletedWeeks instead of the emptied list.
    if (ActiveWeekCollectedCount() > DaysInWeek - 1) {
        Data().CompletedWeeks += 1;
        Data().CollectedDays.clear();
    }
    return Resources().CollectRewards(reward, Source);
}

bool DailyRewardsComponent::NormalWeekVisible() const {
    // A fully collected week hides the calendar until the next active day brings a new week.
    return IsFeatureUnlocked() && Data().CompletedWeeks < WeekCount() && ActiveWeekCollectedCount() < DaysInWeek &&
           !FirstWeekPass().HidesDaily();
}

bool DailyRewardsComponent::NormalWeekCanCollect() const {
    return NormalWeekVisible() && ActiveWeekCollectedCount() < ActiveWeekUnlockedCount();
}

bool DailyRewardsComponent::IsVisible() const {
    return NormalWeekVisible() || FirstWeekPass().IsVisible();
}

bool DailyRewardsComponent::CanCollect() const {
    return NormalWeekCanCollect() || FirstWeekPass().CanCollect();
}

bool DailyRewardsComponent::WasSeenToday() const {
    return Data().LastSeenDay == TimeComponent::DayOfYear();
}

void DailyRewardsComponent::MarkSeenToday() {
    Data().LastSeenDay = TimeComponent::DayOfYear();
}

DailyRewardsFirstWeekPass& DailyRewardsComponent::FirstWeekPass() {
    // The const reference selects the const overload, which creates the pass; calling through this
    // directly would recurse without end.
    const auto& self = *this;
    return const_cast<DailyRewardsFirstWeekPass&>(self.FirstWeekPass());
}

const DailyRewardsFirstWeekPass& DailyRewardsComponent::FirstWeekPass() const {
    if (!_firstWeekPass) {
        _firstWeekPass = New<DailyRewardsFirstWeekPass>(const_cast<DailyRewardsComponent&>(*this));
    }
    return *_firstWeekPass;
}

DailyRewardsFirstWeekPass::Model& DailyRewardsComponent::FirstWeekPassState() const {
    return Data().FirstWeekPass;
}

void DailyRewardsComponent::UpdateActiveDay() {
    // The pass counts its day first, and only then is it asked whether it holds back the
    // calendar's count.
    FirstWeekPass().UpdateActiveDay();
    if (FirstWeekPass().HoldsDayCount() || !IsFeatureUnlocked() || Data().CompletedWeeks >= WeekCount()) {
        return;
    }
    // The count waits on the seventh open day until the week is collected. At ActiveDays 6 with
    // five days taken it stays at 6; with all seven taken the next call makes it 7, which opens
    // the first day of the next week.
    if (ActiveWeekUnlockedCount() < DaysInWeek || ActiveWeekCollectedCount() > DaysInWeek - 1) {
        Data().ActiveDays += 1;
    }
}

bool DailyRewardsComponent::IsFeatureUnlocked() const {
    return Config() && Config()->Feature && Config()->Feature->IsUnlocked();
}

int32_t DailyRewardsComponent::WeekCount() const {
    // Zero without a config, which makes NormalWeekVisible false.
    return Config() ? static_cast<int32_t>(Config()->Weeks.size()) : 0;
}

bool DailyRewardsNotification::IsMet() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    // No profile counts as nothing waiting.
    return profile && profile->DailyRewards().CanCollect();
}

}
