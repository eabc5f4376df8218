/*
 * Turns a price tier into rouble text or a number; a negative tier bypasses the multiplier.
 */
#include "meta/payments/RublePriceTier.h"

#include <algorithm>

namespace game {

std::string RublePriceTier::WithoutCurrency(int32_t tier, int32_t multiplier) {
    if (tier < 0) {
        return std::to_string(-tier);
    }
    // Tier 3 at multiplier 100 gives 299; tier 0 gives 0, not -1.
    return std::to_string(std::max(0, tier * multiplier - 1));
}

std::string RublePriceTier::WithCurrency(int32_t tier, int32_t multiplier) {
    return WithoutCurrency(tier, multiplier) + " ₽";
}

double RublePriceTier::Value(int32_t tier, int32_t multiplier) {
    if (tier < 0) {
        return -tier * 0.01;
    }
    return static_cast<double>(tier * multiplier - 1);
}

}
