/*
 * Turns the gap between expected and spent coins into an enemy power factor, and back again. Both
 * directions first resolve the expected coins of the stage, then apply the same clamp, so they
 * agree within its limits up to rounding to whole coins.
 */
#include "meta/events/PowerAssistConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/events/IPowerAssistContext.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(PowerAssistConfig) {
    FIELD(PowerCoeffPerCoin);
    FIELD(MinPowerCoeff);
    FIELD(MaxPowerCoeff);
}

std::int32_t PowerAssistConfig::ResolveExpected(std::int32_t levelCount, const ExpectedAt& expectedAt,
                                                std::int32_t level) {
    std::int32_t previous = 0;
    std::int32_t step = 0;
    // Walks from stage 0 because a gap repeats the last step. With 10, 25, 0 designed, stage 2
    // gives 25 + 15 = 40 and stage 3, past the list, 55. A negative level gives 0.
    for (std::int32_t index = 0; index <= level; ++index) {
        std::int32_t value = previous + step;
        if (index < levelCount) {
            const std::int32_t designed = expectedAt(index);
            if (designed >= 1) {
                value = designed;
            }
        }
        step = value - previous;
        previous = value;
    }
    return previous;
}

std::int32_t PowerAssistConfig::ResolveExpected(const IPowerAssistContext& context, std::int32_t level) {
    const ExpectedAt expectedAt = [&context](std::int32_t index) { return context.ExpectedSpentCoinAt(index); };
    return ResolveExpected(context.LevelCount(), expectedAt, level);
}

float PowerAssistConfig::GetPower(const IPowerAssistContext& context, std::int32_t level) const {
    const std::int32_t expected = ResolveExpected(context, level);
    if (expected < 1) {
        return 1.0f;
    }
    const std::int32_t difference = expected - context.SpentCoins();
    // At 0.01 per coin, 100 expected and 120 spent give 1 - 0.2 = 0.8.
    return 1.0f + std::clamp(PowerCoeffPerCoin * static_cast<float>(difference), MinPowerCoeff, MaxPowerCoeff);
}

std::int32_t PowerAssistConfig::GetSpentCoinsForPower(std::int32_t levelCount, const ExpectedAt& expectedAt,
                                                      std::int32_t level, float targetPower) const {
    const std::int32_t expected = ResolveExpected(levelCount, expectedAt, level);
    if (expected < 1) {
        return 0;
    }
    // Clamping first means a target out of reach yields the coins for the nearest limit; 0.8 with
    // 100 expected gives back 120.
    const float coefficient = std::clamp(targetPower - 1.0f, MinPowerCoeff, MaxPowerCoeff);
    // Halves go to the even neighbour under the default rounding mode.
    const auto difference = static_cast<std::int32_t>(std::nearbyint(coefficient / PowerCoeffPerCoin));
    return std::max(0, expected - difference);
}

}
