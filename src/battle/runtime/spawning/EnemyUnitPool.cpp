/*
 * Supplies enemy units that share one view, reusing them instead of building each anew. Entries
 * stay in _entries, and two queues hold indexes into it: _ready for units built ahead and not yet
 * used, _idle for units that have come back. Take draws on _idle first, then _ready, and builds a
 * unit only when both are empty.
 */
#include "battle/runtime/spawning/EnemyUnitPool.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitActionTrigger.h"
#include "core/pools/PoolUtils.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"

namespace game {

namespace {

/// The animators of a view made ahead bind their poses now, not in the frame that first shows them.
void PrepareAnimators(UnitView& view) {
    for (const Handle<Animator>& animator : view.GetComponentsInChildren<Animator>(Inactive::Include)) {
        animator->PrepareAhead();
    }
}

/// A unit built ahead draws what building it would have drawn, and takes the drawing order of one built now, so that a
/// seeded battle runs and looks as if it were built at its first use.
void ActAsBuiltNow(const UnitPoolData& entry) {
    UnitTransform& body = *entry.Unit->Transform;
    body.View->RollDissolveOffset();
    PoolUtils::ActAsMadeNow(*body.Body);
}

void AddTouchTrigger(UnitPoolData& entry) {
    const Handle<SceneObject> object = Battle::NewSceneObject("Damage");
    object->SetLayer(Battle::Config->Layers.HeroTrigger);
    entry.Unit->Transform->Attach(object->GetTransform());
    // Set after attaching, so that zero is relative to the unit and the trigger sits at its
    // origin.
    object->GetTransform().SetLocalPosition(Vector3::Zero);

    entry.UnitActionTrigger = object->AddComponent<UnitActionTrigger>();
    entry.UnitActionTrigger->Unit = entry.Unit;
    entry.Trigger = object->AddComponent<CircleCollider>();
    entry.Trigger->SetIsTrigger(true);
}

}

UnitPoolData EnemyUnitPool::Take(EnemyConfig& config) {
    if (!_idle.IsEmpty()) {
        const UnitPoolData& entry = _entries[_idle.Dequeue()];
        // Only a returned unit is reloaded; one from _ready has not been in use yet.
        entry.Unit->LoadFromPool();
        return entry;
    }
    if (!_ready.IsEmpty()) {
        const UnitPoolData& entry = _entries[_ready.Dequeue()];
        ActAsBuiltNow(entry);
        return entry;
    }
    return Instantiate(config);
}

void EnemyUnitPool::Prepare(EnemyConfig& config, int count) {
    // Must live until the loop ends, so that it covers every unit built here.
    const PoolUtils::MakingAhead ahead;
    // The count is a total that includes units in use: with 3 entries and a count of 5, two are
    // built, and a repeated call builds none.
    while (std::ssize(_entries) < count) {
        // Read before Instantiate appends, so it is the index of the new entry.
        const std::size_t index = _entries.size();
        const UnitPoolData& entry = Instantiate(config);
        PrepareAnimators(*entry.Unit->Transform->View);
        entry.Unit->Transform->Deactivate();
        _ready.Enqueue(index);
    }
}

UnitPoolData& EnemyUnitPool::Instantiate(EnemyConfig& config) {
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

    // The size before the append is this entry's index. It stays valid only while entries are
    // neither removed nor reordered.
    entry.Unit->OnReturnToPool.Add(this,
                                   [pool = Handle(this), index = _entries.size()] { pool->_idle.Enqueue(index); });
    // Stores a copy, so the entry must be filled in completely before this point.
    return _entries.emplace_back(entry);
}

}
