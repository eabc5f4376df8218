/*
 * Turns a dying unit into the death object that its configuration asks for. EmptyDeath's is
 * complete from the start, while the other two get a new scene object and are initialised before
 * they are handed out.
 */
#include "battle/units/unit/DeathCreators.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitDeathWithAnimation.h"
#include "battle/units/unit/BossDeath.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(EmptyDeath, IUnitDeathCreate) {
    FIELD(CallOnReturnToPool);
}

Ref<IUnitDeath> EmptyDeath::Create(Unit& unit) {
    return New<Instance>(unit, CallOnReturnToPool);
}

void EmptyDeath::Instance::ReturnToPool() {
    // After Dispose the handle is empty, and the unit is not returned.
    if (_unit) {
        _unit->ReturnToPool(_callOnReturnToPool);
    }
}

DESCRIBE(DefaultBossDeath, IUnitDeathCreate) {}

Ref<IUnitDeath> DefaultBossDeath::Create(Unit& unit) {
    const auto death = New<BossDeath>(Battle::NewSceneObject("DeathBoss")->GetTransform());
    // The accessors of BossDeath need the unit, so Init comes before anyone else gets the object.
    death->Init(unit);
    return death;
}

DESCRIBE(WithAnimation, IUnitDeathCreate) {
    FIELD(Trigger);
    FIELD(Time);
    FIELD(Boss);
    FIELD(Fx).Optional();
}

Ref<IUnitDeath> WithAnimation::Create(Unit& unit) {
    constexpr bool focusCamera = true;
    const auto death = New<UnitDeathWithAnimation>(Battle::NewSceneObject("DeathAnimation")->GetTransform());
    death->Init(unit, Trigger, Time, Boss, Fx, focusCamera);
    return death;
}

}
