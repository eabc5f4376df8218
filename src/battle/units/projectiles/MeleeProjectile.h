#pragma once

#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/units/projectiles/Projectile.h"
#include "engine/physics/Contacts.h"

namespace engine {

class CapsuleCollider;

}

namespace game {

class MeleeWeaponConfig;
struct ProjectileInitContext;

/// Keeps the units that stand inside one trigger of a melee weapon, in order of entry.
class MeleeTargets final : public Component, public ITriggerListener {
public:
    const std::vector<Handle<Unit>>& Units() const { return _units; }

    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerExited(Collider& other) override;

private:
    std::vector<Handle<Unit>> _units;
};

/// The hit zone of a melee weapon. It stays on the weapon's view, and is enabled for the damage phase of each swing.
class MeleeProjectile final : public Projectile, public IBattleBehaviourWithUpdate {
public:
    Handle<MeleeTargets> Targets;                   ///< Optional; the hits go by the list alone.
    std::vector<Handle<MeleeTargets>> TargetsList;  ///< Their units are hit in this order.
    int HitCount = 0;                               ///< Left in this swing.
    float ReduceDamageByHit = 0.0f;                 ///< Percent.
    Handle<Unit> OwnerUnit;                         ///< Never hit.
    Vector2 AttackPoint;                            ///< Knockback points away from it.

    /// Before each swing's enabling.
    void Init(const ProjectileInitContext& context, const MeleeWeaponConfig& config);

    Vector2 GetKnockbackDirection(Vector2 position) const override;
    void Update(float time) override;
    /// Ends the swing. The object stays, and OnDestroyed is not raised.
    void Destroy() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void HitUnits();
    void Hit(Unit& unit);
};

/// Stretches a capsule from the wielder to the tip of the swing, so that the zone covers the gap between them too.
class MeleeProjectileRangeCompensator final : public Component {
public:
    Handle<CapsuleCollider> Compensate;
    Handle<Transform> UpPointTransform;  ///< The tip.
    Vector2 BasePoint;

    Vector2 UpPoint() const;
    void SetBasePoint(Vector2 position);
    void UpdateCompensate();
};

}
