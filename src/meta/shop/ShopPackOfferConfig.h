#pragma once

#include "core/values/IValue.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

class IQuestCondition;
class ListReward;
class ShopPackOfferGroupItemConfig;

/// A rotating bundle of the shop: drawn by weight for a placement, it runs for its active time, sells up to its
/// limit in that run, and cannot be drawn again for a lock time after the run.
class ShopPackOfferConfig : public ShopItemConfig {
public:
    RewardList Rewards;
    Ref<Sprite> Back;  ///< Optional: the card's background.
    int32_t Limit = 1;
    int32_t ActiveTime = 86400;       ///< Seconds.
    int32_t OfferLockTime = 0;        ///< Seconds after the run.
    std::vector<int32_t> Placements;  ///< Empty: any placement.
    Ref<IQuestCondition> Condition;   ///< Optional.
    Ref<IFloatValue> Weight = Constant(1.0f);

    Ref<IReward> GetReward() override;
    void CompletePurchase(PriceConsumeType consumeType) override;
    /// Runs at some placement.
    bool IsValid() const override;
    virtual int32_t LimitCounts() const { return 1; }
    virtual int32_t GetLimit(int32_t limitIndex) const { return Limit; }

private:
    Ref<ListReward> _bundle;
};

/// A pack offer that sells further items in the same run, each with a limit of its own.
class ShopPackOfferGroupConfig final : public ShopPackOfferConfig {
public:
    std::vector<Ref<ShopPackOfferGroupItemConfig>> Offers;

    int32_t LimitCounts() const override { return static_cast<int32_t>(Offers.size()) + 1; }
    /// 0: its own; k: item k - 1, clamped to the list.
    int32_t GetLimit(int32_t limitIndex) const override;
    /// Points every item back to this group.
    void LinkItems();
};

/// An item sold in the run of its group.
class ShopPackOfferGroupItemConfig final : public ShopItemConfig {
public:
    /// The owning group, linked when the offers load; not owned, so that group and item do not keep each other.
    ShopPackOfferGroupConfig* Group = nullptr;
    Ref<Sprite> Back;  ///< Optional.
    int32_t Limit = 1;
    RewardList Rewards;

    Ref<IReward> GetReward() override;
    void CompletePurchase(PriceConsumeType consumeType) override;

private:
    Ref<ListReward> _bundle;
};

}
