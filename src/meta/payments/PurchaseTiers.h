#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Converts between price tiers, the store products that sell them and their nominal prices. A tier is a signed
/// number that content writes instead of a price: 5 is the product priced like 5.00, -30 and -50 are the 0.30 and
/// 0.50 products. Every tier the stores sell is one consumable product whose id is built from the tier.
class PurchaseTiers {
public:
    static constexpr std::string_view ProductTierId = "com.tamvu.t";
    static constexpr std::string_view RewardProductId = "com.tamvu.r";
    static constexpr int RewardProductsCount = 2;

    /// The store product id of a tier; tier 0 gives an id that no catalogue holds.
    static std::string GetProductId(int32_t tier);
    /// 0 when the id names no tier product.
    static int32_t TierFromProductId(std::string_view productId);
    /// The 106 tier products that a store catalogue must hold, in catalogue order. Lives for the process.
    static const std::vector<std::string>& AllProductIds();
    /// The products that a store grants outside the game's own purchase flow.
    static const std::vector<std::string>& RewardProductIds();
    static bool IsRewardProduct(std::string_view productId);
    /// False only for tier 0.
    static bool IsRegistered(int32_t tier);
    /// The nominal price of what the tier charges: 0.3 for -30, 250 for 299.
    static float GetTierPrice(int32_t tier);
    /// The tier whose product is really charged for this one.
    static int32_t GetChargedTier(int32_t tier);
    /// The catalogue tier nearest to a nominal price; halves go to the even neighbour.
    static int32_t NearestTier(float price);
};

/// Marks a configuration field that holds a price tier, for the content check: whether it may be 0, and the sibling
/// fields whose tiers it must exceed or stay below.
struct PriceTierAttribute {
    bool ZeroAllowed = false;
    std::string HigherThan;
    std::string LowerThan;

    /// Empty when the tier suits the mark, else what is wrong. A sibling tier of 0 sets no bound.
    std::string Check(int32_t tier, int32_t higherThanTier = 0, int32_t lowerThanTier = 0) const;
};

}
