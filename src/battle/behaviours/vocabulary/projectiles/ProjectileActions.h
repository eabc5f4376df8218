#pragma once

#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "core/assets/RootRefConfigAsset.h"

namespace game {

class IExecutor;
class IProjectileHitCondition;
class IProjectileInitCondition;
class IUnitAction;
class IValueGetter;
class Projectile;
struct ProjectileInitContext;
class Unit;

namespace ProjectileActions {

/// Chooses between two init actions.
class InitByCondition final : public IProjectileInitAction {
public:
    Ref<IProjectileInitCondition> Condition;  ///< None counts as met.
    Ref<IProjectileInitAction> True;          ///< Optional.
    Ref<IProjectileInitAction> False;         ///< Optional.

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Applies an action to the hits that meet a condition.
class ByCondition final : public IProjectileHitAction {
public:
    Ref<IProjectileHitCondition> Condition;  ///< None counts as met.
    Ref<IProjectileHitAction> Action;

    void Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) override;
};

/// Deals the projectile's damage to the unit that it hit.
class DamageOnHit final : public IProjectileHitAction {
public:
    RootRefConfigAsset Root;  ///< Credited with the damage.

    void Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) override;
};

/// Applies a unit action to the unit that was hit, on behalf of the shooter.
class UnitAction final : public IProjectileHitAction {
public:
    Ref<IUnitAction> Action;

    void Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) override;
};

/// Runs an executor where the unit that was hit stands.
class ExecutorOnHit final : public IProjectileHitAction {
public:
    Ref<IExecutor> Executor;

    void Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) override;
};

/// Applies its actions in order.
class List final : public IProjectileAction {
public:
    std::vector<Ref<IProjectileAction>> Actions;  ///< Empty elements are skipped.

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Ends the projectile.
class Destroy final : public IProjectileAction {
public:
    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Runs an executor where the projectile is.
class RunExecutor final : public IProjectileAction {
public:
    Ref<IExecutor> Executor;

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Applies a hit action to the hero, if the hero is near the projectile.
class HeroInRange final : public IProjectileAction {
public:
    Ref<IValueGetter> Range;
    Ref<IProjectileHitAction> Action;

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

}

}
