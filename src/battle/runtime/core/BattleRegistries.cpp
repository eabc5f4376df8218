/*
 * Keeps the battle's lists of units, drops, spawn marks, areas, walls and targets, and announces
 * many of their changes through events. A unit stands in Units and also in Enemies or Allies, and
 * an enemy that must be killed stands in its arena's list too, so these have to change together.
 * New units and drops are listed before their event is raised, and leave the lists before the
 * event of their end, so listeners see lists that already fit. Units, drops and marks come from
 * pools and go back there.
 */
#include "battle/runtime/core/Battle.h"

#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/effects/PassableWall.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/pools/SceneObjectPool.h"

namespace game {

/// A frozen unit. The record itself is the holder of the unit's locks.
class Battle::FreezeInfo final : public virtual Object {
public:
    Handle<game::Unit> Unit;
    Ref<game::AddedVelocity> AddedVelocity;
};

Ref<Unit> Battle::CreateUnit(UnitConfig& config, Vector2 position, const Ref<SpawnContext>& context) {
    const auto scope = Prof::Start(ProfMarkersBattle::CreateUnit);
    const Ref<Unit> unit = config.CreateUnit(position, context);
    (unit->IsEnemy ? Enemies : Allies).push_back(unit);
    if (unit->IsEnemy && Arena) {
        if (Arena->CurrentWave) {
            ++Arena->CurrentWave->SpawnedEnemiesCount;
        }
        if (config.IsNeedKillToComplete()) {
            Arena->EnemiesNeedKillForComplete.push_back(unit);
        }
    }
    // Remembered for the removal: LeaveSide cleans the list of the arena the unit was made in,
    // even if the battle has moved on to another since.
    unit->Arena = Arena;
    Units.push_back(unit);
    PerfomanceStats.MaxUnits = std::max(PerfomanceStats.MaxUnits, CollectionExtensions::Count(Units));
    OnUnitCreated(*unit);
    return unit;
}

void Battle::DestroyUnit(Unit& unit) {
    // Keeps the unit alive until the end of this method, as the lists may hold the last other
    // references.
    const Ref<Unit> kept = unit;
    // Doubles as the guard against a second call, for instance from a listener of OnUnitDestroy:
    // the unit is no longer listed, so nothing is announced or returned to the pool twice.
    if (std::erase(Units, kept) == 0) {
        return;
    }
    LeaveSide(unit);
    OnUnitDestroy(unit);
    unit.ReturnToPool(true);
}

// Takes the unit off its side and off the kills its arena waits for, but leaves it in Units.
// Calling it again is harmless, because erasing an absent entry does nothing.
void Battle::LeaveSide(Unit& unit) {
    const Ref<Unit> leaving = unit;
    std::erase(unit.IsEnemy ? Enemies : Allies, leaving);
    if (unit.IsEnemy && unit.Arena) {
        std::erase(unit.Arena->EnemiesNeedKillForComplete, leaving);
    }
}

void Battle::FreezeUnit(Unit& unit) {
    // A unit whose movement refuses the freeze gets no record either, so its attack and animations
    // go on as well.
    if (!unit.Move->CanAddVelocity(AddedVelocityType::Freeze)) {
        return;
    }
    const Ref<FreezeInfo> info = New<FreezeInfo>();
    info->Unit = unit;
    // The record keeps the added velocity because UnfreezeUnit has to take back exactly this one.
    info->AddedVelocity = unit.Move->AddVelocity(AddedVelocityType::Freeze, Vector2::Zero, -1.0f);
    _freezeInfos.push_back(info);
    unit.AttackLocker.Lock(info);
    unit.Transform->View->PauseAnimations(*info);
    // A record that outlived this use of the unit would take the place of its next freeze, which would never end.
    unit.OnDestroy.Add(info, [battle = Handle(this), frozen = Handle(unit)] { battle->UnfreezeUnit(*frozen); });
}

void Battle::UnfreezeUnit(Unit& unit) {
    const auto found = std::find_if(_freezeInfos.begin(), _freezeInfos.end(),
                                    [&](const Ref<FreezeInfo>& info) { return info->Unit == &unit; });
    // A unit that is not frozen is left alone, so the unfreeze on its destruction does no harm
    // after an ordinary one.
    if (found == _freezeInfos.end()) {
        return;
    }
    // Taken out of the list before the entry is erased: the record is still needed below as the
    // holder under which the lock and the pause were made.
    const Ref<FreezeInfo> info = std::move(*found);
    _freezeInfos.erase(found);
    unit.Move->RemoveAddedVelocity(info->AddedVelocity);
    unit.AttackLocker.Unlock(info);
    unit.Transform->View->ResumeAnimations(*info);
}

void Battle::UltimateWasActivated(bool collectable, game::Hero& hero) {
    BattleStats& stats = *hero.BattleStats;
    // Picks one of the two counters and raises it before the event, so listeners read the new
    // number.
    ++(collectable ? stats.UltimateActivatedFromCollectable : stats.UltimateActivatedFromDrop);
    OnUltimateActivated(hero);
}

Handle<Drop> Battle::CreateDrop(DropItemConfig& item, Vector2 position) {
    if (!item.Drop) {
        Throw("The drop item \"" + std::string(item.AssetName()) + "\" has no template");
    }
    const Handle<Drop> drop = Pool->Get(item.Drop, Vector3{position.X, position.Y, 0.0f});
    // A scale of 0 or less counts as not set and becomes 1. The scale is written in either case,
    // since a pooled drop may still have that of its last use.
    const float scale = item.DropScale > 0.0f ? item.DropScale : 1.0f;
    drop->GetTransform().SetLocalScale({scale, scale, scale});
    drop->Init(item, true);
    Drops.push_back(drop);
    PerfomanceStats.MaxDrops = std::max(PerfomanceStats.MaxDrops, CollectionExtensions::Count(Drops));
    OnDropCreated(*drop);
    return drop;
}

// Takes in a drop that already exists instead of getting one from the pool. The pool must learn
// its template first, because HandleDropDestroyed will later return the drop there like any other.
// OnDropCreated is not raised.
void Battle::RegisterAllocatedDrop(DropItemConfig& item, Drop& drop) {
    Pool->RegisterAllocatedInstance(item.Drop, drop);
    drop.Init(item, false);
    drop.GetTransform().SetParent(BattleSpawnedRoot, Keep::WorldPlacement);
    Drops.push_back(drop);
}

void Battle::DestroyDrop(Drop& drop) {
    if (std::erase(Drops, &drop) > 0) {
        HandleDropDestroyed(drop);
    }
}

// Expects a drop that is already off the list, as DestroyDrop leaves it. Listeners are told first,
// while the drop is not yet back in the pool.
void Battle::HandleDropDestroyed(Drop& drop) {
    OnDropDestroyed(drop);
    Pool->Return(drop);
    drop.ReturnToPool();
}

void Battle::HandleDropLanded(Drop& drop) {
    OnDropLanded(drop);
}

Ref<SpawnMarkHandler> Battle::CreateSpawnMark(Handle<Transform> markTemplate) {
    // A pending spawn is placed by its mark, so it has one even when there is nothing to show.
    if (!markTemplate && !_invisibleMark) {
        _invisibleMark = NewSceneObject("SpawnMark")->GetTransform();
    }
    SpawnMarks.push_back(New<SpawnMarkHandler>(Pool->Get(markTemplate ? markTemplate : _invisibleMark)));
    return SpawnMarks.back();
}

void Battle::CancelAllSpawnMarks() {
    // Empties the list before the first cancel, so marks that are added or cancelled in the
    // meantime do not disturb this loop.
    for (const Ref<SpawnMarkHandler>& mark : std::exchange(SpawnMarks, {})) {
        mark->Cancel();
        Pool->Return(mark->Mark);
    }
}

void Battle::Register(AffectArea& area) {
    AffectAreas.push_back(area);
    PerfomanceStats.MaxAreas = std::max(PerfomanceStats.MaxAreas, CollectionExtensions::Count(AffectAreas));
}

// The condition is taken by value because the coroutine still needs it after the call has
// returned. The size is read anew at each step, so areas registered while the caller loops are
// visited too.
LazySequence<Ref<AffectArea>> Battle::GetAffectAreas(std::function<bool(AffectArea&)> condition) const {
    for (size_t i = 0; i < AffectAreas.size(); ++i) {
        if (!condition || condition(*AffectAreas[i])) {
            co_yield AffectAreas[i];
        }
    }
}

void Battle::Register(PassableWall& wall) {
    // Registering a wall twice lists it once, but repeats the checks and the event. Heroes are not
    // among the units made by CreateUnit, hence the two loops.
    CollectionExtensions::AddIfNew(PassableWalls, wall);
    for (const Ref<game::Hero>& hero : Heroes) {
        wall.CheckIfCanPass(*hero);
    }
    for (const Ref<Unit>& unit : Units) {
        wall.CheckIfCanPass(*unit);
    }
    OnPassableWallRegistered(wall);
}

void Battle::Unregister(PassableWall& wall) {
    std::erase(PassableWalls, &wall);
    OnPassableWallUnregistered(wall);
}

// The counterpart of registering a wall: here one unit is checked against all the walls that
// already stand.
void Battle::CheckPassableWalls(Unit& unit) {
    for (const Handle<PassableWall>& wall : PassableWalls) {
        wall->CheckIfCanPass(unit);
    }
}

void Battle::CheckPassableWalls(Projectile& projectile) {
    for (const Handle<PassableWall>& wall : PassableWalls) {
        wall->CheckIfCanPass(projectile);
    }
}

void Battle::AddBattleTarget(const Ref<IBattleTarget>& target) {
    // The first update decides: a target that already reports false never enters the list.
    if (target->Update()) {
        Targets.push_back(target);
    }
}

Ref<IBattleTarget> Battle::GetValidTarget(Unit& unit) const {
    const auto scope = Prof::Start(ProfMarkersBattle::GetValidTarget);
    Ref<IBattleTarget> nearest;
    float nearestSqr = std::numeric_limits<float>::max();
    for (const Ref<IBattleTarget>& target : Targets) {
        if (!target->Valid()) {
            continue;
        }
        const float sqr = (target->Position() - unit.Transform->Position).SqrMagnitude();
        // A target that forces itself on the unit ends the search, even when a nearer one exists.
        // Of valid targets at squared distances 25, 9 and 16 the second wins, unless the first or
        // the third forces itself.
        if (target->ForceTarget(unit, sqr)) {
            return target;
        }
        if (sqr < nearestSqr) {
            nearest = target;
            nearestSqr = sqr;
        }
    }
    // Empty when no target is valid; of equally near ones it is the earliest added.
    return nearest;
}

}
