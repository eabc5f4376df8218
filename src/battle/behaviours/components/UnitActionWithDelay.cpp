/*
 * Gives each unit its own countdown, copied from the configured delay, and applies the configured
 * action to that unit when the time has run out.
 */
#include "battle/behaviours/components/UnitActionWithDelay.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActionWithDelay, IUnitComponentCreator) {
    FIELD(Action).Optional();
    FIELD(Delay);
}

Ref<IUpdatable> UnitActionWithDelay::Create(Unit& unit) {
    const auto instance = New<Instance>();
    instance->Unit = unit;
    instance->Time = Delay;
    instance->Action = Action;
    return instance;
}

const TypeInfo* UnitActionWithDelay::GetComponentType() const {
    return &TypeOf<Instance>();
}

void UnitActionWithDelay::Instance::Update(float time) {
    Time -= time;
    // Time is not reset and goes on falling below zero. A Delay of zero therefore acts in the
    // first step, and without an action the countdown has no effect.
    if (Time <= 0.0f && Action) {
        Action->Apply(*Unit, {Unit});
    }
}

}
