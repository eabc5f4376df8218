#pragma once

#include "battle/units/projectiles/HittedUnits.h"
#include "battle/units/unit/DamageType.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class ICritChanceBonus;
class IDamageBonus;
class IProjectileWeapon;
class PassableWall;
class Unit;
struct ProjectileInitContext;

/// Whatever carries a weapon's hit to units: a bullet, a beam, a melee zone. It only reports hits: the actions that
/// are subscribed to OnUnitHit deal the damage.
class Projectile : public Component {
public:
    Handle<engine::Collider> Collider;       ///< Optional.
    Handle<engine::Collider> ExtraCollider;  ///< Optional: the solid one of a projectile that bounces.
    bool CanHitAgain = false;
    float HitAgainDelay = 0.3f;     ///< Seconds.
    bool IsGhost = false;           ///< Passable walls may let it through.
    Ref<IProjectileWeapon> Weapon;  ///< May be none.
    game::DamageType DamageType = game::DamageType::None;
    float Damage = 0.0f;                           ///< Before bonuses and critical hits.
    std::vector<Ref<IDamageBonus>> DamageBonuses;  ///< Refilled at each launch, as are the next.
    std::vector<Ref<ICritChanceBonus>> CritChanceBonuses;
    int GuaranteedCritsCount = 0;
    Event<Unit&> OnUnitHit;
    Event<> OnDestroyed;
    game::HittedUnits HittedUnits;
    float Knockback = 0.0f;
    int StartFrame = 0;

    Projectile();

    Vector2 Position() const;
    virtual Vector2 GetKnockbackDirection(Vector2 position) const { return {}; }
    /// Ends it. Inside a projectile, the engine's function of this name is engine::Destroy.
    virtual void Destroy();

    /// The one way to report a hit: marks the unit, raises the events, pushes the unit.
    void InvokeOnUnitHit(Unit& unit);
    void MarkHitted(Unit& unit);
    /// Takes the type and the base of its damage from a launch's configuration; without one, 0 ranged damage.
    void TakeDamageFrom(const ProjectileInitContext& context);
    /// Replaces both lists of bonuses by those of its weapon, if it has one.
    void RefillBonuses();
    void IgnoreCollision(const std::vector<Handle<engine::Collider>>& colliders, bool ignore);

    /// A kind calls it when it is enabled in a battle, and ClearEvents when it ends.
    void RegisterAtBattle();
    /// Leaves the battle's events and empties OnUnitHit; OnDestroyed keeps its subscribers.
    void ClearEvents();
    void ResetEventsForPool();
    void InvokeOnDestroyedInBattle();

protected:
    /// Takes that percentage off Damage, if it is above 0.
    void ReduceDamage(float percent);
    /// Undoes RegisterAtBattle.
    void LeaveBattleEvents();

private:
    void CheckPassableWall(PassableWall& wall);
    void ClearDeadUnit(Unit& unit);
};

}
