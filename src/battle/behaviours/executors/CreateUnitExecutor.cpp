/*
 * Creates one unit at or near the position of the run, either at once or through a spawn mark that
 * the routine waits for. The config and the point are settled first, and both ways then end in
 * TryCreateUnit, which does nothing once the wave is completed. The random variant changes only
 * where the config comes from and what its content must hold.
 */
#include "battle/behaviours/executors/CreateUnitExecutor.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(CreateUnitExecutor, ExecutorBase) {
    FIELD(SpawnMark).Optional();
    FIELD(SpawnTime);
    FIELD(Unit);
    FIELD(UnitAction).Optional();
    FIELD(SkipCheckPointInsideArea);
}

DESCRIBE(CreateRandomUnitExecutor, CreateUnitExecutor) {
    FIELD(Units);
}

Routine CreateUnitExecutor::Activate(Ref<IExecutorContext> context) {
    // Asked for once and kept, because the random variant may answer differently on each call.
    const Ref<UnitConfig> config = GetUnit().Get();
    const std::optional<Vector2> point = FindPoint(context->Position());
    if (!point) {
        co_return;
    }
    if (!SpawnMark) {
        TryCreateUnit(*config, *point, *context);
        co_return;
    }
    const Ref<SpawnMarkHandler> mark = Battle::Active->CreateSpawnMark(SpawnMark);
    mark->Mark->SetPosition(Vector3(*point));
    mark->SpawnTime = SpawnTime;
    mark->UnitConfig = config;
    // The mark calls back later, so the callback holds its own references to the executor, the
    // config and the context.
    mark->OnSpawn.Add([self = Ref<CreateUnitExecutor>(this), config, point, context] {
        self->TryCreateUnit(*config, *point, *context);
    });
    // The run lasts until the mark is completed, so whatever waits for this executor also waits
    // for the mark.
    while (!mark->Completed()) {
        co_yield NextFixedStep;
    }
}

void CreateUnitExecutor::CheckContent() const {
    if (UnitRefVisible() && !Unit) {
        Throw("CreateUnitExecutor needs a Unit");
    }
}

std::optional<Vector2> CreateUnitExecutor::FindPoint(Vector2 wanted) const {
    if (SkipCheckPointInsideArea) {
        return wanted;
    }
    const Arena& arena = *Battle::Active->Arena;
    const Ref<EnemiesSpawner>& spawner = arena.EnemiesSpawner;
    // The wanted point is kept if it already lies inside the arena, and also if there is no spawn
    // area in which to look for another.
    if (!spawner || !spawner->SpawnArea || arena.IsPointInsideArea(wanted.X, wanted.Y, 0.0f, false)) {
        return wanted;
    }
    const Vector2 moved = spawner->GetSpawnPosition(wanted, {.SpawnArea = spawner->SpawnArea}, SearchRange, 0.0f);
    // The spawner's answer is tested as well. If it lies outside too, there is no point, and the
    // run ends without a mark or a unit.
    if (!arena.IsPointInsideArea(moved.X, moved.Y, 0.0f, false)) {
        return std::nullopt;
    }
    return moved;
}

void CreateUnitExecutor::TryCreateUnit(UnitConfig& config, Vector2 point, const IExecutorContext& context) const {
    // Tested here and not at the start of the run, since the wave can be completed while the mark
    // is still showing.
    if (Battle::Active->WaveCompleted) {
        return;
    }
    // Set again for each creation, as another context may have become current before the mark
    // called back.
    EvaluationContext::SetCurrent(context.Context());
    const Ref<game::Unit> unit = Battle::Active->CreateUnit(config, point);
    unit->Context = context.Context();
    if (UnitAction) {
        UnitAction->Apply(*unit, {context.Owner()});
    }
}

const UnitConfigRef& CreateRandomUnitExecutor::GetUnit() const {
    // Static because a reference to it is returned, which must stay valid after the call.
    static const UnitConfigRef none;
    if (Units.empty()) {
        return none;
    }
    return Units[CollectionExtensions::Random().NextInt(0, CollectionExtensions::Count(Units))];
}

void CreateRandomUnitExecutor::CheckContent() const {
    if (Units.empty()) {
        Throw("CreateRandomUnitExecutor needs Units");
    }
}

}
