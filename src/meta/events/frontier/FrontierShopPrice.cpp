/*
 * Answers price questions from the frontier shop, which holds the balance and the icon for each
 * currency. Consume checks the balance again before it spends, so a false result leaves it
 * untouched; the source name is ignored.
 */
#include "meta/events/frontier/FrontierShopPrice.h"

#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartShop.h"

#include <string>

namespace game {

Ref<Sprite> FrontierShopPrice::Icon() const {
    return _frontier.Shop().CurrencyIcon(Currency);
}

std::string FrontierShopPrice::AmountUI() const {
    return std::to_string(Amount);
}

bool FrontierShopPrice::CanBuy() const {
    return _frontier.Shop().Balance(Currency) >= Amount;
}

bool FrontierShopPrice::Consume(const std::string&) {
    if (!CanBuy()) {
        return false;
    }
    _frontier.Shop().Spend(Currency, Amount);
    return true;
}

}
