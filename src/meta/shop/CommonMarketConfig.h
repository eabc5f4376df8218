#pragma once

#include "core/math/MinMax.h"
#include "engine/reflect/Asset.h"
#include "meta/menu/OpenWindowType.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace game {

class IPrice;
class IQuestCondition;

/// What one market slot sells, at which price and how often a period.
class CommonMarketProductInfo : public Object {
public:
    Ref<IReward> Reward;
    bool DoNotApplyDiscount = false;
    Ref<IPrice> Price;
    std::string NotEnoughPriceMessage;     ///< A text key; empty: the price's own shortage handling.
    int32_t SellLimit = 0;                 ///< Below 1: unlimited.
    Ref<IQuestCondition> ShowCondition;    ///< Optional.
    Ref<IQuestCondition> UnlockCondition;  ///< Optional.
    std::vector<std::string> LockedDescriptionParams;
    std::string LockedDescription;   ///< A text key.
    std::string SoldOutDescription;  ///< A text key.
};

/// An entry of the pool that the random slots draw from.
class CommonMarketProductInfoWithWeight final : public CommonMarketProductInfo {
public:
    float Weight = 1;
};

/// A slot of a market: fixed, or drawn from the pool each period.
struct CommonMarketProductSlot {
    bool IsRandom = false;
    Ref<CommonMarketProductInfo> Specific;  ///< When not random.
};

/// A periodic stall: its slots, the pool of its random slots, the discounts drawn each period and the price of an
/// early redraw. Periods of RefreshTime seconds follow each other from StartTimestamp on.
class CommonMarketConfig : public Asset {
public:
    /// A discount value and its weight.
    struct DiscountWithWeight {
        int32_t Discount = 0;  ///< Percent.
        int32_t Weight = 0;
    };

    int32_t StartTimestamp = 0;            ///< Unix seconds: the start of period 0.
    int32_t RefreshTime = 86400;           ///< Seconds; above 0.
    Ref<IQuestCondition> UnlockCondition;  ///< Optional.
    std::string Title;                     ///< A text key.
    std::string TabTitle;                  ///< A text key.
    Ref<Sprite> SplashImage;
    Ref<IPrice> Counter;  ///< Optional: a price that tells the player's amount.
    bool HasCounterGoTo = false;
    OpenWindowType CounterGoTo = OpenWindowType::None;
    Ref<IPrice> RefreshPrice;  ///< Optional: none, no early redraw.
    std::vector<CommonMarketProductSlot> Products;
    std::vector<Ref<CommonMarketProductInfoWithWeight>> RandomProducts;
    MinMaxInt DiscountsCount;
    std::vector<DiscountWithWeight> Discounts;

    /// A positive period and a pool that fills every random slot.
    void CheckContent() const;
};

}
