/*
 * Leaves instructions for later ultimates in a BattleUltimate, without collecting one. The two
 * actions about the next collected ultimate pick their target through UltimateOf, so a hero
 * changes its own. The mythic and probability actions write to the battle's hero, whichever unit
 * they are applied to.
 */
#include "battle/behaviours/vocabulary/proxy/UltimateRuleActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// The unit's own if it is a hero, else that of the battle's hero.
BattleUltimate& UltimateOf(Unit& unit) {
    // Null means that the unit is no hero. Battle::Active is read only in that case.
    Hero* hero = Cast<Hero>(&unit);
    return hero ? *hero->Ultimate : *Battle::Active->Hero->Ultimate;
}

}

DESCRIBE(UnitActions::BattleProxy::SetNextCollectableUltimageBonus, IUnitAction) {
    FIELD(Bonus);
}

void UnitActions::BattleProxy::SetNextCollectableUltimageBonus::Apply(Unit& unit, const UnitActionContext& context) {
    // There is one slot, so a second application overwrites a bonus that is still waiting.
    UltimateOf(unit).ReplaceCollectableBonus = Bonus;
}

DESCRIBE(UnitActions::BattleProxy::SetNextCollectableUltimateTutorial, IUnitAction) {}

void UnitActions::BattleProxy::SetNextCollectableUltimateTutorial::Apply(Unit& unit, const UnitActionContext& context) {
    UltimateOf(unit).ShowNextCollectedTutorial = true;
}

DESCRIBE(UnitActions::BattleProxy::SetCollectableUltimageFirstMythicBonus, IUnitAction) {}

void UnitActions::BattleProxy::SetCollectableUltimageFirstMythicBonus::Apply(Unit& unit,
                                                                             const UnitActionContext& context) {
    Battle::Active->Hero->Ultimate->FirstMythicBonus = true;
}

DESCRIBE(UnitActions::BattleProxy::AddCollectableUltimageProbabilityMultiplayerBonus, IUnitAction) {
    FIELD(Rarity);
    FIELD(Multiplayer);
}

void UnitActions::BattleProxy::AddCollectableUltimageProbabilityMultiplayerBonus::Apply(
    Unit& unit, const UnitActionContext& context) {
    // Appends without looking for an earlier entry, so two applications for one rarity leave two
    // entries.
    Battle::Active->Hero->Ultimate->CollectableUltimateProbabilityMultiplayers.push_back({Rarity, Multiplayer});
}

}
