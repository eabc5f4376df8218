/*
 * Moves a unit by giving its Move a direction, by teleporting it or by adding a velocity for a
 * dash. Steering tasks renew the direction on every update until they arrive; the one-shot tasks
 * act in OnExecute and end at once. A charge instead hands its work to a routine on the agent,
 * which reports back when the dash is over.
 */
#include "battle/behaviours/tasks/MovementTasks.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/routines/Wait.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(Tasks::Actions::SteeringTask, ActionTask) {
    FIELD(HasReachDistance);
    FIELD(ReachDistance);
    FIELD(NoWait);
}

DESCRIBE(Tasks::Actions::MoveToHero, Tasks::Actions::SteeringTask) {}

DESCRIBE(Tasks::Actions::MoveFromHero, Tasks::Actions::SteeringTask) {}

DESCRIBE(Tasks::Actions::MoveToPoint, Tasks::Actions::SteeringTask) {
    FIELD(Point);
}

DESCRIBE(Tasks::Actions::MoveRandomDirection, ActionTask) {}

DESCRIBE(Tasks::Actions::StopMovement, ActionTask) {}

DESCRIBE(Tasks::Actions::SetFacingToHero, ActionTask) {}

DESCRIBE(Tasks::Actions::TeleportToHero, ActionTask) {
    FIELD(Distance);
}

DESCRIBE(Tasks::Actions::Charge, ActionTask) {
    FIELD(Direction);
    FIELD(Acceleration);
    FIELD(Duration);
    FIELD(StoppingDuration);
}

namespace Tasks::Actions {

void SteeringTask::OnUpdate() {
    // Without HasReachDistance the distance is never tested, so only NoWait can end the task from
    // here.
    const bool hasArrived = Get(HasReachDistance) && IsReached(Get(ReachDistance));
    // Arrival stops the unit. With NoWait the task ends without arriving, and the direction just
    // set remains in force.
    Unit().Move->SetDirection(hasArrived ? Vector2::Zero : Direction());
    if (hasArrived || Get(NoWait)) {
        EndAction(true);
    }
}

std::string MoveToPoint::NodeText() const {
    return Format("Move to {0}", Point.ToString());
}

bool MoveToPoint::IsReached(float reachDistance) const {
    return Vector2::Distance(Get(Point), Unit().Transform->Position) <= reachDistance;
}

Vector2 MoveToPoint::Direction() const {
    return (Get(Point) - Unit().Transform->Position).Normalized();
}

void MoveRandomDirection::OnExecute() {
    Unit().Move->SetDirection(Random::OnUnitCircle());
    EndAction(true);
}

void StopMovement::OnExecute() {
    Unit().Move->SetDirection(Vector2::Zero);
    EndAction(true);
}

void SetFacingToHero::OnExecute() {
    Unit().Move->SetFacingDirection(Unit().DirectionToHero);
    EndAction(true);
}

void TeleportToHero::OnExecute() {
    const game::Unit& unit = Unit();
    // From 10 units away with a Distance of 3 the unit moves 7 towards the hero. From 2 units away
    // the step is -1, so it backs off to 3.
    unit.Transform->Teleport(unit.Transform->Position + unit.DirectionToHero * (unit.DistanceToHero - Get(Distance)));
    EndAction(true);
}

std::string Charge::NodeText() const {
    return Format("Charge to {0}", Direction.ToString());
}

void Charge::OnExecute() {
    const Ref<IUnitMove> move = Unit().Move;
    // A refused charge fails the task before the facing or direction is touched.
    if (!move->CanAddVelocity(AddedVelocityType::Charge)) {
        EndAction(false);
        return;
    }
    move->SetFacingDirection(Get(Direction));
    // Clears the walking direction, so that it does not add to the dash.
    move->SetDirection(Vector2::Zero);
    // An Acceleration of 50 gives 1.5 times the unit's speed.
    const float speed = move->Speed() * (1.0f + Get(Acceleration) / 100.0f);
    // The routine belongs to the agent, so it outlives an interrupted task. Its values are read
    // now and stay fixed for the whole dash.
    Agent().StartRoutine(Dash(move, Get(Direction) * speed, Get(Duration), Get(StoppingDuration)));
}

Routine Charge::Dash(Ref<IUnitMove> move, Vector2 velocity, float duration, float stoppingDuration) {
    // Remembers which run began the dash, so that a dash outliving its run cannot end a later one.
    const int run = RunCount();
    const Ref<AddedVelocity> added = move->AddVelocity(AddedVelocityType::Charge, velocity, 0.0f);
    co_yield Wait::InFixedUpdate(duration);

    float timeLeft = stoppingDuration;
    // The velocity falls in proportion to the time left: with 1 second of stopping, half remains
    // after 0.5. The clamp turns an overshoot on the last step into 0. A stopping time of 0 skips
    // the loop and with it the division.
    while (timeLeft > 0.0f) {
        timeLeft -= Time::FixedStep;
        added->Value = velocity * Math::Clamp01(timeLeft / stoppingDuration);
        co_yield NextFixedStep;
    }
    // The velocity is removed even when the run has changed; otherwise the unit would keep it.
    move->RemoveAddedVelocity(added);
    if (RunCount() == run) {
        EndAction(true);
    }
}

}

}
