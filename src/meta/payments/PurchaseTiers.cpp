/*
 * Maps price tiers to store product ids, nominal prices and charged tiers, and back again.
 * GetProductId, GetTierPrice and GetChargedTier split tiers into the same bands: negative, up to
 * 100, and above 100. Those splits and the catalogue must change together, or a tier would show
 * one price and sell another product.
 */
#include "meta/payments/PurchaseTiers.h"

#include "engine/format/Format.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

constexpr int32_t LargestWholeTier = 100;
constexpr int32_t LargeTierStep = 50;
constexpr int32_t LargestTier = 300;

/// The multiple of 50 at or below a tier above 100, at most 300.
int32_t LargeTier(int32_t tier) {
    // Integer division drops the remainder: 299 / 50 is 5, giving 250. A tier of 420 gives 400,
    // which is cut to 300.
    return std::min(tier / LargeTierStep * LargeTierStep, LargestTier);
}

std::string WithPrefix(std::string_view tail) {
    return std::string(PurchaseTiers::ProductTierId) + std::string(tail);
}

// Holds 1 to 100, then 150, 200, 250 and 300, then the two products below one: 100 + 4 + 2 = 106
// ids.
std::vector<std::string> MakeCatalogue() {
    std::vector<std::string> ids;
    for (int32_t tier = 1; tier <= LargestWholeTier; ++tier) {
        ids.push_back(WithPrefix(std::to_string(tier)));
    }
    for (int32_t tier = 150; tier <= LargestTier; tier += LargeTierStep) {
        ids.push_back(WithPrefix(std::to_string(tier)));
    }
    ids.push_back(WithPrefix("050"));
    ids.push_back(WithPrefix("030"));
    return ids;
}

std::vector<std::string> MakeRewardProducts() {
    std::vector<std::string> ids;
    for (int number = 1; number <= PurchaseTiers::RewardProductsCount; ++number) {
        ids.push_back(std::string(PurchaseTiers::RewardProductId) + std::to_string(number));
    }
    return ids;
}

}

std::string PurchaseTiers::GetProductId(int32_t tier) {
    if (tier < 0) {
        // Negative tiers snap to one of two products: -48 and anything nearer zero give "030", -49
        // and below give "050".
        return WithPrefix(tier >= -48 ? "030" : "050");
    }
    if (tier <= LargestWholeTier) {
        return WithPrefix(std::to_string(tier));
    }
    return WithPrefix(std::to_string(LargeTier(tier)));
}

int32_t PurchaseTiers::TierFromProductId(std::string_view productId) {
    if (!productId.starts_with(ProductTierId)) {
        return 0;
    }
    const std::string_view tail = productId.substr(ProductTierId.size());
    int32_t number = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
    // The whole tail must be a number that fits; trailing characters or an overflow make the id
    // unknown.
    if (tail.empty() || error != std::errc() || end != tail.data() + tail.size()) {
        return 0;
    }
    // A leading zero marks the products below one: "050" gives -50, while "50" gives 50. The
    // catalogue is not consulted, so a tail of "120" gives 120.
    return tail.starts_with('0') ? -number : number;
}

const std::vector<std::string>& PurchaseTiers::AllProductIds() {
    // Built on the first call and then shared, so returned references stay valid.
    static const std::vector<std::string> catalogue = MakeCatalogue();
    return catalogue;
}

const std::vector<std::string>& PurchaseTiers::RewardProductIds() {
    static const std::vector<std::string> rewards = MakeRewardProducts();
    return rewards;
}

bool PurchaseTiers::IsRewardProduct(std::string_view productId) {
    return !productId.empty() && productId.starts_with(RewardProductId);
}

bool PurchaseTiers::IsRegistered(int32_t tier) {
    const std::vector<std::string>& catalogue = AllProductIds();
    // Looks up the product the tier snaps to, not the number itself: 299 is found as 250.
    return std::find(catalogue.begin(), catalogue.end(), GetProductId(tier)) != catalogue.end();
}

float PurchaseTiers::GetTierPrice(int32_t tier) {
    if (tier < 0) {
        return tier >= -48 ? 0.3f : 0.5f;
    }
    if (tier <= LargestWholeTier) {
        return static_cast<float>(tier);
    }
    return static_cast<float>(LargeTier(tier));
}

int32_t PurchaseTiers::GetChargedTier(int32_t tier) {
    if (tier < 0) {
        return tier >= -48 ? -30 : -50;
    }
    if (tier <= LargestWholeTier) {
        return tier;
    }
    return LargeTier(tier);
}

int32_t PurchaseTiers::NearestTier(float price) {
    // 0.4 lies midway between the prices 0.3 and 0.5.
    if (!(price >= 0.4f)) {
        return -30;  // NaN lands here too: the cheapest product.
    }
    // 0.75 is midway between 0.5 and 1; from there on rounding gives at least 1, never the unsold
    // tier 0.
    if (price < 0.75f) {
        return -50;
    }
    if (price <= static_cast<float>(LargestWholeTier)) {
        // Ties go to the even tier: 2.5 gives 2 and 3.5 gives 4.
        return Math::ToInt(Math::RoundToEven(price));
    }
    if (price >= static_cast<float>(LargestTier)) {
        return LargestTier;  // Also for infinity, which no cast may meet.
    }
    // Rounds in steps of 50: 130 / 50 is 2.6, so 150; 125 / 50 is 2.5, a tie that goes to 2, so
    // 100.
    const int32_t rounded = Math::ToInt(Math::RoundToEven(price / LargeTierStep)) * LargeTierStep;
    return std::clamp(rounded, LargestWholeTier, LargestTier);
}

std::string PriceTierAttribute::Check(int32_t tier, int32_t higherThanTier, int32_t lowerThanTier) const {
    if (tier == 0) {
        return ZeroAllowed ? std::string() : std::string("A price tier of 0 sells nothing");
    }
    // Prices are compared, not tier numbers, because -50 costs more than -30. Equal prices fail
    // too: 120 is not higher than 100, as both charge 100.
    const float price = PurchaseTiers::GetTierPrice(tier);
    if (!HigherThan.empty() && higherThanTier != 0 && price <= PurchaseTiers::GetTierPrice(higherThanTier)) {
        return Format("Tier {0} must be higher than {1} ({2})", tier, HigherThan, higherThanTier);
    }
    if (!LowerThan.empty() && lowerThanTier != 0 && price >= PurchaseTiers::GetTierPrice(lowerThanTier)) {
        return Format("Tier {0} must be lower than {1} ({2})", tier, LowerThan, lowerThanTier);
    }
    return {};
}

}
