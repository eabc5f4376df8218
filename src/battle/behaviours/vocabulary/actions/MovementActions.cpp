/*
 * Changes a unit's speed, direction, size and reaction to pushes through its Move and Transform.
 * The speed and size actions add to a multiplier, so repeated applications pile up.
 */
#include "battle/behaviours/vocabulary/actions/MovementActions.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/values/IValue.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::SpeedUp, IUnitAction) {
    FIELD(ToPercent);
}

void UnitActions::SpeedUp::Apply(Unit& unit, const UnitActionContext& context) {
    // Percentage points are added, not compounded: from 1.0, a ToPercent of 20 gives 1.2 and then
    // 1.4.
    unit.Move->SetSpeedMultiplayer(unit.Move->SpeedMultiplayer() + ToPercent->Get() / 100.0f);
}

DESCRIBE(UnitActions::KickedByUnit, IUnitAction) {
    FIELD(Speed);
}

void UnitActions::KickedByUnit::Apply(Unit& unit, const UnitActionContext& context) {
    Unit& kicked = *context.Owner;
    // Points from the unit to the owner: with the owner at (3, 0) and the unit at (1, 0) it is (2,
    // 0). The context must have an owner.
    kicked.Move->SetDirection(kicked.Transform->Position - unit.Transform->Position);
    kicked.Move->SetSpeed(Speed->Get());
}

DESCRIBE(UnitActions::IgnoreVelocity, IUnitAction) {
    FIELD(Type);
}

void UnitActions::IgnoreVelocity::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Move->IgnoreVelocity(Type);
}

DESCRIBE(UnitActions::SizeUp, IUnitAction) {
    FIELD(ToPercent);
    FIELD(AnimDuration);
}

void UnitActions::SizeUp::Apply(Unit& unit, const UnitActionContext& context) {
    const float growth = ToPercent->Get() / 100.0f;
    unit.Transform->AddSizeMultiplierAnimated(growth, AnimDuration->Get());
}

DESCRIBE(UnitActions::SizeUpImmediate, IUnitAction) {
    FIELD(AddMultiplier);
}

void UnitActions::SizeUpImmediate::Apply(Unit& unit, const UnitActionContext& context) {
    // Taken as a plain number: 0.5 here adds as much as a ToPercent of 50 does in SizeUp.
    unit.Transform->AddSizeMultiplier(AddMultiplier->Get());
}

}
