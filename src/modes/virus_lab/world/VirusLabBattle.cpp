/*
 * Runs the lab's world from its creation to its disposal, around the general Battle. Create
 * publishes the controller as Active, StartArena builds the battle and then the world on its
 * landscape, UpdateLogic and UpdatePhysics drive both each frame, and Dispose takes them down.
 * Changes in the saved component arrive through the Notify methods, which raise the battle's own
 * events for windows and world objects; changes to the world also reach the quests. Hero,
 * Inventory and Quests are filled only by CreateBattle, so code that can run earlier has to test
 * them.
 */
#include "modes/virus_lab/world/VirusLabBattle.h"

#include "battle/behaviours/components/Navigation.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/DropCollector.h"
#include "battle/units/unit/HeroStats.h"
#include "engine/physics/Physics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/bridge/ModeBattles.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/navigation/IVirusLabNavGate.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/navigation/VirusLabRooms.h"
#include "modes/virus_lab/objects/chests/VirusLabChest.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/objects/enemies/VirusLabFlyingSpawn.h"
#include "modes/virus_lab/objects/enemies/VirusLabFollower.h"
#include "modes/virus_lab/objects/enemies/VirusLabGeneMarks.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/objects/farms/VirusLabFarmPoint.h"
#include "modes/virus_lab/objects/loot/VirusLabCashDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabCoinsDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/items/VirusLabGlobalQuestItems.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemPoint.h"
#include "modes/virus_lab/scripting/characters/VirusLabInteractions.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/world/VirusLabLandscape.h"
#include "modes/virus_lab/world/VirusLabLauncher.h"
#include "modes/virus_lab/world/camera/VirusLabCamera.h"
#include "modes/virus_lab/world/hero/VirusLabBaseZone.h"
#include "modes/virus_lab/world/hero/VirusLabRespawnPoint.h"

namespace game {

// Active is static and would otherwise keep its battle across a reset.
ON_RESET {
    VirusLabBattle::Active = {};
}

namespace {

/// The lab sets its hero up itself: the player's look, its start weapon and the skills bought in the run.
bool SetUpLabHero(Hero& hero) {
    // With no lab battle active the hook returns false, reporting that it has not set up the hero.
    if (!VirusLabBattle::Active) {
        return false;
    }
    VirusLabBattle::Active->ApplyToHero(hero);
    return true;
}

/// The lab's hero does not end the battle by dying: the lab decides what follows.
void HandleLabHeroDeath() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->HandleHeroDeath();
    }
}

// Initialising these two constants is what registers the hooks for the lab's battle type; their
// values are not read.
[[maybe_unused]] const bool heroSetUp = ModeBattles::RegisterHeroSetUp(BattleType::VirusLab, &SetUpLabHero);
[[maybe_unused]] const bool heroDeath = ModeBattles::RegisterHeroDeath(BattleType::VirusLab, &HandleLabHeroDeath);

}

const std::vector<Handle<VirusLabSpawnPoint>> VirusLabBattle::EmptySpawnPoints;
const std::vector<Ref<VirusLabFarm>> VirusLabBattle::EmptyFarms;
const std::vector<Handle<VirusLabDoor>> VirusLabBattle::EmptyDoors;
const std::vector<Handle<VirusLabNpcPoint>> VirusLabBattle::EmptyNpcs;

VirusLabBattle::VirusLabBattle()
    : NavMap(New<VirusLabNavMap>()),
      GeneMarks(New<VirusLabGeneMarks>()),
      Interactions(New<VirusLabInteractions>()),
      WeaponTargets(New<VirusLabWeaponTargets>()),
      Cutscenes(New<VirusLabCutscenes>()) {
    const Handle<VirusLabBattle> self(this);
    // Built in the body because it needs NavMap, which the initialiser list has created by then.
    // The callback tests its handle on each call and gives a zero position when the battle is
    // gone.
    Rooms = New<VirusLabRooms>(NavMap, [self] { return self ? self->RespawnPosition() : Vector2{}; });
    GlobalQuestItems = New<VirusLabGlobalQuestItems>(*this);
}

VirusLabBattle::~VirusLabBattle() = default;

VirusLabComponent& VirusLabBattle::VirusLab() {
    // Needs a loaded profile. Dispose can run without one and therefore checks Profile() before it
    // comes here.
    return Profile()->VirusLab();
}

const Ref<VirusLabConfig>& VirusLabBattle::Config() {
    return VirusLab().Config();
}

// --- Lifecycle ------------------------------------------------------------------------------------------------------

void VirusLabBattle::Create(VirusLabLauncher& launcher) {
    // Only the controller is made here. The world follows in StartArena, which does nothing as
    // long as Active is empty.
    Active = New<VirusLabBattle>();
    Active->Launcher = launcher;
}

void VirusLabBattle::StartArena() {
    if (Active) {
        Active->CreateBattle();
    }
}

void VirusLabBattle::CreateBattle() {
    VirusLabComponent& virusLab = VirusLab();
    // Both calls come before the arena config and the world are made, so the landscape to load and
    // the state of the objects are read from the component as these calls leave it.
    virusLab.RollbackSave();
    virusLab.CollectAllFloorCoins();
    const Ref<ArenaConfig> arenaConfig = CreateArenaConfig();
    Inventory = New<VirusLabInventory>();
    Quests = New<VirusLabQuests>();
    SubscribeToComponent();
    // Must follow the creation of Quests, as it subscribes to their OnChanged.
    SubscribeOwnEvents();

    const Ref<Battle> battle = Battle::Create();
    // Added before Start, so drops created while the arena starts are handled too.
    battle->OnDropCreated.Add(this, &VirusLabBattle::HandleDropCreated);
    battle->Start(arenaConfig, Launcher ? Launcher->BattleCamera : Handle<BattleCamera>{}, false, false);
    battle->UnlockHeroOnWaveStarted();
    Hero = battle->Hero;
    // The battle may come without a hero: the steps that need one test for it, and the world is
    // built all the same.
    if (Hero) {
        HeroPath = New<MoveByNavPath>(*Hero);
        Hero->Add(HeroPath);
        Hero->Stats->OnStatChanged.Add(this, &VirusLabBattle::OnHeroStatChanged);
        Hero->BattleStats->BattleCompletedUI = BattleStats::BattleCompletedUIType::None;
    }
    // Reads the landscape from the arena of the active battle, so it must follow Start. BuildWorld
    // uses the landscape component and the flying spawn found here, so it must come later.
    FindLandscapeParts();
    if (Hero) {
        PlaceHero();
        ApplyHeroHealth();
        // Stored after PlaceHero, so it is the position in the lab and not the one the arena gave.
        LastHeroPosition = Hero->Transform->Position;
        if (const Handle<DropCollector> collector = Hero->DropCollector()) {
            // The gate holds its own reference to the inventory, so it does not depend on this
            // controller when a drop is tested.
            const Ref<VirusLabInventory> inventory = Inventory;
            collector->CollectGate = [inventory](Drop& drop) { return inventory->HandleCollectGate(drop); };
        }
    }
    // This changes the physics settings for the whole game, not just this battle; Dispose turns
    // the collisions on again.
    SetEnemiesCollision(false);
    BuildWorld();
    if (Launcher && Launcher->HeroInput && Hero) {
        Launcher->HeroInput->SetHeroDirectly(Hero);
    }
    if (Launcher && Launcher->Camera) {
        Launcher->Camera->Init();
    }
    ApplyInputMode();
    RefreshBattlePassUnlocked();
    GeneMarks->Init();
    if (VirusLabLandscape) {
        // Raised last, so listeners find the hero, the world and the gene marks already set up.
        VirusLabLandscape->RaiseEntered();
    }
}

// The order matters here. Rooms works on the NavMap given to it in the constructor, so InitNavMap
// comes before Rooms->Init, and the random quests are rolled before InitializeAll runs over the
// quests.
void VirusLabBattle::BuildWorld() {
    RegisterNpcs();
    CreateQuests();
    if (VirusLabLandscape) {
        GlobalQuestItems->Init(VirusLabLandscape->GlobalItems());
    }
    InitSpawnPoints();
    if (FlyingSpawn) {
        FlyingSpawn->Init();
    }
    InitFarms();
    InitDoors();
    InitFocusSources();
    InitNavMap();
    Rooms->Init();
    InitChests();
    InitQuestItems();
    RollRandomQuests();
    Quests->InitializeAll();
    InitNpcs();
    InitConditionalObjects();
    DistributeGlobalQuestItems(true);
    // Raised by hand once the items are distributed, so listeners attached while the world was
    // being built take in the starting state.
    OnQuestItemsChanged.Raise();
    // Pending cutscenes come last, when the world they play in is complete.
    Cutscenes->RestorePending();
}

void VirusLabBattle::FindLandscapeParts() {
    const Ref<Battle>& battle = Battle::Active;
    Landscape = battle && battle->Arena ? battle->Arena->Landscape : Handle<game::Landscape>{};
    // With no landscape the parts below are not looked up, and their users test for them.
    if (!Landscape) {
        return;
    }
    VirusLabLandscape = Landscape->GetComponent<game::VirusLabLandscape>();
    if (VirusLabLandscape) {
        VirusLabLandscape->Init();
    }
    // Inactive objects are searched as well, so a part that starts switched off is still found.
    BaseZone = Landscape->GetComponentInChildren<VirusLabBaseZone>(Inactive::Include);
    RespawnPoint = Landscape->GetComponentInChildren<VirusLabRespawnPoint>(Inactive::Include);
    FlyingSpawn = Landscape->GetComponentInChildren<VirusLabFlyingSpawn>(Inactive::Include);
}

Ref<ArenaConfig> VirusLabBattle::CreateArenaConfig() const {
    const Ref<VirusLabConfig>& config = Config();
    ArenaInfo info;
    info.Landscape = VirusLab().GetLandscapeToLoad();
    // A missing config is allowed: the spawn name and the features then stay empty and the arena
    // is still requested.
    info.Spawn = config ? config->SpawnName : std::string{};
    info.FeatureIds = config ? config->ArenaFeatureIds : std::vector<std::string>{};
    ArenaConfig::ScaleConfig scale;
    scale.Amount = -1.0f;
    scale.SpawnIntervalScale = 1.0f;
    scale.KeepProcessDuration = false;
    scale.Hp = 1.0f;
    scale.Damage = 1.0f;
    scale.BossHp = 1.0f;
    scale.BossDamage = 1.0f;
    scale.Power = 0.0f;
    scale.PowerUI = 0.0f;
    const Ref<ArenaConfig> arena = Profile()->ArenaGenerator().CreateArena(BattleType::VirusLab, {info}, scale, {});
    // Cleared on the generator's result, so a background set by CreateArena does not remain.
    for (ArenaInfo& created : arena->Infos) {
        created.Background.clear();
    }
    return arena;
}

bool VirusLabBattle::HasRunningBattle() const {
    // A battle exists before its arena does, so both are asked for; logic and physics wait for
    // this.
    return Battle::Active && Battle::Active->IsArenaCreated();
}

void VirusLabBattle::UpdateLogic(float dt) {
    if (!HasRunningBattle()) {
        return;
    }
    // Respawning ends the frame here, so SaveHeroState does not store a position again in the same
    // step.
    if (VirusLab().IsHeroPositionExpired()) {
        Respawn();
        return;
    }
    // The battle moves first, so the lab's steps below work with this frame's hero position and
    // health.
    Battle::Active->UpdateLogic(dt);
    UpdateEnemiesPower();
    TickWorld(dt);
    SaveHeroState();
    UpdateHeroDirection();
    UpdateDoorsCutscene();
    UpdateCutscenes(dt);
    Interactions->Tick();
    UpdateRespawn(dt);
    if (HeroInBase) {
        // Runs on each frame spent in the base and not just on entering, so it is often called
        // with nothing new to hand in.
        Deposit();
        UpdateBaseHeal(dt);
    }
}

void VirusLabBattle::UpdateEnemiesPower() {
    const std::int32_t spent = VirusLab().SpentCoins();
    // Enemy power is refreshed only when the coins spent have changed: going from 300 to 450
    // refreshes the points once, and the following frames at 450 stop here.
    if (spent == SpentCoins) {
        return;
    }
    SpentCoins = spent;
    for (const Handle<VirusLabSpawnPoint>& point : SpawnPointsList) {
        if (point) {
            point->RefreshPower();
        }
    }
}

void VirusLabBattle::TickWorld(float dt) {
    for (const Handle<VirusLabSpawnPoint>& point : SpawnPointsList) {
        if (point) {
            point->Tick(dt);
        }
    }
    if (FlyingSpawn) {
        FlyingSpawn->Tick(dt);
    }
    GeneMarks->Tick();
}

void VirusLabBattle::SaveHeroState() {
    // A dead hero is not saved, so the component keeps the last position and health from when the
    // hero was alive. Nothing is saved during loading either.
    if (!Hero || Hero->Health->IsDead || Game::Loading()) {
        return;
    }
    VirusLab().SaveHeroPosition(Hero->Transform->Position);
    VirusLab().SaveHeroHealth(Hero->Health->Health);
}

void VirusLabBattle::UpdateCutscenes(float dt) {
    Cutscenes->Tick(dt);
    // Repeated each frame with the cutscenes as the source of the block, so the block ends on the
    // first tick that leaves them idle.
    SetAttackBlocked(Cutscenes.Get(), !Cutscenes->IsIdle());
}

void VirusLabBattle::UpdateRespawn(float dt) {
    // Zero or less means that no countdown is running. With 0.03 left and steps of 0.02 the time
    // goes to 0.01 and then to -0.01, where the death screen opens; the next frame returns here,
    // so it opens once per countdown.
    if (RespawnTimeLeft <= 0.0f) {
        return;
    }
    RespawnTimeLeft -= dt;
    if (RespawnTimeLeft <= 0.0f) {
        ShowDeathUI();
    }
}

void VirusLabBattle::UpdatePhysics(float dt) {
    if (HasRunningBattle()) {
        Battle::Active->UpdatePhysics(dt);
    }
}

void VirusLabBattle::FinishPrologue() {
    VirusLabComponent& virusLab = VirusLab();
    // Outside the prologue the call does nothing, so it can't respawn the hero in the normal lab.
    if (!virusLab.IsPrologue()) {
        return;
    }
    virusLab.FinishPrologue();
    Respawn();
}

void VirusLabBattle::Dispose() {
    if (!Active) {
        return;
    }
    // A plain reference into Active, valid only until Active is emptied on the last line.
    VirusLabBattle& self = *Active;
    // A restart of the loading may have dropped the profile already; the world goes all the same.
    const bool hasProfile = static_cast<bool>(Profile());
    if (hasProfile) {
        self.VirusLab().RollbackSave();
    }
    self.DestroyRuntimeDrops();
    // Needed with or without a profile, because the collision setting would otherwise carry over
    // into other battles.
    SetEnemiesCollision(true);
    if (hasProfile) {
        self.UnsubscribeFromComponent();
    }
    self.ClearOwnEvents();
    // Quests exist only after CreateBattle, while the gene marks, interactions and cutscenes are
    // made by the constructor and need no test.
    if (self.Quests) {
        self.Quests->Dispose();
    }
    self.GeneMarks->Clear();
    self.Interactions->Clear();
    self.Cutscenes->Dispose();
    self.ClearRegistries();
    self.CurrentFarm = {};
    Battle::Dispose();
    // Emptied after Battle::Dispose, so code that runs during the teardown still finds the lab.
    Active = {};
}

void VirusLabBattle::DestroyRuntimeDrops() {
    // Destroy() of an asset made at run time: the copies go with the controller that made them.
    CashDropConfigs.clear();
    CoinsDropConfigs.clear();
}

void VirusLabBattle::SetEnemiesCollision(bool enabled) {
    if (!Battle::Config) {
        return;
    }
    const BattleConfig::LayersConfig& layers = Battle::Config->Layers;
    // The physics call takes the opposite flag: enabled false passes true for ignore, and enemies
    // walk through each other. The three calls cover both enemy layers, each with itself and with
    // the other.
    Physics::IgnoreLayerCollision(layers.Enemy, layers.Enemy, !enabled);
    Physics::IgnoreLayerCollision(layers.Enemy, layers.EnemyNoCollision, !enabled);
    Physics::IgnoreLayerCollision(layers.EnemyNoCollision, layers.EnemyNoCollision, !enabled);
}

// --- Subscriptions --------------------------------------------------------------------------------------------------

void VirusLabBattle::SubscribeToComponent() {
    VirusLabComponent& virusLab = VirusLab();
    virusLab.OnQuestItemsChanged.Add(this, &VirusLabBattle::NotifyQuestItemsChanged);
    virusLab.OnCashChanged.Add(this, &VirusLabBattle::NotifyCashChanged);
    virusLab.OnCoinsChanged.Add(this, &VirusLabBattle::NotifyCoinsChanged);
    virusLab.OnFarmChanged.Add(this, &VirusLabBattle::NotifyFarmChanged);
    virusLab.OnShopChanged.Add(this, &VirusLabBattle::NotifyShopChanged);
    virusLab.OnBattlePassChanged.Add(this, &VirusLabBattle::NotifyBattlePassChanged);
    virusLab.OnHeroLevelChanged.Add(this, &VirusLabBattle::NotifyHeroLevelChanged);
    // Flags, shop and farm changes also count as changes of the world. Shop and farm therefore
    // have two handlers each, one for their own event and one for this.
    virusLab.OnFlagsChanged.Add(this, &VirusLabBattle::NotifyWorldChanged);
    virusLab.OnShopChanged.Add(this, &VirusLabBattle::NotifyWorldChanged);
    virusLab.OnFarmChanged.Add(this, &VirusLabBattle::NotifyWorldChanged);
}

void VirusLabBattle::UnsubscribeFromComponent() {
    // Has to match SubscribeToComponent entry for entry. The component belongs to the profile and
    // not to this battle, so a handler left behind would stay attached to it.
    VirusLabComponent& virusLab = VirusLab();
    virusLab.OnQuestItemsChanged.Remove(this, &VirusLabBattle::NotifyQuestItemsChanged);
    virusLab.OnCashChanged.Remove(this, &VirusLabBattle::NotifyCashChanged);
    virusLab.OnCoinsChanged.Remove(this, &VirusLabBattle::NotifyCoinsChanged);
    virusLab.OnFarmChanged.Remove(this, &VirusLabBattle::NotifyFarmChanged);
    virusLab.OnShopChanged.Remove(this, &VirusLabBattle::NotifyShopChanged);
    virusLab.OnBattlePassChanged.Remove(this, &VirusLabBattle::NotifyBattlePassChanged);
    virusLab.OnHeroLevelChanged.Remove(this, &VirusLabBattle::NotifyHeroLevelChanged);
    virusLab.OnFlagsChanged.Remove(this, &VirusLabBattle::NotifyWorldChanged);
    virusLab.OnShopChanged.Remove(this, &VirusLabBattle::NotifyWorldChanged);
    virusLab.OnFarmChanged.Remove(this, &VirusLabBattle::NotifyWorldChanged);
}

void VirusLabBattle::SubscribeOwnEvents() {
    OnCashChanged.Add(&UI::RefreshUI);
    OnCoinsChanged.Add(&UI::RefreshUI);
    OnShopChanged.Add(&UI::RefreshUI);
    OnFarmChanged.Add(&UI::RefreshUI);
    OnBattlePassChanged.Add(&UI::RefreshUI);
    Quests->OnChanged.Add(this, &VirusLabBattle::CollectDoorsToOpen);
    OnDoorOpened.Add(this, &VirusLabBattle::RemoveOpenedDoorsToOpen);
    OnDoorOpened.Add(this, &VirusLabBattle::NotifyWorldChanged);
    // Opening a door can connect rooms, so what Rooms has worked out is discarded.
    OnDoorOpened.Add(Rooms.Get(), &VirusLabRooms::Invalidate);
    OnWorldChanged.Add(this, &VirusLabBattle::RefreshBattlePassUnlocked);
}

void VirusLabBattle::ClearOwnEvents() {
    // Clearing also drops listeners added from outside, such as an open farm window, and not only
    // those from SubscribeOwnEvents.
    OnEnemyKilled.Clear();
    OnMarkedPointsChanged.Clear();
    OnGeneMarksChanged.Clear();
    OnQuestItemsChanged.Clear();
    OnCashChanged.Clear();
    OnCoinsChanged.Clear();
    OnFarmChanged.Clear();
    OnShopChanged.Clear();
    OnBattlePassChanged.Clear();
    OnHeroLevelChanged.Clear();
    OnDoorOpened.Clear();
    OnWorldChanged.Clear();
}

// --- Events ---------------------------------------------------------------------------------------------------------

void VirusLabBattle::NotifyEnemyKilled(VirusLabSpawnPoint& point) {
    OnEnemyKilled.Raise(point);
    // Each kill raises OnEnemyKilled, but the world counts as changed only when the point is
    // cleared. For a point cleared by its third kill, the first two leave the quests alone.
    if (point.IsCleared()) {
        NotifyWorldChanged();
    }
}

void VirusLabBattle::NotifyGeneMarksChanged() {
    OnGeneMarksChanged.Raise();
}

void VirusLabBattle::NotifyQuestItemsChanged() {
    OnQuestItemsChanged.Raise();
}

void VirusLabBattle::NotifyCashChanged() {
    OnCashChanged.Raise();
}

void VirusLabBattle::NotifyCoinsChanged() {
    OnCoinsChanged.Raise();
}

void VirusLabBattle::NotifyFarmChanged() {
    OnFarmChanged.Raise();
}

void VirusLabBattle::NotifyShopChanged() {
    OnShopChanged.Raise();
}

void VirusLabBattle::NotifyBattlePassChanged() {
    OnBattlePassChanged.Raise();
}

void VirusLabBattle::NotifyHeroLevelChanged() {
    OnHeroLevelChanged.Raise();
}

void VirusLabBattle::NotifyDoorOpened() {
    OnDoorOpened.Raise();
    NotifyWorldChanged();
}

void VirusLabBattle::NotifyWorldChanged() {
    OnWorldChanged.Raise();
    // Raising the quests' event here also runs CollectDoorsToOpen, so doors are checked again
    // after a change of the world. Before CreateBattle there are no quests yet.
    if (Quests) {
        Quests->OnChanged.Raise();
    }
}

void VirusLabBattle::RefreshBattlePassUnlocked() {
    // Called once directly while the battle is created and afterwards through OnWorldChanged; a
    // lab whose config has no battle pass is skipped.
    if (Config() && Config()->BattlePass) {
        VirusLab().BattlePass().RefreshUnlocked();
    }
}

}
