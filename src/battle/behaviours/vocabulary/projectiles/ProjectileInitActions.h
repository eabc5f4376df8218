#pragma once

#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"

namespace game {

class IValueGetter;
class Projectile;
struct ProjectileInitContext;

namespace ProjectileInitActions {

/// Applies an action to the units that the projectile hits. Without one, a projectile does no damage.
class ProjectileHitAction final : public IProjectileInitAction {
public:
    bool Once = false;  ///< Only to the first.
    Ref<IProjectileHitAction> Action;

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Applies an action when the projectile ends.
class OnDestroyAction final : public IProjectileInitAction {
public:
    Ref<IProjectileAction> Action;

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Applies an action again and again in flight, the first time one interval after the launch.
class PeriodicAction final : public IProjectileInitAction {
public:
    Ref<IValueGetter> Interval;                            ///< Seconds, read anew for each wait.
    Ref<IValueGetter> Count = New<ValueGetters::Value>();  ///< For each projectile; 0 means no limit.
    Ref<IProjectileAction> Action;

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Applies its actions in order.
class List final : public IProjectileInitAction {
public:
    std::vector<Ref<IProjectileInitAction>> Actions;

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

/// Makes the projectile's next hits critical without a roll.
class SetGuaranteedCritsCount final : public IProjectileInitAction {
public:
    int Count = 1;

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

}

}
