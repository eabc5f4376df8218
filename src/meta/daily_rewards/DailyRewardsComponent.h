#pragma once

#include "meta/daily_rewards/DailyRewardsConfig.h"
#include "meta/daily_rewards/DailyRewardsFirstWeekPass.h"
#include "meta/menu/INotificationCondition.h"
#include "meta/profile/ProfileComponentBase.h"

#include <vector>

namespace game {

/// The daily-reward calendar: one more day opens on each active day, the open days of the week are collected in any
/// order, a collected week is complete and the next begins on the next active day. A profile without calendar
/// progress gets the first-week pass first.
class DailyRewardsComponent final : public ProfileComponentWithModel<DailyRewardsComponent, DailyRewardsConfig> {
public:
    static constexpr int32_t DaysInWeek = 7;

    /// Saved under "DailyRewards".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t LastSeenDay = -1;  ///< Day key of the last day a rewards screen showed.
        int32_t ActiveDays = 0;    ///< Active days counted into the calendar.
        int32_t CompletedWeeks = 0;
        std::vector<int32_t> CollectedDays;  ///< Day indexes collected in the current week.
        DailyRewardsFirstWeekPass::Model FirstWeekPass;
    };

    void BeforeMainMenuLoaded() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

    int32_t WeekInProgress() const;
    int32_t ActiveWeek() const;
    int32_t ActiveWeekUnlockedCount() const;
    int32_t ActiveWeekCollectedCount() const;
    bool NoProgress() const;
    bool IsAllDaysCollected() const;

    static bool IsValidDayIndex(int32_t day);
    bool IsDayCollected(int32_t day) const;
    bool IsDayUnlocked(int32_t day) const;
    Ref<IReward> GetDayReward(int32_t day) const;
    /// The week's main reward.
    Ref<IReward> GetLastDayReward() const;
    /// None for an invalid or collected day; it does not check that the day is open.
    Ref<ReceivedRewards> CollectDay(int32_t day);

    bool NormalWeekVisible() const;
    bool NormalWeekCanCollect() const;
    bool IsVisible() const;
    bool CanCollect() const;
    bool WasSeenToday() const;
    void MarkSeenToday();

    /// Created on first use.
    DailyRewardsFirstWeekPass& FirstWeekPass();
    const DailyRewardsFirstWeekPass& FirstWeekPass() const;
    DailyRewardsFirstWeekPass::Model& FirstWeekPassState() const;
    /// One more active day: the day-change fan-out of the clock calls it.
    void UpdateActiveDay();

    bool IsFeatureUnlocked() const;
    int32_t WeekCount() const;
    using ProfileComponentBase::Profile;
    using ProfileComponentWithModel::Data;

private:
    mutable Ref<DailyRewardsFirstWeekPass> _firstWeekPass;
};

/// The badge condition of the calendar's button: a day or a pass reward waits.
class DailyRewardsNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

}
