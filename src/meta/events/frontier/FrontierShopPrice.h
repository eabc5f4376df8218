#pragma once

#include "meta/events/frontier/FrontierConfig.h"
#include "meta/shop/IPrice.h"

#include <cstdint>

namespace game {

class FrontierComponent;

/// A price in one of the frontier shop's two coins.
class FrontierShopPrice final : public IPrice {
public:
    using ShopCurrency = FrontierShopItem::ShopCurrency;

    ShopCurrency Currency;
    std::int32_t Amount;

    FrontierShopPrice(FrontierComponent& frontier, ShopCurrency currency, std::int32_t amount)
        : Currency(currency), Amount(amount), _frontier(frontier) {}

    Ref<Sprite> Icon() const override;
    std::string AmountUI() const override;
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::Resource; }
    bool CanBuy() const override;
    /// Spends the amount when the balance holds it; whether it could pay.
    bool Consume(const std::string& source) override;

private:
    FrontierComponent& _frontier;
};

}
