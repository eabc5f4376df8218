#pragma once

#include "battle/runtime/arena/SpawnProcessConfig.h"

#include <functional>
#include <vector>

namespace game {

class ActiveArenaFeatures;
class ArenaWave;
class SpawnMarkHandler;
class Unit;

/// One stream of enemies being played. It spawns on its timer, or earlier when the field runs empty.
class SpawnProcess final : public virtual Object {
public:
    enum class SpawnType {
        Groups,
        Emission,  ///< One enemy at a time.
        Elites,
        Tree,  ///< Neutral units and safes.
        Boss,
    };

    using Completion = std::function<void(SpawnProcess&)>;

    int Id = 0;  ///< Its place in the wave.
    SpawnType Type = SpawnType::Groups;
    bool IsNeedKillToComplete = false;
    Ref<SpawnProcessConfig> Config;  ///< Scaled.
    int TotalUnitsForDropCount = 0;  ///< Those that are due before drops end.
    bool IsActive = false;
    float RemainSpawnTime = 0.0f;
    bool IsCompleted = false;
    OrderedMap<Handle<UnitConfig>, int> ActiveUnitsCountByType;  ///< Alive, or announced by a mark.
    int SpawnsLeft = 0;
    int SpawnsDone = 0;
    Completion OnCompleted;
    Handle<ArenaWave> Wave;

    bool IsSafe = false;  ///< It spawns safes or looters, some of which features turn into diamond ones.
    bool IsCommonSafe = false;
    Ref<EnemiesGroupConfig> CommonSafeEnemiesGroup;
    Ref<EnemiesGroupConfig> DiamondEnemiesGroup;
    Ref<EnemiesGroupConfig> LooterDiamondEnemiesGroup;
    int DiamondSafesSpawnsLeft = 0;
    int LooterDiamondSafesSpawnsLeft = 0;
    int CommonSafesSpawnsLeft = 0;

    SpawnProcess(int id, Ref<SpawnProcessConfig> config, Completion onCompleted, ArenaWave& wave,
                 const std::vector<SpawnProcessScaleData>& amountScales);

    int ActiveUnitsCount() const;
    int RemainedUnitsToSpawn() const { return SpawnsLeft * Config->GroupSize(); }
    int TotalUnitsCount() const { return Config->TotalUnitsCount(); }
    bool IgnoreUnitInCounting() const { return Type == SpawnType::Tree || Type == SpawnType::Boss; }
    bool IsElite() const { return Type == SpawnType::Elites; }
    bool IsRegularEnemy() const { return !IgnoreUnitInCounting() && !IsElite(); }

    void Start();
    void Update(float deltaTime);
    bool ShouldSpawn() const;
    void DoSpawnStep();

private:
    const ActiveArenaFeatures& Features() const;
    void InferTypeFromConfig();
    void InitSafe();
    void InitTotalUnitsForDropCount();
    void ShareOutSafes();
    bool ShouldSpawnEarly() const;
    void SpawnEnemies();
    Ref<EnemiesGroupConfig> TakeGroup();
    void HandleMarkCreated(SpawnMarkHandler& mark);
    void HandleUnitSpawned(Unit& unit);
    void UncountOn(Event<>& event, Handle<UnitConfig> kind);
};

}
