/*
 * Makes a unit react to explosions and projectile hits anywhere in the battle. Apply subscribes to
 * an event of the active battle, and React then runs at each occurrence with the Reaction that
 * holds the unit, its context and the remaining firings. Apply therefore needs an active battle
 * whenever the unit is accepted.
 */
#include "battle/behaviours/vocabulary/events/CombatEvents.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "battle/units/weapons/Weapon.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

// Each run gets a new context: the owner comes from the context given to Apply, the variables from
// the reaction, and the position from the event.
void RunAt(IExecutor& executor, Vector2 position, const UnitActions::Events::Reaction& reaction) {
    executor.Run(New<ExecutorContext>(reaction.Context.Owner, position, reaction.Variables));
}

}

DESCRIBE(UnitActions::Events::OnExplosion, UnitActions::Events::EventAction) {
    FIELD(Action);
}

void UnitActions::Events::OnExplosion::Apply(Unit& unit, const UnitActionContext& context) {
    if (Accepts(unit)) {
        Subscribe(*Battle::Active, &Battle::OnExplosion, &OnExplosion::React, unit, context);
    }
}

// Takes no position, unlike the executor version below, because the action goes to the subscribed
// unit wherever the explosion was.
void UnitActions::Events::OnExplosion::React(Reaction& reaction) {
    reaction.Apply(Action);
    reaction.CountFiring();
}

DESCRIBE(UnitActions::Events::OnExplosionExecutor, UnitActions::Events::EventAction) {
    FIELD(Executor);
}

void UnitActions::Events::OnExplosionExecutor::Apply(Unit& unit, const UnitActionContext& context) {
    if (Accepts(unit)) {
        Subscribe(*Battle::Active, &Battle::OnExplosion, &OnExplosionExecutor::React, unit, context);
    }
}

void UnitActions::Events::OnExplosionExecutor::React(Reaction& reaction, Vector2 centre) {
    RunAt(*Executor, centre, reaction);
    reaction.CountFiring();
}

DESCRIBE(UnitActions::Events::OnProjectileHitExecutor, UnitActions::Events::EventAction) {
    FIELD(WeaponCondition).Optional();
    FIELD(Executor);
    FIELD(ByTime);
    FIELD(Time);
}

void UnitActions::Events::OnProjectileHitExecutor::Apply(Unit& unit, const UnitActionContext& context) {
    if (!Accepts(unit)) {
        return;
    }
    // The finish time is kept in the Reaction, not in this object, so each application has its own
    // end. With Time 5, applied at second 12, it ends at 17.
    const Ref<Reaction> reaction =
        Subscribe(*Battle::Active, &Battle::OnProjectileHit, &OnProjectileHitExecutor::React, unit, context);
    reaction->FinishTime = engine::Time::Now() + Time;
}

void UnitActions::Events::OnProjectileHitExecutor::React(Reaction& reaction, IProjectileWeapon* source, Unit& hit) {
    // The end is noticed only at a hit: the first one at or after the finish time unsubscribes and
    // runs nothing.
    if (ByTime && engine::Time::Now() >= reaction.FinishTime) {
        reaction.Unsubscribe();
        return;
    }
    Weapon* weapon = Cast<Weapon>(source);
    // With a condition set, a source that is not a Weapon is rejected, since there is nothing to
    // test. Rejected hits do not use up a firing.
    if (WeaponCondition && !(weapon && WeaponCondition->IsMet(*weapon))) {
        return;
    }
    RunAt(*Executor, hit.Transform->Position, reaction);
    // A timed reaction does not count its firings, so Count cannot end it early.
    if (!ByTime) {
        reaction.CountFiring();
    }
}

}
