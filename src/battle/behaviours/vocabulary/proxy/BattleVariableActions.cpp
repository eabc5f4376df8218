/*
 * Changes named values of the running battle, its arena features and its hero's statistics. The
 * actions keep no result of their own: each Apply writes to state that other code shares, reached
 * through Battle::Active or BattleReadings. Names go through a per-action key cache on their way
 * to the battle's container. Value getters are read inside Apply, so one action can give a
 * different amount each time it runs.
 */
#include "battle/behaviours/vocabulary/proxy/BattleVariableActions.h"

#include "battle/behaviours/vocabulary/getters/BattleReadings.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/Unit.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::BattleProxy::SetBattleBool, IUnitAction) {
    FIELD(Name);
    FIELD(Value);
}

void UnitActions::BattleProxy::SetBattleBool::Apply(Unit& unit, const UnitActionContext& context) {
    if (Battle::Active) {
        Battle::Active->AddOrSet(Value, _key.Named(Name));
    }
}

DESCRIBE(UnitActions::BattleProxy::SetBattleVariable, IUnitAction) {
    FIELD(Name);
    FIELD(Value);
}

void UnitActions::BattleProxy::SetBattleVariable::Apply(Unit& unit, const UnitActionContext& context) {
    if (!Battle::Active) {
        return;
    }
    // A name that is not found leaves the battle unchanged, and Value is then not read at all.
    if (const Ref<FloatValue> variable = BattleReadings::FindVariable(Name, _key)) {
        variable->SetValue(Value->Get());
    }
}

DESCRIBE(UnitActions::BattleProxy::AddBattleVariable, IUnitAction) {
    FIELD(Name);
    FIELD(Value);
}

void UnitActions::BattleProxy::AddBattleVariable::Apply(Unit& unit, const UnitActionContext& context) {
    if (!Battle::Active) {
        return;
    }
    // Looks up or creates, so the sum has a left operand even on first use: with a Value of 3, a
    // stored 5 becomes 8 and a new variable becomes 3.
    const Ref<FloatValue> variable = Battle::Active->GetOrAdd(_key.Named(Name));
    variable->SetValue(variable->Value() + Value->Get());
}

DESCRIBE(UnitActions::BattleProxy::AddPercentBattleVariable, IUnitAction) {
    FIELD(Name);
    FIELD(Percent);
}

void UnitActions::BattleProxy::AddPercentBattleVariable::Apply(Unit& unit, const UnitActionContext& context) {
    const Ref<FloatValue> variable = Battle::Active->GetOrAdd(_key.Named(Name));
    // The share is taken of the current value, so repeated use compounds: 200 with a Percent of 10
    // becomes 220, then 242. A value of 0 stays 0, and a negative Percent lowers a positive value.
    variable->SetValue(variable->Value() + variable->Value() * Percent->Get() / 100.0f);
}

DESCRIBE(UnitActions::BattleProxy::MultiplyBattleVariable, IUnitAction) {
    FIELD(Name);
    FIELD(Value);
}

void UnitActions::BattleProxy::MultiplyBattleVariable::Apply(Unit& unit, const UnitActionContext& context) {
    // Unlike the additive actions, this one does not create a missing variable.
    if (const Ref<FloatValue> variable = BattleReadings::FindVariable(Name, _key)) {
        variable->SetValue(variable->Value() * Value->Get());
    }
}

DESCRIBE(UnitActions::BattleProxy::AddBattleBonus, IUnitAction) {
    FIELD(Variable);
    FIELD(Value).Optional();
}

void UnitActions::BattleProxy::AddBattleBonus::Apply(Unit& unit, const UnitActionContext& context) {
    if (Value) {
        BattleReadings::Features().Add(Variable, Value->Get());
    }
}

DESCRIBE(UnitActions::BattleProxy::IncrementBattleStat, IUnitAction) {
    FIELD(Name);
}

void UnitActions::BattleProxy::IncrementBattleStat::Apply(Unit& unit, const UnitActionContext& context) {
    ++Battle::Active->Hero->BattleStats->Stats[Name];
}

}
