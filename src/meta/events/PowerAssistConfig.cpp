#include "meta/events/PowerAssistConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/events/IPowerAssistContext.h"

#include <algorithm>

namespace game {

DESCRIBE(PowerAssistConfig) {
    FIELD(PowerCoeffPerCoin);
    FIELD(MinPowerCoeff);
    FIELD(MaxPowerCoeff);
}

float PowerAssistConfig::ExpectedSpentAt(const IPowerAssistContext& context, int level) {
    float previous = 0.0f;
    float step = 0.0f;
    for (int index = 0; index <= level; ++index) {
        float value = previous + step;
        if (index < context.LevelCount() && context.ExpectedSpentCoinAt(index) >= 1) {
            value = static_cast<float>(context.ExpectedSpentCoinAt(index));
        }
        step = value - previous;
        previous = value;
    }
    return previous;
}

float PowerAssistConfig::GetPower(const IPowerAssistContext& context, int level) const {
    const float expected = ExpectedSpentAt(context, level);
    if (expected < 1.0f) {
        return 1.0f;
    }
    const float difference = expected - static_cast<float>(context.SpentCoins());
    return 1.0f + std::clamp(PowerCoeffPerCoin * difference, MinPowerCoeff, MaxPowerCoeff);
}

}
