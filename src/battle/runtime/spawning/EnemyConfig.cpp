/*
 * Builds enemies from a configuration and settles their death. Create takes a unit from a pool,
 * sets up its health, movement, touch and body, activates it and then adds its components and
 * initial action. The getters first look for overrides, from the spawn and then from the arena,
 * and fall back to the configuration's own fields. Pools belong to one battle and are thrown away
 * when they are next needed in another. The death watch and the touch damage outlast Create, so
 * they keep the spawn context and a handle to the configuration, and look up the same overrides
 * later.
 */
#include "battle/runtime/spawning/EnemyConfig.h"

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/vocabulary/actions/DamageActions.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/EnemiesSpawnConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/runtime/spawning/EnemyUnitPool.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/runtime/spawning/SpawnRecord.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/IUnitDrop.h"
#include "battle/units/unit/BonusesContainer.h"
#include "battle/units/unit/EnemyStats.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/UnitActionTrigger.h"
#include "core/pools/PooledMemory.h"
#include "core/routines/BattleRoutineHelper.h"
#include "core/values/IValueGetter.h"
#include "engine/behaviour_tree/BehaviourTree.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

constexpr float DropFallDistance = 4.0f;

// A missing context and a scale of 0 or less both mean no scaling.
float ScaleOr1(const Ref<SpawnContext>& context, float SpawnContext::* scale) {
    return context && (*context).*scale > 0.0f ? (*context).*scale : 1.0f;
}

const EnemyPowerConfig& Power() {
    return *Battle::Config->EnemyPower();
}

/// Switches a touch trigger off for a while. Coming back on lets it touch the same unit again.
void PauseTouch(Handle<UnitActionTrigger> trigger, float seconds) {
    trigger->SetActive(false);
    // The trigger may be gone when the pause ends.
    const auto resume = [trigger] {
        if (trigger) {
            trigger->SetActive(true);
        }
    };
    BattleRoutineHelper::InvokeWithDelay(resume, seconds);
}

/// Pauses a touch trigger once it has touched. Each enemy's takes the memory of a finished one.
struct TouchPause : PooledMemory<TouchPause> {
    Handle<UnitActionTrigger> Trigger;
    float Seconds = 0.0f;

    TouchPause(Handle<UnitActionTrigger> trigger, float seconds) : Trigger(trigger), Seconds(seconds) {}

    void operator()(Unit&) const { PauseTouch(Trigger, Seconds); }
};

void ThrowDrop(const Ref<IUnitDrop>& rule, Vector2 position) {
    Drop::Create(rule, position, DropFallDistance, MinMax(0.7f, 1.0f), true, true);
}

}

/// Hands an enemy's death to the configuration that made it, while that lives. Each enemy's takes the memory of a
/// finished one.
class EnemyConfig::EnemyDeathWatch final : public virtual Object, public PooledMemory<EnemyDeathWatch> {
public:
    EnemyDeathWatch(EnemyConfig& config, Unit& unit, Ref<SpawnContext> context)
        : _config(config), _dying(unit), _context(std::move(context)) {}

    void HandleDeath(Hero* killer) {
        // Without its configuration a death is neither counted nor followed by a drop.
        if (_config) {
            _config->HandleDeath(*_dying, killer, _context);
        }
    }

private:
    Handle<EnemyConfig> _config;
    Handle<Unit> _dying;
    Ref<SpawnContext> _context;
};

/// The enemy's damage as of the touch, so that growth over time reaches those already on the field.
class EnemyConfig::_EnemyDamageInternal final : public IValueGetter, public PooledMemory<_EnemyDamageInternal> {
public:
    Handle<EnemyConfig> Config;
    Ref<game::SpawnContext> SpawnContext;

    _EnemyDamageInternal(EnemyConfig& config, Ref<game::SpawnContext> context)
        : Config(config), SpawnContext(std::move(context)) {}

    float Get() override { return Config->GetDamage(SpawnContext); }
};

DESCRIBE(EnemyConfig, UnitConfigWithDeathAction) {
    FIELD(View);
    FIELD(PreviewEliteVersion);
    FIELD(CustomRigitbody).Optional();
    FIELD(Stats);
    FIELD(BehaviourTree).Optional();
    FIELD(Components);
    FIELD(InitAction).Optional();
    FIELD(TouchHeroAction).Optional();
    FIELD(TouchHeroSelfAction).Optional();
    FIELD(TouchHeroCooldown);
    FIELD(IgnoreCheckSpawnCancel);
    FIELD(Drop).Optional();
    FIELD(Type);
    FIELD(MarkAsSafeUnit);
    FIELD(IgnoreKillToComplete);
    FIELD(UIScale);
}

float EnemyConfig::GetViewScale() const {
    return Stats->ViewScale;
}

float EnemyConfig::GetSpawnDistanceToCollider(const Ref<SpawnContext>& context) const {
    return GetStats(context)->Size;
}

float EnemyConfig::GetHealth(const Ref<SpawnContext>& context) const {
    const Ref<EnemyStats> stats = GetStats(context);
    // Health counted in hits is left unscaled. Otherwise the scales multiply: 50 with a spawn
    // scale of 2 and a power scale of 1.5 gives 150.
    if (stats->HealthAsHits) {
        return stats->Health;
    }
    return stats->Health * ScaleOr1(context, &SpawnContext::HPScale) * Power().GetHPScale(Type == EnemyClass::Boss);
}

Ref<IUnitAction> EnemyConfig::GetOnDeathAction(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    // The flag is kept apart from the action, so an override can also set none and take the action
    // away. Stats, drop and view have no such flag: an empty one there means the configuration's
    // own.
    return overrides && overrides->OnDeathActionOverride ? overrides->OnDeathAction : OnDeathAction;
}

void EnemyConfig::Dispose() {
    // With no battle remembered, the next use in a battle sets up new pools and registers again.
    _battle = {};
    _unitPools.clear();
}

float EnemyConfig::ViewScale() const {
    // Unlike GetViewScale, it accepts a configuration without stats.
    return Stats ? Stats->ViewScale : 0.0f;
}

Ref<EnemyStats> EnemyConfig::GetStats(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    return overrides && overrides->Stats ? overrides->Stats : Stats;
}

Ref<IUnitDrop> EnemyConfig::GetDrop(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    return overrides && overrides->Drop ? overrides->Drop : Drop;
}

Handle<UnitView> EnemyConfig::GetView(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    return overrides && overrides->View ? overrides->View : View;
}

float EnemyConfig::GetSpeed(const Ref<SpawnContext>& context) const {
    return GetStats(context)->Speed;
}

float EnemyConfig::GetDamage(const Ref<SpawnContext>& context) const {
    // Damage 10 with a spawn scale of 1.5 and a power scale of 2 gives 30.
    const float scale =
        ScaleOr1(context, &SpawnContext::DamageScale) * Power().GetDamageScale(Type == EnemyClass::Boss);
    return GetStats(context)->Damage * scale;
}

EnemyConfig::DamageZone EnemyConfig::GetDamageZone(const Ref<SpawnContext>& context) const {
    const Ref<EnemyStats> stats = GetStats(context);
    // A body of size 0.5 and a touch size of 0.25 give a radius of 0.75 around the collider's
    // offset.
    return {stats->ColliderOffset, stats->Size + stats->TouchSize()};
}

std::pair<Ref<EnemyStats>, Ref<IUnitDrop>> EnemyConfig::GetDataForEnemyOverrides(const EnemyStats* overrides) const {
    // The override is applied to a copy, so the configuration's own stats stay as they are.
    const Ref<EnemyStats> stats = Stats->Copy();
    if (overrides) {
        stats->ApplyOverride(*overrides);
    }
    return {stats, Drop};
}

void EnemyConfig::CheckContent() const {
    if (Stats && Stats->Health <= 0.0f) {
        Throw("An enemy needs Stats.Health above 0");
    }
}

Ref<Unit> EnemyConfig::Create(Vector2 position, const Ref<SpawnContext>& context) {
    // This comes first, so that the unit is not taken from an earlier battle's pool.
    CheckPools();
    const Ref<EnemyStats> stats = GetStats(context);
    // The pool is chosen by the view and by whether the unscaled damage is above 0.
    const UnitPoolData entry = GetPool(GetView(context), stats->Damage > 0.0f).Take(*this);
    Unit& unit = *entry.Unit;
    unit.IsEnemy = IsEnemy();
    unit.IsSafe = IsSafe();

    SetUpHealth(unit, *stats, context);
    SetUpMovement(unit, *stats);
    if (entry.Trigger) {
        SetUpTouch(entry, context);
    }
    SetUpBody(unit, *stats, context);
    // Health, movement, touch and body are those of the new enemy by now, so the unit does not go
    // active with what its former use left.
    unit.Transform->Activate(unit, position);
    // The watch is handed the context because HandleDeath needs it to find an overridden drop.
    unit.Health->OnDeath.AddOwned(New<EnemyDeathWatch>(*this, unit, context), &EnemyDeathWatch::HandleDeath);

    // The record is added before the components and the initial action, so it is there when they
    // run. Only units with a behaviour tree get one.
    if (context && GetBehaviourTree(context)) {
        unit.Add(New<SpawnRecord>(context));
    }
    unit.CreateComponents(GetComponents(context));
    if (const Ref<IUnitAction> initAction = GetInitAction(context)) {
        initAction->Apply(unit, {unit});
    }
    // Without a hero the spawn goes uncounted.
    if (_battle->Hero) {
        _battle->Hero->BattleStats->CountSpawn(Type);
    }
    return entry.Unit;
}

Ref<EnemyOverridesData> EnemyConfig::GetOverrides(const Ref<SpawnContext>& context) const {
    // The sources are not merged: a spawn's overrides hide the arena's altogether, even where they
    // leave a field empty. Outside a battle with an arena only the spawn's count.
    if (context && context->EnemyOverrides) {
        return context->EnemyOverrides;
    }
    const Battle* battle = Battle::Active.Get();
    if (battle && battle->Arena && battle->Arena->Spawn) {
        return battle->Arena->Spawn->EnemiesSpawnConfig->GetOverrides(*this);
    }
    return {};
}

Ref<BehaviourTree> EnemyConfig::GetBehaviourTree(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    return overrides && overrides->BehaviourTreeOverride ? overrides->BehaviourTree : BehaviourTree;
}

// The result is a reference into the overrides or this configuration, so its owner must outlive
// the use.
const std::vector<Ref<IUnitComponentCreator>>& EnemyConfig::GetComponents(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    return overrides && overrides->ComponentsOverride ? overrides->Components : Components;
}

Ref<IUnitAction> EnemyConfig::GetInitAction(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    return overrides && overrides->InitActionOverride ? overrides->InitAction : InitAction;
}

Ref<IUnitAction> EnemyConfig::GetTouchHeroAction(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    return overrides && overrides->TouchHeroActionOverride ? overrides->TouchHeroAction : TouchHeroAction;
}

Ref<IUnitAction> EnemyConfig::GetTouchHeroSelfAction(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    return overrides && overrides->TouchHeroSelfActionOverride ? overrides->TouchHeroSelfAction : TouchHeroSelfAction;
}

float EnemyConfig::GetTouchHeroCooldown(const Ref<SpawnContext>& context) const {
    const Ref<EnemyOverridesData> overrides = GetOverrides(context);
    // The flag lets an override set 0, which SetUpTouch takes as no pause.
    return overrides && overrides->TouchHeroCooldownOverride ? overrides->TouchHeroCooldown : TouchHeroCooldown;
}

// Without a context it uses the arena's overrides, if there are any. The pool is picked by the
// same two keys as in Create, so the prepared units serve spawns that end up with the same view
// and the same answer on damage; others draw on another pool.
void EnemyConfig::PrepareUnits(int count) {
    CheckPools();
    const Ref<EnemyStats> stats = GetStats({});
    GetPool(GetView({}), stats->Damage > 0.0f).Prepare(*this, count);
}

// Needs an active battle once the pools are out of date. The configuration adds itself to the
// battle's list on the first call, as later ones find the battle unchanged.
void EnemyConfig::CheckPools() {
    if (_battle != Battle::Active) {
        _unitPools.clear();
        _battle = Battle::Active;
        _battle->UnitConfigs.push_back(this);
    }
}

// View and damage together identify a pool. The list holds references to pools, so one returned
// here stays valid when the list grows.
EnemyUnitPool& EnemyConfig::GetPool(Handle<UnitView> view, bool hasDamage) {
    for (const Ref<EnemyUnitPool>& pool : _unitPools) {
        if (pool->View == view && pool->HasDamage == hasDamage) {
            return *pool;
        }
    }
    return *_unitPools.emplace_back(New<EnemyUnitPool>(view, hasDamage));
}

// The stats must be those of the same context, because GetHealth looks them up again.
void EnemyConfig::SetUpHealth(Unit& unit, const EnemyStats& stats, const Ref<SpawnContext>& context) const {
    UnitHealth& health = *unit.Health;
    health.HealthAsHits = stats.HealthAsHits;
    health.SetMaxHealth(GetHealth(context));

    const BattleConfig::EffectsConfig& effects = Battle::Config->Effects;
    health.DamageFx = effects.DamageFx;
    health.HealFx = effects.HealFx;
    health.DodgeFx = effects.DodgeFx;

    for (const Ref<IDamageBonus>& bonus : stats.DamageBonuses) {
        unit.Bonuses->AddDamageBonus(bonus);
    }
    for (const Ref<IDefenceBonus>& bonus : stats.DefenceBonuses) {
        unit.Bonuses->AddDefenceBonus(bonus);
    }
}

void EnemyConfig::SetUpMovement(Unit& unit, const EnemyStats& stats) const {
    IUnitMove& move = *unit.Move;
    // The base keeps the plain speed and the power scale goes only into the current one: 3 with a
    // scale of 1.2 gives base 3 and speed 3.6.
    move.SetSpeedBase(stats.Speed);
    move.SetSpeed(stats.Speed * Power().GetSpeedScale(Type == EnemyClass::Boss));
    move.SetAvoidObstaclesRadius(Battle::Config->EnemyAvoidObstacleRadius);
    move.SetKnockbackMultiplayer(Power().GetKnockbackMultiplayer(*this));
}

void EnemyConfig::SetUpTouch(const UnitPoolData& entry, const Ref<SpawnContext>& context) {
    const DamageZone zone = GetDamageZone(context);
    entry.Trigger->SetRadius(zone.Radius);
    entry.Trigger->SetOffset(zone.Offset);

    const Handle<UnitActionTrigger> trigger = entry.UnitActionTrigger;
    const Ref<IUnitAction> action = GetTouchHeroAction(context);
    // An enemy without a touch action deals melee damage instead. An override that sets the action
    // to none leads here too.
    trigger->Action = action ? action : MakeTouchDamage(context);
    trigger->SelfAction = GetTouchHeroSelfAction(context);
    if (const float cooldown = GetTouchHeroCooldown(context); cooldown > 0.0f) {
        // A pooled trigger may still be off from a pause in its former use.
        trigger->SetActive(true);
        // With a cooldown of 2, a hero who stays in contact is touched again about every 2
        // seconds.
        trigger->OnUnitTriggerEnter = TouchPause(trigger, cooldown);
    }
}

void EnemyConfig::SetUpBody(Unit& unit, const EnemyStats& stats, const Ref<SpawnContext>& context) const {
    UnitTransform& body = *unit.Transform;
    body.SetBehaviourTree(GetBehaviourTree(context));
    body.SetViewScale(stats.ViewScale);
    body.SetSize(stats.Size);
    body.SetColliderOffset(stats.ColliderOffset);
    body.SetHitSize(stats.HitTriggerSize, stats.HitTriggerOffset);
}

Ref<IUnitAction> EnemyConfig::MakeTouchDamage(const Ref<SpawnContext>& context) {
    const Ref<UnitActions::Damage> damage = New<UnitActions::Damage>();
    damage->DamageType = DamageType::Melee;
    damage->Value = New<_EnemyDamageInternal>(*this, context);
    damage->UseIgnoreDamageAfterHit = true;
    damage->CheckCrit = false;
    return damage;
}

void EnemyConfig::HandleDeath(Unit& unit, Hero* killer, const Ref<SpawnContext>& context) const {
    // A death without a killer still brings its drops; it is just not counted as a kill.
    if (killer) {
        killer->BattleStats->CountKill(Type);
    }
    if (const Ref<IUnitDrop> drop = GetDrop(context)) {
        ThrowDrop(drop, unit.Transform->Position);
    }
    // This drop comes on top of the enemy's own and does not replace it.
    if (unit.AdditionalDrop && unit.AdditionalDrop->IsNotEmpty()) {
        ThrowDrop(unit.AdditionalDrop, unit.Transform->Position);
    }
}

}
