/*
 * Hands out unit deaths from a queue and makes a new one only when the queue is empty. A death
 * comes back through the OnReturnToPool subscription that it got when it was made.
 */
#include "battle/units/unit/UnitDeathFactory.h"

#include "battle/units/UnitDeath.h"
#include "engine/format/Format.h"
#include "engine/object/Statics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

int deathsMade = 0;

}

ON_RESET {
    deathsMade = 0;
}

Ref<IUnitDeath> UnitDeathFactory::Create(Unit& unit) {
    if (_pool.IsEmpty()) {
        _pool.Enqueue(MakeDeath());
    }
    const Ref<UnitDeath> death = _pool.Dequeue();
    death->Init(unit);
    return death;
}

Ref<UnitDeath> UnitDeathFactory::MakeDeath() {
    const auto object = SceneObject::Create(Format("DeathUnit{0}", ++deathsMade), _spawnedRoot);
    const auto death = New<UnitDeath>(object->GetTransform());
    // Subscribed once per death, not per use, or one return would queue it several times. Handles
    // keep the death from owning itself through its own event.
    death->OnReturnToPool.Add(this, [factory = Handle(this), idle = Handle(death)] { factory->_pool.Enqueue(idle); });
    return death;
}

}
