/*
 * Sets how a unit's health reacts to hits, and locks its attacks. The switches and the time after
 * a hit are overwritten, so the last action applied decides. The damage factor instead
 * accumulates, and attack locks are told apart by their id.
 */
#include "battle/behaviours/vocabulary/actions/ProtectionActions.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::SetIgnoreDamage, IUnitAction) {
    FIELD(IgnoreDamage);
}

void UnitActions::SetIgnoreDamage::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Health->IgnoreDamage = IgnoreDamage;
}

DESCRIBE(UnitActions::SetInfiniteHealth, IUnitAction) {
    FIELD(InfiniteHealth);
}

void UnitActions::SetInfiniteHealth::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Health->InfiniteHealth = InfiniteHealth;
}

DESCRIBE(UnitActions::SetCanNotDie, IUnitAction) {
    FIELD(CanNotDie);
}

void UnitActions::SetCanNotDie::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Health->CanNotDie = CanNotDie;
}

DESCRIBE(UnitActions::LockInstanKill, IUnitAction) {
    FIELD(Lock);
}

void UnitActions::LockInstanKill::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Health->LockInstantKill = Lock;
}

DESCRIBE(UnitActions::SetIgnoreDamageAfterHit, IUnitAction) {
    FIELD(IgnoreTime);
    FIELD(IgnoreAllDamageTypes);
}

void UnitActions::SetIgnoreDamageAfterHit::Apply(Unit& unit, const UnitActionContext& context) {
    // Replaces the earlier time rather than extending it; the value is worked out now, not at the
    // hit.
    unit.Health->IgnoreDamageAfterHitTime = IgnoreTime->Get();
    if (IgnoreAllDamageTypes) {
        unit.Health->AlwaysIgnoreDamageAfterHit = true;
    }
}

DESCRIBE(UnitActions::AddDamageMultipayer, IUnitAction) {
    FIELD(Value);
}

void UnitActions::AddDamageMultipayer::Apply(Unit& unit, const UnitActionContext& context) {
    // From a factor of 1.0, a Value of -0.25 gives 0.75, and a second application 0.5. Adding the
    // opposite Value takes one of them back.
    unit.Health->DamageMultiplayer += Value;
}

DESCRIBE(UnitActions::LockAttack, IUnitAction) {
    FIELD(LockId);
    FIELD(Lock);
}

void UnitActions::LockAttack::Apply(Unit& unit, const UnitActionContext& context) {
    if (Lock) {
        unit.AttackLocker.Lock(LockId);
    } else {
        // The release must name the same LockId as the lock, since other ids may hold the attacks
        // for their own reasons.
        unit.AttackLocker.Unlock(LockId);
    }
}

}
