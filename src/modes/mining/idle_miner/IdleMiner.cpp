/*
 * Builds the parts of the mine in the order they depend on each other and publishes the result
 * through Active. Create makes the root, and Initialize fills gaps in the saved model, checks it,
 * loads the arena, sets up the driver and then makes the parts that take the driver's workers and
 * animator. Active is set before the initializer runs, so code reached from there can already find
 * the mine. Dispose shuts the parts down first, then drops them and empties Active.
 */
#include "modes/mining/idle_miner/IdleMiner.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/SceneObject.h"
#include "modes/mining/idle_miner/AccessibilityQuery.h"
#include "modes/mining/idle_miner/ArenaDepthProgression.h"
#include "modes/mining/idle_miner/ArenaInitializer.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerLauncher.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/OfflineProcessor.h"
#include "modes/mining/idle_miner/WorkerMover.h"
#include "modes/mining/idle_miner/WorkerPlacement.h"
#include "modes/mining/idle_miner/upgrades/WorkerUpgrader.h"

namespace game {

Ref<IdleMiner> IdleMiner::Active;

// Active is static and owns a reference, so without this a mine would outlive the reset.
ON_RESET {
    IdleMiner::Active = nullptr;
}

IdleMinerComponent* IdleMiner::Component() {
    return IdleMinerComponent::Current();
}

IdleMinerConfig* IdleMiner::Config() {
    IdleMinerComponent* component = Component();
    return component ? component->Config().Get() : nullptr;
}

void IdleMiner::Create(Handle<IdleMinerArena> arena, Handle<IdleMinerLauncher> launcher) {
    const Ref<IdleMiner> root = New<IdleMiner>();
    if (root->Initialize(arena, launcher)) {
        // Load has raised this event already, but Active was still empty then. Views that ask
        // Active get their answer from this second raise.
        arena->OnAvailabilityChanged.Raise();
    }
}

void IdleMiner::Dispose() {
    if (!Active) {
        return;
    }
    // A second reference keeps the root alive until its members are dropped, whatever happens to
    // Active meanwhile.
    const Ref<IdleMiner> root = Active;
    if (root->DepthProgression) {
        root->DepthProgression->Dispose();
    }
    if (root->Mining) {
        root->Mining->Dispose();
    }
    if (root->Accessibility) {
        root->Accessibility->Dispose();
    }
    // References go only after all three Dispose calls, so a part shutting down still finds the
    // others and Active in place.
    root->DepthProgression = nullptr;
    root->Mining = nullptr;
    root->Offline = nullptr;
    root->Accessibility = nullptr;
    root->Mover = nullptr;
    root->Placement = nullptr;
    root->Upgrader = nullptr;
    root->Initializer = nullptr;
    Active = nullptr;
}

// --- Start-up -------------------------------------------------------------------------------------------------------

bool IdleMiner::Initialize(Handle<IdleMinerArena> arena, Handle<IdleMinerLauncher> launcher) {
    IdleMinerComponent* component = Component();
    const Ref<IdleMinerConfig> config = component ? component->Config() : nullptr;
    if (!component || !config) {
        Log::Error("[IdleMiner] SETUP ERROR: the profile has no idle-miner configuration!");
        return false;
    }
    Arena = arena;
    // Both steps come before the check, which rejects a model without arenas; a new profile would
    // fail there otherwise.
    ArenaInitializer::InitializeWorkerStates(*component);
    ArenaInitializer::InitializeArenaData(*component);
    if (!CheckSetup(*component, *config)) {
        return false;
    }
    IdleMinerComponent::Model& model = component->ModelData();
    // Both lookups below rely on the index ranges that CheckSetup has just tested.
    const Ref<ArenaData> arenaData = model.Arenas[static_cast<size_t>(model.CurrentArenaIndex)];
    Arena->Load(config, arenaData, config->Arenas[static_cast<size_t>(arenaData->ConfigIndex)]);
    // Logged but not fatal: the mine starts, and IsFinalRewardObject then answers false for
    // everything.
    if (!Arena->FinalRewardObject) {
        Log::Error("[IdleMinerArena] FinalRewardObject is not assigned!");
    }
    Game = Arena->GetComponent<IdleMinerGame>();
    if (!Game) {
        Game = Arena->GetSceneObject().AddComponent<IdleMinerGame>();
    }
    // Has to precede the parts below, which are handed Game's Workers and WorkerAnimator.
    Game->Initialize(Arena, model.Workers);
    Mover = New<WorkerMover>(Arena, Game->WorkerAnimator, model.Workers);
    Placement = New<WorkerPlacement>(Arena, Game);
    Accessibility = New<AccessibilityQuery>(Arena, Game->Workers, Game);
    Mining = New<MiningController>(Arena, Game, Game->Workers, Ref<IdleMinerComponent::Model>(model));
    Offline = New<OfflineProcessor>(Mining);
    DepthProgression = New<ArenaDepthProgression>(Arena);
    Upgrader = New<WorkerUpgrader>(Game->Workers, Game->WorkerAnimator);
    Camera = launcher ? launcher->Camera : nullptr;
    Initializer = New<ArenaInitializer>();
    Initializer->Arena = Arena;
    Initializer->Game = Game;
    Initializer->Camera = Camera;
    Initializer->Mining = Mining;
    Initializer->Placement = Placement;
    Initializer->Workers = Game->Workers;
    Initializer->WorkerAnimator = Game->WorkerAnimator;
    Active = this;
    Initializer->Run();
    return true;
}

// Each test guards the next lookup, so their order matters. With one saved arena, a
// CurrentArenaIndex of 1 is refused before it is used to index the list.
bool IdleMiner::CheckSetup(const IdleMinerComponent& component, const IdleMinerConfig& config) const {
    // The cast is there because ModelData is not const; the model is only read here.
    const IdleMinerComponent::Model& model = const_cast<IdleMinerComponent&>(component).ModelData();
    const int arenaConfigs = static_cast<int>(config.Arenas.size());
    const int arenas = static_cast<int>(model.Arenas.size());
    if (arenaConfigs == 0) {
        Log::Error("[IdleMiner] SETUP ERROR: IdleMinerConfig.Arenas is empty! Please add at least one ArenaConfig in "
                   "Inspector.");
        return false;
    }
    if (arenas == 0) {
        Log::Error("[IdleMiner] SETUP ERROR: ModelData.Arenas is empty after InitializeArenaData!");
        return false;
    }
    if (model.CurrentArenaIndex < 0 || model.CurrentArenaIndex >= arenas) {
        Log::Error(engine::Format("[IdleMiner] SETUP ERROR: CurrentArenaIndex ({0}) >= Arenas.Count ({1})!",
                                  model.CurrentArenaIndex, arenas));
        return false;
    }
    const Ref<ArenaData>& arena = model.Arenas[static_cast<size_t>(model.CurrentArenaIndex)];
    // A null record becomes -1 and fails the same range test as a bad index.
    const int configIndex = arena ? arena->ConfigIndex : -1;
    if (configIndex < 0 || configIndex >= arenaConfigs || !config.Arenas[static_cast<size_t>(configIndex)]) {
        Log::Error(engine::Format("[IdleMiner] SETUP ERROR: ArenaData.ConfigIndex ({0}) >= Config.Arenas.Length ({1})!",
                                  configIndex, arenaConfigs));
        return false;
    }
    return true;
}

}
