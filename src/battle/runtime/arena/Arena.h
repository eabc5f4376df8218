#pragma once

#include "core/math/MinMax.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <deque>
#include <vector>

namespace game {

class ArenaConfig;
class ArenaWave;
class ArenaWaveConfig;
class EnemiesSpawner;
class IDroppedReward;
class IGetUltimateDrop;
class Landscape;
class SpawnConfig;
class Unit;

/// One playing field of a battle, with its waves.
class Arena final : public virtual Object {
public:
    Ref<ArenaConfig> Config;
    Handle<game::Landscape> Landscape;
    Ref<SpawnConfig> Spawn;
    Ref<game::EnemiesSpawner> EnemiesSpawner;  ///< None without a spawn configuration.
    Ref<ArenaWave> CurrentWave;                ///< None before the first.
    int CurrentWaveIndex = -1;
    int WavesCount = 0;
    Ref<IGetUltimateDrop> UltimateDrop;
    std::vector<Handle<Unit>> EnemiesNeedKillForComplete;  ///< Kept by the battle.
    int TotalEnemiesForDropCount = 0;                      ///< Over all waves, as are the next two.
    int TotalRegularEnemiesForDropCount = 0;
    int TotalElitesForDropCount = 0;
    int CurrentRegularEnemyIndex = 0;
    bool Extra = false;  ///< Not the first of its battle: it starts hidden.
    Event<> OnWaveStarted;
    Event<bool> OnWaveCompleted;  ///< True for a win.

    /// In a fake battle it has neither a spawn configuration nor a landscape, and is never started.
    Arena(Ref<ArenaConfig> config, Ref<SpawnConfig> spawn, Handle<game::Landscape> landscape, bool extra);

    /// Starts its waves. Its units and effects are made ready first, as many as the waves can have alive at once.
    void Start();
    void InitWaves();
    void PrepareUnits(const std::vector<Ref<ArenaWaveConfig>>& waves) const;
    void PrepareMarks(const std::vector<Ref<ArenaWaveConfig>>& waves) const;
    void PrepareEffects() const;
    /// Spreads the meta-game's rewards over the regular enemies.
    void InitEnemiesDrop();
    bool HasNextWave() const { return !_nextWaves.empty(); }
    void StartNextWave();
    /// Entering it shows it and starts a wave, unless one runs. Leaving it changes nothing.
    void SetEnable(bool enable);
    void Update(float deltaTime);
    void Dispose();

    bool IsPointInsideArea(float x, float y, float minDistanceToCollider, bool precise) const;
    /// The rewards that the next regular enemy carries.
    std::vector<Ref<IDroppedReward>> GetDropForRegularEnemy();
    MinMaxInt RegularEnemiesDropFromTo() const;
    MinMaxInt ElitesDropFromTo() const;

private:
    void HandleWaveStarted();
    void HandleWaveCompleted(bool win);

    std::deque<Ref<ArenaWave>> _nextWaves;
    std::vector<int> _regularEnemiesDropIndices;  ///< Ascending; one for each reward still to hand out.
    std::vector<Ref<IDroppedReward>> _rewardsForDropFromRegularEnemies;
};

}
