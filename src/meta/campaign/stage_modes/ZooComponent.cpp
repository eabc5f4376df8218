/*
 * Reads the zoo's stage rewards as plain egg and bone amounts and adds the eggs picked up to the
 * win event. The amounts rest on the order of the reward table: index 0 is eggs and index 1 is
 * bones, so reordering the table swaps them.
 */
#include "meta/campaign/stage_modes/ZooComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"

namespace game {

DESCRIBE(ZooComponent::Model, StageModeModelBase) {}

PROFILE_COMPONENT_WITH_MODEL(Zoo, ZooComponent, "Zoo");

float ZooComponent::GetEggs() const {
    return static_cast<float>(Config()->GetRewardAmount(Data().Stage, 0));
}

float ZooComponent::GetBones() const {
    return static_cast<float>(Config()->GetRewardAmount(Data().Stage, 1));
}

/// The pet eggs among what the hero picked up in the battle.
void ZooComponent::FillAnalyticsOnWin(Battle& battle, Json& parameters) {
    float eggs = 0.0f;
    const MetaResourceConfig* eggResource = Config()->PetEggResource.Get();
    if (battle.Hero && eggResource) {
        for (const Ref<IDroppedReward>& reward : battle.Hero->BattleStats->MetaRewards) {
            const auto* resource = dynamic_cast<const ResourceReward*>(reward.Get());
            // Eggs are recognised by the config object itself, so other resources in the same list
            // add nothing. Without a hero or an egg resource the event still carries Eggs as 0.
            if (resource && resource->Config().Get() == eggResource) {
                eggs += static_cast<float>(resource->Amount());
            }
        }
    }
    parameters.Set("Eggs", eggs);
}

}
