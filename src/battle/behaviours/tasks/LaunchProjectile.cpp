/*
 * Fires a volley of projectiles at the hero or in a fan, each optionally announced by an
 * indicator. OnInit finds the setup and builds the weapon that OnExecute's Volley relies on.
 * Volley creates one Shot per projectile and starts a Shoot branch for it; that branch and its
 * indicator share the Shot, so re-aiming during the fill changes where the projectile goes.
 */
#include "battle/behaviours/tasks/LaunchProjectile.h"

#include "battle/behaviours/components/Setups.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/units/UnitTransform.h"
#include "core/routines/Wait.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(Tasks::Actions::TargetMode, Hero, Multishot);

DESCRIBE(Tasks::Actions::HeroParams) {
    FIELD(RandomOffset);
    FIELD(FollowTarget);
}

DESCRIBE(Tasks::Actions::MultishotParams) {
    FIELD(Direction);
    FIELD(Angle);
    FIELD(DistributionType);
    FIELD(DispersionAngle);
}

DESCRIBE(Tasks::Actions::IndicatorParams) {
    FIELD(Mark).Optional();
    FIELD(Length);
    FIELD(Width);
    FIELD(FillMode);
    FIELD(FillTime);
}

DESCRIBE(Tasks::Actions::LaunchProjectile, ActionTask) {
    FIELD(ProjectileSetupId);
    FIELD(ProjectilesCount);
    FIELD(PauseBetweenProjectiles);
    FIELD(Range);
    FIELD(AttackPoint);
    FIELD(TargetMode);
    FIELD(HeroParams);
    FIELD(MultishotParams);
    FIELD(ShowIndicator);
    FIELD(IndicatorParams);
}

namespace Tasks::Actions {

Vector2 HeroParams::GetTarget(const Unit& unit) const {
    // The hero's position is rebuilt from the unit's: from (1, 0), direction (1, 0) and distance 4
    // give (5, 0). Each call draws a new random offset.
    const Vector2 hero = unit.Transform->Position + unit.DirectionToHero * unit.DistanceToHero;
    return hero + Random::InsideUnitCircle() * RandomOffset;
}

std::vector<Vector2> MultishotParams::GetTargets(Vector2 origin, float range, int count) {
    if (!Targets) {
        Targets = New<MultishotTargets>(Direction, Angle, DistributionType, DispersionAngle, count);
        Targets->Range = range;
    }
    std::vector<Vector2> points;
    for (const IWeaponFindTarget::Target& target : Targets->GetTargets(origin, nullptr)) {
        points.push_back(target.Point);
    }
    return points;
}

std::string LaunchProjectile::NodeText() const {
    return Format("Launch projectile {0}, Target Mode = {1}", ProjectileSetupId.ToString(), TargetMode);
}

void LaunchProjectile::CheckContent() const {
    if (ShowIndicator && !IndicatorParams.Mark) {
        Throw("ShowIndicator needs a Mark in IndicatorParams");
    }
}

std::string LaunchProjectile::OnInit() {
    std::string error = FindSetup(_setup, "Projectile", Get(ProjectileSetupId));
    // The weapon dereferences the setup, so it is built only when the search succeeded. Range and
    // attack point are read here once; later changes to these parameters do not reach it.
    if (error.empty()) {
        _weapon = New<LaunchProjectileWeapon>(Unit(), Get(Range), 0.0f, *_setup, Get(AttackPoint));
    }
    return error;
}

void LaunchProjectile::OnExecute() {
    Run(Volley());
}

Routine LaunchProjectile::Volley() {
    const bool isFan = TargetMode == Actions::TargetMode::Multishot;
    std::vector<Vector2> fan;
    // The whole fan is laid out from the unit's position before the first shot, whereas shots at
    // the hero are aimed when their turn comes.
    if (isFan) {
        fan = MultishotParams.GetTargets(Unit().Transform->Position, Get(Range), Get(ProjectilesCount));
    }
    // The number of points the fan returns decides the count, which keeps the index below within
    // range.
    const int count = isFan ? static_cast<int>(fan.size()) : Get(ProjectilesCount);
    for (int index = 0; index < count; ++index) {
        // The pause falls only between shots: 3 shots 0.5 seconds apart start at 0, 0.5 and 1.
        if (index > 0) {
            co_yield Wait::InFixedUpdate(Get(PauseBetweenProjectiles));
        }
        const Ref<Shot> shot = isFan ? New<Shot>() : AimAtHero();
        // A fan shot keeps no target unit and does not follow the hero, so FollowHero leaves its
        // point alone.
        if (isFan) {
            shot->Target = fan[index];
        }
        // The shot runs as a branch, so a long indicator does not delay the start of the next
        // shot.
        Branch(Shoot(shot));
    }
    // Keeps the task running until the last indicator has filled and its projectile is out.
    co_yield WaitForBranches();
}

Ref<LaunchProjectile::Shot> LaunchProjectile::AimAtHero() const {
    const Ref<IBattleTarget>& target = Unit().Target;
    const auto shot = New<Shot>();
    shot->Target = HeroParams.GetTarget(Unit());
    shot->TargetUnit = target && target->Valid() ? target->GetUnit() : nullptr;
    shot->FollowsHero = HeroParams.FollowTarget;
    return shot;
}

Routine LaunchProjectile::Shoot(Ref<Shot> shot) {
    if (ShowIndicator) {
        const auto place = [task = Handle(this), shot](HitMark& mark) { task->PlaceIndicator(mark, *shot); };
        co_yield ShowMark(IndicatorParams.Mark, IndicatorParams.FillTime, place);
        // Aims once more at the moment of firing, as the last placement was a frame ago, or never
        // happened if FillTime is 0.
        FollowHero(*shot);
    }
    _weapon->CreateProjectile(shot->Target, shot->TargetUnit, _weapon->GetAttackPoint());
}

void LaunchProjectile::FollowHero(Shot& shot) const {
    if (shot.FollowsHero) {
        shot.Target = HeroParams.GetTarget(Unit());
    }
}

void LaunchProjectile::PlaceIndicator(HitMark& mark, Shot& shot) const {
    FollowHero(shot);
    const Vector2 start = _weapon->GetAttackPoint();
    // Normalising makes the band's length independent of the target's distance: from (0, 0)
    // towards (0, 8) with a Length of 5 it ends at (0, 5).
    const Vector2 end = start + (shot.Target - start).Normalized() * IndicatorParams.Length;
    static_cast<AbstractHitMarkLine&>(mark).SetPosition(start, end, IndicatorParams.Width, IndicatorParams.FillMode);
}

}

}
