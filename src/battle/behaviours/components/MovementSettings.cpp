/*
 * Applies movement values to a unit at the moment its components are created. Both creators return
 * no component, so nothing here is updated or undone later.
 */
#include "battle/behaviours/components/MovementSettings.h"

#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/interfaces/IUpdatable.h"
#include "core/values/IValue.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitSetAvoidObstacles, IUnitComponentCreator) {
    FIELD(AvoidObstaclesRadius);
}

Ref<IUpdatable> UnitSetAvoidObstacles::Create(Unit& unit) {
    unit.Move->SetAvoidObstaclesRadius(AvoidObstaclesRadius);
    return {};
}

DESCRIBE(UnitSetSpeed, IUnitComponentCreator) {
    FIELD(UseSpeedValue);
    FIELD(Speed);
    FIELD(SpeedValue).Optional();
    FIELD(RandomDirection);
    FIELD(ReturnToHeroIfTooFar);
    FIELD(ReturnToHeroDistance);
}

Ref<IUpdatable> UnitSetSpeed::Create(Unit& unit) {
    unit.Move->SetSpeed(UseSpeedValue ? Evaluate(SpeedValue) : Speed);
    if (RandomDirection) {
        unit.Move->SetDirection(Random::OnUnitCircle());
    }
    // Comes after the random direction and so wins over it. With a ReturnToHeroDistance of 10, a
    // unit 12 away heads for its target, while one 8 away keeps its direction.
    if (ReturnToHeroIfTooFar && unit.DistanceToTarget > ReturnToHeroDistance) {
        unit.Move->SetDirection(unit.DirectionToTarget);
    }
    return {};
}

void UnitSetSpeed::CheckContent() const {
    // Speed is ignored under UseSpeedValue, so it is no fallback for a missing SpeedValue.
    if (UseSpeedValue && !SpeedValue) {
        Throw("UseSpeedValue needs a SpeedValue");
    }
}

}
