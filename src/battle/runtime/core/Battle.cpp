/*
 * Creates the one active battle and takes it apart again. Create needs Config, set beforehand, and
 * makes the spawned root first because the battle's pool and unit deaths are built on it. Exit
 * only stops the routines and sets Dirty; the battle stays active until Dispose or
 * DisposeWithKeepHero runs TearDown. The order inside TearDown matters: whatever is to survive has
 * to leave the hero lists and the root before the bodies are disposed and the root is destroyed.
 */
#include "battle/runtime/core/Battle.h"

#include "battle/behaviours/level/ObjectiveRegistries.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/ProfLogBattleRotation.h"
#include "battle/runtime/hero/ArcherBattleLevelUps.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/effects/AffectAreaTimeActions.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "battle/units/unit/IUnitDeath.h"
#include "battle/units/unit/LowHpService.h"
#include "battle/units/unit/UnitDeathFactory.h"
#include "battle/units/weapons/RangedWeapon.h"
#include "core/components/lifetime/ForSearchInactiveSceneObject.h"
#include "core/pools/SceneObjectPool.h"
#include "core/random/SystemRandom.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/object/Statics.h"

namespace game {

namespace {

/// Wave timers and delayed marks run on the landscapes, and all else on the battle's runner.
void StopRoutines() {
    // The runner is stopped even when no battle is active, but the landscapes can be reached only
    // through one.
    BattleRoutineHelper::StopRoutines();
    if (!Battle::Active) {
        return;
    }
    for (const Ref<Arena>& arena : Battle::Active->Arenas) {
        if (arena->Landscape) {
            arena->Landscape->StopAllRoutines();
        }
    }
}

/// Keeps it from being destroyed with the root.
void MoveOutOf(const Transform& root, Handle<Component> survivor) {
    // A survivor that is not under the root keeps its parent. One that is moved stays where it
    // stands in the world.
    if (survivor && survivor->GetTransform().IsChildOf(root)) {
        survivor->GetTransform().SetParent({}, Keep::WorldPlacement);
    }
}

}

// A new static of Battle needs its line here too, or its value would outlast the reset.
ON_RESET {
    Battle::Active = {};
    Battle::Config = {};
    Battle::Dirty = false;
}

Battle::Battle(Handle<Transform> spawnedRoot)
    : RollbackChainLevelUps(New<BattleRollbackChainLevelUps>()),
      ArcherLevelUps(New<ArcherBattleLevelUps>()),
      Pool(New<SceneObjectPool>()),
      Random(New<SystemRandom>()),
      UnitDeathFactory(New<game::UnitDeathFactory>(spawnedRoot)),
      LowHpService(New<game::LowHpService>()),
      BattleSpawnedRoot(spawnedRoot) {
    Pool->SetDefaultParent(spawnedRoot);
}

Ref<Battle> Battle::Create() {
    if (!Config) {
        Throw("A battle cannot be created before Battle::Config is set");
    }
    // Exit and TearDown leave this set, so it would still be true from the battle before.
    Dirty = false;
    BattleRoutineHelper::Create();
    const Handle<Transform> root = SceneObject::Create("BattleSpawnedRoot")->GetTransform();
    UnitTransform::InitBattle(root);
    Drop::ResetCounter();

    Active = New<Battle>(root);
    // Active is assigned first, so that code reached from Init can already find the battle through
    // it.
    Config->Init(*Active);
    Active->UltimateChance = Config->Ultimates->EnergyDropChance.GetRandom();
    return Active;
}

void Battle::SetConfig(Ref<BattleConfig> config) {
    Config = std::move(config);
}

void Battle::Exit() {
    Dirty = true;
    StopRoutines();
}

void Battle::Dispose() {
    // This reference keeps the battle alive until TearDown returns, since TearDown clears Active
    // on the way.
    if (const Ref<Battle> battle = Active) {
        battle->TearDown(nullptr);
    }
}

void Battle::DisposeWithKeepHero(game::Hero& hero) {
    if (const Ref<Battle> battle = Active) {
        battle->TearDown(&hero);
    }
}

void Battle::TearDown(game::Hero* keptHero) {
    const BattleType type = Type();
    // Whatever still waits would otherwise wake up without its battle, or in the next one.
    StopRoutines();
    DestroyAffectAreas();
    ObjectiveRegistries::Clear();
    // This comes before the loop over Heroes, which disposes the rigidbody of each hero still
    // listed, and before ReleasePools, which destroys the root with all that is still under it.
    if (keptHero) {
        ReleaseHero(*keptHero);
        for (const Ref<game::Arena>& arena : Arenas) {
            MoveOutOf(*BattleSpawnedRoot, arena->Landscape);
        }
    }
    for (const Ref<game::Hero>& hero : Heroes) {
        hero->Transform->DisposeRigidbody();
    }
    Behaviours.Clear();
    Dirty = true;
    OnBattleCompleted.Clear();
    // The list is emptied before the walk, so a Dispose that changes DeadUnits cannot disturb the
    // loop.
    for (const Ref<IUnitDeath>& death : std::exchange(DeadUnits, {})) {
        death->Dispose();
    }
    ReleasePools();
    if (keptHero) {
        Heroes.clear();
        Units.clear();
        Allies.clear();
        Enemies.clear();
    }
    Active = {};
    ProfLogBattleRotation::OnBattleEnd(type);
}

void Battle::ReleaseHero(game::Hero& hero) {
    // The hero outlives this battle, so its death must no longer call back into it.
    hero.Health->OnDeath.Remove(this, &Battle::HandleHeroDeath);
    std::erase(Heroes, &hero);
    std::erase(Units, &hero);
    std::erase(Allies, &hero);
    // No later battle could lift what this one has put on it.
    hero.AttackLocker.Unlock(this);
    hero.MovementLocker.Unlock(this);
    // The count is read once and serves as an upper bound: with 3 entries UnfreezeUnit runs 3
    // times, even if only one of them concerns this hero.
    for (size_t left = _freezeInfos.size(); left > 0; --left) {
        UnfreezeUnit(hero);
    }
    for (const Ref<Weapon>& weapon : hero.GetWeapons()) {
        if (const auto ranged = Cast<RangedWeapon>(weapon)) {
            ranged->ForgetProjectiles();
        }
    }
    MoveOutOf(*BattleSpawnedRoot, hero.Transform->Body);
}

void Battle::ReleasePools() {
    if (BattleSpawnedRoot) {
        Destroy(BattleSpawnedRoot->GetSceneObject());
    }
    BattleSpawnedRoot = {};
    UnitTransform::DisposeBattle();
    Drop::ResetCounter();
    Pool->Dispose();
    // This switch is not part of the battle object, so it would otherwise stay as it was after the
    // battle is gone.
    DirectProjectileFactory::SetPoolingEnabled(false);
    for (const Ref<UnitConfig>& config : std::exchange(UnitConfigs, {})) {
        config->Dispose();
    }
    ForSearchInactiveSceneObject::Clear();
}

void Battle::DestroyAffectAreas() {
    const Ref<AffectAreaActions::Destroy> destroy = New<AffectAreaActions::Destroy>();
    for (const Ref<AffectArea>& area : AffectAreas) {
        destroy->Apply(*area);
    }
}

Handle<Transform> Battle::SpawnParent() {
    return Active ? Active->BattleSpawnedRoot : nullptr;
}

Handle<SceneObject> Battle::NewSceneObject(std::string name) {
    return SceneObject::Create(std::move(name), SpawnParent());
}

BattleType Battle::Type() const {
    return Arena ? Arena->Config->BattleType : BattleType::None;
}

// A battle without an arena counts as real, because its type is None and not BattleInMainMenu.
bool Battle::IsRealBattle() const {
    return Type() != BattleType::BattleInMainMenu;
}

}
