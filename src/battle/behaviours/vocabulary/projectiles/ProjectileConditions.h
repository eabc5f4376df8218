#pragma once

#include "battle/behaviours/vocabulary/IProjectileCondition.h"
#include "core/math/Comparator.h"

namespace game {

class IProjectileWeapon;
class IUnitCondition;
class IValueGetter;
class Projectile;
struct ProjectileInitContext;
class Unit;

namespace ProjectileConditions {

using game::IProjectileCondition;

/// A roll of the battle's random source, for each hit.
class ByChance final : public IProjectileHitCondition {
public:
    Ref<IValueGetter> Percent;

    bool IsMet(Projectile& projectile, const ProjectileInitContext& context, game::Unit& unit) override;
};

/// Tests the unit that was hit.
class ByUnit final : public IProjectileHitCondition {
public:
    Ref<IUnitCondition> Unit;

    bool IsMet(Projectile& projectile, const ProjectileInitContext& context, game::Unit& unit) override;
};

/// A test of the launch alone, which serves at set-up and at a hit alike.
class LaunchCondition : public IProjectileInitCondition, public IProjectileHitCondition {
public:
    bool IsMet(Projectile& projectile, const ProjectileInitContext& context) override = 0;
    bool IsMet(Projectile& projectile, const ProjectileInitContext& context, game::Unit& unit) final;
};

/// Holds for every n-th attack of a weapon.
class ByShotCount final : public LaunchCondition {
public:
    Ref<IValueGetter> EveryShotNum;  ///< Below 1 it never holds.

    bool IsMet(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Holds only the first time that it is asked about one attack of one weapon, and always for a launch without a weapon.
class OncePerShot final : public LaunchCondition {
public:
    struct ShotState {
        int ShootIndex = std::numeric_limits<int>::min();  ///< The last attack for which the condition held.
    };

    std::unordered_map<Handle<IProjectileWeapon>, ShotState> States;

    bool IsMet(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Tests a number.
class ByVariable final : public LaunchCondition {
public:
    Ref<IValueGetter> Value;
    ComparatorFloat Comparer;

    bool IsMet(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Holds for every projectile.
class AlwaysTrue final : public IProjectileCondition {
public:
    bool IsMet(Projectile& projectile) override;
};

/// Holds for no projectile.
class AlwaysFalse final : public IProjectileCondition {
public:
    bool IsMet(Projectile& projectile) override;
};

/// Every condition holds; so does an empty list.
class All final : public IProjectileCondition {
public:
    std::vector<Ref<IProjectileCondition>> Conditions;

    bool IsMet(Projectile& projectile) override;
};

/// Some condition holds; an empty list does not.
class Any final : public IProjectileCondition {
public:
    std::vector<Ref<IProjectileCondition>> Conditions;

    bool IsMet(Projectile& projectile) override;
};

/// The condition does not hold.
class Not final : public IProjectileCondition {
public:
    Ref<IProjectileCondition> Condition;

    bool IsMet(Projectile& projectile) override;
};

/// The projectile is a ghost.
class Ghost final : public IProjectileCondition {
public:
    bool IsMet(Projectile& projectile) override;
};

}

}
