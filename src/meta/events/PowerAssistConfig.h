#pragma once

#include <cstdint>
#include <functional>

namespace game {

class IPowerAssistContext;

/// Makes the enemies of a stage weaker for a player who spent more coins than expected by then, and stronger for one
/// who spent fewer. The power is a factor on the enemies' health and damage.
struct PowerAssistConfig {
    /// The coins the designers expect spent by a stage index.
    using ExpectedAt = std::function<std::int32_t(std::int32_t)>;

    float PowerCoeffPerCoin = 0.01f;  ///< Power per coin of difference.
    float MinPowerCoeff = -0.5f;
    float MaxPowerCoeff = 0.5f;

    /// 1 + clamp(PowerCoeffPerCoin x (expected - spent), Min, Max); 1 while nothing is expected by that stage.
    float GetPower(const IPowerAssistContext& context, std::int32_t level) const;
    /// The coins a player must have spent by a stage for its enemies to stand at the target power; 0 while nothing is
    /// expected there.
    std::int32_t GetSpentCoinsForPower(std::int32_t levelCount, const ExpectedAt& expectedAt, std::int32_t level,
                                       float targetPower) const;

    /// The coins expected by a stage; past the designed ones, or where one has none, the last step goes on.
    static std::int32_t ResolveExpected(const IPowerAssistContext& context, std::int32_t level);
    static std::int32_t ResolveExpected(std::int32_t levelCount, const ExpectedAt& expectedAt, std::int32_t level);
};

}
