/*
 * Swaps a unit's component for another once few enough enemies remain in the current wave. Create
 * makes an Instance for one component, which calls Replace from its own update; when that gives
 * true, the caller is off the unit and must stop at once.
 */
#include "battle/behaviours/components/ChangeUnitBehaviourByEnemiesCount.h"

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/unit/Unit.h"
#include "core/interfaces/IInitializable.h"
#include "core/interfaces/IUpdatable.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ChangeUnitBehaviourByEnemiesCount, Asset) {
    FIELD(EnemiesCount).Optional();
    FIELD(Behaviour);
}

Ref<ChangeUnitBehaviourByEnemiesCount::Instance> ChangeUnitBehaviourByEnemiesCount::Create() const {
    const auto instance = New<Instance>();
    instance->Behaviour = Behaviour;
    // The getter is read once for each instance, so the threshold stays fixed afterwards.
    instance->EnemiesCount = EnemiesCount ? Math::ToInt(EnemiesCount->Get()) : 0;
    return instance;
}

bool ChangeUnitBehaviourByEnemiesCount::Instance::NeedReplace() const {
    const Battle* battle = Battle::Active.Get();
    const ArenaWave* wave = battle && battle->Arena ? battle->Arena->CurrentWave.Get() : nullptr;
    // With EnemiesCount at 3, four remaining enemies give false and three give true. No battle,
    // arena or wave gives false.
    return wave && !wave->Config->DisableAlternativeEnemiesBehaviour && EnemiesCount >= wave->RemainedEnemies;
}

bool ChangeUnitBehaviourByEnemiesCount::Instance::Replace(Unit& unit, IUpdatable& current) {
    // A creator may return no component, and then the current one stays.
    const Ref<IUpdatable> successor = NeedReplace() ? Behaviour->Create(unit) : nullptr;
    if (!successor) {
        return false;
    }
    unit.Remove(current);
    unit.Add(successor);
    // Init runs after Add, when the successor already belongs to the unit.
    if (const auto initializable = Cast<IInitializable>(successor)) {
        initializable->Init();
    }
    return true;
}

}
