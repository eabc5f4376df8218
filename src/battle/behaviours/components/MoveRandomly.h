#pragma once

#include "battle/behaviours/components/ChangeUnitBehaviourByEnemiesCount.h"
#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/components/Wandering.h"
#include "core/interfaces/IInitializable.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

/// Wanders about the unit's target, and bounces off whatever it bumps into.
class MoveRandomly final : public IUpdatable, public IInitializable, public Wandering {
public:
    /// Makes a MoveRandomly.
    class Creator final : public IUnitComponentCreator, public WanderSettings {
    public:
        bool ChangeDirectionIfCloseToHero = false;               ///< It turns away at once, not when its time is up.
        bool LockAttackWhileCloseToHero = false;                 ///< It does not attack while it runs away.
        Ref<ChangeUnitBehaviourByEnemiesCount> ChangeBehaviour;  ///< Optional.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Handle<game::Unit> Unit;
    bool ChangeDirectionIfCloseToHero = false;
    bool LockAttackWhileCloseToHero = false;
    Ref<ChangeUnitBehaviourByEnemiesCount::Instance> ChangeBehaviour;

    void Init() override;
    void Update(float time) override;

private:
    void CheckCloseToTarget();
};

/// Sends a unit that has stood for a while off in a random direction.
class UnitSetRandomMoveDirectionIfNoMove final : public IUnitComponentCreator {
public:
    /// The watch over one unit.
    class Instance final : public IUpdatable {
    public:
        Handle<game::Unit> Unit;
        float Interval = 0.0f;
        float ElapsedTime = 0.0f;  ///< Seconds for which it has stood.
        float Distance = 0.0f;     ///< A fading sum of its recent speeds.
        Vector2 PreviousPosition;

        void Update(float time) override;
    };

    float Time = 0.0f;  ///< Seconds.

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
    void CheckContent() const;
};

}
