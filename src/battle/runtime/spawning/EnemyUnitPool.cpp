#include "battle/runtime/spawning/EnemyUnitPool.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitActionTrigger.h"
#include "engine/physics/Colliders.h"

namespace game {

namespace {

void AddTouchTrigger(UnitPoolData& entry) {
    const Handle<SceneObject> object = Battle::NewSceneObject("Damage");
    object->SetLayer(Battle::Config->Layers.HeroTrigger);
    entry.Unit->Transform->Attach(object->GetTransform());
    object->GetTransform().SetLocalPosition(Vector3::Zero);

    entry.UnitActionTrigger = object->AddComponent<UnitActionTrigger>();
    entry.UnitActionTrigger->Unit = entry.Unit;
    entry.Trigger = object->AddComponent<CircleCollider>();
    entry.Trigger->SetIsTrigger(true);
}

}

UnitPoolData EnemyUnitPool::Take(EnemyConfig& config) {
    if (_idle.IsEmpty()) {
        return Instantiate(config);
    }
    const UnitPoolData entry = _entries[_idle.Dequeue()];
    entry.Unit->LoadFromPool();
    return entry;
}

UnitPoolData EnemyUnitPool::Instantiate(EnemyConfig& config) {
    const Ref<UnitTransform> body = config.CustomRigitbody
                                        ? UnitTransform::Create(*Battle::Instantiate(config.CustomRigitbody))
                                        : UnitTransform::Create();
    UnitPoolData entry = {.Unit = New<Unit>(body)};
    entry.Unit->Config = config;

    const Handle<UnitView> view = body->Instantiate(View);
    view->CollectTickables();
    body->SetView(view);
    if (HasDamage) {
        AddTouchTrigger(entry);
    }

    entry.Unit->OnReturnToPool.Add(this,
                                   [pool = Handle(this), index = _entries.size()] { pool->_idle.Enqueue(index); });
    _entries.push_back(entry);
    return entry;
}

}
