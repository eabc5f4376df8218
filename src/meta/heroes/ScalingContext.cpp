/*
 * Holds one shared record of level, rarity, rank and input, and the formulas that turn a level
 * into a value. The record keeps its last values until overwritten, so it must be set before
 * anything that reads it.
 */
#include "meta/heroes/ScalingContext.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

#include <cmath>
#include <stdexcept>

namespace game {

DESCRIBE(ScalingContext) {
    FIELD(Level);
    FIELD(InputFloat);
    FIELD(Rarity);
    FIELD(Rank);
}

void ScalingContext::Set(int32_t level, game::Rarity rarity, int32_t rank) {
    Level = level;
    Rarity = rarity;
    Rank = rank;
}

void ScalingContext::SetInput(float input) {
    InputFloat = input;
}

ScalingContext& ScalingUtils::Context() {
    static ScalingContext context;
    return context;
}

float ScalingUtils::GetValueScaledByCurve(int32_t level, const engine::Curve& curve, float maxLevel) {
    return curve.Evaluate(static_cast<float>(level) / maxLevel);
}

float ScalingUtils::GetValueScaledLogarithmic(float value, int32_t level, float normLevel, float normSpeed) {
    // At level 0 the logarithm is 0 and at normLevel the ratio is 1. With normLevel 100 and
    // normSpeed 0.05, level 50 gives log(11) / log(21), about 0.79 of value.
    const float progress = std::log(1.0F / normSpeed * static_cast<float>(level) / normLevel + 1.0F);
    return progress / std::log(1.0F / normSpeed + 1.0F) * value;
}

float ScalingUtils::GetValueScaledExponential(float value, int32_t level, float normLevel, float pow) {
    return std::pow(static_cast<float>(level) / normLevel, pow) * value;
}

float ScalingUtils::GetValueWithNormalizedDeviation(float input, float deviation) {
    // The absolute value keeps the bounds ordered for a negative input: -10 with 0.05 gives -10.5
    // to -9.5.
    const float spread = std::abs(input * deviation);
    return engine::Random::Range(-spread, spread) + input;
}

int32_t ScalingUtils::OptionalBonusCount(game::Rarity rarity) {
    switch (rarity) {
    case game::Rarity::Common:
        return 0;
    case game::Rarity::Rare:
        return 1;
    case game::Rarity::Epic:
        return 2;
    case game::Rarity::Legendary:
        return 3;
    default:
        throw std::out_of_range("rarity");
    }
}

}
