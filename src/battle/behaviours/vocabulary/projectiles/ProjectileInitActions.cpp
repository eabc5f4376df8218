/*
 * Attaches behaviour to a projectile as it is launched. Hit, destroy and periodic actions do
 * nothing at once: they register with the projectile's events or start a routine on it, and keep
 * their own copy of the launch context because they outlive the call. The settings objects can
 * serve many projectiles, so progress such as a hit already handled or a number of repeats is kept
 * for each projectile, outside the settings.
 */
#include "battle/behaviours/vocabulary/projectiles/ProjectileInitActions.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "core/pools/PooledMemory.h"
#include "core/routines/Wait.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

/// Follows the hits of one projectile, whose event owns it. Each shot makes one, in the memory of an earlier one.
class HitSubscription final : public virtual Object, public PooledMemory<HitSubscription> {
public:
    HitSubscription(ProjectileInitActions::ProjectileHitAction& settings, Projectile& projectile,
                    const ProjectileInitContext& context)
        : _settings(settings), _projectile(projectile), _context(context) {}

    void HandleHit(Unit& unit) {
        // The flag belongs to this subscription, so Once means the first hit of each projectile,
        // not of the whole weapon.
        if (_settings->Once && _wasExecuted) {
            return;
        }
        // Other launches may have set their own context since this projectile was fired, so it is
        // set again for each hit.
        EvaluationContext::SetCurrent(_context.Context);
        _settings->Action->Apply(*_projectile, _context, unit);
        _wasExecuted = true;
    }

private:
    Ref<ProjectileInitActions::ProjectileHitAction> _settings;
    // A Handle and not a Ref: the projectile's event owns this object, and an owning link back
    // would close a cycle.
    Handle<Projectile> _projectile;
    ProjectileInitContext _context;
    bool _wasExecuted = false;
};

// The parameters are taken by value because the coroutine runs on after the caller has returned,
// when references to its arguments could dangle.
Routine RepeatInFlight(Ref<ProjectileInitActions::PeriodicAction> settings, Handle<Projectile> projectile,
                       ProjectileInitContext context, int maxCount) {
    // With a maxCount of 3 the action runs after the first, second and third wait, and then the
    // routine ends.
    for (int invokedCount = 0; maxCount <= 0 || invokedCount < maxCount; ++invokedCount) {
        // At least one step, or an interval of 0 would never give control back.
        co_yield Wait::InFixedUpdate(std::max(settings->Interval->Get(), Time::FixedStep));
        // Tested after the wait and before the action, because the projectile may have ended or
        // been disabled, or the battle become dirty, in the meantime.
        if (!projectile || !projectile->IsEnabled() || Battle::Dirty) {
            co_return;
        }
        settings->Action->Apply(*projectile, context);
    }
}

}

DESCRIBE(ProjectileInitActions::ProjectileHitAction, IProjectileInitAction) {
    FIELD(Once);
    FIELD(Action);
}

void ProjectileInitActions::ProjectileHitAction::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    projectile.OnUnitHit.AddOwned(New<HitSubscription>(*this, projectile, context), &HitSubscription::HandleHit);
}

DESCRIBE(ProjectileInitActions::OnDestroyAction, IProjectileInitAction) {
    FIELD(Action);
}

void ProjectileInitActions::OnDestroyAction::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    // The lambda holds its own reference to the action and its own copy of the context. It uses
    // the handle without a check, so the event must be raised while the projectile can still be
    // reached.
    projectile.OnDestroyed.Add(
        [action = Action, subject = Handle(projectile), context] { action->Apply(*subject, context); });
}

DESCRIBE(ProjectileInitActions::PeriodicAction, IProjectileInitAction) {
    FIELD(Interval);
    FIELD(Count);
    FIELD(Action);
}

void ProjectileInitActions::PeriodicAction::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    // The count is read and rounded once, at launch, so a later change of its value does not
    // affect projectiles in flight.
    projectile.StartRoutine(RepeatInFlight(this, projectile, context, Math::RoundToInt(Count->Get())));
}

DESCRIBE(ProjectileInitActions::List, IProjectileInitAction) {
    FIELD(Actions);
}

void ProjectileInitActions::List::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    for (const Ref<IProjectileInitAction>& action : Actions) {
        action->Apply(projectile, context);
    }
}

DESCRIBE(ProjectileInitActions::SetGuaranteedCritsCount, IProjectileInitAction) {
    FIELD(Count);
}

void ProjectileInitActions::SetGuaranteedCritsCount::Apply(Projectile& projectile,
                                                           const ProjectileInitContext& context) {
    // Replaces the count and does not add to it: if two of these run on one projectile, with 2 and
    // then 1, the result is 1.
    projectile.GuaranteedCritsCount = Count;
}

}
