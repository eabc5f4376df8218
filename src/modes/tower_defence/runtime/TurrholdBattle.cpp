/*
 * Sets up, steps and tears down the tower-defence scene held in Active. Create comes first, then
 * StartArena, which lets a battle of the engine build the hero and landscape, keeps both and drops
 * the battle. From then on State directs each step: in peace the hero and the build points are
 * stepped here by hand, otherwise the step goes to the active battle, followed by the crowd
 * physics while a fight runs. The engine's contacts between the enemy layers can be switched off
 * and later put back from saved values; Dispose does so too.
 */
#include "modes/tower_defence/runtime/TurrholdBattle.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/ProfLogBattleRotation.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/BattleCameraBounds.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "battle/runtime/hero/HeroRigitbody.h"
#include "battle/runtime/hud/HeroHealthUI.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/UnitAnimations.h"
#include "battle/units/weapons/AttackAnimation.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/logging/Prof.h"
#include "engine/object/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/build_points/TurrholdBuildPointManager.h"
#include "modes/tower_defence/build_points/TurrholdEquipBuildPoint.h"
#include "modes/tower_defence/build_points/TurrholdTowerBuildPoint.h"
#include "modes/tower_defence/physics/TurrholdPhysics.h"
#include "modes/tower_defence/runtime/SplineWayPoints.h"
#include "modes/tower_defence/runtime/TurrholdLandscape.h"
#include "modes/tower_defence/runtime/TurrholdLauncher.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/towers/TurrholdTowerManager.h"

namespace game {

namespace {

/// The layer pairs whose contacts the crowd physics handles in place of the engine's.
std::vector<std::pair<int, int>> ModeLayerPairs() {
    // The order matters: saved contacts are matched to these pairs by index, so taking over and
    // restoring must both see the same sequence.
    const BattleConfig::LayersConfig& layers = Battle::Config->Layers;
    return {{layers.Enemy, layers.Enemy},
            {layers.Enemy, layers.EnemyNoCollision},
            {layers.EnemyNoCollision, layers.EnemyNoCollision},
            {layers.Enemy, layers.Environment},
            {layers.EnemyNoCollision, layers.Environment}};
}

}

ON_RESET {
    TurrholdBattle::Active = {};
    TurrholdBattle::DisableEffectsForBatching = false;
    TurrholdBattle::ForceEnemyShader = false;
}

TurrholdBattle::TurrholdBattle()
    : BuildPointManager(New<TurrholdBuildPointManager>()), TowerManager(New<TurrholdTowerManager>()) {}

// --- The scene ----------------------------------------------------------------------------------------------------

void TurrholdBattle::Create(TurrholdLauncher& launcher) {
    Active = New<TurrholdBattle>();
    Active->Launcher = launcher;
    TurrholdComponent& component = Profile()->Turrhold();
    Active->Component = &component;
    Active->Config = component.Config();
}

void TurrholdBattle::StartArena() {
    if (!Active) {
        return;
    }
    TurrholdBattle& self = *Active;
    // Stays set while the scene is up; Dispose switches it back.
    ProfLogBattleRotation::AutoDisabled = true;
    // This battle serves to build the arena and the hero. What peace needs is taken from it before
    // it is disposed below with the hero kept.
    const Ref<game::Battle> battle = Battle::Create();
    battle->Start(self.GetArenaConfig(), self.Launcher->BattleCamera, false, false);
    battle->UnlockHeroOnWaveStarted();
    self.PersistentHero = battle->Hero;
    self.HeroAnimations = self.PersistentHero->GetComponent<game::HeroAnimations>();
    self.PersistentHero->BattleStats->BattleCompletedUI = BattleStats::BattleCompletedUIType::None;
    self.PersistentLandscape = battle->Arena->Landscape;
    // Must run before InitBuildPoints, which goes through the build point lists filled here.
    self.FindSceneParts();
    self.InitBuildPoints();
    if (self.Launcher->HeroInput) {
        self.Launcher->HeroInput->SetHeroDirectly(self.PersistentHero);
    }
    Battle::DisposeWithKeepHero(*self.PersistentHero);
    self.SetupCamera();
    self.State = TurrholdState::Peace;
    self.SetHeroHealthBarVisible(false);
}

void TurrholdBattle::FindSceneParts() {
    Splines = PersistentLandscape->GetComponentsInChildren<SplineWayPoints>();
    Bases = PersistentLandscape->GetComponentsInChildren<TurrholdBase>();
    // A missing base is only logged: setup goes on, and the loops over Bases then do nothing.
    if (Bases.empty()) {
        Log::Error("[TurrholdBattle] No TurrholdBase found on Landscape. Battle will not function correctly.");
    }
    for (const Handle<TurrholdBase>& base : Bases) {
        base->Initialize(Config->BaseMaxHealth);
    }
    TowerBuildPoints = PersistentLandscape->GetComponentsInChildren<TurrholdTowerBuildPoint>();
    EquipBuildPoints = PersistentLandscape->GetComponentsInChildren<TurrholdEquipBuildPoint>();
}

void TurrholdBattle::InitBuildPoints() {
    Handle<Transform> focusPoint;
    Handle<Transform> batchedRoot;
    // With any other kind of landscape both handles stay empty, and the managers are initialised
    // without a focus point or a batched root.
    if (const auto* landscape = Cast<TurrholdLandscape>(PersistentLandscape.Get())) {
        focusPoint = landscape->FocusPoint;
        batchedRoot = landscape->TowersSRPFastRoot;
    }
    // The managers are initialised before the points because the restore calls below go through
    // BuildPointManager. Each point likewise gets its own Init before its tower or equipment is
    // restored.
    TowerManager->Init(*Component, Config, focusPoint, batchedRoot);
    BuildPointManager->Init(*Component, Config, PersistentHero, focusPoint);
    for (const Handle<TurrholdTowerBuildPoint>& point : TowerBuildPoints) {
        point->Init(*Component);
        BuildPointManager->RestoreTowerVisual(*point);
    }
    for (const Handle<TurrholdEquipBuildPoint>& point : EquipBuildPoints) {
        point->Init(*Component);
        BuildPointManager->RestoreEquipment(*point);
    }
}

Handle<Transform> TurrholdBattle::ViewTransformOf(const Hero& hero) {
    return &hero.Transform->View->GetTransform();
}

void TurrholdBattle::SetupCamera() {
    const Handle<BattleCamera> camera = Launcher->BattleCamera;
    if (!camera || !PersistentHero) {
        return;
    }
    camera->SetupCameraDirectly(ViewTransformOf(*PersistentHero), PersistentLandscape);
    // Inactive objects are searched too, so bounds that are switched off in the landscape still
    // count. Without any, the camera is given none here.
    const Handle<BattleCameraBounds> bounds =
        PersistentLandscape->GetComponentInChildren<BattleCameraBounds>(Inactive::Include);
    if (bounds) {
        camera->SetBounds(bounds->Collider());
    }
}

void TurrholdBattle::Dispose() {
    // Makes a repeated call harmless, since Active is cleared at the end of the first one.
    if (!Active) {
        return;
    }
    TurrholdBattle& self = *Active;
    // The fight's handlers come off before the battle is disposed, so that its teardown is not
    // taken for the fight's result.
    if (self.State == TurrholdState::Battle) {
        self.UnsubscribeFight();
    }
    // Does nothing unless a fight has left the layer contacts switched off.
    self.RestoreLayerCollisions();
    ProfLogBattleRotation::AutoDisabled = false;
    Battle::Dispose();
    // The hero is held by PersistentHero and not only by a battle, so its rigidbody is released
    // here explicitly.
    if (self.PersistentHero && self.PersistentHero->Transform) {
        self.PersistentHero->Transform->DisposeRigidbody();
    }
    self.DestroyHeroWeaponClones();
    if (self.PersistentLandscape) {
        Destroy(&self.PersistentLandscape->GetSceneObject());
    }
    // Has to come last: self refers to the object that Active holds, and clearing the reference
    // may free it.
    Active = {};
}

void TurrholdBattle::RegisterHeroWeaponClone(Ref<WeaponConfig> weapon) {
    // Without a running scene the clone is not recorded, and the reference passed in ends with the
    // call.
    if (Active) {
        Active->HeroWeaponClones.push_back(std::move(weapon));
    }
}

void TurrholdBattle::DestroyHeroWeaponClones() {
    HeroWeaponClones.clear();
}

void TurrholdBattle::SetHeroHealthBarVisible(bool visible) const {
    if (!PersistentHero || !PersistentHero->HeroRigitbody || !PersistentHero->HeroRigitbody->UI) {
        return;
    }
    PersistentHero->HeroRigitbody->UI->GetSceneObject().SetActive(visible);
}

void TurrholdBattle::ResetBases() {
    for (const Handle<TurrholdBase>& base : Bases) {
        // The handles were collected at setup, so a base that no longer exists is passed over.
        if (base) {
            base->ResetHealth();
        }
    }
}

// --- Stepping -----------------------------------------------------------------------------------------------------

void TurrholdBattle::Update(float time) {
    // Logic goes first, so a change of State made there already decides which branch the physics
    // half takes in the same call.
    UpdateLogic(time);
    UpdatePhysics(time);
}

void TurrholdBattle::UpdateLogic(float time) {
    if (State == TurrholdState::Peace) {
        UpdateInPeaceLogic(time);
        return;
    }
    // Covers the win and loss states as well: the battle is still stepped after the fight is
    // decided, for as long as it exists and has its arena.
    if (!Battle::Active || !Battle::Active->IsArenaCreated()) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersTurrhold::BattleLogic);
    Battle::Active->UpdateLogic(time);
    // State is read again because the battle's step may have ended the fight. The tower detail
    // follows the hero's position after that step.
    if (State == TurrholdState::Battle && PersistentHero) {
        TowerManager->UpdateLOD(PersistentHero->Transform->Position);
    }
}

void TurrholdBattle::UpdatePhysics(float time) {
    if (State == TurrholdState::Peace) {
        UpdateInPeacePhysics(time);
        return;
    }
    if (!Battle::Active || !Battle::Active->IsArenaCreated()) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersTurrhold::BattlePhysics);
    Battle::Active->UpdatePhysics(time);
    // Checked anew after the battle's step, which may have changed State or cleared the battle. In
    // the win and loss states the battle is stepped but the crowd pass is left out.
    if (State != TurrholdState::Battle || !THPhysics || !Battle::Active) {
        return;
    }
    scope.Section(ProfMarkersTurrhold::PhysicsRebuild);
    // Rebuild and the avoidance are handed the enemies as the battle's step left them. The base
    // check is handed only the bases, so it comes after both.
    THPhysics->Rebuild(Battle::Active->Enemies);
    scope.Section(ProfMarkersTurrhold::PhysicsResolveAvoidance);
    THPhysics->ResolveAvoidance(Battle::Active->Enemies, Config->AvoidancePushStrength);
    scope.Section(ProfMarkersTurrhold::PhysicsCheckBaseCollisions);
    THPhysics->CheckBaseCollisions(Bases);
}

void TurrholdBattle::UpdateInPeaceLogic(float time) {
    const auto scope = Prof::Start(ProfMarkersTurrhold::UpdateInPeaceLogic);
    if (!PersistentHero) {
        return;
    }
    // No battle steps the hero in peace, so its view, animations and weapon animations are
    // advanced one by one here.
    PersistentHero->Transform->View->UpdateTickables(time);
    if (HeroAnimations) {
        HeroAnimations->Update(time);
    }
    // Goes over a copy of the list, so an update that adds or removes a weapon cannot break the
    // loop, and each weapon stays alive until it is done.
    for (const Ref<Weapon>& weapon : std::vector(PersistentHero->GetWeapons())) {
        const Handle<AttackAnimation> attack = weapon->Animations().AttackAnimation();
        // Attack animations that have no update of their own are passed over.
        if (auto* behaviour = Cast<IBattleBehaviourWithUpdate>(attack.Get())) {
            behaviour->Update(time);
        }
    }
    BuildPointManager->UpdateBuildPoints(time, TowerBuildPoints, EquipBuildPoints);
}

void TurrholdBattle::UpdateInPeacePhysics(float time) {
    const auto scope = Prof::Start(ProfMarkersTurrhold::UpdateInPeacePhysics);
    if (!PersistentHero || !PersistentLandscape) {
        return;
    }
    // The order is the point: the mover acts first, the physics step then resolves the motion, and
    // only after that is the position read back. Syncing before the step would leave the hero's
    // position one step behind its body.
    PersistentHero->Move->Update(time);
    Physics::Step(time);
    PersistentHero->Transform->SyncPosition();
    PersistentHero->Transform->SetFacingDirection(PersistentHero->Move->FacingDirection());
}

// --- Layer collisions ---------------------------------------------------------------------------------------------

void TurrholdBattle::ApplyLayerCollisions() {
    // If the pairs are already taken over, they are put back first. Otherwise a second call would
    // save the switched-off state as the original one, and the pairs would stay apart after the
    // restore.
    RestoreLayerCollisions();
    _savedLayerCollisions.clear();
    for (const auto& [first, second] : ModeLayerPairs()) {
        // Has to be read before the pair is switched off in the next line; its place in the list
        // is the pair's index.
        _savedLayerCollisions.push_back(Physics::LayersCollide(first, second));
        Physics::IgnoreLayerCollision(first, second, true);
    }
    LayerCollisionsModified = true;
}

void TurrholdBattle::RestoreLayerCollisions() {
    if (!LayerCollisionsModified) {
        return;
    }
    // Each pair goes back to what it was, so that a pair that the game never lets touch stays apart.
    const std::vector<std::pair<int, int>> pairs = ModeLayerPairs();
    // The second bound keeps the loop within the saved values should the two lists differ in
    // length.
    for (size_t i = 0; i < pairs.size() && i < _savedLayerCollisions.size(); ++i) {
        // The saved value tells whether the layers collided, while the call asks whether to ignore
        // them, hence the negation: a saved true passes false and the contact is back.
        Physics::IgnoreLayerCollision(pairs[i].first, pairs[i].second, !_savedLayerCollisions[i]);
    }
    LayerCollisionsModified = false;
}

}
