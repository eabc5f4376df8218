#pragma once

#include "battle/units/UnitConfigRef.h"
#include "core/math/MinMax.h"
#include "engine/math/Vector2.h"
#include "engine/object/OrderedMap.h"
#include "engine/scene/Component.h"
#include "modes/virus_lab/objects/loot/VirusLabLootEntry.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"

#include <cstdint>
#include <span>
#include <vector>

namespace game {

class EnemyConfig;
class IReward;
class IUnitComponentCreator;
class IVirusLabAction;
class IVirusLabCondition;
class SpawnContext;
class SystemRandom;
class Unit;
class VirusLabChest;
class VirusLabQuestItemConfig;
class VirusLabQuestItemSpawn;
class VirusLabTagConfig;

/// A place of the lab that keeps one group of enemies of one kind alive around itself. A respawning group brings its
/// killed enemies back by real time, also while the game is closed; a one-shot group saves its kills for good, and
/// once all are killed it is cleared, runs OnCleared and may leave a chest. Every enemy gets the point's loot, the
/// quest items it carries and a brain that replaces the battle's behaviour trees.
class VirusLabSpawnPoint final : public Component, public IVirusLabTaggedFocusSource {
public:
    EnemyConfigRef Enemy;  ///< Required.
    std::vector<Ref<VirusLabTagConfig>> Tags;
    float Health = 30.0f;                  ///< Of one enemy, before the power factor.
    float Attack = 0.0f;                   ///< Contact damage; above 0 the group attacks, at 0 it runs away.
    std::int32_t ExpectedSpentCoins = -1;  ///< Below 0: no power scaling.
    float ViewScale = 0.0f;                ///< Above 0 replaces the enemy's own.
    float HudHeightOffset = 0.0f;
    std::int32_t PointId = 0;  ///< Key in the saved state; unique on a map.
    std::int32_t MaxCount = 3;
    bool SpawnAtPoint = false;
    bool SpawnOnce = false;
    Ref<IVirusLabAction> OnCleared;
    bool HasSpawnCondition = false;
    Ref<IVirusLabCondition> SpawnCondition;
    Ref<VirusLabTagConfig> SavePositionTag;  ///< Optional: each death saves its position under this tag.
    float RespawnMinutes = 5.0f;
    std::int32_t RespawnCount = 1;
    float IdleRadius = 3.0f;
    float VisionRadius = 5.0f;
    float ReachDistance = 0.25f;
    float AttackCooldown = 0.0f;  ///< Seconds: touch cooldown and retreat after a hit on the hero.
    float ActiveSpeed = 3.0f;
    float IdleSpeed = 1.0f;
    MinMax IdleWaitTime{0.5f, 2.0f};
    VirusLabLootEntry Loot;
    std::vector<Ref<VirusLabQuestItemSpawn>> QuestItems;
    Handle<VirusLabChest> ChestTemplate;  ///< Optional.
    std::vector<Ref<IReward>> ChestRewards;
    Handle<Transform> FocusTarget;
    Handle<Transform> ArrowTarget;
    bool ShowPreview = true;  ///< For editing only.

    Ref<game::SpawnContext> SpawnContext;
    Handle<VirusLabChest> Chest;
    std::int32_t AliveEnemies = 0;      ///< How many a respawning group should have now.
    std::int32_t RespawnTimestamp = 0;  ///< Trusted seconds: start of the current respawn interval.
    bool Initialized = false;
    bool InitialSpawned = false;
    std::vector<Handle<Unit>> Alive;  ///< In spawn order.
    OrderedMap<Handle<Unit>, std::vector<Ref<VirusLabQuestItemConfig>>> UnitsWithDrop;
    OrderedMap<Ref<VirusLabQuestItemConfig>, Ref<VirusLabQuestItemSpawn>> QuestItemSpawns;

    VirusLabSpawnPoint();

    /// Prepares the point and spawns the initial group; once per world build.
    void Init();
    /// Keeps the group: initial spawn, quest-item regeneration, respawns, at most one new enemy a frame.
    void Tick(float deltaTime);
    /// Health and damage of the group from the coins the player has spent.
    void RefreshPower();
    /// Recreates a saved spawned chest.
    void InitChest();
    /// The spawned chest was opened.
    void CollectChest();

    std::span<const Ref<VirusLabTagConfig>> FocusTags() const override { return Tags; }
    VirusLabFocusTarget GetFocusTarget() const override;
    bool HasTag(const VirusLabTagConfig& tag) const;
    const std::vector<Handle<Unit>>& AliveUnits() const { return Alive; }
    Vector2 Position() const;
    /// One-shot groups: the saved kills; respawning groups: 0.
    std::int32_t Killed() const;
    bool IsCleared() const;
    Handle<VirusLabChest> SpawnedChest() const { return Chest; }
    /// None when the unit carries nothing.
    const std::vector<Ref<VirusLabQuestItemConfig>>* GetUnitQuestItems(const Unit& unit) const;
    bool HasChestKey(const Unit& unit) const;
    bool HasQuestItem(const VirusLabQuestItemConfig& item) const;
    std::int32_t GetExpectedQuestItems(const VirusLabQuestItemConfig& item) const;
    std::int32_t GetQuestItemLimit(const VirusLabQuestItemConfig& item) const;
    std::int32_t GetMaxQuestItems(const VirusLabQuestItemSpawn& entry) const;
    std::int32_t GetProducedQuestItems(const VirusLabQuestItemSpawn& entry) const;
    bool IsQuestItemDropAvailable(const VirusLabQuestItemConfig& item) const;
    bool IsLastSourceOf(const VirusLabQuestItemConfig& item) const;
    bool HasChestWithKey(const VirusLabQuestItemConfig& key) const;
    float GetEnemyViewScale(const EnemyConfig& enemy) const;
    /// Hands a unit one more quest item to carry; the global quest items use it too.
    void AddQuestItemToUnit(Unit& unit, const Ref<VirusLabQuestItemConfig>& item);
    bool CanSpawn() const;

private:
    Ref<SystemRandom> _random;

    static std::vector<Ref<IUnitComponentCreator>> WalkAnimations(const EnemyConfig& enemy);
    void BuildSpawnContext();
    void InitQuestItems(std::int32_t now);
    void InitEnemiesRespawn(std::int32_t now);
    void RefreshEnemiesRespawn(std::int32_t now);
    void UpdateQuestItems(std::int32_t now);
    void SaveQuestItemRegen(const VirusLabQuestItemSpawn& entry);
    void TrySpawnInitial();
    void SpawnOne();
    Vector2 GetSpawnPosition(Vector2 center);
    void TryAddDropToUnit(Unit& unit);
    void OnEnemyDeath(Unit& unit);
    void DropQuestItems(const Unit& unit, Vector2 position, std::int32_t now);
    void DropQuestItem(const Ref<VirusLabQuestItemConfig>& item, Vector2 position);
    void TrySpawnChest(Vector2 position);
    void CreateChest(Vector2 position);
    VirusLabQuestItemSpawn* FindEntry(const VirusLabQuestItemConfig& item) const;
    void OnEnemyDestroyed(Unit& unit);
    std::int32_t LimitOf(const VirusLabQuestItemSpawn& entry) const;
};

}
