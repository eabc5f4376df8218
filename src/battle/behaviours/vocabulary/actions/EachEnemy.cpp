/*
 * Applies an action to the living enemies of the battle and, on request, to those created later.
 * Each application makes a Worker that runs over the present units and is then let go, unless it
 * must follow new ones. In that case it subscribes to unit creation and is stored in the battle
 * under an id, through which a later application or EachEnemyAbort can end it.
 */
#include "battle/behaviours/vocabulary/actions/EachEnemy.h"

#include "battle/behaviours/vocabulary/UnitSnapshot.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/IDisposable.h"
#include "battle/units/unit/Unit.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

/// One application. While it follows new units, the battle's store owns it.
class UnitActions::EachEnemy::Worker final : public IDisposable {
public:
    UnitActionContext Context;
    Ref<IUnitAction> Action;
    UnitUse ExcludeUnit;
    bool RepeatForNewUnits = false;

    /// Ends the one that the battle keeps under this id, if there is one.
    static void Abort(const std::string& id) {
        // This reference keeps the worker alive after the store lets go of it, so that Dispose can
        // still run.
        const Ref<Worker> worker = Battle::Active->Get<Worker>(id);
        Battle::Active->Remove<Worker>(id);
        if (worker) {
            worker->Dispose();
        }
    }

    void ApplyTo(Unit& unit) {
        // The filter serves both the first pass and the creation event, so late arrivals meet the
        // same conditions.
        if (unit.IsEnemy && !unit.Health->IsDead && ExcludeUnit.Get() != &unit) {
            Action->Apply(unit, {Context.Owner});
        }
    }

    void FollowNewUnits(const std::string& id) {
        // The previous worker must be ended before its place is taken, or it would stay subscribed
        // with no id leading to it.
        Abort(id);
        Battle::Active->AddOrSet<Worker>(this, id);
        RepeatForNewUnits = true;
        Battle::Active->OnUnitCreated.Add(this, &Worker::ApplyTo);
    }

    void Dispose() override {
        // A worker that never followed new units has no subscription to remove.
        if (RepeatForNewUnits) {
            Battle::Active->OnUnitCreated.Remove(this, &Worker::ApplyTo);
        }
    }
};

DESCRIBE(UnitActions::EachEnemy, IUnitAction) {
    FIELD(Action);
    FIELD(ExcludeSelf);
    FIELD(RepeatForNewUnits);
    FIELD(Id);
}

void UnitActions::EachEnemy::Apply(Unit& unit, const UnitActionContext& context) {
    const auto worker = New<Worker>();
    worker->Context = context;
    worker->Action = Action;
    if (ExcludeSelf) {
        worker->ExcludeUnit = unit;
    }
    // A snapshot is used because the action may kill or create units during the pass.
    for (const UnitUse& use : UnitSnapshot(Battle::Active->Units)) {
        if (Unit* other = use.Get()) {
            worker->ApplyTo(*other);
        }
    }

    // Without an id nothing could end the worker later. The flag is cleared on the action itself,
    // so the error is logged once and the present enemies are still served.
    if (RepeatForNewUnits && Id.empty()) {
        Log::Error("EachEnemy requires Id if RepeatForNewUnits!");
        RepeatForNewUnits = false;
    }
    if (RepeatForNewUnits) {
        worker->FollowNewUnits(Id);
    }
}

DESCRIBE(UnitActions::EachEnemyAbort, IUnitAction) {
    FIELD(Id);
}

void UnitActions::EachEnemyAbort::Apply(Unit& unit, const UnitActionContext& context) {
    EachEnemy::Worker::Abort(Id);
}

}
