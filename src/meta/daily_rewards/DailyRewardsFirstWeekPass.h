#pragma once

#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

class DailyRewardsComponent;
class FirstWeekPassConfig;
class IPurchaseProduct;
class IReward;
class ReceivedRewards;

/// The first-week pass of a profile without calendar progress: seven days opened one an active day, each with a free
/// reward and a paid one that the bought track yields. Its state is the owner's saved model.
class DailyRewardsFirstWeekPass final : public virtual Object {
public:
    /// Nested in the daily rewards' saved model.
    struct Model {
        int32_t ActiveDays = 0;      ///< Active days counted into the pass.
        int32_t DoneActiveDay = -1;  ///< The profile's active-day count at completion; -1 while running.
        std::vector<int32_t> CollectedFree;
        std::vector<int32_t> CollectedPaid;
        bool Purchased = false;
    };

    explicit DailyRewardsFirstWeekPass(DailyRewardsComponent& owner);

    Model& Data() const;
    const Ref<FirstWeekPassConfig>& PassConfig() const;
    bool Purchased() const;
    int32_t Tier() const;

    bool CanBeStart() const;
    bool IsVisible() const;
    /// The calendar stays hidden on the active day of completion.
    bool HidesDaily() const;
    /// The calendar does not count the active day after completion either.
    bool HoldsDayCount() const;
    int32_t UnlockedCount() const;
    bool CanCollect() const;
    /// -1 when every open reward is collected.
    int32_t GetFirstUncollectedDay() const;

    static bool IsValidDay(int32_t day);
    bool IsDayUnlocked(int32_t day) const;
    bool IsPaidUnlocked(int32_t day) const;
    bool IsDayCollected(int32_t day) const;
    bool IsPaidCollected(int32_t day) const;
    Ref<IReward> GetFreeReward(int32_t day) const;
    Ref<IReward> GetPaidReward(int32_t day) const;

    Ref<ReceivedRewards> CollectFree(int32_t day);
    Ref<ReceivedRewards> CollectPaid(int32_t day);
    /// Never none; empty when nothing was open.
    Ref<ReceivedRewards> CollectAllUnlockedPaid();
    /// The paid track is bought: its open rewards are granted at once.
    Ref<ReceivedRewards> Purchase();
    /// Completes the pass once all seven free rewards are collected.
    void TryComplete();
    void UpdateActiveDay();
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() const;

private:
    int32_t CollectedFreeCount() const;

    Handle<DailyRewardsComponent> _owner;
};

}
