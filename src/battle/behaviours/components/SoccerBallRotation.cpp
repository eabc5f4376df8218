/*
 * Sets the spin of a part of the unit's view from the unit's current speed. Create evaluates the
 * configured values once for each unit, Init looks the part up in the view, and Update rewrites
 * its rotation speed, so nothing turns until Init has run.
 */
#include "battle/behaviours/components/SoccerBallRotation.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/components/display/Motions.h"
#include "core/values/IValue.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(SoccerBallRotation, IUnitComponentCreator) {
    FIELD(MinRotation);
    FIELD(MaxRotation);
    FIELD(MaxSpeed);
}

Ref<IUpdatable> SoccerBallRotation::Create(Unit& unit) {
    const auto instance = New<Instance>();
    instance->Unit = unit;
    instance->MinRotation = Evaluate(MinRotation);
    instance->MaxRotation = Evaluate(MaxRotation);
    instance->MaxSpeed = Evaluate(MaxSpeed);
    return instance;
}

const TypeInfo* SoccerBallRotation::GetComponentType() const {
    return &TypeOf<Instance>();
}

void SoccerBallRotation::Instance::Init() {
    RotateOnAxis = Unit->Transform->View->GetComponentInChildren<game::RotateOnAxis>();
    if (!RotateOnAxis) {
        Log::Error("SoccerBallRotation on a view without a RotateOnAxis");
    }
}

void SoccerBallRotation::Instance::Update(float time) {
    if (RotateOnAxis) {
        // With MaxSpeed 8, MinRotation 2 and MaxRotation 10, a speed of 4 gives a share of 0.5 and
        // a spin of 6. A MaxSpeed of zero skips the division and gives MaxRotation.
        const float share = MaxSpeed > 0.0f ? Unit->Move->Speed() / MaxSpeed : 1.0f;
        RotateOnAxis->rotationSpeed = {0.0f, 0.0f, Math::Lerp(MinRotation, MaxRotation, share)};
    }
}

}
