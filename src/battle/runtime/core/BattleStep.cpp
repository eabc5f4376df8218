#include "battle/runtime/core/Battle.h"

#include "battle/behaviours/level/LevelGoals.h"
#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/core/IBattleModule.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/unit/IUnitDeath.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "battle/units/unit/UnitDeathFactory.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/object/Log.h"
#include "engine/physics/Physics.h"

#include <utility>

namespace game {

namespace {

/// Also reaches what is appended on the way. An element that fails is logged and does not hold up the others.
template <class T>
void UpdateEach(const std::vector<Ref<T>>& list, void (T::*update)(float), float time) {
    for (size_t i = 0; i < list.size(); ++i) {
        Guard([&] { (*list[i].*update)(time); });
    }
}

/// Starts loading the object of a Ref without reading it.
template <class T>
void Prefetch(const Ref<T>& ref) {
    if (ref.AsObject()) {
        __builtin_prefetch(ref.operator->());
    }
}

/// Starts loading a unit a little ahead of a walk over the crowd, and then the parts of it that a step reads, so that
/// the walk does not wait for memory once for each part of each unit.
void LoadAhead(const std::vector<Ref<Unit>>& units, size_t index) {
    constexpr size_t UnitDistance = 8;
    constexpr size_t PartDistance = 4;
    if (index + UnitDistance < units.size() && units[index + UnitDistance].AsObject()) {
        const Unit* unit = units[index + UnitDistance].operator->();
        __builtin_prefetch(&unit->Health);
        __builtin_prefetch(&unit->Target);
        __builtin_prefetch(&unit->Updatables);
    }
    if (index + PartDistance < units.size() && units[index + PartDistance].AsObject()) {
        const Unit& unit = *units[index + PartDistance].operator->();
        Prefetch(unit.Health);
        Prefetch(unit.Effects);
        Prefetch(unit.Transform);
        Prefetch(unit.Move);
        Prefetch(unit.Target);
        __builtin_prefetch(unit.Updatables.data());
    }
}

/// Starts loading, ahead of the walk that brings the units up to their bodies, the four objects that it reads of each:
/// the unit, its transform, the physics body and the body's placement. Each stage reads only what an earlier one
/// loaded.
void LoadAheadOfSync(const std::vector<Ref<Unit>>& units, size_t index) {
    constexpr size_t UnitDistance = 16;
    constexpr size_t TransformDistance = 12;
    constexpr size_t BodyDistance = 8;
    constexpr size_t PlacementDistance = 4;
    if (index + UnitDistance < units.size() && units[index + UnitDistance].AsObject()) {
        __builtin_prefetch(&units[index + UnitDistance]->Transform);
    }
    if (index + TransformDistance < units.size() && units[index + TransformDistance].AsObject()) {
        Prefetch(units[index + TransformDistance]->Transform);
    }
    if (index + BodyDistance < units.size() && units[index + BodyDistance].AsObject()) {
        if (const UnitTransform* transform = units[index + BodyDistance]->Transform.Get()) {
            transform->PrefetchBody();
        }
    }
    if (index + PlacementDistance < units.size() && units[index + PlacementDistance].AsObject()) {
        if (const UnitTransform* transform = units[index + PlacementDistance]->Transform.Get()) {
            transform->PrefetchBodyPlacement();
        }
    }
}

/// The view of a unit, if it has one.
const UnitView* ViewOf(const std::vector<Ref<Unit>>& units, size_t index) {
    if (index >= units.size() || !units[index].AsObject()) {
        return nullptr;
    }
    const UnitTransform* transform = units[index]->Transform.Get();
    return transform ? transform->View.Get() : nullptr;
}

/// As LoadAhead, and then, for the units' logic, the components that each unit updates (their list has started to
/// load in the stage before), the line of its view that the components read, and the holder of the view's animator.
void LoadAheadOfLogic(const std::vector<Ref<Unit>>& units, size_t index) {
    constexpr size_t ViewDistance = 3;
    constexpr size_t ComponentDistance = 2;
    LoadAhead(units, index);
    if (const UnitView* view = ViewOf(units, index + ViewDistance)) {
        __builtin_prefetch(&view->AnimatorAnimations);
    }
    if (index + ComponentDistance < units.size() && units[index + ComponentDistance].AsObject()) {
        for (const Ref<IUpdatable>& component : units[index + ComponentDistance]->Updatables) {
            Prefetch(component);
        }
    }
    if (const UnitView* view = ViewOf(units, index + ComponentDistance)) {
        if (const UnitAnimatorAnimation* animations = view->AnimatorAnimations.Get()) {
            __builtin_prefetch(&animations->Animator);
        }
    }
}

/// As UpdateEach, for the crowd, loading ahead of the walk as the loader says.
void UpdateUnits(const std::vector<Ref<Unit>>& units, void (Unit::*update)(float), float time,
                 void (*loadAhead)(const std::vector<Ref<Unit>>&, size_t)) {
    for (size_t i = 0; i < units.size(); ++i) {
        loadAhead(units, i);
        Guard([&] { (*units[i].*update)(time); });
    }
}

/// The room of the last list that Extract gave of each kind, handed back once its elements were handled.
template <class T>
std::vector<T>& SpareRoom() {
    static std::vector<T> spare;
    return spare;
}

/// Removes the elements that are done in one pass and gives them, so that their handlers may change the list.
template <class T, class Predicate>
std::vector<T> Extract(std::vector<T>& list, Predicate isDone) {
    std::vector<T> done = std::exchange(SpareRoom<T>(), {});
    std::erase_if(list, [&](const T& element) {
        if (!isDone(element)) {
            return false;
        }
        done.push_back(element);
        return true;
    });
    return done;
}

/// Keeps the room of a list that Extract gave, for the next one; an extraction nested in its handlers made its own.
template <class T>
void GiveBack(std::vector<T>& done) {
    done.clear();
    if (done.capacity() > SpareRoom<T>().capacity()) {
        SpareRoom<T>() = std::move(done);
    }
}

}

void Battle::Update(float time) {
    UpdateLogic(time);
    UpdatePhysics(time);
}

void Battle::UpdateLogic(float time) {
    if (!Arena) {
        return;
    }
    UnitHealth::DamageFxCount = Arena->Config->GetDamageEffectsCount(Config->Optimizations.DamageEffectsCount);
    const auto scope = Prof::Start(ProfMarkersBattle::ArenaUpdate);
    Guard([&] { Arena->Update(time); });
    scope.Section(ProfMarkersBattle::UnitsUpdateLogic);
    UpdateUnits(Units, &Unit::UpdateLogic, time, LoadAheadOfLogic);
}

void Battle::UpdatePhysics(float time) {
    if (!Arena) {
        return;
    }
    Time += time;
    ++Tick;
    const auto scope = Prof::Start(ProfMarkersBattle::UnitsUpdatePhysics);
    UpdateUnits(Units, &Unit::UpdatePhysics, time, LoadAhead);
    scope.Section(ProfMarkersBattle::AffectAreasUpdate);
    UpdateAffectAreas(time);
    scope.Section(ProfMarkersBattle::BehavioursUpdate);
    UpdateBehaviours(time);

    scope.Section(ProfMarkersBattle::PhysicsSimulate);
    const Vector2 heroBefore = Hero->Transform->Position;
    Physics::Step(time);
    scope.Section(ProfMarkersBattle::UnitsRemoveAll);
    RemoveDeadUnits();
    Hero->BattleStats->HeroMoveDistance += Vector2::Distance(heroBefore, Hero->Transform->Position);

    scope.Section(ProfMarkersBattle::DropsRemoveAll);
    RemoveCollectedDrops();
    scope.Section(ProfMarkersBattle::SpawnProfMarksUpdate);
    UpdateSpawnMarks(time);
    scope.Section(ProfMarkersBattle::TargetsUpdate);
    std::erase_if(Targets, [](const Ref<IBattleTarget>& target) { return !target->Update(); });
    scope.Section(ProfMarkersBattle::ModulesUpdate);
    UpdateEach(Modules, &IBattleModule::Update, time);
    scope.Section(ProfMarkersBattle::LevelGoalsBattleTick);
    if (IsRealBattle()) {
        Guard(LevelGoals::BattleTick);
    }
    scope.Section(ProfMarkersBattle::DeathUnitsUpdate);
    UpdateDeaths(time);
}

void Battle::UpdateAffectAreas(float time) {
    for (size_t i = 0; i < AffectAreas.size();) {
        const Ref<AffectArea> area = AffectAreas[i];
        Guard([&] { area->Update(time); });
        if (area->IsAffectEnds) {
            AffectAreas.erase(AffectAreas.begin() + static_cast<ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void Battle::UpdateBehaviours(float time) {
    for (int slot = 0; slot < Behaviours.Count(); ++slot) {
        if (const Ref<IBattleBehaviourWithUpdate> behaviour = Behaviours.Item(slot)) {
            Guard([&] { behaviour->Update(time); });
        }
    }
}

void Battle::RemoveDeadUnits() {
    std::vector<Ref<Unit>> dead = TakeDeadUnits();
    for (const Ref<Unit>& unit : dead) {
        Guard([&] { HandleUnitDeath(*unit); });
    }
    GiveBack(dead);
}

std::vector<Ref<Unit>> Battle::TakeDeadUnits() {
    // A unit can only have come to count as dead by a death since the last search, or join the list dead already.
    const bool mayHoldDead = UnitHealth::Deaths != _deathsSearched || Units.size() != _unitsSearched;
    std::vector<Ref<Unit>> dead;
    if (mayHoldDead) {
        dead = Extract(Units, [](const Ref<Unit>& unit) { return unit->Health->IsDead; });
    }
    _deathsSearched = UnitHealth::Deaths;
    _unitsSearched = Units.size();
    for (size_t index = 0; index < Units.size(); ++index) {
        LoadAheadOfSync(Units, index);
        Units[index]->Transform->SyncPosition();
    }
    return dead;
}

void Battle::HandleUnitDeath(Unit& unit) {
    const auto scope = Prof::Start(ProfMarkersBattle::HandleUnitDeath);
    game::Hero* killer = unit.Health->Killer.Get();
    if (game::Hero* hero = Cast<game::Hero>(&unit)) {
        hero->Death(killer);
        return;
    }
    BattleStats& stats = killer ? *killer->BattleStats : *Hero->BattleStats;
    if (unit.IsEnemy) {
        ++stats.Kills;
    } else {
        ++Hero->BattleStats->AlliesKills;
    }
    LeaveSide(unit);
    ++stats.KillsByType[unit.Config];
    if (unit.IsSafe) {
        ++stats.SafeKills;
    }
    // A subscriber that fails must not leave the corpse standing.
    Guard([&] { OnUnitDeath(unit); });

    const Ref<IUnitDeathCreate>& ownDeath = unit.Config->DeathFx;
    const Ref<IUnitDeath> death = ownDeath ? ownDeath->Create(unit) : UnitDeathFactory->Create(unit);
    if (death->BossDeath()) {
        LastBossDeath = death;
    }
    DeadUnits.push_back(death);
}

void Battle::RemoveCollectedDrops() {
    std::erase(Drops, nullptr);
    std::vector<Handle<Drop>> collected = Extract(Drops, [](const Handle<Drop>& drop) { return drop->IsCollected; });
    for (const Handle<Drop>& drop : collected) {
        Guard([&] { HandleDropDestroyed(*drop); });
    }
    GiveBack(collected);
}

void Battle::UpdateSpawnMarks(float time) {
    UpdateEach(SpawnMarks, &SpawnMarkHandler::Update, time);
    std::vector<Ref<SpawnMarkHandler>> completed =
        Extract(SpawnMarks, [](const Ref<SpawnMarkHandler>& mark) { return mark->Completed(); });
    for (const Ref<SpawnMarkHandler>& mark : completed) {
        Pool->Return(mark->Mark);
    }
    GiveBack(completed);
}

void Battle::UpdateDeaths(float time) {
    UpdateEach(DeadUnits, &IUnitDeath::Update, time);
    std::vector<Ref<IUnitDeath>> completed =
        Extract(DeadUnits, [](const Ref<IUnitDeath>& death) { return death->IsCompleted(); });
    for (const Ref<IUnitDeath>& death : completed) {
        Guard([&] { HandleUnitDeathCompleted(*death); });
    }
    GiveBack(completed);
}

void Battle::HandleUnitDeathCompleted(IUnitDeath& death) {
    OnUnitDestroy(*death.Unit());
    death.ReturnToPool();
}

}
