/*
 * Registers drops that are placed in a level, rather than thrown by a unit, with the active
 * battle. One component hands over a drop that already exists, the other builds item and drop from
 * a reward.
 */
#include "battle/units/effects/PlacedDrops.h"

#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/hero/RewardActions.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DropInitOnStart, Component) {
    FIELD(Item);
    FIELD(Drop).Optional();
    type.Shorthand("Item");
}

DESCRIBE(DropRewardSpawn, Component) {
    FIELD(Reward);
}

void DropInitOnStart::WhenStarted() {
    if (!Drop) {
        Drop = GetComponent<game::Drop>();
    }
    if (Drop && Item && Battle::Active) {
        Battle::Active->RegisterAllocatedDrop(*Item, *Drop);
    }
}

void DropRewardSpawn::WhenStarted() {
    if (!Battle::Active) {
        return;
    }
    Ref<UnitActions::List> actions;
    // The call also fills in the action list, which must exist afterwards because the reward is
    // appended to it.
    const Ref<DropItemConfig> item = Battle::Config->Drop.InstantiateRewardObject(*Reward, actions);
    const auto addReward = New<HeroActions::AddReward>();
    addReward->Reward = Reward;
    // Added last, so the hero gets the reward after the actions already listed.
    actions->Actions.push_back(addReward);
    Battle::Active->RegisterAllocatedDrop(*item, *Instantiate(item->Drop, GetTransform()));
}

}
