#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/interfaces/IUpdatable.h"
#include "core/math/MinMax.h"

namespace game {

class IRandom;

/// Strolls about the place where its unit appeared, and hands over to another component while the target is near.
class Patrol final : public IUpdatable {
public:
    /// Makes a Patrol.
    class Creator final : public IUnitComponentCreator {
    public:
        float PatrolRadius = 0.0f;
        float MaxFollowRadius = 0.0f;  ///< From the origin.
        float StartFollowDistance = 0.0f;
        float StopFollowDistance = 0.0f;
        MinMax WaitTime;                             ///< Seconds between two strolls.
        Ref<IUnitComponentCreator> FollowComponent;  ///< Its component is only updated: never added or initialised.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    enum class State { Wait, Patrol, Follow };

    Handle<game::Unit> Unit;
    Ref<Creator> Config;
    Vector2 Origin;
    Ref<IUpdatable> FollowComponent;
    State CurrentState = State::Wait;
    float WaitRemain = 0.0f;
    Vector2 PatrolTarget;
    float RemainPatrolToTargetTime = 0.0f;  ///< It gives up on a point that takes longer than it should.
    Ref<IRandom> Random;

    void Update(float time) override;
    void SetState(State state);

private:
    void UpdateWait(float time);
    void UpdatePatrol(float time);
    void UpdateFollow(float time);
    void BeginStroll();
    /// Across the origin from the unit, or else the origin.
    Vector2 GetRandomPatrolTarget() const;
};

}
