/*
 * Holds what different kinds of projectiles share: the record of units hit, the reporting of a
 * hit, the knockback, the bonus lists and the ties to the battle. A launch fills in the weapon,
 * damage and bonuses, and InvokeOnUnitHit later passes each hit on to the subscribers and the
 * battle. RegisterAtBattle has to be matched by LeaveBattleEvents, directly or through
 * ClearEvents, or the battle would keep calling the projectile.
 */
#include "battle/units/projectiles/Projectile.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/PassableWall.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

constexpr size_t UsualBonusCount = 8;

}

DESCRIBE(Projectile, Component) {
    FIELD(Collider).Optional();
    FIELD(ExtraCollider).Optional();
    FIELD(CanHitAgain);
    FIELD(HitAgainDelay);
}

Projectile::Projectile() {
    // Clearing a vector keeps its capacity, so later refills of up to this size need no new
    // memory.
    DamageBonuses.reserve(UsualBonusCount);
    CritChanceBonuses.reserve(UsualBonusCount);
}

Vector2 Projectile::Position() const {
    return GetTransform().Position2D();
}

void Projectile::Destroy() {
    if (IsDestroyed() || !IsEnabled()) {
        return;
    }
    // Disabling comes first, so that a subscriber of OnDestroyed that calls Destroy again is
    // stopped by the check above.
    SetEnabled(false);
    InvokeOnDestroyedInBattle();
    ClearEvents();
    engine::Destroy(GetSceneObject());
}

void Projectile::InvokeOnUnitHit(Unit& unit) {
    const auto scope = Prof::Start(ProfMarkersProjectile::InvokeOnUnitHit);
    // The unit is marked before any handler runs, so a handler that looks for further hits already
    // finds it in the record.
    MarkHitted(unit);

    scope.Section(ProfMarkersProjectile::OnUnitHitInvoke);
    OnUnitHit(unit);

    scope.Section(ProfMarkersProjectile::OnProjectileHitInvoke);
    if (Battle::Active) {
        Battle::Active->OnProjectileHit(Weapon.Get(), unit);
    }

    scope.Section(ProfMarkersProjectile::ProjectileKnockback);
    if (Knockback > 0.0f && unit.Move) {
        // The base direction is zero, so a kind that does not override GetKnockbackDirection
        // pushes nothing. With a Knockback of 5 and a direction of (0.6, 0.8) the push is (3, 4).
        const Vector2 push = GetKnockbackDirection(unit.Transform->Position) * Knockback;
        unit.Move->AddVelocity(AddedVelocityType::Knockback, push, Battle::Config->Stats.KnockbackTime);
    }
}

void Projectile::MarkHitted(Unit& unit) {
    // Without CanHitAgain the unit is recorded with no cooldown; with it, for HitAgainDelay
    // seconds. If that delay is 0 or less nothing is recorded, and the next check may hit the unit
    // again.
    if (!CanHitAgain) {
        HittedUnits.Add(unit);
    } else if (HitAgainDelay > 0.0f) {
        HittedUnits.AddWithCooldown(unit, HitAgainDelay);
    }
}

void Projectile::TakeDamageFrom(const ProjectileInitContext& context) {
    DamageType = context.Config ? context.Config->GetDamageType() : game::DamageType::Ranged;
    Damage = context.Config ? context.Config->GetDamage() : 0.0f;
}

void Projectile::RefillBonuses() {
    DamageBonuses.clear();
    CritChanceBonuses.clear();
    // Without a weapon both lists stay empty, which makes the bonus multipliers 1.
    if (Weapon) {
        Weapon->FillDamageBonusesList(DamageBonuses);
        Weapon->FillCritChanceBonusesList(CritChanceBonuses);
    }
}

void Projectile::IgnoreCollision(const std::vector<Handle<engine::Collider>>& colliders, bool ignore) {
    for (const Handle<engine::Collider>& other : colliders) {
        for (const Handle<engine::Collider>& own : {Collider, ExtraCollider}) {
            if (own && other) {
                Physics::IgnoreCollision(*own, *other, ignore);
            }
        }
    }
}

// Call it only while a battle is active, since Battle::Active is used here without a check.
void Projectile::RegisterAtBattle() {
    // Never 0, which stands for a projectile outside any battle.
    StartFrame = std::max(1, Time::FrameCount());
    Battle::Active->OnPassableWallRegistered.Add(this, &Projectile::CheckPassableWall);
    Battle::Active->OnUnitDeath.Add(this, &Projectile::ClearDeadUnit);
}

void Projectile::LeaveBattleEvents() {
    // The battle may already be over when a projectile ends, and then there is nothing to leave.
    if (Battle::Active) {
        Battle::Active->OnPassableWallRegistered.Remove(this, &Projectile::CheckPassableWall);
        Battle::Active->OnUnitDeath.Remove(this, &Projectile::ClearDeadUnit);
    }
}

void Projectile::ClearEvents() {
    LeaveBattleEvents();
    OnUnitHit.Clear();
    // Crits left unspent must not carry over to the next launch.
    GuaranteedCritsCount = 0;
}

// Drops the subscribers of OnDestroyed too, which ClearEvents keeps, but leaves the battle's
// events and the guaranteed crits alone.
void Projectile::ResetEventsForPool() {
    OnUnitHit.Clear();
    OnDestroyed.Clear();
}

void Projectile::InvokeOnDestroyedInBattle() {
    BattleExtensions::InvokeInBattle(OnDestroyed);
}

void Projectile::ReduceDamage(float percent) {
    if (percent > 0.0f) {
        // Repeated reductions compound: 25 percent takes 80 to 60, and then 60 to 45.
        Damage *= 1.0f - percent / 100.0f;
    }
}

void Projectile::CheckPassableWall(PassableWall& wall) {
    wall.CheckIfCanPass(*this);
}

void Projectile::ClearDeadUnit(Unit& unit) {
    // A dead unit leaves the record at once, even if its cooldown is still running.
    HittedUnits.Remove(unit);
}

}
