/*
 * Asks the gate anew at each call; without a Feature the condition is never met.
 */
#include "meta/shop/FeatureUnlockedCondition.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"

namespace game {

DESCRIBE(FeatureUnlockedCondition, IQuestCondition) {
    FIELD(Feature);
}

bool FeatureUnlockedCondition::IsMet() const {
    return Feature && Feature->IsUnlocked();
}

}
