/*
 * Converts between price tiers and currency amounts, and writes an amount into the configured
 * price text.
 */
#include "meta/payments/XCoinConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE(XCoinConfig, Asset) {
    FIELD(XCoinPerTier);
    FIELD(Icon).Optional();
    FIELD(PriceFormat);
    FIELD(CurrencySku);
    FIELD(ShopUrl);
}

int32_t XCoinConfig::TierPrice(int32_t tier) const {
    return tier * XCoinPerTier - 1;
}

// With 100 per tier, 299 gives 300 / 100 = 3, and TierPrice(3) is 299 again, so the answer is 3;
// 250 gives 2, whose price is 199, so the answer is 0.
int32_t XCoinConfig::TierOfPrice(int32_t price) const {
    if (XCoinPerTier < 1 || price < 1) {
        return 0;
    }
    const int32_t tier = (price + 1) / XCoinPerTier;
    return TierPrice(tier) == price ? tier : 0;
}

std::string XCoinConfig::FormatPrice(int32_t tier) const {
    std::string amount = std::to_string(TierPrice(tier));
    if (PriceFormat.empty()) {
        return amount;
    }
    std::string text = PriceFormat;
    const size_t place = text.find("{0}");
    if (place != std::string::npos) {
        text.replace(place, 3, amount);
    }
    return text;
}

}
