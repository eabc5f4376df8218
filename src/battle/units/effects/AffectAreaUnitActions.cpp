/*
 * Acts on an area's owner or on the units inside it, by unit actions, executors, answers to hits
 * and a pull. Two of these last beyond a single run. The damage watch stays subscribed to the
 * owner's health until its count is used up or the area ends. The pull records its added
 * velocities in the area, where the next run refreshes them and the abort action finds them.
 */
#include "battle/units/effects/AffectAreaUnitActions.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// Answers the hits on an area's owner. The area's end event owns it.
class DamageWatch final : public virtual Object {
public:
    // The count is copied, so watches made from the same action count down separately, while the
    // condition and the action are read from the shared configuration at the time of a hit.
    DamageWatch(AffectArea& area, AffectAreaActions::OnOwnerDamageReceived& config)
        : _area(area), _health(area.Owner->Health), _config(config), _countLeft(config.Count) {}

    void OnDamage() {
        if (!_area || (_config->OwnerCondition && !_config->OwnerCondition->IsMet(*_area->Owner))) {
            return;
        }
        // Before the action, which may hurt the owner again.
        if (_countLeft > 0 && --_countLeft == 0) {
            // The last counted hit unsubscribes and still runs the action below. With a Count of
            // 2, the first hit leaves 1 and the second gets here; a Count of -1 is not lowered at
            // all.
            Stop();
        }
        if (_config->Action) {
            _config->Action->Apply(*_area);
        }
    }

    void Stop() {
        if (_health) {
            _health->OnDamageReceived.RemoveAll(this);
        }
    }

private:
    Handle<AffectArea> _area;
    Handle<UnitHealth> _health;
    Ref<AffectAreaActions::OnOwnerDamageReceived> _config;
    int _countLeft = 0;
};

// Carries the owner and the weapon but not the area's StatisticsName, which RunExecutor does pass
// on.
UnitActionContext UnlabelledContext(const AffectArea& area) {
    return {area.Owner, area.Config.WeaponConfig};
}

}

DESCRIBE(AffectAreaActions::RunExecutor, IAffectAreaAction) {
    FIELD(Executor);
    FIELD(OnCompleteAction).Optional();
}

DESCRIBE(AffectAreaActions::OwnerUnitAction, IAffectAreaAction) {
    FIELD(Action).Optional();
}

DESCRIBE(AffectAreaActions::RandomUnitAction, IAffectAreaAction) {
    FIELD(OwnerCondition).Optional();
    FIELD(Action).Optional();
}

DESCRIBE(AffectAreaActions::OnOwnerDamageReceived, IAffectAreaAction) {
    FIELD(OwnerCondition).Optional();
    FIELD(Action).Optional();
    FIELD(Count);
}

DESCRIBE(AffectAreaActions::PullEnemiesToCenter, IAffectAreaAction) {
    FIELD(Speed);
}

DESCRIBE(AffectAreaActions::PullEnemiesToCenterAbort, IAffectAreaAction) {}

void AffectAreaActions::RunExecutor::Apply(AffectArea& area) {
    Callback completion;
    if (OnCompleteAction) {
        // The callback holds the action and the area by Ref, so both still exist if the executor
        // completes long after this call.
        completion = [action = OnCompleteAction, self = Ref<AffectArea>(area)] { action->Apply(*self); };
    }
    Executor->Run(New<ExecutorContext>(area.Owner, area.Position.XY(), EvaluationContext::Current(),
                                       area.Config.WeaponConfig, area.Config.StatisticsName),
                  std::move(completion));
}

void AffectAreaActions::OwnerUnitAction::Apply(AffectArea& area) {
    if (Action && area.Owner) {
        Action->Apply(*area.Owner, UnlabelledContext(area));
    }
}

void AffectAreaActions::RandomUnitAction::Apply(AffectArea& area) {
    // With a condition set, a missing owner counts as a failed one. Without a condition, no owner
    // is needed.
    if (OwnerCondition && !(area.Owner && OwnerCondition->IsMet(*area.Owner))) {
        return;
    }
    // If the drawn entry's unit is gone, the run does nothing; there is no second draw.
    if (Unit* unit = CollectionExtensions::GetRandom(area.UnitsInArea).Get(); unit && Action) {
        Action->Apply(*unit, UnlabelledContext(area));
    }
}

void AffectAreaActions::OnOwnerDamageReceived::Apply(AffectArea& area) {
    // The watch relies on AffectEnds to stop it, so none is made once the area's end has begun.
    if (!area.Owner || area.IsAffectEnds) {
        return;
    }
    const auto watch = New<DamageWatch>(area, *this);
    area.Owner->Health->OnDamageReceived.Add(watch, &DamageWatch::OnDamage);
    area.AffectEnds.AddOwned(watch, &DamageWatch::Stop);
}

void AffectAreaActions::PullEnemiesToCenter::Affected::Release() const {
    // The mover may have gone before its entry. The entry itself is left in place, for the caller
    // to drop.
    if (Move) {
        Move->RemoveAddedVelocity(AddedVelocity);
    }
}

AffectAreaActions::PullEnemiesToCenter::PullEnemiesToCenter() : Speed(New<ValueGetters::Value>(4.0f)) {}

void AffectAreaActions::PullEnemiesToCenter::Apply(AffectArea& area) {
    AffectedUnits& pulled = *area.GetOrAdd(_key.Named(""));
    // Comes before the pulling: a unit inside whose mover was replaced must lose its old entry
    // first, or Pull would go on updating a velocity that belongs to the old mover.
    pulled.ReleaseThoseOutside(area);
    const float speed = Speed->Get();
    for (const UnitUse& use : area.UnitsInArea) {
        if (Unit* unit = use.Get(); unit && unit->Move) {
            // The speed is the same at any distance: a unit 3 to the right of the centre gets (-4,
            // 0) at a speed of 4. The direction goes stale as the unit moves, so it is worked out
            // again in the next run.
            pulled.Pull(*unit, (area.Position.XY() - unit->Transform->Position).Normalized() * speed);
        }
    }
}

void AffectAreaActions::PullEnemiesToCenter::AffectedUnits::ReleaseThoseOutside(const AffectArea& area) {
    // The predicate also releases what it selects. That is sound because std::erase_if calls it
    // exactly once for an element.
    std::erase_if(Units, [&](const Affected& affected) {
        const Unit* unit = affected.Unit.Get();
        if (unit && area.IsInside(*unit) && affected.Move == unit->Move) {
            return false;
        }
        affected.Release();
        return true;
    });
}

void AffectAreaActions::PullEnemiesToCenter::AffectedUnits::Pull(Unit& unit, Vector2 velocity) {
    const auto known = std::ranges::find(Units, &unit, [](const Affected& affected) { return affected.Unit.Get(); });
    if (known != Units.end()) {
        // Changes the velocity that the mover already has, so repeated runs do not stack up.
        known->AddedVelocity->Value = velocity;
    } else if (unit.Move->CanAddVelocity(AddedVelocityType::BlackHole)) {
        // When the mover gives nothing back, no entry is kept and the next run tries again.
        if (const Ref<AddedVelocity> added = unit.Move->AddVelocity(AddedVelocityType::BlackHole, velocity, -1.0f)) {
            Units.push_back({unit, unit.Move, added});
        }
    }
}

// The entries must be released one by one: they have no destructor that does it, so removing the
// record alone would leave the velocities on the movers.
void AffectAreaActions::PullEnemiesToCenterAbort::Apply(AffectArea& area) {
    if (const auto pulled = area.Get<PullEnemiesToCenter::AffectedUnits>()) {
        for (const PullEnemiesToCenter::Affected& affected : pulled->Units) {
            affected.Release();
        }
        area.Remove<PullEnemiesToCenter::AffectedUnits>();
    }
}

}
