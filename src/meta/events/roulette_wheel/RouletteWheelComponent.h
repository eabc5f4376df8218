#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/chance/ActiveDaysRewardsCache.h"
#include "meta/events/chance/MainRewardGuarantee.h"
#include "meta/events/roulette_wheel/RouletteWheelConfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class ReceivedRewards;

/// The roulette wheel as the profile keeps it. A spin, free a few times a trusted day or paid with chips, gives the
/// main item the player chose or one of the items around it; the main item is held back for a while after each drop
/// and given for certain at the end of its window, and both it and every item may drop only so often a launch. Every
/// spin scores a point on the wheel's leaderboard and counts towards the milestones, which come by mail when the
/// launch ends unclaimed.
class RouletteWheelComponent final : public EventActiveByTimeComponent<RouletteWheelComponent, RouletteWheelConfig> {
public:
    static constexpr std::int32_t MainRewardSamplerIndex = MainRewardGuarantee::MainRewardSamplerIndex;
    static constexpr std::int32_t UnlimitedRemain = MainRewardGuarantee::UnlimitedRemain;

    /// Saved under "RouletteWheel", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t MadeFreeAttempts = 0;
        std::int32_t MadeAttempts = 0;
        std::int32_t MainRewardIndex = 0;
        std::int32_t MainItemDropsCount = 0;
        std::int32_t MainItemLastDropAttempt = 0;             ///< MadeAttempts after the last main drop; 0 before.
        std::map<std::int32_t, std::int32_t> ItemDropsCount;  ///< Not written itself.
        std::set<std::int32_t> CollectedAttemptItems;         ///< Not written itself.
        bool SkipAnimations = false;
        std::vector<std::int32_t> CollectedAttemptItemsSerialized;
        std::vector<std::int32_t> ItemDropsCountKeys;
        std::vector<std::int32_t> ItemDropsCountValues;

        void BeforeWrite();
        void AfterRead();
    };

    /// One spin: the main item, or the item at ItemIndex, and what its grant gave.
    struct AttemptResult {
        bool IsMainItem = false;
        std::int32_t ItemIndex = 0;  ///< -1 for a drawn main item, 0 for a forced one.
        Ref<game::ReceivedRewards> ReceivedRewards;
    };

    /// The compensation payload: {"AttemptItemIndexes":[...]}.
    struct CompensationData {
        std::vector<std::int32_t> AttemptItemIndexes;

        static std::string ToJsonFrom(const std::vector<std::int32_t>& indexes);
        std::string ToJson() const;
        static std::optional<CompensationData> FromJson(const std::string& text);
    };

    static RouletteWheelComponent* Current();

    std::int32_t Chips() const;
    std::int32_t TotalMadeAttempts() const { return Data().MadeAttempts; }
    std::int32_t GetTotalMadeAttempts() const { return Data().MadeAttempts; }
    bool SkipAnimations() const { return Data().SkipAnimations; }
    void SwitchSkipAnimations();

    /// Today's items; held as shown while the screen is open.
    std::vector<WeightedRewardData> GetItems();
    std::vector<RouletteWheelConfig::AttemptsItemData> GetAttemptItems() const;
    void OnPopupOpened();
    void OnPopupClosed();

    std::vector<Ref<IReward>> GetMainRewardsList() const;
    Ref<IReward> GetMainItemReward() const;
    std::int32_t MainRewardIndex() const { return Data().MainRewardIndex; }
    void SelectMainItemReward(std::int32_t index);
    std::int32_t GetMainItemMadeAttempts() const;
    std::int32_t GetMainItemRemainAttempts() const;
    bool MainItemHasLimit() const;
    std::int32_t GetMainItemRemainLimit() const;
    bool IsMainItemMustBeDropped() const;
    bool IsMainItemCanBeDropped() const;

    bool ItemHasLimit(std::int32_t index);
    std::int32_t GetItemRemainLimit(std::int32_t index);
    std::int32_t GetItemDropsCount(std::int32_t index) const;
    void AddItemDropsCount(std::int32_t index, std::int32_t count);
    bool IsItemCanBeDropped(std::int32_t index);

    std::int32_t GetMaxFreeAttemptsCanPerform() const;
    bool CanPerformFreeAttempt() const;
    std::int32_t GetMaxChipsAttemptsCanPerform() const;
    bool CanPerformChipsAttempt() const;
    /// False with an empty result when no free spin is left.
    bool PerformFreeAttempt(AttemptResult& result);
    /// False with an empty result when the chips do not pay for a spin.
    bool PerformChipsAttempt(AttemptResult& result);
    void UpdateActiveDay();

    std::int32_t GetAttemptItemMadeAttempts(std::int32_t index) const;
    bool CanCollectAttemptItem(std::int32_t index) const;
    bool CanCollectAnyAttemptItem() const;
    bool IsAttemptItemCollected(std::int32_t index) const;
    /// None for an index outside the milestones.
    Ref<ReceivedRewards> CollectAttemptItem(std::int32_t index);

protected:
    std::string AnalyticsName() const override { return "RouletteWheel"; }
    void OnActivated() override;
    void OnBeforeDeactivated() override;

private:
    AttemptResult GetAttemptResult();
    AttemptResult PerformSingleAttempt();
    ActiveDaysRewardsCache<WeightedRewardData>& ItemsCache();
    void SendCompensation();

    std::unique_ptr<ActiveDaysRewardsCache<WeightedRewardData>> _itemsCache;
};

}
