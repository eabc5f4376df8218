/*
 * Tests a unit's movement, its distance to its target and its place on the screen. The movement
 * tests pass the question to the unit's Move component, which must exist.
 */
#include "battle/behaviours/vocabulary/conditions/MovementConditions.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/values/IValueGetter.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitConditions::IsMoving, IUnitCondition) {}

bool UnitConditions::IsMoving::IsMet(Unit& unit) {
    return unit.Move->IsMoving();
}

DESCRIBE(UnitConditions::CanAddVelocity, IUnitCondition) {
    FIELD(Type);
}

bool UnitConditions::CanAddVelocity::IsMet(Unit& unit) {
    return unit.Move->CanAddVelocity(Type);
}

DESCRIBE(UnitConditions::SpeedMultiplayer, IUnitCondition) {
    FIELD(Condition);
}

bool UnitConditions::SpeedMultiplayer::IsMet(Unit& unit) {
    return Condition.IsMet(unit.Move->SpeedMultiplayer());
}

DESCRIBE(UnitConditions::InRangeFromHero, IUnitCondition) {
    FIELD(Range);
}

// Range is read anew at each test, so a getter whose value changes also moves the limit.
bool UnitConditions::InRangeFromHero::IsMet(Unit& unit) {
    return unit.DistanceToTarget <= Range->Get();
}

DESCRIBE(UnitConditions::VisibleInScreen, IUnitCondition) {}

// Only the unit's position counts, not its size. Viewport coordinates run from 0 to 1 across the
// view, so a point at X 0.5 can be visible and one at X 1.2 is not. Without a main camera nothing
// is visible.
bool UnitConditions::VisibleInScreen::IsMet(Unit& unit) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return false;
    }
    const Vector2 position = unit.Transform->Position;
    const Vector3 point = camera->WorldToViewportPoint({position.X, position.Y, 0.0f});
    return point.X >= 0.0f && point.X <= 1.0f && point.Y >= 0.0f && point.Y <= 1.0f;
}

}
