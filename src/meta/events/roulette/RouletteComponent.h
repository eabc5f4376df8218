#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/chance/ActiveDaysRewardsCache.h"
#include "meta/events/roulette/RouletteConfig.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game {

class ReceivedRewards;

/// The roulette as the profile keeps it. A spin, free a few times a trusted day or paid with one chip, draws one slot
/// of the wheel by weight and grants its reward at once; every spin counts towards the spin milestones, and those
/// reached and not collected come by mail when the launch ends.
class RouletteComponent final : public EventActiveByTimeComponent<RouletteComponent, RouletteConfig> {
public:
    /// Saved under "Roulette", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t MadeFreeAttempts = 0;                ///< Free spins since the last trusted day change.
        std::int32_t MadeAttempts = 0;                    ///< Spins this launch, free and paid.
        std::set<std::int32_t> CollectedAttemptsRewards;  ///< Not written itself.
        bool SkipAnimations = false;
        std::vector<std::int32_t> CollectedAttemptsRewardsSerialized;

        void BeforeWrite();
        void AfterRead();
    };

    /// One spin: the slot drawn and what its grant gave.
    struct AttemptResult {
        std::int32_t RewardIndex = 0;
        Ref<game::ReceivedRewards> ReceivedRewards;
    };

    /// The event of the current player; none while no profile is loaded.
    static RouletteComponent* Current();

    std::int32_t Chips() const;
    std::int32_t TotalMadeAttempts() const { return Data().MadeAttempts; }
    bool SkipAnimations() const { return Data().SkipAnimations; }
    void SwitchSkipAnimations();
    std::int32_t LastRewardIndex() const { return _lastRewardIndex; }
    void SetLastRewardIndex(std::int32_t index) { _lastRewardIndex = index; }

    /// Today's slots; held as shown while the screen is open.
    std::vector<WeightedRewardData> GetRewards();
    std::vector<RouletteConfig::AttemptsRewardData> GetAttemptsRewards() const;
    void OnPopupOpened();
    void OnPopupClosed();

    std::int32_t GetMaxFreeAttemptsCanPerform() const;
    bool CanPerformFreeAttempt() const;
    std::int32_t GetMaxChipsAttemptsCanPerform() const;
    bool CanPerformChipsAttempt() const;
    /// The caller has checked CanPerformFreeAttempt.
    AttemptResult PerformFreeAttempt();
    /// The caller has checked CanPerformChipsAttempt.
    AttemptResult PerformChipsAttempt();
    /// Free spins come back on a trusted day change while a launch is in progress.
    void UpdateActiveDay();

    bool CanCollectAttemptReward(std::int32_t index) const;
    bool CanCollectAnyAttemptReward() const;
    bool IsAttemptRewardCollected(std::int32_t index) const;
    /// None for an index outside the milestones.
    Ref<ReceivedRewards> CollectAttemptsReward(std::int32_t index);

    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

protected:
    std::string AnalyticsName() const override { return "Roulette"; }
    /// The reached, unclaimed milestones go by mail.
    void OnBeforeDeactivated() override;

private:
    AttemptResult PerformAttempt();
    ActiveDaysRewardsCache<WeightedRewardData>& RewardsCache();
    void SendCompensation();

    std::int32_t _lastRewardIndex = 0;
    std::unique_ptr<ActiveDaysRewardsCache<WeightedRewardData>> _rewardsCache;
};

}
