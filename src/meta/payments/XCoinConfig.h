#pragma once

#include "engine/reflect/Asset.h"

#include <cstdint>
#include <string>

namespace engine {

class Sprite;

}

namespace game {

/// The web-shop currency: what a price tier costs in it, how its price reads, and where the web shop is.
class XCoinConfig final : public Asset {
public:
    int32_t XCoinPerTier = 100;
    Ref<engine::Sprite> Icon;
    std::string PriceFormat = "<sprite name=\"XCoin\"> {0}";
    std::string CurrencySku = "XCoin";  ///< The web shop's id of the currency; the game does not read it.
    std::string ShopUrl;

    /// What a tier of 1 or more costs: tier times XCoinPerTier, less one.
    int32_t TierPrice(int32_t tier) const;
    /// The tier whose price that is; 0 when it is the price of none.
    int32_t TierOfPrice(int32_t price) const;
    /// The price text of a tier in the currency.
    std::string FormatPrice(int32_t tier) const;
};

}
