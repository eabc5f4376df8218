#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/math/Curve.h"

#include <cstdint>

namespace game {

/// The item being applied to the battle hero, which value nodes inside its trait actions scale with.
struct ScalingContext {
    int32_t Level = 0;
    float InputFloat = 0;
    game::Rarity Rarity = game::Rarity::Common;
    int32_t Rank = 0;

    void Set(int32_t level, game::Rarity rarity, int32_t rank);
    void SetInput(float input);
};

/// The shared scaling context and the formulas that scale a value by a level.
class ScalingUtils final {
public:
    /// The names of the rarity enumeration, None among them.
    static constexpr int32_t RarityCount = 9;

    /// Process-wide; written before an item's actions run, on the main thread.
    static ScalingContext& Context();

    static float GetValueScaledByCurve(int32_t level, const engine::Curve& curve, float maxLevel);
    static float GetValueScaledLogarithmic(float value, int32_t level, float normLevel, float normSpeed);
    static float GetValueScaledExponential(float value, int32_t level, float normLevel, float pow);
    /// The input moved by a random amount of at most |input × deviation| either way.
    static float GetValueWithNormalizedDeviation(float input, float deviation);
    /// The optional bonuses an item of the rarity rolls; throws for a rarity without them.
    static int32_t OptionalBonusCount(game::Rarity rarity);
};

}
