#pragma once

#include "engine/object/Event.h"
#include "meta/events/frontier/FrontierConfig.h"

#include <cstdint>

namespace game {

class FrontierComponent;
class ReceivedRewards;

/// The frontier shop: its two coin balances, the purchases of each item this launch and buying with them.
class FrontierPartShop final : public virtual Object {
public:
    using ShopCurrency = FrontierShopItem::ShopCurrency;

    explicit FrontierPartShop(FrontierComponent& frontier) : _frontier(frontier) {}

    /// Raised when a balance changes.
    Event<> OnCurrencyChanged;

    std::int32_t Coin() const;
    std::int32_t GoldCoin() const;
    std::int32_t Balance(ShopCurrency currency) const;
    void AddCoin(std::int32_t amount);
    void AddGoldCoin(std::int32_t amount);
    /// Takes the amount without a check: the price checks first.
    void Spend(ShopCurrency currency, std::int32_t amount);
    Ref<Sprite> CurrencyIcon(ShopCurrency currency) const;

    /// None outside the list.
    const FrontierShopItem* Item(std::int32_t index) const;
    std::int32_t ItemsCount() const;
    std::int32_t BoughtCount(std::int32_t index) const;
    /// Enough of the item's currency, and its limit not reached.
    bool CanBuy(std::int32_t index) const;
    bool IsSoldOut(std::int32_t index) const;
    /// Pays, counts and grants the item; none when it cannot be bought.
    Ref<ReceivedRewards> Buy(std::int32_t index);
    /// Counts one purchase of the item, growing the list with zeros.
    void CountPurchase(std::int32_t index);

private:
    FrontierComponent& _frontier;
};

}
