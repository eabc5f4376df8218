#pragma once

#include "meta/shop/CommonMarketConfig.h"
#include "meta/shop/IMarketProduct.h"

namespace game {

class CommonMarketComponent;
class IPriceWithAmount;

/// A product of a market slot: its reward, its price (a copy when the discount can change it) and its discount.
class CommonMarketProduct : public IMarketProduct {
public:
    int32_t Index = 0;
    Ref<CommonMarketProductInfo> Info;
    Ref<IReward> Reward;
    Ref<IPrice> Price;
    Ref<IPriceWithAmount> PriceWithAmount;  ///< None when the price has no amount.
    int32_t OriginalAmount = 0;
    int32_t DiscountAmount = 0;  ///< Percent.

    CommonMarketProduct(CommonMarketComponent& market, int32_t index, Ref<CommonMarketProductInfo> info);

    /// The owning market.
    virtual CommonMarketComponent& Market() const { return *_market; }

    Ref<IReward> GetReward() const override { return Reward; }
    Ref<IPrice> GetPrice() const override { return Price; }
    bool HasDiscount() const override { return DiscountAmount > 0; }
    float GetDiscountAmount() const override { return static_cast<float>(DiscountAmount); }
    bool IsUnlocked() const override;
    std::string GetLockedDescription() const override;
    bool IsSoldOut() const override;
    std::string GetSoldOutDescription() const override;
    Ref<ReceivedRewards> Buy() override;
    bool CanApplyDiscount() const;
    /// Lowers the price copy by the percent, never below 1.
    void SetDiscountAmount(int32_t discount);

private:
    CommonMarketComponent* _market;
};

}
