/*
 * Runs one group of enemies from set-up to the last kill. Init restores the saved counters, builds
 * the shared SpawnContext and spawns the first enemies; Tick then regenerates quest items and
 * enemies by elapsed time and tops the group up. Two kinds of group share the code: one-time
 * groups are tracked by a kill count and may end in a chest, the others by AliveEnemies and
 * RespawnTimestamp. AliveEnemies is how many should live, while Alive lists the units that do.
 * Deaths return through OnEnemyDeath, which updates and saves these counters and drops the carried
 * items.
 */
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"

#include "battle/runtime/arena/UnitOverrides.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropRules.h"
#include "battle/units/unit/EnemyStats.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitAnimations.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/profile/TimeComponent.h"
#include "modes/virus_lab/objects/chests/VirusLabChest.h"
#include "modes/virus_lab/objects/enemies/VirusLabAggressiveEnemyBrain.h"
#include "modes/virus_lab/objects/enemies/VirusLabPassiveEnemyBrain.h"
#include "modes/virus_lab/objects/enemies/VirusLabRandomPoint.h"
#include "modes/virus_lab/objects/loot/VirusLabDrop.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/items/VirusLabGlobalQuestItems.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemSpawn.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/ui/hud/VirusLabEnemyHud.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLandscape.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabSpawnPoint, Component) {
    FIELD(Enemy);
    FIELD(Tags);
    FIELD(Health);
    FIELD(Attack);
    FIELD(ExpectedSpentCoins);
    FIELD(ViewScale);
    FIELD(HudHeightOffset);
    FIELD(PointId);
    FIELD(MaxCount);
    FIELD(SpawnAtPoint);
    FIELD(SpawnOnce);
    FIELD(OnCleared).Optional();
    FIELD(HasSpawnCondition);
    FIELD(SpawnCondition).Optional();
    FIELD(SavePositionTag).Optional();
    FIELD(RespawnMinutes);
    FIELD(RespawnCount);
    FIELD(IdleRadius);
    FIELD(VisionRadius);
    FIELD(ReachDistance);
    FIELD(AttackCooldown);
    FIELD(ActiveSpeed);
    FIELD(IdleSpeed);
    FIELD(IdleWaitTime);
    FIELD(Loot);
    FIELD(QuestItems);
    FIELD(ChestTemplate).Optional();
    FIELD(ChestRewards);
    FIELD(FocusTarget).Optional();
    FIELD(ArrowTarget).Optional();
    FIELD(ShowPreview);
}

namespace {

// The respawn and regeneration times are compared with this clock and saved, so time that passes
// between sessions counts as well.
std::int32_t Now() {
    return TimeComponent::Timestamp();
}

// Rounded to whole seconds: 0.5 minutes give 30. Very small values round to 0, which the callers
// treat as no regeneration.
std::int32_t MinutesToSeconds(float minutes) {
    return engine::Math::RoundToInt(static_cast<double>(minutes) * 60.0);
}

VirusLabComponent& Event() {
    return VirusLabBattle::VirusLab();
}

}

VirusLabSpawnPoint::VirusLabSpawnPoint() : _random(New<SystemRandom>()) {}

// --- Set-up ------------------------------------------------------------------------------------------------------

void VirusLabSpawnPoint::Init() {
    const Ref<EnemyConfig> enemy = Enemy ? Enemy.Get() : nullptr;
    if (!enemy) {
        Log::Error("VirusLabSpawnPoint '" + GetSceneObject().Name() + "' has no enemy assigned");
        return;
    }
    // The order of the set-up matters. The context must exist before RefreshPower can write health
    // and damage into it, and the counters must be restored before TrySpawnInitial reads them to
    // decide how many enemies appear and what they carry.
    BuildSpawnContext();
    Alive.clear();
    UnitsWithDrop.clear();
    QuestItemSpawns.clear();
    Initialized = true;
    InitialSpawned = false;
    const std::int32_t now = Now();
    InitQuestItems(now);
    InitEnemiesRespawn(now);
    RefreshPower();
    TrySpawnInitial();
}

// The brain is the enemy's only behaviour, but its figure still walks: the components that only keep the view's
// walk animation in step with the movement stay, so that the enemy does not slide over the floor.
std::vector<Ref<IUnitComponentCreator>> VirusLabSpawnPoint::WalkAnimations(const EnemyConfig& enemy) {
    // Picks out the components that SpawnPoint keeps when all others of the enemy are overridden.
    std::vector<Ref<IUnitComponentCreator>> animations;
    for (const Ref<IUnitComponentCreator>& component : enemy.Components) {
        if (Cast<HeroAnimations::Creator>(component.Get())) {
            animations.push_back(component);
        }
    }
    return animations;
}

// Builds the overrides shared by all enemies of the group. Health and damage are not set here:
// RefreshPower fills them in, and it has to run before the first spawn.
void VirusLabSpawnPoint::BuildSpawnContext() {
    const Ref<EnemyConfig> enemy = Enemy.Get();
    EnemyOverridesConfig overrides;
    overrides.Enemy = Enemy;
    overrides.ComponentsOverride = true;
    overrides.Components = WalkAnimations(*enemy);
    overrides.BehaviourTreeOverride = true;
    overrides.InitActionOverride = true;
    overrides.TouchHeroActionOverride = true;
    overrides.TouchHeroSelfActionOverride = true;
    overrides.OnDeathActionOverride = true;
    // A cooldown of zero or less leaves the enemy's own touch cooldown in force.
    overrides.TouchHeroCooldownOverride = AttackCooldown > 0.0f;
    overrides.TouchHeroCooldown = AttackCooldown;
    overrides.DropOverride = true;
    overrides.Drop = New<VirusLabDrop>(Loot, std::nullopt);

    const Ref<EnemyOverridesData> data = New<EnemyOverridesData>(overrides);
    // Works on a copy, as the changes below would otherwise end up in the enemy config's own
    // stats.
    const Ref<EnemyStats> stats = enemy->Stats ? enemy->Stats->Copy() : New<EnemyStats>();
    stats->HealthAsHits = false;
    stats->Speed = IdleSpeed;
    stats->ViewScale = GetEnemyViewScale(*enemy);
    stats->DamageBonuses.clear();
    stats->DefenceBonuses.clear();
    data->Stats = stats;

    SpawnContext = New<game::SpawnContext>();
    SpawnContext->EnemyOverrides = data;
}

// Restores how many items each entry still has to give. The saved number covers both items on
// enemies and items ready, and since nobody carries one yet, all of it becomes Ready.
void VirusLabSpawnPoint::InitQuestItems(std::int32_t now) {
    for (const Ref<VirusLabQuestItemSpawn>& entry : QuestItems) {
        if (!entry || !entry->Item) {
            continue;
        }
        entry->OnUnits = 0;
        const std::int32_t limit = LimitOf(*entry);
        if (const auto saved = Event().TryGetQuestItemRegen(PointId, entry->Item->ItemId)) {
            // Capped in case the limit is now lower than the saved count.
            entry->Ready = std::min(saved->first, limit);
            entry->Timestamp = saved->second;
        } else {
            // With nothing saved, the stock starts full. A one-time group first takes off the
            // items it has already produced: a limit of 3 with 1 produced leaves 2.
            entry->Ready = limit - GetProducedQuestItems(*entry);
            entry->Timestamp = now;
        }
        // Indexed by item, so that FindEntry can look up the entry of a carried item.
        QuestItemSpawns[entry->Item] = entry;
    }
}

// One-time groups skip this, because their size follows from the saved kills instead.
void VirusLabSpawnPoint::InitEnemiesRespawn(std::int32_t now) {
    if (SpawnOnce) {
        return;
    }
    if (const auto saved = Event().TryGetSpawnPointRespawn(PointId)) {
        AliveEnemies = std::min(saved->first, MaxCount);
        RespawnTimestamp = saved->second;
    } else {
        AliveEnemies = MaxCount;
        RespawnTimestamp = now;
    }
    // Credits the intervals that passed since the saved timestamp, before the first enemies are
    // spawned.
    RefreshEnemiesRespawn(now);
}

// Writes the group's health and damage, adjusted by the power assist, into the shared context and
// carries the new maximum health over to the living enemies. Calling it again does not add up,
// since it starts from the configured Health and Attack each time.
void VirusLabSpawnPoint::RefreshPower() {
    if (!SpawnContext) {
        return;
    }
    float power = 1.0f;
    // A negative ExpectedSpentCoins switches the assist off, and the power stays 1.
    if (ExpectedSpentCoins >= 0) {
        power = VirusLabBattle::Config()->PowerAssist.GetPower(ExpectedSpentCoins, Event().SpentCoins());
    }
    EnemyStats& stats = *SpawnContext->EnemyOverrides->Stats;
    stats.Health = power * Health;
    stats.Damage = Attack * (Attack > 0.0f ? power : 1.0f);
    const Ref<EnemyConfig> enemy = Enemy.Get();
    const float maxHealth = enemy->GetHealth(SpawnContext);
    for (const Handle<Unit>& unit : Alive) {
        if (unit && unit->Health) {
            unit->Health->SetMaxHealth(maxHealth);
        }
    }
}

// Brings back a chest that was saved when the group was cleared but has not been collected.
void VirusLabSpawnPoint::InitChest() {
    if (const auto saved = Event().TryGetSpawnedChest(PointId)) {
        CreateChest(*saved);
    }
}

void VirusLabSpawnPoint::CollectChest() {
    Chest = nullptr;
    // Removing the saved record keeps InitChest from bringing a collected chest back.
    Event().RemoveSpawnedChest(PointId);
}

// --- Every frame -------------------------------------------------------------------------------------------------

void VirusLabSpawnPoint::Tick(float) {
    if (!Initialized) {
        return;
    }
    // The spawn condition may not have held during Init, so the first spawn is tried again on each
    // tick until it does.
    if (!InitialSpawned) {
        TrySpawnInitial();
    }
    // One-time groups get no replacements, and a group whose condition fails is frozen; its
    // timestamps stay, so the elapsed time is credited later.
    if (SpawnOnce || !CanSpawn()) {
        return;
    }
    const std::int32_t now = Now();
    // Items are regenerated before the spawn, so an enemy created in this tick can already carry a
    // new one.
    UpdateQuestItems(now);
    RefreshEnemiesRespawn(now);
    // At most one enemy is added per tick, which spreads a larger refill over several frames.
    if (static_cast<std::int32_t>(Alive.size()) < AliveEnemies) {
        SpawnOne();
    }
}

// The condition counts only with HasSpawnCondition set; a group that sets the flag without giving
// a condition may spawn.
bool VirusLabSpawnPoint::CanSpawn() const {
    return !HasSpawnCondition || !SpawnCondition || SpawnCondition->IsMet();
}

void VirusLabSpawnPoint::TrySpawnInitial() {
    if (InitialSpawned || !CanSpawn()) {
        return;
    }
    // A one-time group of 5 with 2 saved kills spawns 3, and a cleared one spawns none.
    const std::int32_t count = SpawnOnce ? MaxCount - Killed() : AliveEnemies;
    for (std::int32_t i = 0; i < count; ++i) {
        SpawnOne();
    }
    InitialSpawned = true;
}

// Turns elapsed time into enemies, in whole intervals. With a RespawnMinutes of 10 and 1500
// seconds passed, 1500 / 600 gives 2 intervals, and AliveEnemies grows by 2 * RespawnCount up to
// MaxCount.
void VirusLabSpawnPoint::RefreshEnemiesRespawn(std::int32_t now) {
    const std::int32_t interval = MinutesToSeconds(RespawnMinutes);
    // Stops for a full group, for a timestamp that is not in the past, and for an interval of
    // zero, which would otherwise be divided by.
    if (interval <= 0 || AliveEnemies >= MaxCount || RespawnTimestamp >= now) {
        return;
    }
    const std::int32_t intervals = (now - RespawnTimestamp) / interval;
    if (intervals <= 0) {
        return;
    }
    AliveEnemies = std::min(MaxCount, AliveEnemies + intervals * RespawnCount);
    // Advances by the intervals used, not to the current time, so the remainder counts towards the
    // next one. In the example it moves by 1200 seconds and 300 stay credited.
    RespawnTimestamp += intervals * interval;
    Event().SaveSpawnPointRespawn(PointId, AliveEnemies, RespawnTimestamp);
}

// Regenerates each entry on its own clock, one item per whole interval, in the same way as the
// enemies.
void VirusLabSpawnPoint::UpdateQuestItems(std::int32_t now) {
    for (const Ref<VirusLabQuestItemSpawn>& entry : QuestItems) {
        if (!entry || !entry->Item) {
            continue;
        }
        const std::int32_t interval = MinutesToSeconds(entry->RegenMinutes);
        // Items on living enemies take up room in the limit: with a limit of 3 and 1 carried, at
        // most 2 can be ready.
        const std::int32_t cap = std::max(0, LimitOf(*entry) - entry->OnUnits);
        if (interval <= 0 || entry->Ready >= cap || entry->Timestamp >= now) {
            continue;
        }
        const std::int32_t intervals = (now - entry->Timestamp) / interval;
        if (intervals <= 0) {
            continue;
        }
        entry->Ready = std::min(cap, entry->Ready + intervals);
        // Here too the unused part of an interval is kept.
        entry->Timestamp += intervals * interval;
        SaveQuestItemRegen(*entry);
    }
}

void VirusLabSpawnPoint::SaveQuestItemRegen(const VirusLabQuestItemSpawn& entry) {
    // Carried and ready items are saved as one sum, because who carries them is not saved. After a
    // restart InitQuestItems hands them out again.
    Event().SaveQuestItemRegen(PointId, entry.Item->ItemId, entry.OnUnits + entry.Ready, entry.Timestamp);
}

// --- Spawning ----------------------------------------------------------------------------------------------------

void VirusLabSpawnPoint::SpawnOne() {
    const Ref<Battle>& battle = Battle::Active;
    if (!battle || !SpawnContext) {
        return;
    }
    const Vector2 center = Position();
    const Ref<Unit> unit = battle->CreateUnit(*Enemy.Get(), GetSpawnPosition(center), SpawnContext);
    if (!unit) {
        return;
    }
    // The attack value selects the behaviour: groups with damage get the brain that attacks, the
    // others the one that flees.
    if (Attack > 0.0f) {
        unit->Add(New<VirusLabAggressiveEnemyBrain>(*unit, center, *this));
    } else {
        unit->Add(New<VirusLabPassiveEnemyBrain>(*unit, center, *this));
    }
    Alive.push_back(unit.Get());
    // Done before the HUD is initialised, so that GetUnitQuestItems already answers for this unit
    // when the HUD gets hold of the point.
    TryAddDropToUnit(*unit);
    const Handle<VirusLabEnemyHud>& hudTemplate = VirusLabBattle::Config()->EnemyHudTemplate;
    if (hudTemplate && unit->Transform) {
        if (const Handle<VirusLabEnemyHud> hud = unit->Transform->Instantiate(hudTemplate)) {
            hud->Init(unit.Get(), Loot, std::nullopt, this);
            const Handle<VirusLabEnemyHud> kept = hud;
            // The HUD is torn down with its unit; the handle is tested because it may have been
            // destroyed earlier.
            unit->OnDestroy.Add([kept] {
                if (kept) {
                    kept->Dispose();
                    engine::Destroy(kept->GetSceneObject());
                }
            });
        }
    }
    // The handlers hold handles, so an event that arrives after the point or the unit is gone is
    // ignored.
    unit->Health->OnDeath.Add([self = Handle<VirusLabSpawnPoint>(this), unit = Handle<Unit>(unit.Get())] {
        if (self && unit) {
            self->OnEnemyDeath(*unit);
        }
    });
    unit->OnDestroy.Add([self = Handle<VirusLabSpawnPoint>(this), unit = Handle<Unit>(unit.Get())] {
        if (self && unit) {
            self->OnEnemyDestroyed(*unit);
        }
    });
}

// A random place within the idle radius, or the centre itself when none lies inside the arena.
Vector2 VirusLabSpawnPoint::GetSpawnPosition(Vector2 center) {
    if (SpawnAtPoint) {
        return center;
    }
    return VirusLabRandomPoint::Around(center, MinMax{0.0f, IdleRadius}, *_random, center);
}

// Gives the unit one item from each entry that has any ready, so one enemy can carry several
// different items. Moving an item from Ready to OnUnits leaves the sum the same, which is why
// nothing is saved here.
void VirusLabSpawnPoint::TryAddDropToUnit(Unit& unit) {
    for (const Ref<VirusLabQuestItemSpawn>& entry : QuestItems) {
        if (!entry || !entry->Item || entry->Ready <= 0) {
            continue;
        }
        ++entry->OnUnits;
        --entry->Ready;
        AddQuestItemToUnit(unit, entry->Item);
    }
}

// Has no effect on the counters of QuestItems, so it also suits items that have no entry at this
// point; DropQuestItems passes those on to the global distribution.
void VirusLabSpawnPoint::AddQuestItemToUnit(Unit& unit, const Ref<VirusLabQuestItemConfig>& item) {
    UnitsWithDrop[Handle<Unit>(&unit)].push_back(item);
}

// --- Deaths ------------------------------------------------------------------------------------------------------

void VirusLabSpawnPoint::OnEnemyDeath(Unit& unit) {
    // The position is taken first, as the drops, the saved position and the chest all use it.
    const Vector2 position = unit.Transform ? unit.Transform->Position : Position();
    const std::int32_t now = Now();
    std::erase(Alive, Handle<Unit>(&unit));
    DropQuestItems(unit, position, now);
    if (SavePositionTag) {
        Event().SavePosition(SavePositionTag->TagId, position);
    }
    if (SpawnOnce) {
        Event().AddSpawnPointKill(PointId);
    } else {
        // A full group has an idle clock whose timestamp may be long past. Restarting it at this
        // kill makes the replacement take a full interval; otherwise the old time would bring it
        // at once. Later kills leave the running interval alone.
        if (AliveEnemies >= MaxCount) {
            RespawnTimestamp = now;
        }
        AliveEnemies = std::max(0, AliveEnemies - 1);
        Event().SaveSpawnPointRespawn(PointId, AliveEnemies, RespawnTimestamp);
    }
    // Has to follow AddSpawnPointKill, because the chest appears only once the count includes this
    // kill.
    TrySpawnChest(position);
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->NotifyEnemyKilled(*this);
    }
    // The last kill of a one-time group runs the configured action, after the chest has been dealt
    // with and the world notified.
    if (SpawnOnce && Killed() >= MaxCount && OnCleared) {
        OnCleared->Apply(VirusLabActionContext{});
    }
}

// After a death both removals find nothing left to do. A unit destroyed without dying leaves
// AliveEnemies as it is, so in a respawning group the next tick sees a gap and fills it without
// waiting for an interval.
void VirusLabSpawnPoint::OnEnemyDestroyed(Unit& unit) {
    std::erase(Alive, Handle<Unit>(&unit));
    UnitsWithDrop.Remove(static_cast<const Object*>(&unit));
}

void VirusLabSpawnPoint::DropQuestItems(const Unit& unit, Vector2 position, std::int32_t now) {
    auto* carried = UnitsWithDrop.Find(static_cast<const Object*>(&unit));
    if (!carried) {
        return;
    }
    // The list is moved out before its entry is removed, so the loop owns its items and a second
    // call for the same unit finds nothing.
    const std::vector<Ref<VirusLabQuestItemConfig>> items = std::move(*carried);
    UnitsWithDrop.Remove(static_cast<const Object*>(&unit));
    for (const Ref<VirusLabQuestItemConfig>& item : items) {
        if (!item) {
            continue;
        }
        if (VirusLabQuestItemSpawn* entry = FindEntry(*item)) {
            // Tested before the item is taken off: if the stock was full, regeneration was idle,
            // and its clock starts with this death.
            if (entry->OnUnits + entry->Ready >= LimitOf(*entry)) {
                entry->Timestamp = now;
            }
            --entry->OnUnits;
            // The item leaves the stock and the new sum is saved whether or not a drop follows.
            SaveQuestItemRegen(*entry);
            if (IsQuestItemDropAvailable(*item)) {
                DropQuestItem(item, position);
                if (SpawnOnce) {
                    // Counts what a one-time group has really dropped; GetProducedQuestItems reads
                    // this number back.
                    Event().AddProducedQuestItem(PointId, item->ItemId);
                }
            }
            continue;
        }
        // An item without an entry here was put on the enemy by the world's global distribution,
        // which is told of the death before it is asked whether the item may drop.
        const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
        if (world && world->GlobalQuestItems) {
            world->GlobalQuestItems->HandleUnitDeath(item.Get());
            if (world->GlobalQuestItems->IsDropAvailable(item.Get())) {
                DropQuestItem(item, position);
            }
        }
    }
}

void VirusLabSpawnPoint::DropQuestItem(const Ref<VirusLabQuestItemConfig>& item, Vector2 position) {
    const Ref<DropList> drop = New<DropList>();
    drop->Add(item);
    drop->DoNotApplyDropCountMultiplier = true;
    // Registers the created drop with the world, if one is still running at that moment.
    Drop::Create(drop, position, 0.0f, {}, false, false, [](game::Drop& created) {
        if (VirusLabBattle::Active) {
            VirusLabBattle::Active->RegisterSavedQuestItemDrop(created);
        }
    });
}

void VirusLabSpawnPoint::TrySpawnChest(Vector2 position) {
    // A chest needs a template, a one-time group and its last kill; the test of Chest prevents a
    // second one.
    if (!ChestTemplate || Chest || !SpawnOnce || Killed() < MaxCount) {
        return;
    }
    // Saved together with its place, so that InitChest can restore a chest left uncollected.
    Event().SaveSpawnedChest(PointId, position);
    CreateChest(position);
}

void VirusLabSpawnPoint::CreateChest(Vector2 position) {
    if (!ChestTemplate) {
        return;
    }
    Chest = engine::Instantiate(ChestTemplate, Vector3{position.X, position.Y, 0.0f}, Quaternion{}, &GetTransform());
    // The chest gets this point along with its rewards, which links it to the group that spawned
    // it.
    if (Chest) {
        Chest->InitSpawned(this, ChestRewards);
    }
}

// --- Queries -----------------------------------------------------------------------------------------------------

VirusLabFocusTarget VirusLabSpawnPoint::GetFocusTarget() const {
    return VirusLabFocusTarget::ForObject(&GetTransform(), FocusTarget, ArrowTarget);
}

bool VirusLabSpawnPoint::HasTag(const VirusLabTagConfig& tag) const {
    // Compares by identity, so two tag configs with equal contents are still different tags.
    return std::any_of(Tags.begin(), Tags.end(), [&](const Ref<VirusLabTagConfig>& own) { return own == &tag; });
}

Vector2 VirusLabSpawnPoint::Position() const {
    return GetTransform().Position2D();
}

// Zero for respawning groups, whose kills are not counted per point.
std::int32_t VirusLabSpawnPoint::Killed() const {
    return SpawnOnce ? Event().GetSpawnPointKills(PointId) : 0;
}

// Respawning groups never count as cleared, even while all their enemies are dead.
bool VirusLabSpawnPoint::IsCleared() const {
    return SpawnOnce && Killed() >= MaxCount;
}

// Null when the unit carries nothing; the list is valid until the unit's entry is removed on death
// or destruction.
const std::vector<Ref<VirusLabQuestItemConfig>>* VirusLabSpawnPoint::GetUnitQuestItems(const Unit& unit) const {
    return UnitsWithDrop.Find(static_cast<const Object*>(&unit));
}

// True when at least one item on the unit is among the world's chest keys; without a running world
// it is false.
bool VirusLabSpawnPoint::HasChestKey(const Unit& unit) const {
    const auto* items = GetUnitQuestItems(unit);
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    if (!items || !world) {
        return false;
    }
    return std::any_of(items->begin(), items->end(),
                       [&](const Ref<VirusLabQuestItemConfig>& item) { return world->ChestKeys.contains(item); });
}

bool VirusLabSpawnPoint::HasQuestItem(const VirusLabQuestItemConfig& item) const {
    return FindEntry(item) != nullptr;
}

// Items this point can still give without further regeneration: those on living enemies plus those
// ready for the next ones. An item without an entry gives 0.
std::int32_t VirusLabSpawnPoint::GetExpectedQuestItems(const VirusLabQuestItemConfig& item) const {
    const VirusLabQuestItemSpawn* entry = FindEntry(item);
    return entry ? entry->OnUnits + entry->Ready : 0;
}

std::int32_t VirusLabSpawnPoint::GetQuestItemLimit(const VirusLabQuestItemConfig& item) const {
    const VirusLabQuestItemSpawn* entry = FindEntry(item);
    return entry ? LimitOf(*entry) : 0;
}

std::int32_t VirusLabSpawnPoint::GetMaxQuestItems(const VirusLabQuestItemSpawn& entry) const {
    return LimitOf(entry);
}

// Respawning groups report 0, so their stock is not reduced by past drops.
std::int32_t VirusLabSpawnPoint::GetProducedQuestItems(const VirusLabQuestItemSpawn& entry) const {
    if (!SpawnOnce || !entry.Item) {
        return 0;
    }
    return Event().GetProducedQuestItemCount(PointId, entry.Item->ItemId);
}

// Decides at the moment of death whether an item falls. An item without an entry is left to the
// global distribution. Otherwise it must be useful to the world, and then either be free of the
// OnlyWhenNeeded rule, be needed right now, or come from its last source.
bool VirusLabSpawnPoint::IsQuestItemDropAvailable(const VirusLabQuestItemConfig& item) const {
    const VirusLabQuestItemSpawn* entry = FindEntry(item);
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    if (!world) {
        return false;
    }
    const Ref<VirusLabQuestItemConfig> held(const_cast<VirusLabQuestItemConfig*>(&item));
    if (!entry) {
        return world->GlobalQuestItems && world->GlobalQuestItems->IsDropAvailable(&item);
    }
    if (!world->IsQuestItemUseful(held)) {
        return false;
    }
    if (!entry->OnlyWhenNeeded || world->IsQuestItemNeeded(held)) {
        return true;
    }
    return IsLastSourceOf(item);
}

// A one-time group cannot give the item again later, so it counts as a last source unless the
// landscape has an infinite one.
bool VirusLabSpawnPoint::IsLastSourceOf(const VirusLabQuestItemConfig& item) const {
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    const bool infinite = world && world->VirusLabLandscape && world->VirusLabLandscape->HasInfiniteSource(&item);
    return SpawnOnce && !infinite;
}

bool VirusLabSpawnPoint::HasChestWithKey(const VirusLabQuestItemConfig& key) const {
    if (!ChestTemplate || ChestTemplate->Key != &key) {
        return false;
    }
    // Until a one-time group is cleared its chest is still to come, and a respawning group is
    // always answered with yes. After clearing, the saved record decides, and it is gone once the
    // chest has been collected.
    if (!SpawnOnce || !IsCleared()) {
        return true;
    }
    return Event().TryGetSpawnedChest(PointId).has_value();
}

// A scale of zero or less falls back to the enemy config's own.
float VirusLabSpawnPoint::GetEnemyViewScale(const EnemyConfig& enemy) const {
    return ViewScale > 0.0f ? ViewScale : enemy.GetViewScale();
}

// Null for items this point does not produce, which callers use to tell its own items from
// globally distributed ones.
VirusLabQuestItemSpawn* VirusLabSpawnPoint::FindEntry(const VirusLabQuestItemConfig& item) const {
    const Ref<VirusLabQuestItemSpawn>* entry = QuestItemSpawns.Find(static_cast<const Object*>(&item));
    return entry ? entry->Get() : nullptr;
}

// A group cannot hold more of an item than it has enemies: a MaxCount of 3 at the point and 5 in
// the entry give 3.
std::int32_t VirusLabSpawnPoint::LimitOf(const VirusLabQuestItemSpawn& entry) const {
    return std::min(MaxCount, entry.MaxCount);
}

}
