/*
 * Reads the gold of the current stage from the mode's table and adds the gold collected to the
 * analytics of a win.
 */
#include "meta/campaign/stage_modes/GoldRushComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(GoldRushComponent::Model, StageModeModelBase) {}

PROFILE_COMPONENT_WITH_MODEL(GoldRush, GoldRushComponent, "GoldRush");

float GoldRushComponent::GetGold() const {
    // Index 0 is the first reward of the stage.
    return static_cast<float>(Config()->GetRewardAmount(Data().Stage, 0));
}

void GoldRushComponent::FillAnalyticsOnWin(Battle& battle, Json& parameters) {
    // A battle without a hero reports 0 gold.
    const int gold = battle.Hero ? battle.Hero->BattleStats->GoldCollected() : 0;
    parameters.Set("Gold", gold);
}

}
