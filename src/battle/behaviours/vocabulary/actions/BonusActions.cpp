/*
 * Adds bonus rules to a unit's Bonuses and removes them by name. The actions work on the unit they
 * are applied to and make no use of the context, so the owner plays no part. Damage, defence and
 * critical chance each have their own calls, so an add action goes with the removal of the same
 * kind.
 */
#include "battle/behaviours/vocabulary/actions/BonusActions.h"

#include "battle/behaviours/vocabulary/ICritChanceBonus.h"
#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/behaviours/vocabulary/IDefenceBonus.h"
#include "battle/units/unit/BonusesContainer.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::AddDamageBonus, IUnitAction) {
    FIELD(Bonus);
}

void UnitActions::AddDamageBonus::Apply(Unit& unit, const UnitActionContext& context) {
    // No copy is made here: every use hands over the same Bonus object, so a rule should not keep
    // state about one unit.
    unit.Bonuses->AddDamageBonus(Bonus);
}

DESCRIBE(UnitActions::AddDefenceBonus, IUnitAction) {
    FIELD(Bonus);
}

void UnitActions::AddDefenceBonus::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Bonuses->AddDefenceBonus(Bonus);
}

DESCRIBE(UnitActions::AddCritChanceBonus, IUnitAction) {
    FIELD(Bonus);
}

void UnitActions::AddCritChanceBonus::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Bonuses->AddCritChanceBonus(Bonus);
}

DESCRIBE(UnitActions::RemoveDamageBonus, IUnitAction) {
    FIELD(Id);
}

void UnitActions::RemoveDamageBonus::Apply(Unit& unit, const UnitActionContext& context) {
    // The Id stands for what the rule's GetId returns, not for its type.
    unit.Bonuses->RemoveDamageBonus(Id);
}

DESCRIBE(UnitActions::RemoveDefenceBonus, IUnitAction) {
    FIELD(Id);
}

void UnitActions::RemoveDefenceBonus::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Bonuses->RemoveDefenceBonus(Id);
}

DESCRIBE(UnitActions::RemoveCritChanceBonus, IUnitAction) {
    FIELD(Id);
}

void UnitActions::RemoveCritChanceBonus::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Bonuses->RemoveCritChanceBonus(Id);
}

}
