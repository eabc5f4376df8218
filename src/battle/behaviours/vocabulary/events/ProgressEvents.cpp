/*
 * Makes a unit react to the course of the battle: waves, collected drops, ultimates and the hero's
 * movement. Apply subscribes to the arena, the hero, the battle or the hero's UnitMove, and React
 * applies the action through the Reaction and counts a firing. Two of the reactions can also fire
 * during Apply, when what they wait for is already so.
 */
#include "battle/behaviours/vocabulary/events/ProgressEvents.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitMove.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::Events::OnWaveStart, UnitActions::Events::EventAction) {
    FIELD(Action);
    FIELD(ApplyIfWaveAlreadyStarted);
}

void UnitActions::Events::OnWaveStart::Apply(Unit& unit, const UnitActionContext& context) {
    if (!Accepts(unit)) {
        return;
    }
    Arena& arena = *Battle::Active->Arena;
    // Subscribing comes first because the direct call to React below needs the Reaction. That call
    // counts as a firing: with Count 1 it is the only one, and later waves are not heard.
    const Ref<Reaction> reaction = Subscribe(arena, &Arena::OnWaveStarted, &OnWaveStart::React, unit, context);
    if (ApplyIfWaveAlreadyStarted && arena.CurrentWave && arena.CurrentWave->IsStarted) {
        React(*reaction);
    }
}

void UnitActions::Events::OnWaveStart::React(Reaction& reaction) {
    reaction.FireInOwnContext(Action);
}

DESCRIBE(UnitActions::Events::OnWaveEnd, UnitActions::Events::EventAction) {
    FIELD(Action);
}

void UnitActions::Events::OnWaveEnd::Apply(Unit& unit, const UnitActionContext& context) {
    if (Accepts(unit)) {
        Subscribe(*Battle::Active->Arena, &Arena::OnWaveCompleted, &OnWaveEnd::React, unit, context);
    }
}

// Runs in whatever variables are current when the wave ends, whereas the start of a wave switches
// to those of the reaction.
void UnitActions::Events::OnWaveEnd::React(Reaction& reaction) {
    reaction.Apply(Action);
    reaction.CountFiring();
}

DESCRIBE(UnitActions::Events::OnItemAdded, UnitActions::Events::EventAction) {
    FIELD(Action);
    FIELD(Item).Optional();
}

void UnitActions::Events::OnItemAdded::Apply(Unit& unit, const UnitActionContext& context) {
    if (Accepts(unit)) {
        Subscribe(*Battle::Active->Hero, &Hero::OnDropCollected, &OnItemAdded::React, unit, context);
    }
}

void UnitActions::Events::OnItemAdded::React(Reaction& reaction, DropItemConfig& collected) {
    // Items are compared by identity. A drop that does not match uses no firing.
    if (!Item || Item == &collected) {
        reaction.FireInOwnContext(Action);
    }
}

DESCRIBE(UnitActions::Events::OnUltimateActivated, UnitActions::Events::EventAction) {
    FIELD(Action);
}

// Does nothing outside a battle. Accepts is not asked, so locked effects do not prevent the
// subscription.
void UnitActions::Events::OnUltimateActivated::Apply(Unit& unit, const UnitActionContext& context) {
    if (Battle::Active) {
        Subscribe(*Battle::Active, &Battle::OnUltimateActivated, &OnUltimateActivated::React, unit, context);
    }
}

void UnitActions::Events::OnUltimateActivated::React(Reaction& reaction) {
    // The reaction's variables are current only while the action runs; the former ones are put
    // back when React returns.
    const BorrowedContext scope(reaction);
    reaction.Apply(Action);
    reaction.CountFiring();
}

DESCRIBE(UnitActions::Events::OnHeroMove, UnitActions::Events::EventAction) {
    FIELD(Action);
    FIELD(IsMoving);
}

void UnitActions::Events::OnHeroMove::Apply(Unit& unit, const UnitActionContext& context) {
    // There may be no hero movement to watch, and then nothing is subscribed.
    const Ref<UnitMove> move = BattleExtensions::HeroMove();
    if (!move || !Accepts(unit)) {
        return;
    }
    const Ref<Reaction> reaction = Subscribe(*move, &UnitMove::OnMoveStatusChanged, &OnHeroMove::React, unit, context);
    // Reports the present state as if it had just changed. With IsMoving false and a hero standing
    // still, the action fires at once; with a moving hero it waits for the next stop.
    React(*reaction, move->IsMoving());
}

// Changes to the opposite state are ignored and use no firing.
void UnitActions::Events::OnHeroMove::React(Reaction& reaction, bool isMoving) {
    if (isMoving == IsMoving) {
        reaction.FireInOwnContext(Action);
    }
}

}
