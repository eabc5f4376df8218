/*
 * Reads the energy of the current stage from the mode's first reward, and adds the energy the hero
 * collected to the win event.
 */
#include "meta/campaign/stage_modes/ShoppingComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"
#include "meta/rewards/kinds/EnergyReward.h"

namespace game {

DESCRIBE(ShoppingComponent::Model, StageModeModelBase) {}

PROFILE_COMPONENT_WITH_MODEL(Shopping, ShoppingComponent, "Shopping");

float ShoppingComponent::GetEnergy() const {
    return static_cast<float>(Config()->GetRewardAmount(Data().Stage, 0));
}

/// The energy among what the hero picked up in the battle.
void ShoppingComponent::FillAnalyticsOnWin(Battle& battle, Json& parameters) {
    // Stays 0 without a hero or an energy reward; rewards of other kinds are skipped and several
    // energy rewards are summed, 3 and 5 giving 8.
    int energy = 0;
    if (battle.Hero) {
        for (const Ref<IDroppedReward>& reward : battle.Hero->BattleStats->MetaRewards) {
            if (const auto* energyReward = dynamic_cast<const EnergyReward*>(reward.Get())) {
                energy += energyReward->Amount();
            }
        }
    }
    parameters.Set("Energy", energy);
}

}
