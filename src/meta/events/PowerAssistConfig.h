#pragma once

namespace game {

class IPowerAssistContext;

/// Makes the enemies of a stage weaker for a player who spent more coins than expected by then, and stronger for one
/// who spent fewer. The power is a factor on the enemies' health and damage.
struct PowerAssistConfig {
    float PowerCoeffPerCoin = 0.01f;  ///< Power per coin of difference.
    float MinPowerCoeff = -0.5f;
    float MaxPowerCoeff = 0.5f;

    /// 1 + clamp(PowerCoeffPerCoin x (expected - spent), Min, Max); 1 while nothing is expected by that stage.
    float GetPower(const IPowerAssistContext& context, int level) const;
    /// The coins expected by a stage; past the designed ones, or where one has none, the last step goes on.
    static float ExpectedSpentAt(const IPowerAssistContext& context, int level);
};

}
