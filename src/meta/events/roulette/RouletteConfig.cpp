/*
 * Binds the roulette's configuration fields for reading. The component works with the plain
 * defaults: 0 in FreeAttemptsDaily means no free spins, and 0 in MaxAttemptsPerRoll means no chip
 * spins.
 */
#include "meta/events/roulette/RouletteConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/roulette/RouletteUI.h"
#include "meta/rewards/resources/MetaResourceKinds.h"

namespace game {

// A milestone may lack a reward; the compensation lookup skips such a one.
DESCRIBE(RouletteConfig::AttemptsRewardData) {
    FIELD(Attempts);
    FIELD(Reward).Optional();
}

DESCRIBE(RouletteConfig, EventActiveByTimeConfig) {
    FIELD(UI).Optional();
    FIELD(DiscountUI).Optional();
    FIELD(ChipsResource);
    FIELD(FreeAttemptsDaily).Optional();
    FIELD(MaxAttemptsPerRoll).Optional();
    FIELD(RewardsByActiveDaysEquip).Optional();
    FIELD(RewardsByActiveDaysHero).Optional();
    FIELD(RouletteRewards);
    FIELD(AttemptsRewards).Optional();
}

}
