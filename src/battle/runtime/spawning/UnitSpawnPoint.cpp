/*
 * Spawns units through the arena's spawner and, if they count towards the level's goal, keeps a
 * tally of those to come and those in play. Init works out the total, registers with the wave and
 * hands over to the base class, which asks for units through SpawnOne. Each spawn gives the
 * spawner two callbacks: the one for the mark raises ActiveUnits, the one for the unit arranges
 * for it to fall again and applies the action.
 */
#include "battle/runtime/spawning/UnitSpawnPoint.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/EnemiesSpawnConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/Scatter.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/runtime/spawning/UnitSpawnOverrides.h"
#include "battle/units/UtilsUnitConfig.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitSpawnPoint, BatchSpawnPoint) {
    FIELD(Unit);
    FIELD(UnitsAtPack);
    FIELD(SpawnMarkTemplate).Optional();
    FIELD(OverrideSpawnMarkTime);
    FIELD(SpawnMarkTime);
    FIELD(UnitAction).Optional();
    FIELD(CountInLevelGoal);
    FIELD(Overrides).Optional();
    type.Shorthand("Unit");
}

EnemiesSpawner& UnitSpawnPoint::Spawner() const {
    return *Battle::Active->Arena->EnemiesSpawner;
}

void UnitSpawnPoint::Init() {
    if (CountInLevelGoal) {
        const Handle<Scatter> scatter = GetComponent<Scatter>();
        const int places = scatter ? CollectionExtensions::Count(scatter->GetPoints()) : 1;
        // Negative settings count as 0. A Count of 3 with packs of 2 and a Scatter of 4 points
        // gives 3 * 2 * 4 = 24; without a Scatter it is 6.
        RemainUnits = std::max(Count, 0) * std::max(ScaledUnitsAtPack(), 0) * places;
        RegisterUnits();
    }
    const Ref<UnitConfig> kind = Unit.Get();
    // At most one of the two gets a path, and the other becomes empty. MakeContext chooses by
    // that, so both are set before the base class takes over.
    EnemyUnit = EnemyConfigRef(Is<EnemyConfig>(kind) ? Unit.Path : "");
    UtilUnit = UtilsUnitConfigRef(Is<UtilsUnitConfig>(kind) ? Unit.Path : "");
    BatchSpawnPoint::Init();
}

void UnitSpawnPoint::CheckContent() const {
    if (!Unit) {
        Throw("A UnitSpawnPoint must name its Unit");
    }
}

bool UnitSpawnPoint::CanGoOn() const {
    return Battle::Active && !Battle::Active->WaveCompleted;
}

void UnitSpawnPoint::SpawnOne(Vector2 position) {
    // Spent even if the spawner drops it, as it does with the hero on the spot.
    RemainUnits = std::max(RemainUnits - 1, 0);

    // The point may be gone when the unit appears; then the unit is neither tracked nor given the
    // action.
    const auto onUnit = [point = Handle(this)](game::Unit& unit) {
        if (point) {
            point->OnUnitSpawn(unit);
        }
    };
    const auto onMark = [point = Handle(this)](SpawnMarkHandler& mark) { point->OnSpawnMarkCreated(mark); };
    const EnemiesSpawnConfig& settings = *Spawner().Config;
    // The override is on by default with a time of 0, so the spawner's time applies only where
    // content turns the flag off.
    const float markTime = OverrideSpawnMarkTime ? SpawnMarkTime : settings.SpawnMarkTime;
    const Handle<Transform> mark = SpawnMarkTemplate ? SpawnMarkTemplate : settings.SpawnMarkTemplate;
    Spawner().SpawnEnemy(Unit.Get(), MakeContext(), position, markTime, mark, onUnit, onMark, 0.0f);
}

void UnitSpawnPoint::RegisterUnits() {
    Arena& arena = *Battle::Active->Arena;
    // Removed first, so that a call from the event ends the subscription and a second call without
    // a wave does not subscribe twice.
    arena.OnWaveStarted.Remove(this, &UnitSpawnPoint::RegisterUnits);
    if (arena.CurrentWave) {
        arena.CurrentWave->RegisterUnits(*this);
    } else {
        arena.OnWaveStarted.Add(this, &UnitSpawnPoint::RegisterUnits);
    }
}

Ref<SpawnContext> UnitSpawnPoint::MakeContext() const {
    const Ref<SpawnContext> context = New<SpawnContext>();
    if (Overrides && EnemyUnit) {
        context->EnemyOverrides = Overrides->GetOverrides(*EnemyUnit.Get());
    } else if (Overrides && UtilUnit) {
        context->UtilOverrides = Overrides->GetOverrides(*UtilUnit.Get());
    }
    // Without Overrides, or for a unit of neither kind, the context goes out with no overrides set
    // here.
    return context;
}

void UnitSpawnPoint::OnSpawnMarkCreated(SpawnMarkHandler& mark) {
    if (CountInLevelGoal && !mark.Completed()) {
        ++ActiveUnits;
        // The count taken for the mark passes on to its unit: a cancelled mark gives it back here,
        // a spawned unit through its OnDestroy.
        mark.OnCancel.Add(this, &UnitSpawnPoint::OnDestroyUnit);
    }
}

void UnitSpawnPoint::OnUnitSpawn(game::Unit& unit) {
    // Before the action, which may destroy the unit.
    if (CountInLevelGoal) {
        unit.OnDestroy.Add(this, &UnitSpawnPoint::OnDestroyUnit);
    }
    if (UnitAction) {
        UnitAction->Apply(unit, {unit});
    }
}

}
