#pragma once

#include "battle/runtime/spawning/PositionFilter.h"
#include "core/math/MinMax.h"
#include "engine/math/Vector2.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ArenaSpawnArea;
class EnemiesGroupConfig;
class EnemiesSpawnConfig;
class IRandom;
class Landscape;
class SpawnContext;
class SpawnMarkHandler;
class SpawnProcess;
class SpawnProcessConfig;
class Unit;
class UnitConfig;

/// Decides where and when an arena's units appear. Its own seeded generator makes a plan repeat.
class EnemiesSpawner final : public virtual Object {
public:
    using PositionFilter = game::PositionFilter;
    using IPositionFilter = game::IPositionFilter;
    /// Keeps spawns out of the reach that allied units and their marks block.
    class AwayFromFriendlyUnits final : public IPositionFilter {
    public:
        PositionFilter Get(const PositionFilter& filter) override;
    };

    /// Either callback may be empty.
    using UnitCallback = std::function<void(Unit&)>;
    using MarkCallback = std::function<void(SpawnMarkHandler&)>;

    Ref<EnemiesSpawnConfig> Config;
    Handle<ArenaSpawnArea> SpawnArea;  ///< May be none.
    PositionFilter SpawnFilter;

    EnemiesSpawner(Ref<EnemiesSpawnConfig> config, Handle<Landscape> landscape);

    /// Whether an enemy that must be killed still waits for its mark.
    bool IsCreatingNeedKillSpawnMark() const;
    void SetSpawnArea(Handle<ArenaSpawnArea> area, IPositionFilter* filter);

    void SpawnEnemiesGroup(SpawnProcess& process, const EnemiesGroupConfig& group, const Ref<SpawnContext>& context,
                           int count, const PositionFilter& filter, const UnitCallback& onUnit,
                           const MarkCallback& onMark);
    void SpawnEnemiesGroup(SpawnProcess& process, const EnemiesGroupConfig& group, const Ref<SpawnContext>& context,
                           const PositionFilter& filter, const UnitCallback& onUnit, const MarkCallback& onMark);
    /// Without a ring it uses the configured one. When no point passes, it logs that and gives the centre.
    Vector2 GetSpawnPosition(Vector2 center, const PositionFilter& filter, std::optional<MinMax> ring,
                             float minDistanceToCollider);
    /// With a mark time of 0 or less the unit is created at once, whatever the delay.
    void SpawnEnemy(const Ref<UnitConfig>& enemy, const Ref<SpawnContext>& context, Vector2 position, float markTime,
                    Handle<Transform> markTemplate, UnitCallback onUnit, MarkCallback onMark, float delay);
    /// Adds the marks that the process can show at once to its kind of mark: a group's worth for each of its spawns
    /// whose mark still stands when the next one comes, and for one more.
    void SumMarks(const SpawnProcessConfig& process, OrderedMap<Handle<Transform>, int>& marks) const;
    /// Drops the spawns that still wait for their mark.
    void CancelAllSpawns();
    void Dispose() {}

    /// A diagnostic: logs an error when the search for a point has only given its source back.
    static void CheckSpawnPoint(const SpawnProcess& process, Vector2 source, Vector2 found);

private:
    static bool CheckPoint(Vector2 point, const PositionFilter& filter, float minDistanceToCollider);

    Handle<Landscape> _landscape;  ///< Hosts the delayed marks.
    Ref<IRandom> _random;
    std::vector<RoutineHandle> _createNeedKillSpawnMarkRoutines;
    std::vector<Vector2> _filterPoints;
};

}
