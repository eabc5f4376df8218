/*
 * Records drop rules for the running battle; nothing is dropped here. Supply box rates go to the
 * BattleStats of the battle's hero, while rules for single items go to SkipDrops and ReplaceDrops
 * of Battle::Active. Both skip actions enter asset names in the same SkipDrops, so items and
 * ultimates are told apart there by name alone.
 */
#include "battle/behaviours/vocabulary/proxy/DropRuleActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/Unit.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::BattleProxy::IncreaseSupplyDropRate, IUnitAction) {
    FIELD(IntervalReducePercent).Optional();
    FIELD(ProbabiltyIncreasePercent).Optional();
}

void UnitActions::BattleProxy::IncreaseSupplyDropRate::Apply(Unit& unit, const UnitActionContext& context) {
    BattleStats& stats = *Battle::Active->Hero->BattleStats;
    if (IntervalReducePercent) {
        // Cuts multiply: from a rate of 1, two of 20 percent leave 0.8 and then 0.64. A cut of 100
        // makes the rate 0.
        stats.SupplyBoxIntervalRate *= 1.0f - IntervalReducePercent->Get() / 100.0f;
    }
    if (ProbabiltyIncreasePercent) {
        // Increases add up instead: 10 and 10 give 20 more.
        stats.SupplyBoxProbabiltyIncreasePercent += ProbabiltyIncreasePercent->Get();
    }
}

DESCRIBE(UnitActions::BattleProxy::SkipDrop, IUnitAction) {
    FIELD(Drop);
}

void UnitActions::BattleProxy::SkipDrop::Apply(Unit& unit, const UnitActionContext& context) {
    Battle::Active->SkipDrops.emplace(Drop->AssetName());
}

DESCRIBE(UnitActions::BattleProxy::SkipUltimateDrop, IUnitAction) {
    FIELD(Ultimate);
}

void UnitActions::BattleProxy::SkipUltimateDrop::Apply(Unit& unit, const UnitActionContext& context) {
    Battle::Active->SkipDrops.emplace(Ultimate->AssetName());
}

DESCRIBE(UnitActions::BattleProxy::ReplaceDrop, IUnitAction) {
    FIELD(Drop);
    FIELD(Replace);
    FIELD(Chance);
}

void UnitActions::BattleProxy::ReplaceDrop::Apply(Unit& unit, const UnitActionContext& context) {
    // The rule is keyed by the item to be replaced, so rules for different items stand side by
    // side.
    Battle::Active->ReplaceDrops[Drop] = {Drop, Replace, Chance->Get()};
}

}
