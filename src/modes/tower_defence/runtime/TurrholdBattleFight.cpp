/*
 * Runs one fight of the tower-defence mode from start to teardown. StartBattle builds a battle
 * around the kept hero and landscape, handlers then watch deaths, drops and bases, and EndBattle
 * settles the outcome as a win or a loss. State guards this path: a fight starts only from Peace
 * and ends only from Battle, so the first ending to arrive decides the result. Battle::Active is
 * still there after EndBattle, which leaves drops and rewards available until DisposeBattle tears
 * the battle down, brings the hero back to its normal state and tells the build points.
 */
#include "battle/behaviours/level/Goal.h"
#include "battle/behaviours/level/LevelGoals.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/core/IMetaHandler.h"
#include "battle/runtime/core/ProfLogBattleRotation.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/UnitAnimations.h"
#include "battle/units/unit/UnitMove.h"
#include "battle/units/unit/UnitNoMove.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponAim.h"
#include "battle/units/weapons/WeaponAnimationEvents.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "core/pools/SceneObjectPool.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/render/Renderer.h"
#include "meta/rewards/IReward.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/bases/TurrholdBaseDeathConfig.h"
#include "modes/tower_defence/build_points/TurrholdBuildPointManager.h"
#include "modes/tower_defence/build_points/TurrholdEquipBuildPoint.h"
#include "modes/tower_defence/build_points/TurrholdTowerBuildPoint.h"
#include "modes/tower_defence/physics/TurrholdPhysics.h"
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"
#include "modes/tower_defence/runtime/TurrholdLauncher.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/towers/TurrholdTowerManager.h"
#include "modes/tower_defence/ui/TurrholdBaseTooltip.h"

#include <algorithm>

namespace game {

// --- Starting a fight ---------------------------------------------------------------------------------------------

bool TurrholdBattle::CanStartBattle() const {
    // The runtime has to be idle between fights, and the saved progress has to agree: the
    // component refuses once the stages are all completed or while the cooldown is running.
    return State == TurrholdState::Peace && Component && Component->CanStartBattle();
}

// The order of the steps matters. PrepareFightEnvironment makes the battle that the later steps
// reach through Battle::Active without a check, the hero must be re-created before its weapons are
// registered, and StartCrowdPhysics must run before THPhysics is handed to the tower manager.
void TurrholdBattle::StartBattle() {
    if (!CanStartBattle()) {
        return;
    }
    // Leaving Peace before the set-up begins means that a nested call during it is turned away by
    // CanStartBattle.
    State = TurrholdState::Battle;
    SetHeroHealthBarVisible(true);
    ResetBases();
    for (const Handle<TurrholdTowerBuildPoint>& point : TowerBuildPoints) {
        point->OnBattleStarted();
    }
    for (const Handle<TurrholdEquipBuildPoint>& point : EquipBuildPoints) {
        point->OnBattleStarted();
    }
    // Forgets the place remembered from the previous fight; otherwise a fight won without an enemy
    // death would drop its reward there.
    HasLastEnemyDeathPosition = false;
    PrepareFightEnvironment();
    RecreateHero();
    RegisterHeroWeaponBehaviours();
    StartCrowdPhysics();
    SubscribeFight();
    // Covers the enemies that already exist at this point; units created later reach the mode
    // through OnUnitCreatedInBattle. The loop runs over a copy, so it stays valid if the list
    // changes meanwhile.
    for (const Ref<Unit>& enemy : std::vector(Battle::Active->Enemies)) {
        StripEnemyMovement(*enemy);
    }
    TowerManager->CreateTowerUnits(TowerBuildPoints, THPhysics.Get());
}

// Creates the battle for the current stage and starts it with the existing hero, landscape and
// camera. The spawn config is null when the stage is missing or names none.
void TurrholdBattle::PrepareFightEnvironment() {
    const Ref<SpawnConfig> spawn = LoadSpawnConfigForCurrentStage();
    Battle::Config->Meta->OnBeforeArenaMakeConfig(BattleType::Turrhold);
    const Ref<ArenaConfig> config = GetArenaConfig();
    const Ref<game::Battle> battle = Battle::Create();
    // The stage's own templates join the pool before the battle starts, so they are registered by
    // the time anything is spawned from it.
    if (const Ref<TurrholdStage> stage = CurrentArena() ? CurrentArena()->GetStage(CurrentStageIndex()) : nullptr) {
        stage->FillPool(*battle->Pool, battle->BattleSpawnedRoot);
    }
    battle->StartWithEnvironment(config, Launcher->BattleCamera, *PersistentHero, *PersistentLandscape, spawn);
    ProfLogBattleRotation::Rotate(BattleType::Turrhold, Format("stage{0}", CurrentStageIndex()));
}

// Replaces the kept hero with one created by the new battle at the same spot, then points
// everything that referred to the old one at the new one: targets, names, build points, input and
// camera.
void TurrholdBattle::RecreateHero() {
    game::Battle& battle = *Battle::Active;
    // Read before the old hero goes back to the pool, because the new one is placed here.
    const Vector2 position = PersistentHero->Transform->Position;
    PersistentHero->ReturnToPool();
    PersistentHero->Transform->DisposeRigidbody();
    DestroyHeroWeaponClones();
    battle.CreateHero(position);
    PersistentHero = battle.Hero;
    HeroAnimations = PersistentHero->GetComponent<game::HeroAnimations>();
    // Targets and names are rebuilt from empty, so no entry for the old hero is left behind.
    battle.Targets.clear();
    battle.AddBattleTarget(New<UnitBattleTarget>(PersistentHero));
    battle.HeroNames.clear();
    battle.HeroNames[PersistentHero] = Battle::Config->Meta->GetPlayerName();
    PersistentHero->PlayerId = PlayfabId();
    PersistentHero->BattleStats->BattleCompletedUI = BattleStats::BattleCompletedUIType::None;
    // The event's maximum health and start weapons come first; the equipment points then restore
    // what was bought, and the attack is applied from the equipment after that.
    Component->ApplyToHero(*PersistentHero);
    BuildPointManager->SetHero(PersistentHero);
    for (const Handle<TurrholdEquipBuildPoint>& point : EquipBuildPoints) {
        BuildPointManager->RestoreEquipment(*point);
    }
    BuildPointManager->ApplyHeroAttackFromEquipment(EquipBuildPoints);
    battle.ApplyHeroInitActions();
    if (Launcher->HeroInput) {
        Launcher->HeroInput->SetHeroDirectly(PersistentHero);
    }
    if (Launcher->BattleCamera) {
        Launcher->BattleCamera->SetupCameraDirectly(ViewTransformOf(*PersistentHero), PersistentLandscape);
    }
}

// Looks through the views of the hero's weapons, inactive children included, for enabled
// components that want battle updates and adds them to the battle's list. Weapons without a view
// have nothing to register.
void TurrholdBattle::RegisterHeroWeaponBehaviours() {
    game::Battle& battle = *Battle::Active;
    for (const Ref<Weapon>& weapon : std::vector(PersistentHero->GetWeapons())) {
        if (!weapon->View) {
            continue;
        }
        for (const Handle<engine::Component>& component :
             weapon->View->GetComponentsInChildren<engine::Component>(Inactive::Include)) {
            auto* behaviour = Cast<IBattleBehaviourWithUpdate>(component.Get());
            if (!behaviour || !component->IsEnabled()) {
                continue;
            }
            // Removing first keeps a behaviour that is already registered from being added a
            // second time and updated twice.
            battle.Behaviours.Remove(behaviour);
            battle.Behaviours.Add(behaviour);
        }
    }
}

// The crowd physics is optional. The base triggers are disabled on the presence of THPhysics
// rather than on the config flag, so they stay as they are when there is none.
void TurrholdBattle::StartCrowdPhysics() {
    if (Config->UseTurrholdPhysics) {
        THPhysics = New<TurrholdPhysics>(1.0f, Config->GlobalEnemyColliderScale);
        ApplyLayerCollisions();
        Battle::Active->SkipWeaponWallCheck = true;
    }
    if (THPhysics) {
        TurrholdPhysics::DisableBaseTriggers(Bases);
    }
}

// The unit and drop handlers are attached before StartNextWave, so units that the first wave
// creates straight away already pass through OnUnitCreatedInBattle.
void TurrholdBattle::SubscribeFight() {
    game::Battle& battle = *Battle::Active;
    battle.OnUnitCreated.Add(this, &TurrholdBattle::OnUnitCreatedInBattle);
    battle.OnUnitDeath.Add(this, &TurrholdBattle::OnAnyUnitDeath);
    battle.OnDropLanded.Add(this, &TurrholdBattle::MoveDropToBackLayer);
    battle.Arena->StartNextWave();
    for (const Handle<TurrholdBase>& base : Bases) {
        base->OnDestroyed.Add(this, &TurrholdBattle::OnBaseDestroyed);
    }
    battle.OnBattleCompleted.Add(this, &TurrholdBattle::OnBattleCompleted);
}

// Takes off what SubscribeFight attached. The battle's handlers can be removed only while a battle
// exists, but those on the bases are removed either way: the bases serve the next fight too, where
// a leftover handler could react a second time.
void TurrholdBattle::UnsubscribeFight() {
    if (Battle::Active) {
        game::Battle& battle = *Battle::Active;
        battle.OnUnitCreated.Remove(this, &TurrholdBattle::OnUnitCreatedInBattle);
        battle.OnUnitDeath.Remove(this, &TurrholdBattle::OnAnyUnitDeath);
        battle.OnDropLanded.Remove(this, &TurrholdBattle::MoveDropToBackLayer);
        battle.OnBattleCompleted.Remove(this, &TurrholdBattle::OnBattleCompleted);
    }
    for (const Handle<TurrholdBase>& base : Bases) {
        if (base) {
            base->OnDestroyed.Remove(this, &TurrholdBattle::OnBaseDestroyed);
        }
    }
}

// --- During a fight -----------------------------------------------------------------------------------------------

void TurrholdBattle::OnAnyUnitDeath(Unit& unit) {
    // Other deaths are ignored, since the remembered place is where the stage reward will fall.
    if (!unit.IsEnemy) {
        return;
    }
    // Each enemy death overwrites the one before. After deaths at (1, 2) and then (4, 0), the
    // reward falls at (4, 0).
    LastEnemyDeathPosition = Vector3{unit.Transform->Position, 0.0f};
    HasLastEnemyDeathPosition = true;
}

// Only items listed in the config are moved; other drops keep the layer they came with.
void TurrholdBattle::MoveDropToBackLayer(Drop& drop) {
    const auto& backDrops = Config->BackLayerDrops;
    if (std::find(backDrops.begin(), backDrops.end(), drop.Item) == backDrops.end()) {
        return;
    }
    // Inactive children are included, so a part of the drop that is switched on later is drawn on
    // the same layer.
    for (const Handle<Renderer>& renderer : drop.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SortingLayer = Config->BackLayerName;
        renderer->SortingOrder = Config->BackLayerOrder;
    }
}

// Does not end the fight at once: the camera closes in on the fallen base and the loss follows
// after a delay. State stays Battle meanwhile, so another ending may come first, and EndBattle
// then cancels the pending call.
void TurrholdBattle::OnBaseDestroyed(TurrholdBase& base) {
    TurrholdBaseTooltip::SetBubbleScalerEnabled(false);
    const Ref<TurrholdBaseDeathConfig>& death = Config->BaseDeath;
    if (Launcher->BattleCamera && death) {
        Launcher->BattleCamera->SetToCloseUp(&base.GetTransform(), death->CameraOrthoSize, death->CameraOffset);
    }
    // Without a death config the default duration of the config type is used, so the loss still
    // follows.
    const float delay = death ? death->ReactionDuration : TurrholdBaseDeathConfig().ReactionDuration;
    // The handle is checked again when the delay is over, so a call that outlives this object does
    // nothing.
    const Handle<TurrholdBattle> self = this;
    BaseDeathDelay = BattleRoutineHelper::InvokeWithDelay(
        [self] {
            if (self) {
                self->ReactToBaseDeath();
            }
        },
        delay);
}

void TurrholdBattle::ReactToBaseDeath() {
    // The routine has already fired, so its handle is dropped here and EndBattle has nothing left
    // to cancel.
    BaseDeathDelay = {};
    // A result that has been settled in the meantime stands.
    if (State != TurrholdState::Battle) {
        return;
    }
    // Undoes the tooltip switch and the close-up of OnBaseDestroyed before the result is
    // announced.
    TurrholdBaseTooltip::SetBubbleScalerEnabled(true);
    if (Launcher->BattleCamera) {
        Launcher->BattleCamera->SetToFollowHero();
    }
    EndBattle(true);
}

// Turns the battle engine's report of an ending into a win or a loss. A missing or dead hero loses
// outright; a living one still loses if its goal failed or a base has fallen.
void TurrholdBattle::OnBattleCompleted() {
    if (!Battle::Active) {
        return;
    }
    const Ref<Hero>& hero = Battle::Active->Hero;
    if (!hero || hero->Health->IsDead) {
        EndBattle(true);
        return;
    }
    const Ref<Goal>& goal = hero->BattleStats->CompleteGoal;
    const bool goalFailed = goal && goal->State == Goal::States::Failed;
    // Catches a base that fell while the delay of OnBaseDestroyed was still running. With bases at
    // 120 and 0 health this is true, and the fight is lost even if no goal failed.
    const bool baseFallen = std::any_of(Bases.begin(), Bases.end(), [](const Handle<TurrholdBase>& base) {
        return base && base->CurrentHealth <= 0.0f;
    });
    EndBattle(goalFailed || baseFallen);
}

// --- Ending a fight -----------------------------------------------------------------------------------------------

void TurrholdBattle::ExitEvent() {
    // Leaving in the middle of a fight counts as a loss; at other times there is nothing to
    // settle.
    if (State == TurrholdState::Battle) {
        EndBattle(true);
    }
}

// Settles the fight once. The first call moves State away from Battle, so a later call, such as
// one from a delayed base death, returns at the guard.
void TurrholdBattle::EndBattle(bool loss) {
    if (State != TurrholdState::Battle) {
        return;
    }
    State = loss ? TurrholdState::BattleLose : TurrholdState::BattleWin;
    TowerManager->ApplyTowerUnitsToUISupport();
    BattleRoutineHelper::CancelRoutine(BaseDeathDelay);
    BaseDeathDelay = {};
    // The handlers come off before the enemies are destroyed, so whatever DestroyUnit raises no
    // longer reaches OnAnyUnitDeath and cannot shift the place of the stage reward.
    UnsubscribeFight();
    // Spawning stops before the sweep below; otherwise a new enemy could appear after it and be
    // left standing.
    StopSpawning();
    if (Battle::Active) {
        for (const Ref<Unit>& enemy : std::vector(Battle::Active->Enemies)) {
            Battle::Active->DestroyUnit(*enemy);
        }
    }
    // A loss takes away the drops still on the ground, while a win leaves them there and adds the
    // stage reward to them.
    if (loss) {
        DestroyDrops();
    } else {
        SpawnStageRewardDrop();
    }
    const int waves = PersistentHero ? PersistentHero->BattleStats->CompletedWavesCount : 0;
    // This reads the configured list for the stage just fought. OnBattleCompleted raises the
    // number of completed stages but does not move the current one.
    const std::vector<Ref<IReward>> rewards = loss ? std::vector<Ref<IReward>>{} : CollectStageRewards();
    Component->OnBattleCompleted(waves, !loss);
    OnBattleFinished(!loss, rewards);
}

// Enemies can still come from the running wave, from spawn marks and from the spawner, so each is
// stopped. The arena, its wave and its spawner are checked separately because any of them may be
// missing.
void TurrholdBattle::StopSpawning() {
    if (!Battle::Active) {
        return;
    }
    game::Battle& battle = *Battle::Active;
    if (battle.Arena && battle.Arena->CurrentWave) {
        battle.Arena->CurrentWave->StopSpawn();
    }
    battle.CancelAllSpawnMarks();
    if (battle.Arena && battle.Arena->EnemiesSpawner) {
        battle.Arena->EnemiesSpawner->CancelAllSpawns();
    }
}

void TurrholdBattle::DestroyDrops() {
    if (!Battle::Active) {
        return;
    }
    // A copy is used because HandleDropDestroyed may change the battle's own list; the clear
    // afterwards also gets rid of empty handles.
    for (const Handle<Drop>& drop : std::vector(Battle::Active->Drops)) {
        if (drop) {
            Battle::Active->HandleDropDestroyed(*drop);
        }
    }
    Battle::Active->Drops.clear();
}

// The reward falls where the last enemy died. If none died, it falls to the right of the hero at
// twice the coin drop distance: with a distance of 1.5 and the hero at (4, 1), that is (7, 1).
void TurrholdBattle::SpawnStageRewardDrop() {
    if (!Battle::Active || !Config->StageRewardDrop) {
        return;
    }
    Vector2 position = LastEnemyDeathPosition.XY();
    if (!HasLastEnemyDeathPosition && PersistentHero) {
        position = PersistentHero->Transform->Position + Vector2{2.0f * Battle::Config->Drop.CoinDropDistance, 0.0f};
    }
    Battle::Active->CreateDrop(*Config->StageRewardDrop, position);
}

// --- After the result flow ----------------------------------------------------------------------------------------

void TurrholdBattle::DisposeBattle(bool) {
    // A repeated call ends here with a log entry, because the steps below reach the pool through
    // the active battle.
    if (!Battle::Active) {
        Log::Error("[TurrholdBattle] DisposeBattle вызван повторно — Battle.Active уже null");
        return;
    }
    // Attacks and tower units are ended while the battle and its pool still exist.
    EndHeroAttacks();
    TowerManager->DestroyTowerUnits(TowerBuildPoints);
    Battle::Active->Pool->DestroyObjects();
    BattleRoutineHelper::StopRoutines();
    // The battle goes but the hero stays, and RestoreHero then makes it fit for the time between
    // fights.
    Battle::DisposeWithKeepHero(*PersistentHero);
    LevelGoals::Clear();
    RestoreHero();
    // The build points are told last, so the hero they receive has already been revived and can
    // move again.
    for (const Handle<TurrholdTowerBuildPoint>& point : TowerBuildPoints) {
        point->OnBattleEnded(PersistentHero.Get());
    }
    for (const Handle<TurrholdEquipBuildPoint>& point : EquipBuildPoints) {
        point->OnBattleEnded(PersistentHero.Get());
    }
    SetHeroHealthBarVisible(false);
    ResetBases();
}

// A fight can end in the middle of a swing or a shot. This closes the attack and clears the aim
// point so that neither is carried over; weapons without animation events or an aim skip that
// part.
void TurrholdBattle::EndHeroAttacks() {
    for (const Ref<Weapon>& weapon : std::vector(PersistentHero->GetWeapons())) {
        if (const Handle<WeaponAnimationEvents> events = weapon->Animations().Events()) {
            events->EndAttack();
        }
        if (weapon->Aim) {
            weapon->Aim->ResetTargetPoint();
        }
    }
}

void TurrholdBattle::RestoreHero() {
    Hero& hero = *PersistentHero;
    // After a lost fight the hero may be dead; it is revived and activated again where it fell.
    if (hero.Health->IsDead) {
        hero.Health->Revive();
        hero.Transform->Activate(hero, hero.Transform->Position);
    }
    // A hero that was held in place gets an ordinary move back, with its speed taken from its
    // stats.
    if (Cast<UnitNoMove>(hero.Move.Get())) {
        const Ref<UnitMove> move = New<UnitMove>(hero);
        move->SetSpeed(hero.Stats->Item(HeroStatType::Speed));
        hero.Move = move;
    }
    if (Launcher->BattleCamera) {
        Launcher->BattleCamera->SetupCameraDirectly(ViewTransformOf(hero), PersistentLandscape);
    }
    // Needed even though ReactToBaseDeath does the same: if another ending comes first, EndBattle
    // cancels that call and the scaler would stay off.
    TurrholdBaseTooltip::SetBubbleScalerEnabled(true);
    Log::Info("[Result] None @ TurrholdBattle.DeferredDispose");
    // The kept hero still carries the result and damage setting of the finished fight, so both are
    // cleared.
    hero.BattleStats->Result = BattleStats::Results::None;
    hero.Health->IgnoreDamage = false;
}

void TurrholdBattle::EnterPeaceState() {
    // The current stage catches up with the completed ones here and not at the victory itself, so
    // until then the stage index still names the stage just fought.
    State = TurrholdState::Peace;
    if (Component) {
        Component->UpdateCurrentStage();
    }
}

// --- What the screens read ----------------------------------------------------------------------------------------

void TurrholdBattle::ApplyTowerUnitsToSRPFast() {
    TowerManager->ApplyTowerUnitsToSRPFast();
}

std::vector<Handle<Unit>> TurrholdBattle::ActiveTowerUnits() const {
    return TowerManager->ActiveTowerUnits();
}

bool TurrholdBattle::IsCollectingDrops() const {
    return PersistentHero && PersistentHero->IsCollectingDrops();
}

// Has the hero collect the drops still on the ground. It works on a copy, since collecting may
// change the list, and then empties the list.
void TurrholdBattle::PullDropsToHero() {
    if (!Battle::Active || !PersistentHero) {
        return;
    }
    for (const Handle<Drop>& drop : std::vector(Battle::Active->Drops)) {
        if (drop) {
            PersistentHero->CollectDrop(*drop, true);
        }
    }
    Battle::Active->Drops.clear();
}

// Returns the rewards picked up in the fight, leaving out dropped items that are not also an
// IReward.
std::vector<Ref<IReward>> TurrholdBattle::GetRoundRewards() const {
    std::vector<Ref<IReward>> rewards;
    if (!PersistentHero) {
        return rewards;
    }
    for (const Ref<IDroppedReward>& dropped : PersistentHero->BattleStats->MetaRewards) {
        if (const Ref<IReward> reward = Cast<IReward>(dropped)) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

std::int32_t TurrholdBattle::GetGoldEarned() const {
    return PersistentHero ? PersistentHero->BattleStats->GoldCollected() : 0;
}

}
