#pragma once

#include "battle/behaviours/tasks/UnitTasks.h"

namespace game {

namespace Tasks::Actions {

/// The base of the tasks that steer the unit on every tick. The direction stays when the task is interrupted.
class SteeringTask : public UnitActionTask {
public:
    TreeParameter<bool> HasReachDistance;  ///< Without it, the task runs until it is interrupted.
    TreeParameter<float> ReachDistance;
    TreeParameter<bool> NoWait;  ///< It sets the direction and succeeds at once.

protected:
    virtual bool IsReached(float reachDistance) const = 0;
    virtual Vector2 Direction() const = 0;

private:
    void OnExecute() final { OnUpdate(); }
    void OnUpdate() final;
};

/// Walks to the hero.
class MoveToHero final : public SteeringTask {
private:
    bool IsReached(float reachDistance) const override { return Unit().DistanceToHero <= reachDistance; }
    Vector2 Direction() const override { return Unit().DirectionToHero; }
};

/// Walks away from the hero.
class MoveFromHero final : public SteeringTask {
public:
    MoveFromHero() { ReachDistance.Value = std::numeric_limits<float>::max(); }

private:
    bool IsReached(float reachDistance) const override { return Unit().DistanceToHero >= reachDistance; }
    Vector2 Direction() const override { return -Unit().DirectionToHero; }
};

/// Walks straight to a point.
class MoveToPoint final : public SteeringTask {
public:
    TreeParameter<Vector2> Point;

    std::string NodeText() const override;

private:
    bool IsReached(float reachDistance) const override;
    Vector2 Direction() const override;
};

/// Sends the unit off in a random direction.
class MoveRandomDirection final : public UnitActionTask {
private:
    void OnExecute() override;
};

/// Makes the unit stand.
class StopMovement final : public UnitActionTask {
private:
    void OnExecute() override;
};

/// Turns the unit to the hero.
class SetFacingToHero final : public UnitActionTask {
private:
    void OnExecute() override;
};

/// Puts the unit at a distance from the hero, on the line between them.
class TeleportToHero final : public UnitActionTask {
public:
    TreeParameter<float> Distance;

private:
    void OnExecute() override;
};

/// A dash that brakes evenly at its end. Once begun it runs its course, even if the task is interrupted.
class Charge final : public UnitActionTask {
public:
    TreeParameter<Vector2> Direction;   ///< Its length scales the speed.
    TreeParameter<float> Acceleration;  ///< Percent added to the unit's speed.
    TreeParameter<float> Duration;      ///< Seconds, as is the next one.
    TreeParameter<float> StoppingDuration;

    std::string NodeText() const override;

private:
    void OnExecute() override;
    Routine Dash(Ref<IUnitMove> move, Vector2 velocity, float duration, float stoppingDuration);
};

}

}
