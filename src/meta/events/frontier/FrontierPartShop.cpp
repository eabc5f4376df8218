/*
 * Keeps two coin balances and the purchase count of each shop item, all stored in the frontier's
 * state. Buy ties them together: it checks the item, counts the purchase, takes the price, reports
 * it to analytics and then grants the reward. Items are known by their index in the configured
 * list, and the purchase counts use the same index, so reordering that list would attach existing
 * counts to other items.
 */
#include "meta/events/frontier/FrontierPartShop.h"

#include "meta/analytics/Analytics.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {

std::int32_t FrontierPartShop::Coin() const {
    return _frontier.State().ShopCoin;
}

std::int32_t FrontierPartShop::GoldCoin() const {
    return _frontier.State().ShopGoldCoin;
}

std::int32_t FrontierPartShop::Balance(ShopCurrency currency) const {
    // A currency other than ShopGoldCoin falls back to the plain coin, here as in Spend and
    // CurrencyIcon.
    return currency == ShopCurrency::ShopGoldCoin ? GoldCoin() : Coin();
}

void FrontierPartShop::AddCoin(std::int32_t amount) {
    _frontier.State().ShopCoin += amount;
    OnCurrencyChanged();
}

void FrontierPartShop::AddGoldCoin(std::int32_t amount) {
    _frontier.State().ShopGoldCoin += amount;
    OnCurrencyChanged();
}

void FrontierPartShop::Spend(ShopCurrency currency, std::int32_t amount) {
    if (currency == ShopCurrency::ShopGoldCoin) {
        _frontier.State().ShopGoldCoin -= amount;
    } else {
        _frontier.State().ShopCoin -= amount;
    }
    OnCurrencyChanged();
}

Ref<Sprite> FrontierPartShop::CurrencyIcon(ShopCurrency currency) const {
    const Ref<FrontierConfig>& config = _frontier.Config();
    if (!config) {
        return nullptr;
    }
    return currency == ShopCurrency::ShopGoldCoin ? config->ShopGoldCoinIcon : config->ShopCoinIcon;
}

const FrontierShopItem* FrontierPartShop::Item(std::int32_t index) const {
    if (index < 0 || index >= ItemsCount()) {
        return nullptr;
    }
    // Passing the bounds check means the config is set, since ItemsCount is 0 without one.
    return _frontier.Config()->ShopItems[static_cast<std::size_t>(index)].Get();
}

std::int32_t FrontierPartShop::ItemsCount() const {
    const Ref<FrontierConfig>& config = _frontier.Config();
    return config ? static_cast<std::int32_t>(config->ShopItems.size()) : 0;
}

std::int32_t FrontierPartShop::BoughtCount(std::int32_t index) const {
    const std::vector<std::int32_t>& bought = _frontier.State().ShopBought;
    // The list grows only as items are bought, so an index past its end means no purchase yet.
    if (index < 0 || index >= static_cast<std::int32_t>(bought.size())) {
        return 0;
    }
    return bought[static_cast<std::size_t>(index)];
}

bool FrontierPartShop::IsSoldOut(std::int32_t index) const {
    const FrontierShopItem* item = Item(index);
    // A negative limit means unlimited. A limit of 0 is sold out from the start, and a limit of 3
    // after the third purchase.
    return item && item->Limit >= 0 && BoughtCount(index) >= item->Limit;
}

bool FrontierPartShop::CanBuy(std::int32_t index) const {
    const FrontierShopItem* item = Item(index);
    return item && Balance(item->Currency) >= item->Price && !IsSoldOut(index);
}

void FrontierPartShop::CountPurchase(std::int32_t index) {
    std::vector<std::int32_t>& bought = _frontier.State().ShopBought;
    // Buying item 4 with an empty list makes it five long, with zeros before the new count. The
    // index must not be negative; Buy ensures that through CanBuy.
    if (static_cast<std::int32_t>(bought.size()) <= index) {
        bought.resize(static_cast<std::size_t>(index) + 1, 0);
    }
    bought[static_cast<std::size_t>(index)] += 1;
}

Ref<ReceivedRewards> FrontierPartShop::Buy(std::int32_t index) {
    if (!CanBuy(index)) {
        return nullptr;
    }
    const FrontierShopItem& item = *Item(index);
    // Count and price are settled before the grant, so code that reacts to the reward already sees
    // the new balance and limit.
    CountPurchase(index);
    Spend(item.Currency, item.Price);
    const bool gold = item.Currency == ShopCurrency::ShopGoldCoin;
    // The price goes into the field of its own currency and the other gets 0. An item without a
    // reward is reported with an empty id.
    Analytics::SendEvent("FrontierMarketPurchase",
                         Json::MakeObject({{"idPurchase", item.Reward ? item.Reward->Id() : std::string{}},
                                           {"Price", gold ? 0 : item.Price},
                                           {"PriceGold", gold ? item.Price : 0}}));
    return _frontier.Player().Resources().CollectRewards(item.Reward, "FrontierShop");
}

}
