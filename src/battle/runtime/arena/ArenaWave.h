#pragma once

#include "battle/runtime/arena/SpawnProcessScaleData.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class Arena;
class ArenaWaveConfig;
class SpawnProcess;
class SpawnProcessConfig;
class UnitSpawnPoint;

/// One wave being played: it runs its spawn processes, counts its enemies, and ends by its goals or its timer.
class ArenaWave final : public virtual Object {
public:
    Handle<game::Arena> Arena;
    Ref<ArenaWaveConfig> Config;
    int Index = 0;
    int SpawnedEnemiesCount = 0;  ///< Counted by the battle.
    int ActiveEnemiesCount = 0;   ///< Alive, or announced by a mark. These counts leave out bosses and neutrals.
    int TotalEnemiesCount = 0;
    int TotalEnemiesForDropCount = 0;
    int TotalRegularEnemiesForDropCount = 0;
    int TotalElitesForDropCount = 0;
    int RemainedEnemiesToSpawn = 0;
    int RemainedEnemies = 0;  ///< Active, or still to spawn.
    Event<> OnStarted;
    Event<bool> OnCompleted;  ///< True for a win.
    bool IsStarted = false;
    bool IsCompleted = false;
    std::vector<Ref<SpawnProcess>> SpawnProcesses;  ///< Emptied when it stops spawning.
    std::vector<Handle<UnitSpawnPoint>> SpawnPoints;
    float TimeSinceStart = 0.0f;

    ArenaWave(game::Arena& arena, Ref<ArenaWaveConfig> config, int index);

    void Init(const std::vector<SpawnProcessScaleData>& amountScales,
              const std::vector<Ref<SpawnProcessConfig>>& additionalSpawnProcesses);
    void Start();
    void StartForExtraArena();
    void Update(float deltaTime);
    void UpdateCounts();
    /// Counts the units of a spawn point that was placed in the level.
    void RegisterUnits(UnitSpawnPoint& point);

    void Complete();
    /// Also stops and disarms the hero.
    void Fail();
    void StopSpawn();

    int ActiveSpawnProcessesCount() const;
    bool AllSpawnsNeedKillCompleted() const;
    void CompleteSpawnProcess(SpawnProcess& process) {}

private:
    static Routine StartWhenGone(Handle<ArenaWave> wave, Handle<SceneObject> object);

    /// Each gives what the wave must wait for, or none.
    Handle<SceneObject> ShowObjectBeforeWave() const;
    Handle<SceneObject> ShowStartCountdown() const;

    void DoStart();
    void StartGoals();
    void StartTimer();
    void StartSpawning();
    void CountTotals(const SpawnProcess& process);
    void PushSpawn();
    void End(bool win);
};

}
