#pragma once

#include "meta/shop/IPrice.h"

// Prices that choose another price at every call and answer as the chosen one.

namespace game {

class IQuestCondition;

/// The choice that every composite price forwards to.
class ChoosingPrice : public IPrice, public IShopItemPrice {
public:
    Ref<Sprite> Icon() const override;
    std::string AmountText() const override;
    /// The chosen price's shop-card text.
    std::string AmountUI() const override;
    bool ShowNotification() const override;
    bool CanShowNotification() const override;
    bool ShowAdsNotification() const override;
    bool Consume(const std::string& source) override;
    void Consume(const std::string& source, Completion completion) override;
    game::PriceConsumeType PriceConsumeType() const override;

protected:
    virtual IShopItemPrice& Chosen() const = 0;
};

/// Price while it can be bought, else Fallback.
class FallbackPrice final : public ChoosingPrice {
public:
    Ref<IShopItemPrice> Price;
    Ref<IShopItemPrice> Fallback;

    bool CanBuy() const override;

protected:
    IShopItemPrice& Chosen() const override;
};

/// The price of the first entry whose condition is met, else DefaultPrice.
class ConditionPrice final : public ChoosingPrice {
public:
    struct ConditionWithPrice {
        Ref<IQuestCondition> Condition;  ///< None: met.
        Ref<IShopItemPrice> Price;
    };

    std::vector<ConditionWithPrice> Prices;
    Ref<IShopItemPrice> DefaultPrice;

    bool CanBuy() const override;
    bool IsFree() const override;

protected:
    IShopItemPrice& Chosen() const override;
};

}
