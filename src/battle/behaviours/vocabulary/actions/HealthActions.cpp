/*
 * Changes a unit's health or its maximum through unit.Health. The healing actions differ in where
 * the amount comes from: a fixed field or a value asked for on each application, taken as it is or
 * as a percentage of the maximum. Setting the health is turned into a difference, which then goes
 * down the damage path or the healing path.
 */
#include "battle/behaviours/vocabulary/actions/HealthActions.h"

#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "core/values/IValue.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::HealValue, IUnitAction) {
    FIELD(Value);
    FIELD(ApplyAchievement);
    FIELD(StatisticsName);
}

void UnitActions::HealValue::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Health->Heal(Value->Get(), false, ApplyAchievement, StatisticsName);
}

DESCRIBE(UnitActions::Heal, IUnitAction) {
    FIELD(Percent);
    FIELD(Silent);
    FIELD(ApplyAchievement);
    FIELD(StatisticsName);
}

void UnitActions::Heal::Apply(Unit& unit, const UnitActionContext& context) {
    // The share is of the maximum, not of the current or the missing health: 15 percent of a
    // maximum of 200 heals 30.
    unit.Health->Heal(unit.Health->MaxHealth() * Percent / 100.0f, Silent, ApplyAchievement, StatisticsName);
}

DESCRIBE(UnitActions::Heal2, IUnitAction) {
    FIELD(Percent);
    FIELD(Silent);
    FIELD(ApplyAchievement);
}

void UnitActions::Heal2::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Health->Heal(unit.Health->MaxHealth() * Percent->Get() / 100.0f, Silent, ApplyAchievement);
}

DESCRIBE(UnitActions::HealAmountFromVariable, IUnitAction) {
    FIELD(Amount).Optional();
    FIELD(Silent);
    FIELD(ApplyAchievement);
}

void UnitActions::HealAmountFromVariable::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Health->Heal(Amount ? Amount->Get() : 0.0f, Silent, ApplyAchievement);
}

DESCRIBE(UnitActions::HealAmount, IUnitAction) {
    FIELD(Amount);
    FIELD(Silent);
    FIELD(ApplyAchievement);
}

void UnitActions::HealAmount::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Health->Heal(Amount, Silent, ApplyAchievement);
}

DESCRIBE(UnitActions::SetHealth, IUnitAction) {
    FIELD(Value);
}

void UnitActions::SetHealth::Apply(Unit& unit, const UnitActionContext& context) {
    // With a health of 80, a Value of 50 gives -30 and so 30 damage, while a Value of 100 heals
    // 20. An equal Value ends as a heal of 0.
    const float change = Value->Get() - unit.Health->Health;
    if (change < 0.0f) {
        // ReceiveDamage takes a positive amount, hence the changed sign. Defence is ignored so
        // that it does not reduce the difference.
        unit.Health->ReceiveDamage({.Value = -change, .IgnoreDefence = true}, false, false);
    } else {
        unit.Health->Heal(change, true, false);
    }
}

DESCRIBE(UnitActions::SetMaxHealth, IUnitAction) {
    FIELD(Value);
}

void UnitActions::SetMaxHealth::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Health->SetMaxHealth(Value->Get());
}

DESCRIBE(UnitActions::HealthUp, IUnitAction) {
    FIELD(ToPercent);
}

void UnitActions::HealthUp::Apply(Unit& unit, const UnitActionContext& context) {
    // The increase alone is passed, not the resulting factor: a ToPercent of 25 adds 0.25.
    unit.Health->AddHealthMultiplier(ToPercent->Get() / 100.0f);
}

}
