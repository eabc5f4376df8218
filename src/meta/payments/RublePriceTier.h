#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The rouble prices of a price tier, as both card-page stores show and charge them: a tier times the store's
/// multiplier, one rouble short of the round sum; a negative tier names its price in kopecks outright.
class RublePriceTier final {
public:
    static constexpr int32_t DefaultMultiplier = 100;

    /// The price as digits, without the currency.
    static std::string WithoutCurrency(int32_t tier, int32_t multiplier);
    /// The price with the rouble sign.
    static std::string WithCurrency(int32_t tier, int32_t multiplier);
    /// The price as a number, for the books.
    static double Value(int32_t tier, int32_t multiplier);
};

}
