/*
 * Presents the frontier shop to the shared market window as a list of products. Each product holds
 * only an index and asks the shop for its item on every call, so reward, price and sold-out state
 * follow the shop as it stands. A purchase checks the balance here and then goes through the shop,
 * which does the buying.
 */
#include "meta/events/frontier/FrontierMarketProvider.h"

#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartShop.h"
#include "meta/events/frontier/FrontierShopPrice.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

Ref<IReward> FrontierMarketProduct::GetReward() const {
    const FrontierShopItem* item = _frontier.Shop().Item(Index);
    return item ? item->Reward : nullptr;
}

Ref<IPrice> FrontierMarketProduct::GetPrice() const {
    const FrontierShopItem* item = _frontier.Shop().Item(Index);
    if (!item) {
        return nullptr;
    }
    return New<FrontierShopPrice>(_frontier, item->Currency, item->Price);
}

bool FrontierMarketProduct::IsSoldOut() const {
    return _frontier.Shop().IsSoldOut(Index);
}

std::string FrontierMarketProduct::GetSoldOutDescription() const {
    return Localized("frontier_ui.shop_soldout");
}

Ref<ReceivedRewards> FrontierMarketProduct::Buy() {
    FrontierPartShop& shop = _frontier.Shop();
    const FrontierShopItem* item = shop.Item(Index);
    if (!item) {
        return nullptr;
    }
    // A balance equal to the price is enough: at a price of 50, 49 coins are refused and 50 pass.
    // The message depends on which currency is short.
    if (shop.Balance(item->Currency) < item->Price) {
        const bool gold = item->Currency == FrontierShopItem::ShopCurrency::ShopGoldCoin;
        UI::ShowGlobalMessage(Localized(gold ? "common.no_gold" : "common.no_res"));
        return nullptr;
    }
    return shop.Buy(Index);
}

std::string FrontierMarketProvider::GetTitle() const {
    return Localized("frontier_ui.shop_title");
}

std::string FrontierMarketProvider::GetTabTitle() const {
    return Localized("frontier_ui.shop_tab");
}

Ref<engine::Sprite> FrontierMarketProvider::GetSplashImage() const {
    return _frontier.Config() ? _frontier.Config()->ShopSplashImage : nullptr;
}

std::vector<Ref<IMarketProduct>> FrontierMarketProvider::GetProducts() const {
    std::vector<Ref<IMarketProduct>> products;
    // Sold-out items are listed too, so a product's place in the list equals its shop index.
    for (std::int32_t index = 0; index < _frontier.Shop().ItemsCount(); ++index) {
        products.push_back(New<FrontierMarketProduct>(_frontier, index));
    }
    return products;
}

}
