/*
 * Builds units from one configuration and recycles them. Create joins the active battle, merges
 * the configuration with its overrides, takes an idle entry or builds one, and then applies
 * health, tree, placement, touch triggers and components anew on each spawn. Entries are pooled by
 * which touch triggers they have, and a unit's OnReturnToPool puts its entry back. The pools
 * belong to one battle, so the first Create in another one empties them.
 */
#include "battle/units/UtilsUnitConfig.h"

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/EnemiesSpawnConfig.h"
#include "battle/runtime/arena/UnitOverrides.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitHealthChangeFx.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitActionTrigger.h"
#include "core/interfaces/IInitializable.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "engine/behaviour_tree/BehaviourTree.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// How far a touch trigger reaches beyond the solid collider, which would otherwise keep everything out of it.
constexpr float TouchMargin = 0.05f;

/// A circle on a unit's body that applies an action to the units that enter it.
struct Touch {
    Handle<UnitActionTrigger> Trigger;
    Handle<CircleCollider> Collider;

    static Touch Create(Unit& unit, std::string name, int layer) {
        const Handle<SceneObject> node = SceneObject::Create(std::move(name), unit.Transform->Body->GetTransform());
        node->SetLayer(layer);
        const Touch touch = {node->AddComponent<UnitActionTrigger>(), node->AddComponent<CircleCollider>()};
        touch.Trigger->Unit = unit;
        touch.Collider->SetIsTrigger(true);
        return touch;
    }

    void SetUp(const UtilsUnitConfig& config, const Ref<IUnitAction>& action,
               const Ref<IUnitCondition>& selfCondition = {}) const {
        // An entry built without this touch has no trigger, and so nothing to set up.
        if (!Trigger) {
            return;
        }
        // A Size of 0.5 gives a radius of 0.55. This runs on each spawn, as a pooled trigger still
        // holds the action of the last one.
        Collider->SetRadius(config.Size + TouchMargin);
        Collider->SetOffset(config.ColliderOffset);
        Trigger->Action = action;
        Trigger->SelfCondition = selfCondition;
    }
};

/// The settings of one spawn: those of the configuration, except where an override is switched on.
struct Settings {
    Ref<BehaviourTree> Tree;
    std::vector<Ref<IUnitComponentCreator>> Components;
    Ref<IUnitAction> InitAction;
    Ref<IUnitCondition> EnemyTouchSelfCondition;
    Ref<IUnitAction> EnemyTouchAction;
    Ref<IUnitAction> HeroTouchAction;
};

// A switched-on override replaces the value even when its own is null or empty: with
// HeroTouchActionOverride on and no HeroTouchAction, the unit gets no hero touch. The order of the
// values must match the fields of Settings.
Settings Combine(const UtilsUnitConfig& config, const UtilOverridesConfig& overrides) {
    return {
        overrides.BehaviourTreeOverride ? overrides.BehaviourTree : config.BehaviourTree,
        overrides.ComponentsOverride ? overrides.Components : config.Components,
        overrides.InitActionOverride ? overrides.InitAction : config.InitAction,
        overrides.EnemyTouchSelfConditionOverride ? overrides.EnemyTouchSelfCondition : config.EnemyTouchSelfCondition,
        overrides.EnemyTouchActionOverride ? overrides.EnemyTouchAction : config.EnemyTouchAction,
        overrides.HeroTouchActionOverride ? overrides.HeroTouchAction : config.HeroTouchAction,
    };
}

}

class UtilsUnitConfig::UnitPoolData final : public virtual Object {
public:
    Ref<game::Unit> Unit;
    Touch EnemyTouchTrigger;
    Touch HeroTouchTrigger;
};

DESCRIBE(UtilsUnitConfig, UnitConfigWithDeathAction) {
    FIELD(Rigidbody);
    FIELD(View);
    FIELD(IgnoreScaleHealth);
    FIELD(Health);
    FIELD(Size);
    FIELD(ColliderOffset);
    FIELD(ViewScale);
    FIELD(SpawnBlock);
    FIELD(BehaviourTree).Optional();
    FIELD(Components);
    FIELD(InitAction).Optional();
    FIELD(EnemyTouchSelfCondition).Optional();
    FIELD(EnemyTouchAction).Optional();
    FIELD(HeroTouchAction).Optional();
    FIELD(DamageFx).Optional();
    FIELD(HealFx).Optional();
    FIELD(DodgeFx).Optional();
}

float UtilsUnitConfig::GetHealth(const Ref<SpawnContext>& context) const {
    const Ref<UtilOverridesConfig> overrides = GetOverrides(context);
    const float health = overrides && overrides->HealthOverride ? overrides->Health : Health;
    // Overridden health is scaled as well: 100 at a scale of 1.5 becomes 150, unless
    // IgnoreScaleHealth is set.
    return IgnoreScaleHealth ? health : health * Battle::Config->EnemyPower()->GetHPScale(false);
}

void UtilsUnitConfig::Dispose() {
    _battle = {};
    _unitPools.clear();
    _entries.clear();
}

// Overrides carried by the spawn's context win over those the arena has for this configuration.
// The result may be null, which callers have to check.
Ref<UtilOverridesConfig> UtilsUnitConfig::GetOverrides(const Ref<SpawnContext>& context) const {
    if (context && context->UtilOverrides) {
        return context->UtilOverrides;
    }
    if (!Battle::Active || !Battle::Active->Arena) {
        return {};
    }
    const Ref<SpawnConfig>& spawn = Battle::Active->Arena->Spawn;
    return spawn && spawn->EnemiesSpawnConfig ? spawn->EnemiesSpawnConfig->GetOverrides(*this) : nullptr;
}

Ref<Unit> UtilsUnitConfig::Create(Vector2 position, const Ref<SpawnContext>& context) {
    JoinActiveBattle();
    const Ref<UtilOverridesConfig> overrides = GetOverrides(context);
    const Settings settings = Combine(*this, overrides ? *overrides : *New<UtilOverridesConfig>());
    // The key comes from the merged settings, so an override that adds or removes a touch action
    // leads to a different pool.
    const Ref<UnitPoolData> entry =
        TakeEntry({settings.EnemyTouchAction != nullptr, settings.HeroTouchAction != nullptr});

    Unit& unit = *entry->Unit;
    unit.SpawnBlockDistance = SpawnBlockDistance();
    SetUpHealth(unit, context);
    // A null tree matters here too: it removes the one that a reused unit may still have.
    unit.Transform->SetBehaviourTree(settings.Tree);
    PlaceBody(unit, position);
    entry->EnemyTouchTrigger.SetUp(*this, settings.EnemyTouchAction, settings.EnemyTouchSelfCondition);
    entry->HeroTouchTrigger.SetUp(*this, settings.HeroTouchAction);

    unit.CreateComponents(settings.Components);
    if (const Ref<IInitializable> move = Cast<IInitializable>(unit.Move)) {
        move->Init();
    }
    // Runs last, so the action finds a unit that is placed and has its components.
    if (settings.InitAction) {
        settings.InitAction->Apply(unit, {unit});
    }
    return unit;
}

void UtilsUnitConfig::JoinActiveBattle() {
    if (_battle && _battle == Battle::Active) {
        return;
    }
    // Entries from an earlier battle are dropped before this one is joined. The early return above
    // keeps the configuration from being registered twice in one battle, and a battle must be
    // active by this point.
    Dispose();
    _battle = Battle::Active;
    _battle->UnitConfigs.push_back(this);
}

Ref<UtilsUnitConfig::UnitPoolData> UtilsUnitConfig::TakeEntry(PoolKey key) {
    std::deque<Handle<UnitPoolData>>& idle = _unitPools[key];
    if (idle.empty()) {
        return BuildEntry(key);
    }
    Ref<UnitPoolData> entry = idle.front();
    idle.pop_front();
    // Only reused units are loaded; one fresh from BuildEntry goes out as it was made. The entry
    // that has been idle longest is taken first.
    entry->Unit->LoadFromPool();
    return entry;
}

Ref<UtilsUnitConfig::UnitPoolData> UtilsUnitConfig::BuildEntry(PoolKey key) {
    const Ref<UnitTransform> transform = UnitTransform::Create(*Battle::Instantiate(Rigidbody, Vector2::Zero));
    Ref<UnitPoolData> entry = New<UnitPoolData>();
    entry->Unit = New<Unit>(transform);
    entry->Unit->Config = this;

    const Handle<UnitView> view = transform->Instantiate(View);
    // Collected once per entry, as the view stays with its unit from one spawn to the next.
    view->CollectTickables();
    transform->SetView(view);

    // A key of (true, false) builds the enemy trigger alone and leaves the other touch empty.
    const auto [touchesEnemies, touchesHeroes] = key;
    if (touchesEnemies) {
        entry->EnemyTouchTrigger = Touch::Create(*entry->Unit, "EnemyTouch", Battle::Config->Layers.EnemyTrigger);
    }
    if (touchesHeroes) {
        entry->HeroTouchTrigger = Touch::Create(*entry->Unit, "HeroTouch", Battle::Config->Layers.HeroTrigger);
    }

    // The key is captured by value, so the entry returns to the pool that matches the triggers it
    // was built with.
    entry->Unit->OnReturnToPool.Add(
        entry, [self = Handle(this), idle = Handle(entry), key] { self->_unitPools[key].push_back(idle); });
    // This is the reference that keeps the entry; the idle queues and the callback hold it by
    // Handle alone.
    _entries.push_back(entry);
    return entry;
}

void UtilsUnitConfig::SetUpHealth(Unit& unit, const Ref<SpawnContext>& context) const {
    unit.Health->SetMaxHealth(GetHealth(context));
    unit.Health->DamageFx = DamageFx;
    unit.Health->HealFx = HealFx;
    unit.Health->DodgeFx = DodgeFx;
}

void UtilsUnitConfig::PlaceBody(Unit& unit, Vector2 position) const {
    // The collider gets its shape before Activate switches the body on. SetSize also applies the
    // size multiplier, which the transform's ReturnToPool has put back to 1.
    unit.Transform->SetSize(Size);
    unit.Transform->SetColliderOffset(ColliderOffset);
    unit.Transform->Activate(unit, position);
    unit.Transform->SetViewScale(ViewScale);
}

}
