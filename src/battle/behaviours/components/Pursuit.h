#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/units/unit/Unit.h"
#include "core/interfaces/IUpdatable.h"
#include "core/math/MinMax.h"
#include "core/pools/PooledMemory.h"

namespace game {

class IFloatValue;
class IUnitAction;
class IValueGetter;

/// Walks straight to the unit's target and stops at a distance.
class MoveToHero final : public IUpdatable, public PooledMemory<MoveToHero> {
public:
    /// Makes a MoveToHero.
    class Creator final : public IUnitComponentCreator {
    public:
        float Distance = 0.0f;  ///< The hero's configuration may ask for more.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Handle<game::Unit> Unit;
    float Distance = 0.0f;
    bool IsReachTarget = false;  ///< As of the last update.

    void SetDistance(float distance) { Distance = distance; }
    void Update(float time) override;
};

/// Walks to the unit's target, and sprints while that is within a band of distances.
class MoveToHeroWithAcceleration final : public IUpdatable {
public:
    /// Makes a MoveToHeroWithAcceleration.
    class Creator final : public IUnitComponentCreator {
    public:
        MinMax Distance;  ///< The band, without its ends.
        float ReachedDistance = 0.0f;
        Ref<IValueGetter> MaxSpeed;
        float Acceleration = 0.0f;  ///< Speed gained in a second.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Handle<game::Unit> Unit;
    Ref<Creator> Config;
    float BaseSpeed = 0.0f;  ///< Outside the band.

    void Update(float time) override;
};

/// Approaches or backs away until the unit's target is within a band of distances, then faces it.
class StayAtDistanceFromHero final : public IUpdatable {
public:
    /// Makes a StayAtDistanceFromHero.
    class Creator final : public IUnitComponentCreator {
    public:
        float MinDistance = 0.0f;
        float MaxDistance = 0.0f;

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Handle<game::Unit> Unit;
    float MinDistance = 0.0f;
    float MaxDistance = 0.0f;

    void SetDistance(float distance) { MinDistance = distance; }
    void Update(float time) override;
};

/// Runs straight away from the hero itself, whatever the unit's target is.
class FearRunFromHero final : public IUnitComponentCreator {
public:
    /// The flight of one unit.
    class Instance final : public IUpdatable {
    public:
        Handle<game::Unit> Unit;

        void Update(float time) override;
    };

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
};

/// Makes an ally run at the nearest enemy, and act once when it gets there or its time is up.
class ChaseNearestEnemy final : public IUpdatable {
public:
    /// Makes a ChaseNearestEnemy. Every field is optional.
    class Creator final : public IUnitComponentCreator {
    public:
        Ref<IValueGetter> SearchRange;
        Ref<IValueGetter> ReachDistance;
        Ref<IValueGetter> LifeTime;
        Ref<IUnitAction> FinishAction;  ///< On the chaser.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Handle<game::Unit> Unit;
    float SearchRange = 30.0f;
    float ReachDistance = 1.0f;
    float TimeLeft = 10.0f;
    Ref<IUnitAction> FinishAction;
    UnitUse Target;
    bool IsFinished = false;

    void Update(float time) override;
    void Finish();

private:
    /// Keeps a living target, else looks for the nearest. Null when there is none.
    game::Unit* UpdateTarget();
};

/// Brings the unit's speed down to zero.
class DecelerationSpeed final : public IUnitComponentCreator {
public:
    /// The brake of one unit.
    class Instance final : public IUpdatable {
    public:
        Handle<game::Unit> Unit;
        float Deceleration = 0.0f;

        void Update(float time) override;
    };

    Ref<IFloatValue> Deceleration;  ///< Speed lost in a second.

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
};

}
