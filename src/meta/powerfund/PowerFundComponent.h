#pragma once

#include "meta/powerfund/PowerFundConfig.h"
#include "meta/profile/ProfileComponentBase.h"

namespace game {

class ReceivedRewards;

/// The player's power fund: which fund is active, how many were bought, the tasks of the active fund already paid, and
/// the day of the last daily gift. A task is completed whenever the hero's power is above its target.
class PowerFundComponent final : public ProfileComponentWithModel<PowerFundComponent, PowerFundConfig> {
public:
    /// Saved under "PowerFund".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t PurchasedCount = 0;
        int32_t ActiveNum = 0;  ///< Counts the repetitions of the last fund too.
        std::vector<int32_t> CollectedTasks;
        int32_t DailyGiftDay = 0;
    };

    /// The active fund; after the last configured one, the last again. None without funds.
    const PowerFundConfig::FundSettings* GetSettings() const;
    const PowerFundConfig::FundTaskSettings* GetTaskSettings(int32_t taskIndex) const;
    int32_t TaskCount() const;
    int32_t GetTaskTargetPower(int32_t taskIndex) const;
    bool IsTaskCompleted(int32_t taskIndex) const;
    bool IsTaskCollected(int32_t taskIndex) const;
    bool IsPurchased() const;
    int32_t GetAccumulatedGemsAmount() const;
    int32_t HeroPower() const;
    /// Counts the purchase and pays every completed task; none when no task was completed.
    Ref<ReceivedRewards> PurchaseFund();
    Ref<ReceivedRewards> CollectAllCompletedTasks();
    Ref<ReceivedRewards> CollectTask(int32_t taskIndex);
    void CompleteFundIfAllCollected();
    void CompleteFund();
    bool CanCollectDailyGift() const;
    Ref<ReceivedRewards> CollectDailyGift();
    /// The shop's badge: the daily gift, or a bought fund with a task to collect.
    bool ShowNotification() const;

    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;
};

}
