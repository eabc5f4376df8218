/*
 * Turns a group's configuration into units on the field. For each member it looks for a position,
 * trying random points first and then the area's free tiles, and draws a delay. Without a mark
 * time the unit is created at once; otherwise a routine on the landscape waits out the delay and
 * places a mark, and the mark's event later creates the unit or cancels it when the hero stands
 * too near. One generator serves the random points and delays, so the order of its draws decides
 * what a given seed produces.
 */
#include "battle/runtime/spawning/EnemiesSpawner.h"

#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/runtime/arena/EnemiesSpawnConfig.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/arena/SpawnProcess.h"
#include "battle/runtime/arena/SpawnProcessConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "battle/runtime/spawning/CirclePointArea.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/units/UnitTransform.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/pools/PooledMemory.h"
#include "core/random/SystemRandom.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/camera/Camera.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

/// Random points that are tried before the tiles are searched.
constexpr int RandomTries = 5;

bool IsWithin(Vector2 point, Vector2 center, float distance) {
    return (point - center).SqrMagnitude() < distance * distance;
}

bool IsBlockedByFriend(Vector2 point) {
    const Battle& battle = *Battle::Active;
    const auto allyBlocks = [point](const Ref<Unit>& ally) {
        return IsWithin(point, ally->Transform->Position, ally->SpawnBlockDistance);
    };
    // Marks of units that are not enemies block too, so the place is kept before the unit stands
    // there.
    const auto markBlocks = [point](const Ref<SpawnMarkHandler>& mark) {
        return mark->Mark && mark->UnitConfig && !mark->UnitConfig->IsEnemy() &&
               IsWithin(point, mark->Mark->Position2D(), mark->UnitConfig->SpawnBlockDistance());
    };
    return std::any_of(battle.Allies.begin(), battle.Allies.end(), allyBlocks) ||
           std::any_of(battle.SpawnMarks.begin(), battle.SpawnMarks.end(), markBlocks);
}

bool IsOnScreen(Vector2 point) {
    const Vector3 viewed = Camera::Main()->WorldToViewportPoint(Vector3(point));
    return viewed.X >= 0.0f && viewed.X <= 1.0f && viewed.Y >= 0.0f && viewed.Y <= 1.0f;
}

int AtLeastOne(int count, std::string_view error) {
    if (count < 1) {
        Log::Error(error);
    }
    return std::max(count, 1);
}

/// The warning that stands where a unit will appear.
struct MarkSettings {
    Handle<Transform> Template;
    float Time = 0.0f;
};

// Template and time come from the same source, the group before the enemy before the spawner. A
// time without a template beside it is passed over, except in the last source, which is taken as
// it is.
MarkSettings ChooseMark(const EnemiesGroupConfig& group, const UnitConfig& enemy, const EnemiesSpawnConfig& spawner) {
    if (group.SpawnMarkTemplate) {
        return {group.SpawnMarkTemplate, group.SpawnMarkTime};
    }
    if (enemy.SpawnMarkTemplate) {
        return {enemy.SpawnMarkTemplate, enemy.SpawnMarkTime};
    }
    return {spawner.SpawnMarkTemplate, spawner.SpawnMarkTime};
}

/// One unit on its way into the battle. The delay and then the mark own it.
class PendingSpawn final : public virtual Object, public PooledMemory<PendingSpawn> {
public:
    Ref<UnitConfig> Enemy;
    Ref<SpawnContext> Context;
    Vector2 Position;
    MarkSettings Mark;
    float CancelDistance = 0.0f;
    EnemiesSpawner::UnitCallback OnUnit;
    EnemiesSpawner::MarkCallback OnMark;

    void SpawnWithoutMark() {
        if (!IsHeroInTheWay()) {
            // There is no mark, but a bare handler lets the mark callback run all the same, before
            // the unit's callback.
            Announce(*New<SpawnMarkHandler>());
            CreateUnit();
        }
    }

    void CreateMark() {
        // The battle may have ended or the wave been completed during the delay.
        if (!Battle::Active || Battle::Active->WaveCompleted) {
            return;
        }
        _handler = Battle::Active->CreateSpawnMark(Mark.Template);
        if (_handler->Mark) {
            _handler->Mark->SetPosition(Vector3(Position));
        }
        _handler->SpawnTime = Mark.Time;
        // Set up before the announcement, so that the callback gets a handler whose time and event
        // are ready.
        _handler->OnSpawn.AddOwned(this, &PendingSpawn::CompleteMark);
        Announce(*_handler);
    }

private:
    // Needs a hero whenever the enemy's kind asks for the check; kinds that don't are not held
    // back.
    bool IsHeroInTheWay() const {
        return Enemy->CheckSpawnCancelDistance() &&
               IsWithin(Battle::Active->Hero->Transform->Position, Position, CancelDistance);
    }

    void Announce(SpawnMarkHandler& handler) const {
        // Without it IsBlockedByFriend passes over the mark.
        handler.UnitConfig = Enemy;
        if (OnMark) {
            OnMark(handler);
        }
    }

    // The hero's distance is measured when the mark runs out and not when it is placed, so
    // stepping up to a mark can call the unit off.
    void CompleteMark() {
        if (IsHeroInTheWay()) {
            _handler->Cancel();
        } else {
            CreateUnit();
        }
    }

    void CreateUnit() const {
        const Ref<Unit> unit = Battle::Active->CreateUnit(*Enemy, Position, Context);
        if (OnUnit) {
            OnUnit(*unit);
        }
    }

    Handle<SpawnMarkHandler> _handler;
};

/// Places a pending spawn's mark when its delay is over. Each spawn's takes the memory of a finished one.
struct CreateMarkLater : PooledMemory<CreateMarkLater> {
    Ref<PendingSpawn> Spawn;

    explicit CreateMarkLater(Ref<PendingSpawn> spawn) : Spawn(std::move(spawn)) {}

    void operator()() const { Spawn->CreateMark(); }
};

int DrawSeed() {
    return Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}

DESCRIBE(EnemiesSpawner::AwayFromFriendlyUnits, IPositionFilter) {}

PositionFilter EnemiesSpawner::AwayFromFriendlyUnits::Get(const PositionFilter& filter) {
    // Only the area is carried over; other conditions of the incoming filter fall back to their
    // defaults.
    return {.SpawnArea = filter.SpawnArea, .AwayFromFriendlyUnits = true};
}

// The generator reads the seed from the member Config, as the parameter has been moved from by
// then; Config has to stay declared before _random. A configured seed of 0 asks for a random one.
EnemiesSpawner::EnemiesSpawner(Ref<EnemiesSpawnConfig> config, Handle<Landscape> landscape)
    : Config(std::move(config)),
      _landscape(landscape),
      _random(New<SystemRandom>(Config->Seed != 0 ? Config->Seed : DrawSeed())) {
    if (landscape) {
        SetSpawnArea(landscape->SpawnArea, landscape->SpawnPositionFilter.Get());
    }
}

bool EnemiesSpawner::IsCreatingNeedKillSpawnMark() const {
    return std::any_of(_createNeedKillSpawnMarkRoutines.begin(), _createNeedKillSpawnMarkRoutines.end(),
                       [](RoutineHandle routine) { return routine.IsRunning(); });
}

void EnemiesSpawner::SetSpawnArea(Handle<ArenaSpawnArea> area, IPositionFilter* filter) {
    SpawnArea = area;
    // The filter object is given a filter with just the area, and its answer replaces that whole.
    SpawnFilter = {.SpawnArea = area};
    if (filter) {
        SpawnFilter = filter->Get(SpawnFilter);
    }
}

void EnemiesSpawner::SpawnEnemiesGroup(SpawnProcess& process, const EnemiesGroupConfig& group,
                                       const Ref<SpawnContext>& context, int count, const PositionFilter& filter,
                                       const UnitCallback& onUnit, const MarkCallback& onMark) {
    // A count below 1 is logged and still spawns one group.
    for (int left = AtLeastOne(count, "Wrong enemies group spawn count"); left > 0; --left) {
        SpawnEnemiesGroup(process, group, context, filter, onUnit, onMark);
    }
}

void EnemiesSpawner::SpawnEnemiesGroup(SpawnProcess& process, const EnemiesGroupConfig& group,
                                       const Ref<SpawnContext>& context, const PositionFilter& filter,
                                       const UnitCallback& onUnit, const MarkCallback& onMark) {
    const int members = AtLeastOne(group.Count, "Wrong enemies count in group");
    const Ref<UnitConfig> enemy = group.Enemy.Get();
    if (!enemy) {
        Log::Error("Empty enemy config");
        return;
    }
    const MarkSettings mark = ChooseMark(group, *enemy, *Config);
    const float clearance = enemy->GetSpawnDistanceToCollider(context);

    Vector2 center = CollectionExtensions::GetRandom(Battle::Active->Heroes)->Transform->Position;
    MinMax ring = group.OverrideDistanceToHero ? group.DistanceToHero : Config->DistanceToHero;
    // A group of several first finds a common centre and then scatters its members around it. With
    // a clearance of 0.5 and an area of 3, the centre is sought 3 away from obstacles, and the
    // members within 3 of it, each keeping 0.5 itself.
    if (members > 1) {
        center = GetSpawnPosition(center, filter, ring, std::max(clearance, group.AreaSize));
        ring = {0.0f, group.AreaSize};
    }
    for (int member = 0; member < members; ++member) {
        const Vector2 position = GetSpawnPosition(center, filter, ring, clearance);
        // Drawn even when there is no mark time and the delay goes unused; skipping it would shift
        // the later draws of the same seed.
        const float delay = _random->NextFloat(0.0f, Config->SpawnTimeScatter);
        SpawnEnemy(enemy, context, position, mark.Time, mark.Template, onUnit, onMark, delay);
    }
}

Vector2 EnemiesSpawner::GetSpawnPosition(Vector2 center, const PositionFilter& filter, std::optional<MinMax> ring,
                                         float minDistanceToCollider) {
    const MinMax& range = ring ? *ring : Config->DistanceToHero;
    for (int attempt = 0; attempt < RandomTries; ++attempt) {
        const Vector2 candidate = center + CirclePointArea::GetRandomPoint(range, *_random);
        if (CheckPoint(candidate, filter, minDistanceToCollider)) {
            return candidate;
        }
    }

    // FindPoints appends and reports whether the list has any, so old points must go first. The
    // search heeds the ring and the obstacles; the filter's other conditions apply to the random
    // tries.
    _filterPoints.clear();
    if (filter.SpawnArea && filter.SpawnArea->FindPoints(_filterPoints, center, range, minDistanceToCollider)) {
        return CollectionExtensions::GetRandom(_filterPoints, _random);
    }
    Log::Error("Failed to find proper point");
    return center;
}

void EnemiesSpawner::SpawnEnemy(const Ref<UnitConfig>& enemy, const Ref<SpawnContext>& context, Vector2 position,
                                float markTime, Handle<Transform> markTemplate, UnitCallback onUnit,
                                MarkCallback onMark, float delay) {
    if (!enemy) {
        Log::Error("Empty enemy config");
        return;
    }
    const Ref<PendingSpawn> spawn = New<PendingSpawn>();
    spawn->Enemy = enemy;
    spawn->Context = context;
    spawn->Position = position;
    spawn->Mark = {markTemplate, markTime};
    spawn->CancelDistance = Config->MarkCancelDistance;
    spawn->OnUnit = std::move(onUnit);
    spawn->OnMark = std::move(onMark);
    if (markTime <= 0.0f) {
        spawn->SpawnWithoutMark();
        return;
    }

    // The landscape hosts the routine, which is how CancelAllSpawns can stop it.
    const RoutineHandle routine = BattleRoutineHelper::InvokeWithDelay(CreateMarkLater(spawn), delay, _landscape);
    if (routine.IsRunning() && enemy->IsNeedKillToComplete()) {
        // Finished routines are dropped here, which keeps the list from growing with the spawns.
        std::erase_if(_createNeedKillSpawnMarkRoutines, [](RoutineHandle earlier) { return !earlier.IsRunning(); });
        _createNeedKillSpawnMarkRoutines.push_back(routine);
    }
}

void EnemiesSpawner::SumMarks(const SpawnProcessConfig& process, OrderedMap<Handle<Transform>, int>& marks) const {
    const EnemiesGroupConfig& group = *process.EnemiesGroup;
    const Ref<UnitConfig> enemy = group.Enemy.Get();
    if (!enemy) {
        return;
    }
    const MarkSettings mark = ChooseMark(group, *enemy, *Config);
    if (!mark.Template || mark.Time <= 0.0f) {
        return;
    }
    const float interval = process.SpawnInterval;
    // A mark of 1 second with spawns every 0.4 seconds gives ceil(2.5) = 3 overlapping, and a
    // group of 5 then adds 5 * (3 + 1) = 20. Without an interval the group counts twice.
    const int overlapping = interval > 0.0f ? static_cast<int>(std::ceil(mark.Time / interval)) : 1;
    // One more: a mark goes back to the pool a little after its unit appears, by when the next may stand.
    marks[mark.Template] += process.GroupSize() * (std::max(overlapping, 1) + 1);
}

void EnemiesSpawner::CancelAllSpawns() {
    if (_landscape) {
        // This stops whatever else the landscape is running as well.
        _landscape->StopAllRoutines();
    }
    _createNeedKillSpawnMarkRoutines.clear();
}

void EnemiesSpawner::CheckSpawnPoint(const SpawnProcess& process, Vector2 source, Vector2 found) {
    // GetSpawnPosition gives back its centre when it finds nothing, so a result near the source is
    // taken for a failure.
    if (source.IsNear(found)) {
        const SpawnProcessConfig& config = *process.Config;
        Log::Error(Format("Failed find point for spawn {0} by time {1} {2} {3} {4}", process.Id, config.StartTime,
                          config.SpawnInterval, config.EnemiesGroup->Enemy.AssetName(), config.SpawnsCount));
    }
}

// Conditions that the filter leaves out count as met; without an area, obstacles are not
// considered.
bool EnemiesSpawner::CheckPoint(Vector2 point, const PositionFilter& filter, float minDistanceToCollider) {
    if (filter.SpawnArea && !filter.SpawnArea->IsPointInsideArea(point, minDistanceToCollider, false)) {
        return false;
    }
    if (filter.AwayFromFriendlyUnits && IsBlockedByFriend(point)) {
        return false;
    }
    return !filter.VisibleInScreen || IsOnScreen(point);
}

}
