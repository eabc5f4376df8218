/*
 * Turns trigger contacts into the hits of a melee swing. MeleeTargets keeps the units inside a
 * trigger, and MeleeProjectile goes through those lists when it is enabled and at every update,
 * hitting units it has not yet marked until HitCount runs out. Init has to come before enabling,
 * because enabling already hits. The range compensator only shapes a capsule and takes no part in
 * choosing hits.
 */
#include "battle/units/projectiles/MeleeProjectile.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MeleeTargets, Component) {}

DESCRIBE(MeleeProjectile, Projectile) {
    FIELD(Targets).Optional();
    FIELD(TargetsList);
}

DESCRIBE(MeleeProjectileRangeCompensator, Component) {
    FIELD(Compensate);
    FIELD(UpPointTransform);
}

void MeleeTargets::WhenTriggerEntered(Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::MeleeTargets_Enter);
    if (Unit* unit = UnitRigidbody::UnitOf(other)) {
        CollectionExtensions::AddIfNew(_units, unit);
    }
}

void MeleeTargets::WhenTriggerExited(Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::MeleeTargets_Exit);
    if (Unit* unit = UnitRigidbody::UnitOf(other)) {
        std::erase(_units, Handle(unit));
    }
}

void MeleeProjectile::Init(const ProjectileInitContext& context, const MeleeWeaponConfig& config) {
    Weapon = context.Weapon;
    DamageType = config.DamageType;
    Damage = config.GetDamage(nullptr);
    // Needs Weapon to be set already, since the bonuses are read from it.
    RefillBonuses();
    AttackPoint = context.AttackPoint;
    HitCount = config.HitCount;
    ReduceDamageByHit = config.ReduceDamageByHit;
    Knockback = context.GetKnockback();
    OwnerUnit = context.Owner;
}

Vector2 MeleeProjectile::GetKnockbackDirection(Vector2 position) const {
    return (position - AttackPoint).Normalized();
}

void MeleeProjectile::Update(float) {
    HitUnits();
}

void MeleeProjectile::Destroy() {
    ClearEvents();
    if (!IsDestroyed()) {
        // Disabling, in place of the base's destruction of the scene object, lets the weapon
        // enable the same zone again for its next swing.
        SetEnabled(false);
    }
}

void MeleeProjectile::WhenEnabled() {
    if (Battle::Active) {
        RegisterAtBattle();
        JoinBattle();
    }
    // Last, since the final hit may end the swing at once.
    HitUnits();
}

void MeleeProjectile::WhenDisabled() {
    // Forgets this swing's victims, so the next swing can hit them again.
    HittedUnits.Clear();
    // Needed for a zone that is disabled without Destroy, which leaves these events through
    // ClearEvents.
    LeaveBattleEvents();
    LeaveBattle();
}

void MeleeProjectile::HitUnits() {
    const auto scope = Prof::Start(ProfMarkersProjectile::MeleeHitUnits);
    for (const Handle<MeleeTargets>& targets : TargetsList) {
        // Everything is checked again before each hit, and the list is read by index, because a
        // hit's handlers may disable the projectile or change the list.
        for (size_t i = 0; IsEnabled() && HitCount >= 1 && targets && i < targets->Units().size(); ++i) {
            Unit* unit = targets->Units()[i].Get();
            // Vanished units, the owner and units already marked are passed over without using up
            // a hit.
            if (unit && OwnerUnit != unit && !HittedUnits.Contains(*unit)) {
                Hit(*unit);
            }
        }
    }
}

void MeleeProjectile::Hit(Unit& unit) {
    InvokeOnUnitHit(unit);
    // The hit is reported before the reduction, so the first unit takes full damage. With Damage
    // 100, HitCount 3 and a reduction of 20 percent, the hits carry 100, 80 and 64; the third
    // interrupts the attack instead of reducing further.
    if (--HitCount >= 1) {
        ReduceDamage(ReduceDamageByHit);
    } else if (const auto animations = Weapon ? Weapon->ProjectileAnimations() : nullptr) {
        animations->InterruptAttack();
    }
}

Vector2 MeleeProjectileRangeCompensator::UpPoint() const {
    return UpPointTransform->Position2D();
}

void MeleeProjectileRangeCompensator::SetBasePoint(Vector2 position) {
    BasePoint = position;
    UpdateCompensate();
}

// Centres the capsule halfway along the reach, turns its upright axis to it and makes it as long,
// keeping its width. From (1, 1) to (4, 5) the centre is (2.5, 3) and the length 5. The tip is
// read anew at each call, so the capsule follows it only when this runs.
void MeleeProjectileRangeCompensator::UpdateCompensate() {
    const Vector2 reach = UpPoint() - BasePoint;
    Transform& capsule = Compensate->GetTransform();
    capsule.SetPosition(Vector3(BasePoint + reach / 2.0f));
    capsule.SetRotation(Quaternion::AroundZ(Vector2::SignedAngle(Vector2::Up, reach)));
    Compensate->SetSize({Compensate->Size().X, reach.Magnitude()});
}

}
