/*
 * Controls whether and how a unit takes part in the battle. Destroying, freezing and unfreezing
 * are handed to Battle::Active, so they need a running battle; the other actions change the unit
 * or its transform directly. Those with a switch write its value outright, so an instance with the
 * opposite value reverts them.
 */
#include "battle/behaviours/vocabulary/actions/PresenceActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(UnitActions::DestroyUnit, IUnitAction) {}

void UnitActions::DestroyUnit::Apply(Unit& unit, const UnitActionContext& context) {
    // A caller that goes on with the unit has to check first that it is still there, as
    // DoExplosion does after each step.
    Battle::Active->DestroyUnit(unit);
}

DESCRIBE(UnitActions::Freeze, IUnitAction) {}

void UnitActions::Freeze::Apply(Unit& unit, const UnitActionContext& context) {
    Battle::Active->FreezeUnit(unit);
}

DESCRIBE(UnitActions::Unfreeze, IUnitAction) {}

void UnitActions::Unfreeze::Apply(Unit& unit, const UnitActionContext& context) {
    Battle::Active->UnfreezeUnit(unit);
}

DESCRIBE(UnitActions::UnitSleep, IUnitAction) {
    FIELD(DisableUpdate);
    FIELD(SimulatePhysics);
}

void UnitActions::UnitSleep::Apply(Unit& unit, const UnitActionContext& context) {
    // Both settings are written each time, so waking a unit takes an instance with DisableUpdate
    // false and SimulatePhysics true.
    unit.DisableUpdate = DisableUpdate;
    unit.Transform->SetSimulated(SimulatePhysics);
}

DESCRIBE(UnitActions::Teleport, IUnitAction) {
    FIELD(Destination);
}

void UnitActions::Teleport::Apply(Unit& unit, const UnitActionContext& context) {
    // The destination is read at this moment, so a point that has moved counts where it is now.
    unit.Transform->Teleport(Destination->Position2D());
}

DESCRIBE(UnitActions::SetFlying, IUnitAction) {
    FIELD(IsFlying);
}

void UnitActions::SetFlying::Apply(Unit& unit, const UnitActionContext& context) {
    // Landing is let through without asking the battle, so a unit can be brought down in either
    // kind of battle.
    if (!IsFlying || Battle::Active->IsRealBattle()) {
        unit.SetIsFlying(IsFlying);
    }
}

DESCRIBE(UnitActions::SetGhost, IUnitAction) {
    FIELD(IsGhost);
}

void UnitActions::SetGhost::Apply(Unit& unit, const UnitActionContext& context) {
    unit.SetIsGhost(IsGhost);
}

DESCRIBE(UnitActions::SetObstacle, IUnitAction) {
    FIELD(IsObstacle);
}

void UnitActions::SetObstacle::Apply(Unit& unit, const UnitActionContext& context) {
    unit.SetIsObstacle(IsObstacle);
}

DESCRIBE(UnitActions::SetInvisibleForTarget, IUnitAction) {
    FIELD(IsInvisible);
}

void UnitActions::SetInvisibleForTarget::Apply(Unit& unit, const UnitActionContext& context) {
    unit.IsInvisibleForTarget = IsInvisible;
}

}
