#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/components/SetupWeapon.h"
#include "battle/units/weapons/IWeaponFindTarget.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

class IExecutor;

/// A named shot for the task LaunchProjectile.
class ProjectileSetup final : public IUpdatable, public INamedComponent, public ShotSetup {
public:
    /// Makes a ProjectileSetup.
    class Creator final : public IUnitComponentCreator, public ShotSetup {
    public:
        Ref<IUpdatable> Create(Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    explicit ProjectileSetup(const ShotSetup& shot) : ShotSetup(shot) {}

    std::string_view GetName() const override { return Name; }
    void Update(float time) override {}
};

/// A named shot with a target finder, for the tasks that collect targets and fire at them.
class WeaponSetup final : public IUpdatable, public INamedComponent, public ShotSetup {
public:
    /// Makes a WeaponSetup.
    class Creator final : public IUnitComponentCreator, public ShotSetup {
    public:
        float PauseBetweenProjectiles = 0.0f;  ///< Seconds.
        float Range = 1.0f;
        float Knockback = 1.0f;
        std::string AttackPoint;  ///< A point of the unit's view.
        Ref<IWeaponFindTargetCreatorRanged> FindTarget;

        Ref<IUpdatable> Create(Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    /// The setup's weapon, which remembers the targets that were last collected for it.
    class ProjectileWeapon final : public SetupWeapon {
    public:
        std::vector<IWeaponFindTarget::Target> Targets;

        using SetupWeapon::SetupWeapon;

        void SetTargets(const std::vector<IWeaponFindTarget::Target>& targets) { Targets = targets; }
    };

    Ref<ProjectileWeapon> Weapon;
    Ref<IWeaponFindTarget> FindTarget;
    float PauseBetweenProjectiles = 0.0f;

    explicit WeaponSetup(const ShotSetup& shot) : ShotSetup(shot) {}

    std::string_view GetName() const override { return Name; }
    void Update(float time) override {}

private:
    Ref<FloatValue> _range;  ///< The finder follows it.
};

/// A named executor for the task RunExecutor.
class ExecutorSetup final : public IUpdatable, public INamedComponent {
public:
    /// Makes an ExecutorSetup.
    class Creator final : public IUnitComponentCreator {
    public:
        std::string Name;
        Ref<IExecutor> Executor;

        Ref<IUpdatable> Create(Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    std::string Name;
    Ref<IExecutor> Executor;

    std::string_view GetName() const override { return Name; }
    void Update(float time) override {}
};

}
