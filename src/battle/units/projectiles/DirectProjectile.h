#pragma once

#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/units/projectiles/DirectProjectileInit.h"
#include "battle/units/projectiles/IDirectProjectileInit.h"
#include "battle/units/projectiles/Projectile.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace engine {

class ParticleSystem;

}

namespace game {

class IUpdatable;
class TrailCleaner;
class WeaponSkinIcon;

/// A projectile that flies. The battle ticks it; it ends when its lifetime or its hit count is spent, or at a wall.
/// Make one with DirectProjectileFactory, launch it with a DirectProjectileInit, then apply its launch options.
class DirectProjectile : public Projectile,
                         public IBattleBehaviourWithUpdate,
                         public ITriggerListener,
                         public ICollisionListener {
public:
    using Init = DirectProjectileInit;
    using IInit = IDirectProjectileInit;

    // The launch options of DirectProjectileTargeting.h.
    class ChangeTargetOnHit;
    class ChangeTargetOnInit;
    class ChangeTargetOnCurrentTargetDead;
    class UnitAutoAim;
    // Those of DirectProjectileHitOptions.h.
    class InteractWithObstacles;
    class IsTirgger;
    class SetGhost;
    class SetHitCount;
    class AddHitCount;
    class AddHitCountFromVariable;
    class AddReduceDamageByHit;
    class IgnoreOwner;
    // Those of DirectProjectileLookOptions.h.
    class ChangeScaleOnHit;
    class ChangeScaleDuringTime;
    class SetScale;
    class AddHitMark;
    // DirectProjectileLaunchExecutor.h.
    class LaunchExecutor;

    bool OrientToDirection = false;  ///< Its right axis follows the flight.
    bool PvpFastMoving = true;       ///< Against other players it sweeps its path, so as not to jump over them.
    std::vector<Handle<WeaponSkinIcon>> SkinIcons;
    bool ReflectFromWalls = false;
    int HitCount = 0;                ///< Contacts left.
    float ReduceDamageByHit = 0.0f;  ///< Percent, after each contact that it survives.
    Handle<Unit> OwnerUnit;          ///< Never hit. May be none, as may the target.
    Handle<Unit> TargetUnit;
    Vector3 Velocity;  ///< Units a second; Z stays 0.
    float InitialLifetime = 1.0f;
    float LifeTime = 1.0f;        ///< Seconds left.
    Vector3 Size = Vector3::One;  ///< The scale before the owner's multiplier; UpdateSize applies it.
    bool ShouldApplyOwnerSizeMultiplier = false;
    bool PendingObstacleDestroy = false;      ///< It met a wall, and ends in its next step.
    std::vector<Ref<IUpdatable>> Components;  ///< Ticked after each move.
    int UseCount = 0;                         ///< Grows by one each time it ends: the pool may launch it again.

    /// Every one that is enabled, in no particular order.
    static const std::vector<Handle<DirectProjectile>>& ActiveProjectiles();

    float GetSpeed() const { return Velocity.Magnitude(); }
    float GetLifeTime() const { return LifeTime; }
    Vector2 GetVelocity() const { return Velocity.XY(); }
    bool IsAllyProjectile() const;
    virtual bool IsDestroyWhenHitWall() const { return !ReflectFromWalls; }
    virtual bool CanChangeTarget() const { return true; }
    Vector2 GetKnockbackDirection(Vector2 position) const override;

    void Update(float time) override;
    void Destroy() override;
    void UpdateSize();
    /// Turns its right axis, whether or not it orients to its flight.
    void SetRightDirection(Vector2 direction);
    /// Heads for the unit at the same speed.
    void SteerTowards(const Unit& unit);
    /// The weapon may be none.
    void ApplyWeaponSkin(const Ref<IProjectileWeapon>& weapon);

    /// Decides what touching that object does: a hit, a wall, or nothing.
    void HandleCollision(SceneObject& other, bool isTrigger, bool destroyIfObstacle);
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenCollisionEntered(const Collision& collision) override;

    /// Makes one from the pool like a fresh copy of its template.
    void ResetForReuse();
    void CheckContent() const;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    virtual void UpdateLifetime(float time);
    virtual void UpdatePosition(float time);
    void MoveTo(Vector2 position);
    bool IsOwnerAlive() const;

private:
    void UpdateComponents(float time);
    void CastIfFastMovingInPvp();
    void Sweep(const engine::Collider& collider, Vector2 path);
    bool AcceptUnit(Unit& unit);
    bool AcceptObstacle(SceneObject& obstacle, bool isTrigger, bool destroyIfObstacle);
    void SpendHit();

    void ResetLaunchState();
    void SaveTemplatePhysicsState();
    void RestoreTemplatePhysicsState();
    void RestartParticles();

    // What a launch changes, as the template had it.
    bool _orientToDirectionTemplate = false;
    bool _isTriggerTemplate = false;
    int _layerTemplate = 0;
    int _extraColliderLayerTemplate = 0;
    bool _extraColliderIsTriggerTemplate = false;
    bool _extraColliderActiveTemplate = false;

    std::vector<Handle<SceneObject>> _hittedObjects;
    Vector3 _prevPosition;
    std::vector<CastHit> _castResults;
    Ref<TrailCleaner> _trailsCleaner;
    std::optional<std::vector<Handle<ParticleSystem>>> _particles;
    size_t _activeSlot = 0;
    bool _isEnding = false;
};

}
