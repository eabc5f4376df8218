#pragma once

#include "battle/units/unit/IUnitDeath.h"
#include "core/containers/RingQueue.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class Transform;
}

namespace game {

class Unit;
class UnitDeath;

/// Makes and reuses the ordinary dissolve, for units that name no death of their own. One a battle.
class UnitDeathFactory final : public IUnitDeathCreate {
public:
    explicit UnitDeathFactory(Handle<Transform> spawnedRoot) : _spawnedRoot(spawnedRoot) {}

    Ref<IUnitDeath> Create(Unit& unit) override;

private:
    Ref<UnitDeath> MakeDeath();

    Handle<Transform> _spawnedRoot;
    RingQueue<Ref<UnitDeath>> _pool;
};

}
