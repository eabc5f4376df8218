/*
 * Describes the coefficient for reflection and throws when it lies outside 0 to 1; both ends are
 * accepted.
 */
#include "meta/campaign/main_chain/LevelsRewardConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(LevelsRewardConfig, Asset) {
    FIELD(LoseGoldRewardPenaltyCoeffitient);
}

void LevelsRewardConfig::CheckContent() const {
    if (LoseGoldRewardPenaltyCoeffitient < 0.0f || LoseGoldRewardPenaltyCoeffitient > 1.0f) {
        Throw("LoseGoldRewardPenaltyCoeffitient is a share of the gold, from 0 to 1");
    }
}

}
