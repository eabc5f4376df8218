/*
 * Turns a projectile into a blast: it shows the visual, collects the units in range, deals damage
 * and a push to each, then reports the explosion and may end the projectile. The targets are kept
 * as UnitUse entries and looked up again before use, because the reactions to one hit can remove
 * units whose turn is still to come. The projectile is destroyed last, since each hit still reads
 * its damage from it.
 */
#include "battle/behaviours/vocabulary/projectiles/ProjectileExplosion.h"

#include "battle/behaviours/executors/PooledObjects.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/UnitSnapshot.h"
#include "battle/behaviours/vocabulary/projectiles/ProjectileDamage.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(ProjectileActions::Explosion, IProjectileAction, ExplosionSettings) {
    FIELD(Force).Optional();
    FIELD(FromPool);
    FIELD(DestroyProjectile);
    FIELD(IgnoreHeroStats);
}

void ProjectileActions::Explosion::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    // Comes before the range and the force are read, so that this launch's context is the current
    // one for them and for the unit actions.
    EvaluationContext::SetCurrent(context.Context);
    const Vector2 position = projectile.Position();
    const float range = GetRange();
    // The pool is tried first if it is wanted; when it has nothing to give, a new visual is made
    // instead, so the blast is still seen.
    if (ExplosionFx && !(FromPool && ShowPooledFx(position, range))) {
        InstantiateFx(position, range);
    }

    // Read once, so that all targets of this blast are pushed with the same force setting.
    const float force = Force ? Force->Get() : context.GetKnockback();
    std::vector<UnitUse> targets =
        UnitSnapshot(BattleExtensions::GetUnitsInRangeByPhysics(position, range, UnitLayerMask));
    // Only the first few hits of a step show a number: let those fall on random targets.
    if (UnitHealth::DamageFxCount > 0 && UnitHealth::DamageFxCount < std::ssize(targets)) {
        // With 5 numbers left and 12 targets the order is shuffled. With 5 targets or fewer each
        // can have its number, and with none left the order makes no difference, so both cases
        // skip the work.
        CollectionExtensions::Shuffle(targets);
    }
    for (const UnitUse& target : targets) {
        Unit* unit = target.Get();
        // The lookup gives null for a unit that an earlier hit of this blast took out.
        if (unit && context.Owner != unit) {
            Hit(projectile, context, *unit, KnockBack(*unit, position, force));
        }
    }

    Battle::Active->OnExplosion(position);
    if (DestroyProjectile) {
        projectile.Destroy();
    }
}

void ProjectileActions::Explosion::CheckContent() const {
    CheckSettings(FromPool);
}

bool ProjectileActions::Explosion::ShowPooledFx(Vector2 position, float range) const {
    const Handle<Component> fx = PooledObjects::TakeForOneShow(*ExplosionFx, position);
    if (!fx) {
        return false;
    }
    ScaleFx(fx->GetTransform(), range);
    return true;
}

void ProjectileActions::Explosion::Hit(Projectile& projectile, const ProjectileInitContext& context, Unit& unit,
                                       Vector2 velocity) const {
    // Taken before the damage is dealt, so that the checks further down can tell whether the unit
    // is still there.
    const UnitUse target = unit;
    const Handle<UnitView> view = unit.Transform->View;
    Damage damage = ProjectileDamage(projectile, context, unit);
    // Effects are left out only for a unit whose view exists and is off screen; a unit without a
    // view keeps them.
    damage.DontShowFXs = view && !view->IsVisibleOnScreen();
    damage.Velocity = velocity;
    damage.ConfigAsset = Root.Ref;
    unit.Health->ReceiveDamage(std::move(damage), false, true, StatisticsName);

    // The reactions to each step may take the unit out of the battle.
    if (UnitAction && target.Get()) {
        UnitAction->Apply(unit, {context.Owner});
    }
    if (target.Get()) {
        ApplyHeroExplosionActions(unit);
    }
}

}
