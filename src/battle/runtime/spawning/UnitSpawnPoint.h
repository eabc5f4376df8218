#pragma once

#include "battle/runtime/spawning/SpawnPoint.h"
#include "battle/units/UnitConfigRef.h"

namespace game {

class EnemiesSpawner;
class IUnitAction;
class SpawnContext;
class SpawnMarkHandler;
class Unit;
class UnitSpawnOverrides;

/// Spawns units through the arena's spawner, until the wave ends.
class UnitSpawnPoint final : public BatchSpawnPoint {
public:
    UnitConfigRef Unit;
    int UnitsAtPack = 1;
    Handle<Transform> SpawnMarkTemplate;  ///< Optional: else the spawner's.
    bool OverrideSpawnMarkTime = true;    ///< Off: the spawner's.
    float SpawnMarkTime = 0.0f;
    Ref<IUnitAction> UnitAction;           ///< Optional: applied to each unit.
    bool CountInLevelGoal = false;         ///< The wave counts its units as enemies to be killed.
    Handle<UnitSpawnOverrides> Overrides;  ///< Optional.
    int ActiveUnits = 0;                   ///< Counted units that live, or whose mark stands.
    int RemainUnits = 0;                   ///< Counted units still to come.
    EnemyConfigRef EnemyUnit;              ///< Init sets whichever of these two fits the unit.
    UtilsUnitConfigRef UtilUnit;

    EnemiesSpawner& Spawner() const;
    int ScaledUnitsAtPack() const { return UnitsAtPack; }

    void Init() override;

    void CheckContent() const;

protected:
    bool CanGoOn() const override;
    int BatchSize() const override { return ScaledUnitsAtPack(); }
    void SpawnOne(Vector2 position) override;

private:
    void RegisterUnits();
    Ref<SpawnContext> MakeContext() const;
    void OnSpawnMarkCreated(SpawnMarkHandler& mark);
    void OnUnitSpawn(game::Unit& unit);
    void OnDestroyUnit() { --ActiveUnits; }
};

}
