/*
 * Steers a unit in one direction for a random time, then chooses the next from its distance to the
 * target. Wander runs the clock and hands the direction on, while Bounce turns the direction
 * without touching the clock.
 */
#include "battle/behaviours/components/Wandering.h"

#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Random.h"
#include "engine/physics/Contacts.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(WanderSettings) {
    FIELD(ChangeDirectionTime);
    FIELD(DistanceToHero);
    FIELD(ReturnToHeroDistance);
}

Vector2 WanderSettings::ChooseDirection(const Unit& unit) const {
    // Being near is tested first. With distances of 3 and 8, a target 2 away is fled, one 10 away
    // is approached, and one 5 away gives a random direction.
    if (unit.DistanceToTarget <= DistanceToHero) {
        return -unit.DirectionToTarget;
    }
    if (ReturnToHeroDistance > 0.0f && unit.DistanceToTarget > ReturnToHeroDistance) {
        return unit.DirectionToTarget;
    }
    return Random::InsideUnitCircle().Normalized();
}

void Wandering::Wander(Unit& unit, float time) {
    if (ChangeDirectionTimeLeft > 0.0f) {
        ChangeDirectionTimeLeft -= time;
    }
    // A zero direction is replaced even with time left, or the unit would stand until the clock
    // ran out.
    if (CurrentDirection.IsNear(Vector2::Zero) || ChangeDirectionTimeLeft <= 0.0f) {
        ChangeRandomDirection(unit);
    }
    unit.Move->SetDirection(CurrentDirection);
}

void Wandering::ChangeRandomDirection(const Unit& unit) {
    ChangeDirectionTimeLeft = Settings.ChangeDirectionTime.GetRandom();
    CurrentDirection = Settings.ChooseDirection(unit);
}

void Wandering::Bounce(const Collision& collision) {
    const Vector2 normal = collision.Contacts[0].Normal;
    // A direction that already leads away from the surface is kept, as mirroring it would turn it
    // back in.
    if (Vector2::Dot(CurrentDirection, normal) < 0.0f) {
        CurrentDirection = Vector2::Reflect(CurrentDirection, normal);
    }
}

}
